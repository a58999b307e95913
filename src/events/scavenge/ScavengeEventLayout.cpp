/*
 * Builds the scavenge event's screen: the frame with its two tabs, the tasks panel with its reward
 * card, the single task row and the list of quests. The scene's Build spawns the two panels, and
 * the tasks panel spawns its rows. The panels start hidden, to be switched by the scene's OpenTab,
 * and texts that depend on the current quest are filled later through SetData and Refresh.
 */
#include "events/EventWidgets.h"
#include "events/scavenge/ScavengeEventQuestsListScript.h"
#include "events/scavenge/ScavengeEventSceneScript.h"
#include "events/scavenge/ScavengeEventTasksPanelScript.h"
#include "ui/TweenHandler.h"

namespace ember {

using namespace theme;

namespace {

// Leaves 20 units under the banner; shared, so that the instructions and the tasks begin at the
// same height.
constexpr float BELOW_BANNER = BELOW_TABS - BANNER_HEIGHT - 20;

}  // namespace

void ScavengeEventSceneScript::Build() {
    Object& screen = GetObject();
    // Dimmed, or its moon glares through the gaps between the cards.
    Background(screen, "scavengeBackground")->color = Color::Rgb(0x607078);
    Object& header = *Header(screen, "VIZEZEDO'S QUESTS", HANDLER(OnBack)).bar;
    currentlyAtText = Counter(header, "currentlyAtText", HEADER_COUNTER, "scavengeNoticeIcon", GOLD);

    Object& totals = TotalsStrip(screen);
    timeLeftLabel = AddTotal(totals, Side::Left, "TIME LEFT", "timeLeftLabel", "iconTime").amount;
    totalQuestsText =
        AddTotal(totals, Side::Right, "QUESTS IN ALL", "totalQuestsText", "iconMissions").amount;

    Object& tabs = TabBar(screen);
    howToPlayPanelButton =
        Tab(tabs, "howToPlayPanelButton", 0, 2, "iconHelp", "HOW TO PLAY", HANDLER(OnShowIntructions));
    rewardsPanelButton = Tab(tabs, "rewardsPanelButton", 1, 2, "iconGift", "REWARDS", HANDLER(OnShowRewards));

    // The tasks panel is given the scene because it has the scene reloaded after a claim.
    tasksPanel = &screen.Spawn<ScavengeEventTasksPanelScript>("tasksPanel", *this);
    questsListPanel = &screen.Spawn<ScavengeEventQuestsListScript>("questsListPanel");
    BuildInstructions();
}

void ScavengeEventSceneScript::BuildInstructions() {
    instructionsPanel = &GetObject().AddLayer("instructionsPanel");
    EventBanner(*instructionsPanel, BELOW_TABS, "scavengeBanner", "caption", "ONE QUEST AFTER ANOTHER");
    Instructions(
        *instructionsPanel, BELOW_BANNER, SCREEN_BOTTOM + 14,
        {{"scavengeNoticeIcon", "READ THE TASKS",
          "Vizezedo sets one quest at a time. Each has three tasks, which you may do in any order."},
         {"iconMissions", "PLAY AS USUAL",
          "Level up survivors and buildings, win missions, fight in PVP and open hero packs. It all counts "
          "by itself."},
         {"iconCheck", "CLAIM THE QUEST",
          "When all three tasks are complete, come back and claim. The reward is sent to your inbox."},
         {"iconLevelUp", "START ON THE NEXT",
          "Each quest counts from zero once the one before it is claimed. The last one rewards you with a "
          "hero."},
         {"iconTime", "MIND THE CLOCK",
          "A quest can only be claimed while the event runs. The next event starts again from the first "
          "quest."}});
    instructionsPanel->SetActive(false);
}

void ScavengeEventTasksPanelScript::Build() {
    constexpr float PITCH = ScavengeEventTaskItem::HEIGHT + 10;
    // Counts a gap after the last row too, so the band and its content are TASK_COUNT full pitches
    // tall.
    constexpr float LIST_HEIGHT = PITCH * ScavengeQuest::TASK_COUNT;
    Object& panel = GetObject();
    panel.bStretch = true;
    EventBanner(panel, BELOW_TABS, "scavengeBanner", "caption", "COMPLETE ALL THREE TASKS");

    taskListScrollRect = List(panel, "taskListScrollRect", Band(BELOW_BANNER, BELOW_BANNER - LIST_HEIGHT));
    taskListScrollRect->SetContentHeight(LIST_HEIGHT);
    Object& canvas =
        taskListScrollRect->Content().AddChild("taskListCanvas", {0, 0, SCREEN_SIZE.x, LIST_HEIGHT});
    canvas.pivot.y = 1;
    for (int number = 1; ScavengeEventTaskItem * &row : tasks_) {
        row = &canvas.Spawn<ScavengeEventTaskItem>("task" + std::to_string(number), number);
        // Rows hang from the top edge of the canvas and are placed by their centres: row 1 at
        // -HEIGHT / 2, row 2 one PITCH lower, at -PITCH - HEIGHT / 2.
        row->GetObject().position.y =
            PITCH * static_cast<float>(1 - number) - ScavengeEventTaskItem::HEIGHT / 2;
        ++number;
    }
    // On the canvas, so Show slides the rows while the banner and the reward card stay still.
    taskListCanvasTweenHandler = &canvas.Add<TweenHandler>();

    BuildReward(Plate(panel, "reward", Between(-300, BELOW_BANNER - LIST_HEIGHT, 300, SCREEN_BOTTOM + 14)));
    SetActive(false);
}

void ScavengeEventTasksPanelScript::BuildReward(Object& card) {
    reward_ = HeroBadge(card, {-212, 0}, 144, "rewardPortrait", "rewardFrame");
    rewardText = Text(card, "rewardText", Between(-122, 74, 284, 26), HEADING.Sized(30).Left().Colored(GOLD));
    Text(card, "caption", {-62, -4, 120, 26}, STRONG.Sized(20).Colored(MIST).Left(), "TASKS DONE");
    rewardTaskReqText = Text(card, "rewardTaskReqText", {-62, -44, 120, 48}, TITLE.Sized(40).Left());
    // The button and the word CLAIMED occupy the same box, so just one of them may be active; the
    // panel's SetData picks by whether the chain is finished.
    claimButton =
        TextButton(card, "claimButton", {156, -30, 252, 86}, Tone::Grey, "CLAIM", HANDLER(OnClaimReward));
    // More than decoration: OnClaimReward reads this badge's active flag to decide whether the
    // tasks are done.
    noticeBadge = Badge(claimButton->GetObject(), "noticeBadge", {120, 37});
    claimedText_ = Text(card, "claimedText", {156, -30, 252, 86}, TITLE.Sized(40).Colored(GREEN), "CLAIMED");
    claimedText_->SetActive(false);
}

void ScavengeEventTaskItem::Build() {
    Object& row = GetObject();
    row.size = {600, HEIGHT};
    Dress(row, Surface::Panel);
    portrait = Picture(row, "portrait", {-224, 0, 120, 120});
    // Sits on the portrait's lower right corner: the portrait ends at x -164 and y -60, the mark
    // at -156 and -68.
    checkMark = Picture(row, "checkMark", {-184, -40, 56, 56}, "iconCheck");
    titleText = Text(row, "titleText", Between(-148, 64, 80, 32), HEADING.Sized(25).Left().Colored(SKY));
    statusText = Text(row, "statusText", Between(100, 64, 282, 32), STRONG.Colored(MIST).Right());
    descText = Text(row, "descText", Between(-148, 30, 282, -28), BODY.Left());
    bar_ = Bar(row, "progress", Between(-148, -34, 282, -62), GREEN);
    // The count lies in the same box as the bar; the outline keeps it legible over both the filled
    // and the empty part.
    qtyText = Text(row, "qtyText", Between(-148, -34, 282, -62), STRONG.Colored(WHITE).Outlined());
}

void ScavengeEventQuestsListScript::Build() {
    GetObject().bStretch = true;
    Strip(GetObject(), "ground", Band(BELOW_TABS, SCREEN_BOTTOM), INK);
    rewardListPanel = List(GetObject(), "rewardListPanel", Band(BELOW_TABS, SCREEN_BOTTOM));
    // On the scroll view itself, so the slide leaves the ground strip in place.
    rewardListPanelTweenHandler = &rewardListPanel->GetObject().Add<TweenHandler>();
    rewardListCanvas = &rewardListPanel->Content();
    rewardListCanvas->name = "rewardListCanvas";
    // Centred at -17 and 26 high, it ends at -30, while the first row has its centre at
    // REWARD_ITEM_START_Y, -100.
    Text(*rewardListCanvas, "caption", {0, -17, 600, 26}, STRONG.Sized(20).Colored(MIST),
         "CLAIM A QUEST TO UNLOCK THE NEXT");
    SetActive(false);
}

}  // namespace ember
