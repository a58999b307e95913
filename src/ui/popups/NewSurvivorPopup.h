#pragma once

#include "ui/Pooled.h"
#include "ui/popups/NoticePopup.h"

namespace ember {

class SurvivorData;

/// Announces a recruit, or a survivor's new perk. Its portrait is the rarity's frame.
class NewSurvivorPopup : public Pooled<NewSurvivorPopup, NoticePopup> {
public:
    static constexpr int POOL_SIZE = 1;

    Image* portaitFace = nullptr;
    Image* portaitHair = nullptr;

    void SetNewSurvivor(const SurvivorData& data);
    void SetNewPerk(int type, const SurvivorData& data, std::string perkDesc);

private:
    void BuildContents() override;
    void OnHandOut() override { ResetButtons(); }
    void Present(const SurvivorData& data, std::string title, std::string subtitle, std::string desc);
};

}  // namespace ember
