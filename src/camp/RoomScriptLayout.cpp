/*
 * Builds the camp screen's objects and keeps pointers to those that the rest of RoomScript fills
 * in, moves or hides later. Positions count from the middle of their parent with y upwards, so the
 * stocks lie at large positive y and the menu at negative. Build adds the parts from the back to
 * the front, and some need earlier ones: the tabs, for example, attach themselves to buttons of
 * the bottom bar. StockCard and StatCell are short-lived helpers that hang labels and bars on one
 * plate or cell, while the objects they make stay in the scene.
 */
#include "camp/BoosterButtonScript.h"
#include "camp/RoomScript.h"
#include "camp/map/CampStage.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "camp/tutorial/TutorialScript.h"
#include "data/ResourceColors.h"
#include "events/notices/NoticeButtons.h"
#include "missions/QuestsOverButtonScript.h"
#include "ui/TweenHandler.h"
#include "ui/effects/CloudScript.h"
#include "ui/effects/ParticleResizer.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// With a height of 102 the cards reach from 562 down to 460, which leaves 8 above the lower edge
// of their ledge at 452.
constexpr float CARDS_Y = 511;
constexpr float CARD_HEIGHT = 102;
constexpr float STOCKS_BOTTOM = 452;
constexpr float STATS_BOTTOM = 396;
constexpr float MENU_TOP = -448;
constexpr float SIGN_Y = 324;
constexpr float RIGHT_COLUMN_X = 276;

constexpr TextStyle RATE = STRONG.Sized(20).Colored(WHITE).Right();
constexpr TextStyle SMALL = NOTE.Sized(15).Left();

struct Cloud {
    const char* sprite;
    Box box;
    float secondsToCross;
};

// clang-format off
constexpr Cloud CLOUDS[] = {
    {"cloud3", {-250, 212, 280, 50}, 130},
    {"cloud1", {-60,  300, 240, 80}, 90},
    {"cloud2", { 190, 250, 180, 60}, 65},
};
// clang-format on

void AddClouds(Object& parent) {
    // Even the widest cloud, 280 across, comes no nearer to the middle than 330 when it is at
    // either end of its path.
    constexpr float OUT_OF_SIGHT = 470;
    for (const auto& [sprite, box, seconds] : CLOUDS) {
        parent.AddChild("CloudScript", box)
            .Add<Image>(sprite)
            .GetObject()
            .Add<CloudScript>(seconds, Vec2{-OUT_OF_SIGHT, box.y}, Vec2{OUT_OF_SIGHT, box.y});
    }
}

/// A dark band across the screen, edged on the side that faces the map.
Object& Ledge(Object& parent, std::string_view name, float outerY, float innerY) {
    // Band is given the higher edge first, while the outer edge is the higher one at the top of
    // the screen and the lower one at the bottom.
    const Box box = Band(std::max(outerY, innerY), std::min(outerY, innerY));
    Object& ledge = Strip(parent, name, box, PANEL)->GetObject();
    // The band takes the taps on its whole rectangle, so that they do not reach the map behind it.
    ledge.blocking = Object::Blocking::Rectangle;
    // Children are placed from the band's middle: a band from 454 to 396 has its middle at 425, so
    // its edge sits at -29.
    Strip(ledge, "edge", {0, innerY - box.y, box.width, 3}, INK);
    return ledge;
}

/// The card of food or of materials.
struct StockCard {
    Object& plate;
    Color color;

    StockCard(Object& bar, std::string_view name, float x, Sprite icon, Color tint)
        : plate(Plate(bar, name, {x, CARDS_Y, 274, CARD_HEIGHT}, Surface::Row)), color(tint) {
        Picture(plate, "icon", {-111, 19, 38, 38}, std::move(icon));
    }

    Label* Total(std::string_view name) const {
        return Text(plate, name, Between(-89, 42, 21, -2), TITLE.Sized(33).Colored(color).Left());
    }
    // The amount is right-aligned and its box ends at 97, while the unit's box begins at 99, so
    // the two read as one however short the number is.
    Label* Rate(std::string_view name, float y, std::string unit) const {
        Text(plate, "unit", {116, y - 1, 34, 20}, SMALL, std::move(unit));
        return Text(plate, name, {61, y, 72, 24}, RATE);
    }
    Image* Fill(std::string_view name) const { return Bar(plate, name, {0, -19, 254, 22}, color); }
    // Shares its middle with the bar of Fill, so it has to be made after that bar to be drawn over
    // it.
    Label* FillCaption(std::string_view name) const {
        return Text(plate, name, {0, -19, 200, 22}, NOTE.Colored(WHITE).Outlined());
    }
    Image* TickBar(std::string_view name) const {
        constexpr Box BAR{0, -37, 246, 4};
        // The track goes in first, behind a bar of the same size, and shows wherever that bar is
        // not filled.
        Strip(plate, "track", BAR, PANEL);
        Image* bar = Strip(plate, name, BAR, color.WithAlpha(0.7f));
        bar->fillAmount = 0;
        return bar;
    }
};

