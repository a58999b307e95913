/*
 * Builds the widgets of the quest-map screen and keeps pointers to those the scene changes later.
 * Build lays out the header, totals and tabs, then has the board panel and the instructions built
 * and spawns the rewards list. Both panels start hidden; the scene's OpenPanel shows one and
 * slides it in through the TweenHandler added here. No progress is known yet, so the counters get
 * their figures in Refresh and the marker its node in SetMarkerAt.
 */
#include "events/EventWidgets.h"
#include "events/questmap/QuestMapBoard.h"
#include "events/questmap/QuestMapEventSceneScript.h"
#include "ui/TweenHandler.h"

namespace ember {

using namespace theme;

void QuestMapEventSceneScript::Build() {
    Object& screen = GetObject();
    Background(screen, "questMapBackground");
    Object& header = *Header(screen, "DIZOZ'U DEVUVOZ", HANDLER(OnBack)).bar;
    totalEventPointsText = Counter(header, "totalEventPointsText", HEADER_COUNTER, "iconEventPoints", GOLD);

    Object& totals = TotalsStrip(screen);
    timeLeftText = AddTotal(totals, Side::Left, "TIME LEFT", "timeLeftText", "iconTime").amount;
    // Seen only on a board that is opened after its event: while it runs, the first refresh gives the time.
    timeLeftText->text = "ENDED";
    totalNodesClearedText =
        AddTotal(totals, Side::Right, "NODES CLEARED", "totalNodesClearedText", "questMapNode").amount;

    Object& tabs = TabBar(screen);
    mapTab_ = Tab(tabs, "mapButton", 0, 3, "iconMissions", "MAP", HANDLER(OnGoToMainPanel));
    instructionsTab_ =
        Tab(tabs, "instructionsButton", 1, 3, "iconHelp", "HOW TO PLAY", HANDLER(OnShowInstructions));
    rewardsTab_ = Tab(tabs, "rewardsButton", 2, 3, "iconRanks", "REWARDS", HANDLER(OnShowProgressionRewards));

    Object& window = UnderTabs(screen);
    BuildMainPanel(window);
    BuildInstructions(window);
    // A child of the screen, not of the window that holds the two panels, so OpenPanel does not
    // hide it; the other tabs' handlers call its Cleanup instead.
    rewardsListPanels =
        &screen.Spawn<QuestMapEventRewardsListScript>("rewardsListPanels", *this, BELOW_TABS, SCREEN_BOTTOM);
}

void QuestMapEventSceneScript::BuildMainPanel(Object& window) {
    // The bar takes the lowest 124 units, from -62 to 62 about its own centre. The edge line at 61
    // therefore runs along its top, and the board scrolls in what is left above.
    constexpr float BOARD_BOTTOM = SCREEN_BOTTOM + 124;
    mainPanel = &window.AddChild("mainPanel", {0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y});
    mainPanelScrollRect = List(*mainPanel, "mainPanelScrollRect", Band(BELOW_TABS, BOARD_BOTTOM));
    BuildBoard();

    Object& bar = Strip(*mainPanel, "moveBar", Band(BOARD_BOTTOM, SCREEN_BOTTOM), PANEL)->GetObject();
    Strip(bar, "edge", {0, 61, SCREEN_SIZE.x, 3}, INK);
    Text(bar, "caption", {-178, 32, 250, 26}, STRONG.Sized(20).Colored(MIST), "YOUR MOVE TOKENS");
    totalEventTokensText = Counter(bar, "totalEventTokensText", {-178, -17, 250, 60}, "iconMoveToken");
    moveButton_ = PriceButton(bar, "moveButton", {136, -1, 340, 98}, Tone::Green, "MOVE FORWARD",
                              "iconMoveToken", HANDLER(OnAdvance));
    moveButton_->caption->style.size = 24;
    moveTokenCostText = Named("moveTokenCostText", moveButton_->detail);

    mainPanelTweenHandler = &mainPanel->Add<TweenHandler>();
    mainPanel->SetActive(false);
}

void QuestMapEventSceneScript::BuildBoard() {
    using namespace QuestMapBoard;
    // Board coordinates run down from 0 at the top of the content, hence the picture's centre at
    // minus half its height. Nodes and marker share this parent, so PositionOf serves both.
    mainPanelScrollRect->SetContentHeight(SIZE.y);
    Object& board = mainPanelScrollRect->Content();
    Picture(board, "board", {0, -SIZE.y / 2, SIZE.x, SIZE.y}, "questMapBoard");
    for (int node = 1; node <= LAST_NODE; ++node) {
        const Vec2 at = PositionOf(node);
        // EndsOnBlue takes a count of steps, so a node asks with its number less one. TakeStep
        // asks it with the cleared count; if the two drifted apart, prizes would no longer match
        // the colours.
        const Sprite look = EndsOnBlue(node - 1) ? "questMapNodeBlue" : "questMapNode";
        Picture(board, "node" + std::to_string(node), {at.x, at.y, 56, 56}, look)->GetObject().tag =
            "QuestMapNode";
    }
    mapMarker = &board.Spawn<QuestMapMarkerScript>("mapMarker").GetObject();
    mapMarkerTweenHandler = &mapMarker->Add<TweenHandler>();
}

void QuestMapMarkerScript::Build() {
    // The marker is centred on its node, and the pin stands on that.
    GetObject().size = {56, 56};
    // Centred at 46 and 95 high, the pin reaches down to -1.5, so its foot is at the middle of the
    // node.
    Picture(GetObject(), "pin", {0, 46, 76, 95}, "questMapMarker");
}

void QuestMapEventSceneScript::BuildInstructions(Object& window) {
    instructionsPanel = &window.AddChild("instructionsPanel", {0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y});
    EventBanner(*instructionsPanel, BELOW_TABS, "questMapBanner", "caption", "WALK THE MAP, LAP AFTER LAP");
    // The figures in these texts are typed in by hand. The price shown on the button comes from
    // protocol::MoveCost, so a change of that rule has to be repeated here.
    Instructions(
        *instructionsPanel, BELOW_TABS - BANNER_HEIGHT - 20, SCREEN_BOTTOM + 14,
        {{"iconMoveToken", "FIND MOVE TOKENS",
          "About 200 for a won mission (once in 10 minutes), 50 for a hero-pack draw, 30 for a won PVP "
          "attack."},
         {"questMapNode", "MOVE FORWARD",
          "The first step costs 5 tokens, each next one 5 more. A step earns about as many points as it "
          "cost."},
         {"questMapNodeBlue", "STOP ON THE BLUE NODES",
          "Every fifth step ends on a blue node, where your survivors find radio calls or gas for the camp."},
         {"iconTrophy", "CLEAR THE MAP",
          "The 70th step earns 1,000 extra points. Then you start again from the top, at the lowest cost."},
         {"iconGift", "COLLECT YOUR REWARDS",
          "Milestone rewards reach your inbox at once. The reward for your rank follows when the event is "
          "over."}});
    instructionsPanelTweenHandler = &instructionsPanel->Add<TweenHandler>();
    instructionsPanel->SetActive(false);
}

}  // namespace ember
