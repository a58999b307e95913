#pragma once

#include "data/missions/ActiveQuestData.h"
#include "ui/popups/NoticePopup.h"

namespace ember {

class ScrollView;

/// Lists what a won mission has brought. The rewards are the player's already; this only shows them.
class QuestSuccessPopupScript : public NoticePopup {
public:
    static constexpr float START_Y = -60;
    static constexpr float INTERVAL_Y = -110;

    void Show(int questID, const RewardList& rewards);
    void ResetScroll();

private:
    void BuildContents() override;

    ScrollView* scrollView_ = nullptr;
    Object* scrollCanvas = nullptr;
};

}  // namespace ember
