#pragma once

#include <string>

#include "pvp/lists/CampRow.h"
#include "ui/Pooled.h"

namespace ember {

class PvpTargetListScript;

/// One opponent in the lobby.
class PvpTargetItem : public Pooled<PvpTargetItem, CampRow> {
public:
    static constexpr int POOL_SIZE = 6;
    static constexpr float HEIGHT = 104;

    Handle<PvpTargetListScript> targetList;

    /// False, with the row unchanged, when the target record is malformed.
    bool SetData(const std::string& record, const Json& progressRanks);
    void OnRecon();

private:
    void Build() override;

    std::string data;
    Object* reconButton = nullptr;
    Object* defeatedMark_ = nullptr;
};

}  // namespace ember