/// One of the four figures under the stocks: an icon, with an amount over a note beside it.
struct StatCell {
    Object& cell;

    StatCell(Object& bar, std::string_view name, float x, Sprite icon)
        : cell(bar.AddChild(name, {x, 0, 152, 48})) {
        Picture(cell, "icon", {-56, 0, 36, 36}, std::move(icon));
    }

    Label* Amount(std::string_view name) const { return Text(cell, name, {22, 10, 110, 26}, STRONG.Left()); }
    // The label is returned for notes that change; a fixed one can be given its text here and the
    // result dropped.
    Label* Note(std::string_view name, std::string text = {}) const {
        return Text(cell, name, {22, -12, 110, 20}, SMALL, std::move(text));
    }
};

}  // namespace

void RoomScript::Build() {
    Background(GetObject(), "campBackground");
    AddClouds(GetObject());
    BuildMap();
    BuildSigns();
    BuildEventNotice();
    BuildNoticeButtons();
    BuildTopBar();
    BuildBottomBar();
    BuildTabs();
    // Added last, so that it lies over the whole screen, tabs included. It stays off until Start
    // switches it on for a game in tutorial mode.
    tutorial = &GetObject().AddLayer("tutorial").Add<TutorialScript>(*this);
    tutorial->SetActive(false);
}

void RoomScript::BuildMap() {
    // The window's middle, where the map is held still while it zooms, lies on the backdrop's open ground.
    constexpr Box WINDOW = Band(STOCKS_BOTTOM, SCREEN_BOTTOM);
    // The window begins under the stocks at 452, so the map also passes behind the stats, which
    // reach down to 396.
    scrollRect = List(GetObject().AddLayer("bgCanvas"), "scrollRect", WINDOW);
    scrollRect->bHorizontal = true;
    scrollRect->bShowsThumb = false;

    tapButtonCanvas = &scrollRect->GetObject().AddLayer("tapButtonCanvas");
    // Puts the layer behind the map's content, so that things on the map get a tap first and only
    // the rest counts as a tap on the camp. As a child of the window and not of the content, it
    // neither scrolls nor zooms.
    tapButtonCanvas->SetSiblingIndex(0);
    Tappable(*tapButtonCanvas, HANDLER(OnRoomTap))->bGives = false;

    // The list's own content serves as the map's canvas. The zoom tween sits on it, so everything
    // placed on it is scaled along.
    scrollCanvas = &scrollRect->Content();
    scrollCanvas->name = "scrollCanvas";
    scrollCanvasTweenHandler = &scrollCanvas->Add<TweenHandler>();
    // Must exist before the stage, which is given a reference to it.
    parentResizer = &scrollCanvas->Add<ParticleResizerParent>();
    mainStage = &scrollCanvas->Spawn<CampStage>("mainStage", *parentResizer);
}

void RoomScript::BuildSigns() {
    Object& screen = GetObject();
    Object& sign = Plate(screen, "roomSign", {0, SIGN_Y, 296, 62});
    // Lets taps through to the map behind the sign.
    sign.blocking = Object::Blocking::None;
    // Centred on the sign; ShowSigns lifts it by 9 in camps that also show the distance below.
    roomNameText = Text(sign, "roomNameText", {0, 0, 272, 32}, HEADING.Sized(26));
    distanceText = Text(sign, "distanceText", {0, -16, 272, 20}, NOTE);
    prevRoomButton = IconButton(screen, "prevRoomButton", {-184, SIGN_Y, 62, 62}, Tone::Orange,
                                "iconArrowLeft", HANDLER(GoToPreviousRoom));
    nextRoomButton = IconButton(screen, "nextRoomButton", {184, SIGN_Y, 62, 62}, Tone::Orange,
                                "iconArrowRight", HANDLER(GoToNextRoom));
    zoomInButton = IconButton(screen, "zoomInButton", {RIGHT_COLUMN_X, 350, 62, 62}, Tone::Slate, "iconPlus",
                              HANDLER(ZoomIn));
    zoomOutButton = IconButton(screen, "zoomOutButton", {RIGHT_COLUMN_X, 282, 62, 62}, Tone::Slate,
                               "iconMinus", HANDLER(ZoomOut));
    screen.AddChild("BoosterButtonScript", {RIGHT_COLUMN_X - 4, 196}).Add<BoosterButtonScript>(*this);
    screen.AddChild("QuestsOverButtonScript", {213, -234}).Add<QuestsOverButtonScript>();

    // Given no size here, since ShowSigns takes it from the leader's picture.
    leaderPortrait = Picture(screen, "leaderPortrait", {-250, -364});
    // The pivot at the middle of the lower edge keeps the portrait standing at -364 whatever its
    // height: one 400 high, scaled to 220, reaches up to -144.
    leaderPortrait->GetObject().pivot = {0.5f, 0};
    leaderPortrait->GetObject().scale = {0.55f, 0.55f};
}

