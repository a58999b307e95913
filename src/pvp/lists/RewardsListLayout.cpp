/*
 * Builds the rewards panel: three scrolling lists that fill the same space under one bar of tabs.
 * Build places the panel, lets BuildTab make the list, tween and empty note of one tab at a time,
 * then puts fixed headings on the canvases and hooks the tab buttons to their handlers. The order
 * matters, because the lists take their size from the placed panel and the headings need the
 * canvases of the lists.
 */
#include "pvp/lists/PvpLeaderboardItem.h"
#include "pvp/lists/RewardsList.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

namespace {

constexpr float TAB_BAR_HEIGHT = 84;

/// Says what a list of rewards is, in the space above its first row.
void AddIntroduction(Object& canvas, Sprite icon, std::string title, std::string text) {
    // The card spans -8 to -128 on the canvas (-68 plus and minus 60), which keeps it clear of the
    // empty note at -300.
    Object& card = canvas.AddChild("introduction", {0, -68, ROW_WIDTH, 120});
    Picture(card, "icon", {-250, 0, 92, 92}, std::move(icon));
    Text(card, "title", Between(-186, 54, 300, 14), HEADING.Left().Colored(GOLD), std::move(title));
    Text(card, "text", Between(-186, 12, 300, -52), BODY.Sized(22).Left().Top(), std::move(text));
}

Object* AddHighlight(Object& canvas, std::string_view name) {
    // The ring is 4 larger than a leaderboard row both ways, so it stands out by 2 on each side.
    // It starts hidden.
    Image* ring =
        Dress(canvas.AddChild(name, {0, 0, ROW_WIDTH + 4, PvpLeaderboardItem::HEIGHT + 4}), Surface::Ring);
    ring->color = GOLD;
    ring->SetActive(false);
    return &ring->GetObject();
}

}  // namespace

void RewardsList::Build() {
    Object& panel = GetObject();
    panel.Place(Band(top_, bottom_));
    panel.blocking = Object::Blocking::Rectangle;
    panel.bClips = true;
    panel.Add<Image>(Sprite(), Image::Mode::Solid).color = INK;

    retryNote_ = Text(panel, "retryNote", {0, 60, 520, 80}, BODY.Colored(MIST),
                      "This list could not be fetched.\nTap its tab to try again.");
    BuildTab(progression_, "progressionRewardListPanel", "progressionRewardListCanvas",
             "There are no milestones.");
    BuildTab(ranks_, "rankRewardListPanel", "rankRewardListCanvas", "There are no rank rewards.");
    BuildTab(leaderboards_, "leaderboardsListPanel", "leaderboardsListCanvas", "Nobody has scored yet.");

    AddIntroduction(progression_.Canvas(), "iconGift", "PROGRESSION REWARDS",
                    "Every milestone that your points reach sends its rewards to your inbox at once.");
    AddIntroduction(ranks_.Canvas(), "iconTrophy", "RANK REWARDS",
                    "When time runs out, your place on the leaderboard earns you one of these.");

    Object& board = leaderboards_.Canvas();
    Text(board, "title", {0, -24, 600, 34}, HEADING.Colored(GOLD), "THE TOP CAMPS");
    leaderboardSkipBar = &Strip(board, "leaderboardSkipBar", {0, 0, 560, 4}, ORANGE)->GetObject();
    topLeaderboardHighlight = AddHighlight(board, "topLeaderboardHighlight");
    nearbyLeaderboardHighlight = AddHighlight(board, "nearbyLeaderboardHighlight");

    // Places in the panel count from its centre, so half its height is the top edge. In a panel
    // 1000 high the bar spans 500 to 416.
    const float top = panel.size.y / 2;
    Object& bar = Strip(panel, "tabs", Band(top, top - TAB_BAR_HEIGHT), PANEL)->GetObject();
    const auto addTab = [&bar](std::string_view name, float x, const char* caption, Action action) {
        // Buttons 202 wide at steps of 209 leave gaps of 7.
        return TextButton(bar, name, {x, 0, 202, 64}, Tone::Slate, caption, std::move(action));
    };
    progression_.button =
        addTab("progressRewardsButton", -209, "PROGRESSION", HANDLER(OnShowProgressRewards));
    ranks_.button = addTab("rankRewardsButton", 0, "RANK REWARDS", HANDLER(OnShowRankRewards));
    leaderboards_.button = addTab("leaderboardButton", 209, "LEADERBOARDS", HANDLER(OnShowLeaderboards));
    Cleanup();
}

void RewardsList::BuildTab(Tab& tab, const char* listName, const char* canvasName, const char* emptyText) {
    // Reads the panel's size, so the panel must be placed first. At a height of 1000 the list
    // spans 416 to -500, right below the tab bar.
    const float top = GetObject().size.y / 2;
    tab.list = List(GetObject(), listName, Band(top - TAB_BAR_HEIGHT, -top));
    tab.tween = &tab.list->GetObject().Add<TweenHandler>();
    tab.Canvas().name = canvasName;
    // The note is a child of the canvas, so it moves with the rows whose place it takes.
    tab.emptyNote = Text(tab.Canvas(), "emptyNote", {0, -300, 520, 40}, BODY.Colored(MIST), emptyText);
}

}  // namespace ember
