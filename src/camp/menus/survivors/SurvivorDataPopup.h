#pragma once

#include <string>

#include "camp/menus/survivors/SurvivorFigures.h"
#include "ui/Pooled.h"
#include "ui/popups/Popup.h"

namespace ember {

class ScrollView;

/// One survivor in full: the figures without the boost, the whole perk ladder, and the way to exile.
class SurvivorDataPopup : public Pooled<SurvivorDataPopup, Popup>, private SurvivorFigures {
public:
    static constexpr int POOL_SIZE = 1;

    void SetData(const SurvivorData& survivorData);
    void Show();
    void ResetScrollRect();

    void OnClose() { Close(); }
    void OnExile();
    void OnConfirmExile();

private:
    void BuildContents() override;
    void Arrange();

    Label* statsBreakdownText = nullptr;
    ScrollView* scrollRect = nullptr;
    Object* exileButton = nullptr;
    Object* okayButton_ = nullptr;
    std::string survivorID_;
};

}  // namespace ember