void RoomScript::BuildEventNotice() {
    eventNotice = &Plate(GetObject(), "eventNotice", Between(-180, -280, 308, -350));
    // The plate is 488 wide and the text ends at 154 from its middle, 7 short of the button, which
    // begins at 161.
    eventNoticeText = Text(*eventNotice, "eventNoticeText", {-38, 0, 384, 58}, STRONG.Sized(20));
    eventNoticeButton = TextButton(*eventNotice, "eventNoticeButton", {199, 0, 76, 56}, Tone::Green, "GO",
                                   HANDLER(OnGoToEvent));
}

void RoomScript::BuildNoticeButtons() {
    constexpr float FIRST_BUTTON_Y = 346;
    // The shift by FIRST_Y makes the first button of the column land at 346 on the screen.
    Object& column = GetObject().AddChild("noticeButtons", {0, FIRST_BUTTON_Y - NoticeButton::FIRST_Y});
    saleEventButton = &column.Spawn<SaleNoticeButtonScript>("saleEventButton");
    // From here on each button is handed the one before it, so the order matters: a pointer passed
    // before its button is spawned would still be null.
    pvpEventButton = &column.Spawn<PvpEventNoticeButtonScript>("pvpEventButton", saleEventButton);
    randomEventButton = &column.Spawn<RandomEventNoticeButtonScript>("randomEventButton", pvpEventButton);
    miniEventButton = &column.Spawn<MiniEventNoticeButtonScript>("miniEventButton", randomEventButton);
}

void RoomScript::BuildTopBar() {
    // The income falls from the bar's pivot, which is set so that the two drops land side by side, centred.
    constexpr Vec2 PIVOT{110, STATS_BOTTOM + 6};
    topBar = &GetObject().AddChild("topBar", {PIVOT.x, PIVOT.y});
    // Shifted back by the pivot, so its origin is the screen's middle again and the bars can use
    // plain screen positions, while drops added to topBar itself count from the pivot.
    Object& bar = topBar->AddChild("contents", {-PIVOT.x, -PIVOT.y});
    BuildStocks(bar);
    BuildStats(bar);
}

void RoomScript::BuildStocks(Object& bar) {
    Ledge(bar, "ledge", SCREEN_TOP, STOCKS_BOTTOM);

    const StockCard food(bar, "foodCard", -179, "iconFood", ResourceColors::FOOD_COLOR_NORMAL);
    totalFoodText = food.Total("totalFoodText");
    totalFoodPerMinute = food.Rate("totalFoodPerMinute", 31, "/min");
    totalFoodPerTap = food.Rate("totalFoodPerTap", 8, "/tap");
    foodMaxBar = food.Fill("foodMaxBar");
    foodMaxText = food.FillCaption("foodMaxText");
    foodTickBar = food.TickBar("foodTickBar");

    // It is the limit of neither stock: research multiplies it by a factor for each.
    Object& storage = bar.AddChild("storage", {0, CARDS_Y, 80, CARD_HEIGHT});
    Picture(storage, "icon", {0, 32, 34, 34}, "iconStorage");
    totalStorageText = Text(storage, "totalStorageText", {0, 2, 78, 24}, STRONG.Sized(20));
    Text(storage, "note", {0, -29, 78, 38}, NOTE.Sized(15), "BASE\nSTORAGE");

    const StockCard materials(bar, "materialsCard", 179, "iconMaterial",
                              ResourceColors::MATERIALS_COLOR_NORMAL);
    // The single rate stands at 20, about midway between the two of the food card at 31 and 8.
    totalMaterialsText = materials.Total("totalMaterialsText");
    totalMaterialPerMinute = materials.Rate("totalMaterialPerMinute", 20, "/min");
    materialMaxBar = materials.Fill("materialMaxBar");
    materialMaxText = materials.FillCaption("materialMaxText");
    materialTickBar = materials.TickBar("materialTickBar");
}

