/*
 * Lays out the lobby from top to bottom: the title bar, the season clock, and below them the space
 * that the title, target list and rewards panels share. The scene's Build spawns those panels and
 * hands each a reference to itself, through which their buttons call back. The list panel starts
 * hidden, and the lobby decides later what to show. Handlers are bound here, while texts that
 * depend on the status are filled elsewhere.
 */
#include "pvp/lobby/PvpListSceneScript.h"
#include "pvp/lobby/PvpRewardsListScript.h"
#include "pvp/lobby/PvpTargetItem.h"
#include "pvp/lobby/PvpTargetListScript.h"
#include "pvp/lobby/PvpTitleScript.h"
#include "ui/TweenHandler.h"

namespace ember {

using namespace theme;

namespace {

constexpr const char* BACKGROUND = "pvpBackground";
// The 38 between the top bar and the panels is the height of the clock strip.
constexpr float PANELS_TOP = PvpTopBar::BOTTOM - 38;
constexpr float MENU_TOP = SCREEN_BOTTOM + 78;

}  // namespace

void PvpListSceneScript::Build() {
    Object& scene = GetObject();
    Background(scene, BACKGROUND);

    // The top bar must be built before the lines below, which put the portrait into it and name
    // its labels.
    const TitleBar header = topBar_.Build(scene, "PVP", HANDLER(OnBack));
    header.title->GetObject().Place(Between(-130, 26, -44, -22));
    playerPortrait_ =
        HeroBadge(*header.bar, {-178, -1}, 72, "playerPortraitImage", "playerPortraitFrame").WithLevel();
    Named("playerPortraitLevelBg", playerPortrait_.levelBg);
    Named("playerPortraitHeroLevel", playerPortrait_.levelText);
    Named("totalBattlePointsText", topBar_.battlePointsText);
    Named("totalGemsText", topBar_.gemsText);
    Named("totalTokensText", topBar_.gauges.tokensText);

    Object& clock =
        Strip(scene, "pvpTimeContainer", Band(PvpTopBar::BOTTOM, PANELS_TOP), INK.WithAlpha(0.85f))
            ->GetObject();
    seasonClock_ = {&clock,
                    Text(clock, "pvpTimeLabelText", Between(-300, 18, -6, -12), STRONG.Right().Colored(MIST)),
                    Text(clock, "pvpTimeLeftText", Between(6, 18, 300, -12), STRONG.Left().Colored(GOLD))};

    titlePanel = &scene.Spawn<PvpTitleScript>("titlePanel", *this);
    currentListPanel = &scene.Spawn<PvpTargetListScript>("currentListPanel", *this);
    rewardsListPanels =
        &scene.Spawn<PvpRewardsListScript>("rewardsListPanels", *this, PANELS_TOP, SCREEN_BOTTOM);
}

void PvpTitleScript::Build() {
    BuildTitle({.banner = "pvpBanner",
                .name = "CAMP TOURNAMENT",
                .pitch =
                    "Scout rival camps, <color=#FFC300>CRIPPLE</color> their defenses and "
                    "<color=#FF5A4F>ATTACK</color> them for battle points. Every tier that you reach pays "
                    "a reward, and the best camps win heroes when the season ends.",
                .showRewards = HANDLER_OF(&pvpList, OnShowRanksAndRewards)});
}

void PvpTargetListScript::Build() {
    Object& panel = GetObject();
    panel.bStretch = true;

    // After a season the list opens over the title panel, so it brings its own copy of the background.
    Object& ground = panel.AddChild("ground", Band(PANELS_TOP, SCREEN_BOTTOM));
    ground.bClips = true;
    ground.blocking = Object::Blocking::Rectangle;
    // The picture is moved against the ground's own offset, so that it lies exactly over the
    // scene's background. If the ground spanned 400 to -600, its centre would be at -100 and the
    // picture at 100 within it, which is the middle of the screen. Clipping cuts off the rest.
    Picture(ground, "background", {0, -ground.position.y, SCREEN_SIZE.x, SCREEN_SIZE.y}, BACKGROUND);

    currentListScrollRect = List(panel, "currentListScrollRect", Band(PANELS_TOP, MENU_TOP));
    Object& content = currentListScrollRect->Content();
    // The rows count their places from the top of the screen.
    currentListCanvas = &content.AddChild("currentListCanvas", {0, SCREEN_TOP - PANELS_TOP});
    currentListCanvasTweenHandler = &currentListCanvas->Add<TweenHandler>();
    // This text stands until SetTargets replaces it, so it is what a lobby without targets from
    // the server shows.
    emptyNote_ = Text(*currentListCanvas, "emptyNote", {0, ITEM_START_Y, 560, 90}, BODY.Sized(28).Outlined(),
                      "There are no targets between seasons.\nCome back for the next one!");
    // The rank bar spans -8 to -116 and the instruction line -124 to -212. Both lie in the content
    // but outside the canvas, so they scroll with the rows and still slide in separately.
    BuildInstruction(content, -168);
    BuildRankBar(content, -62);

    Object& menu = Strip(panel, "menuBar", Band(MENU_TOP, SCREEN_BOTTOM), PANEL)->GetObject();
    TextButton(menu, "missionsButton", {-190, 0, 240, 66}, Tone::Orange, "MISSIONS",
               HANDLER_OF(&pvpListScene, GoToQuests), "iconMissions");
    TextButton(menu, "rewardsButton", {125, 0, 370, 66}, Tone::Orange, "RANKS & REWARDS",
               HANDLER_OF(&pvpListScene, OnShowRanksAndRewards), "iconRanks");
    // Hidden until Show, which the lobby calls when it switches to the target list.
    SetActive(false);
}

void PvpTargetListScript::BuildRankBar(Object& parent, float y) {
    Object& bar = Plate(parent, "playerRankInfoBar", {0, y, ROW_WIDTH, 108});
    Dress(bar.AddLayer("rim"), Surface::Ring)->color = GOLD;
    Picture(bar, "medal", {-254, 0, 84, 84}, "iconBattlePoints");
    // The order must match the fields of Standing. The first three are all labels, so a swap would
    // compile and show texts in the wrong places.
    playerRankInfo_ = {
        Text(bar, "playerRankInfoUsernameText", Between(-198, 44, 290, 10),
             HEADING.Sized(30).Left().Plain().Clipped()),
        Text(bar, "playerRankInfoPointsText", Between(-198, 9, 40, -17), STRONG.Left().Colored(GOLD)),
        Text(bar, "playerRankInfoTierText", Between(50, 9, 290, -17), STRONG.Right().Colored(SKY)),
        Bar(bar, "playerRankInfoFillBar", Between(-198, -22, 290, -40), GOLD)};
    playerRankInfoBarTweenHandler = &bar.Add<TweenHandler>();
}

void PvpTargetListScript::BuildInstruction(Object& parent, float y) {
    instructionObj = &parent.AddChild("instructionObj", {0, y, ROW_WIDTH, 88});
    Object& line = *instructionObj;
    Text(line, "title", Between(-302, 36, 56, 2), HEADING.Left(), "PICK A TARGET");
    Text(line, "hint", Between(-302, 0, 56, -30), BODY.Sized(22).Left().Top(),
         "Three won attacks defeat a camp.");

    refreshButton_ = PriceButton(line, "refreshButton", {188, 0, 244, 86}, Tone::Green, "REFRESH", "iconGem",
                                 HANDLER(OnRefresh));
    Object& face = refreshButton_->GetObject();
    refreshButton_->caption->GetObject().Place(Between(-106, 34, 16, 2));
    refreshButton_->caption->style.size = 27;
    refreshButton_->icon->GetObject().position = {40, 18};
    refreshPaidCostText = Named("refreshPaidCostText", refreshButton_->detail);
    // The price takes the right part of the upper line, beside the gem.
    refreshPaidCostText->GetObject().Place(Between(56, 34, 106, 2));
    // Lies over the gem and the price. UpdateRefreshButton shows either this label or those two,
    // never both.
    freeRefreshText = Text(face, "freeRefreshText", Between(20, 34, 106, 2), CAPTION.Sized(27), "FREE");
    refreshCounterText = Text(face, "refreshCounterText", {0, -15, 220, 26}, CAPTION.Sized(20));

    instructionObjTweenHandler = &line.Add<TweenHandler>();
    // Stays hidden until SetTargets has terms for the refresh button.
    line.SetActive(false);
}

void PvpTargetItem::Build() {
    // The texts end at 134, which is 14 short of the button's left edge at 148 (224 less half of
    // 152).
    BuildRow(HEIGHT, 134);
    Object& row = GetObject();
    const Box button{224, 0, 152, 76};
    reconButton = &TextButton(row, "reconButton", button, Tone::Red, "RECON", HANDLER(OnRecon))->GetObject();
    // The mark has the same box as the button, since SetData shows just one of them.
    defeatedMark_ = &Plate(row, "defeatedMark", button, Surface::Well);
    Picture(*defeatedMark_, "icon", {0, 13, 38, 38}, "iconCheck");
    Text(*defeatedMark_, "caption", {0, -20, 130, 24}, STRONG.Sized(20).Colored(MIST), "DEFEATED");
}

}  // namespace ember
