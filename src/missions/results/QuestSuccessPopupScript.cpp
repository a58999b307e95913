/*
 * Fills and opens the popup for a won mission: one pooled row for each reward, on a canvas sized
 * to hold them and scrolled back to its top.
 */
#include "missions/results/QuestSuccessPopupScript.h"

#include <algorithm>

#include "core/MainThread.h"
#include "data/missions/QuestDB.h"
#include "missions/results/QuestLootMenuItem.h"
#include "platform/Strings.h"
#include "platform/widgets/ScrollView.h"

namespace ember {
namespace {

constexpr std::size_t LEAST_ROWS = 3;
constexpr float CANVAS_WIDTH = 390;
constexpr float FOOTER_HEIGHT = 140;

}  // namespace

void QuestSuccessPopupScript::Show(int questID, const RewardList& rewards) {
    popupTitle->text = "COMPLETED " + ToUpper(MainThread::GetQuestDB().GetQuestData(questID)->name) + "!";

    // Has to come before the first Take, as it clears the rows of the last popup.
    QuestLootMenuItem::Cleanup();
    float y = START_Y;
    for (const auto& [lootID, qty] : rewards) {
        QuestLootMenuItem::Take(*scrollCanvas, {0, y}).SetLootID(lootID, qty);
        y += INTERVAL_Y;
    }
    // At least three rows are counted: one reward gives 110 * 3 + 140 = 470, four give 580.
    const auto rows = static_cast<float>(std::max(LEAST_ROWS, rewards.size()));
    scrollCanvas->size = {CANVAS_WIDTH, -INTERVAL_Y * rows + FOOTER_HEIGHT};

    NoticePopup::Show();
    ResetScroll();
}

void QuestSuccessPopupScript::ResetScroll() {
    scrollView_->ScrollToTop();
}

}  // namespace ember