void RoomScript::BuildStats(Object& bar) {
    // Begins 2 above the stocks' lower edge, so it also lies over the line drawn there, which
    // spans 450.5 to 453.5.
    statsFader = &Ledge(bar, "statsFader", STOCKS_BOTTOM + 2, STATS_BOTTOM);
    // A sibling of the fader and not its child, so hiding one leaves the other showing.
    statsBar = &bar.AddChild("statsBar", Band(STOCKS_BOTTOM + 6, STATS_BOTTOM));

    // The cells are 152 wide and stand 158 apart, the last one 154, so they come close without
    // overlapping.
    const StatCell gas(*statsBar, "gas", -236, "iconGas");
    energyText = gas.Amount("energyText");
    nextEnergyCounterText = gas.Note("nextEnergyCounterText");

    const StatCell tokens(*statsBar, "battleTokens", -78, "iconBattleToken");
    tokensText = tokens.Amount("tokensText");
    tokensCounterText = tokens.Note("tokensCounterText");

    const StatCell population(*statsBar, "population", 80, "iconPopulation");
    totalPopulationText = population.Amount("totalPopulationText");
    population.Note("note", "POPULATION");

    const StatCell boost(*statsBar, "boost", 234, "iconBooster");
    boostedTimeLeftText = boost.Amount("boostedTimeLeftText");
    // Takes the place of a note, at the same height, and so is hung on the cell directly.
    boostedTimeLeftBar = Bar(boost.cell, "boostedTimeLeftBar", {20, -12, 106, 14}, GREEN);
}

void RoomScript::BuildBottomBar() {
    botBar = &GetObject().AddLayer("botBar");
    // This button and the next get no handler here; BuildTabs passes them to the panels that they
    // open.
    survivorsButton = TextButton(*botBar, "survivorsButton", {-157, -399, 302, 82}, Tone::Orange, "SURVIVORS",
                                 {}, "iconSurvivors");
    buildingsButton = TextButton(*botBar, "buildingsButton", {157, -399, 302, 82}, Tone::Orange, "BUILDINGS",
                                 {}, "iconBuildings");

    Object& menu = Ledge(*botBar, "menu", SCREEN_BOTTOM, MENU_TOP);
    // Places 0 to 4 have their middles at -250, -125, 0, 125 and 250; at a width of 120 that
    // leaves gaps of 5.
    const auto slot = [](float place) { return Box{(place - 2) * 125, -1, 120, 102}; };
    questButton = MenuButton(menu, "questButton", slot(0), "iconMissions", "MISSIONS", HANDLER(GoToQuests));
    heroesButton = MenuButton(menu, "heroesButton", slot(1), "iconHeroes", "HEROES", HANDLER(GoToHeroes));
    tokensButton = MenuButton(menu, "tokensButton", slot(2), "iconRecruit", "RECRUIT", HANDLER(GoToTokens));
    shopButton = MenuButton(menu, "shopButton", slot(3), "iconShop", "SHOP", HANDLER(GoToShop));
    optionsButton = MenuButton(menu, "optionsButton", slot(4), "iconMore", "MORE", HANDLER(GoToMoreOptions));

    // Measured from the button's middle, so it falls just inside the upper right corner at 60, 51.
    constexpr Vec2 CORNER{45, 40};
    questsButtonBadge = Badge(questButton->GetObject(), "questsButtonBadge", CORNER);
    tokensButtonBadge = Badge(tokensButton->GetObject(), "tokensButtonBadge", CORNER);
    buyGemsButtonBadge = Badge(shopButton->GetObject(), "buyGemsButtonBadge", CORNER);
    moreOptionsButtonBadge = Badge(optionsButton->GetObject(), "moreOptionsButtonBadge", CORNER);
}

void RoomScript::BuildTabs() {
    upgradeSurvivorPanel = &GetObject().Spawn<UpgradeSurvivorMenuPanel>("upgradeSurvivorPanel");
    // Follows the object's pointer, so the bottom bar must have been built by now.
    upgradeSurvivorPanel->OpenWith(*survivorsButton);
    upgradeBuildingPanel = &GetObject().Spawn<UpgradeBuildingMenuPanel>("upgradeBuildingPanel");
    upgradeBuildingPanel->OpenWith(*buildingsButton);
}

}  // namespace ember
