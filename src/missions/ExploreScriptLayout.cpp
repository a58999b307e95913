/*
 * Builds the board's widgets once and leaves their pointers in the members that the refreshing
 * code writes to. From top to bottom come the header, the gas strip, the status band, the list
 * window and the footer, and the constants below derive each edge from the one before. Both lists
 * share one window and one row grid. The heading and the rows of a list are separate objects in
 * the same scrolling content, so they scroll together but can slide in apart.
 */
#include "data/ResourceColors.h"
#include "missions/ExploreScript.h"
#include "missions/results/QuestSuccessPopupScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/HandPointer.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// The gas strip hangs directly below the header, and the status band starts where it ends.
constexpr float STATUS_TOP = BELOW_HEADER - GasAndTokens::STRIP_HEIGHT;
constexpr float LIST_TOP = STATUS_TOP - 136;
// Leaves 92 units at the bottom for the footer, which BuildPvpBar fills.
constexpr float LIST_BOTTOM = SCREEN_BOTTOM + 92;
constexpr Box LIST_BOX = Band(LIST_TOP, LIST_BOTTOM);

// Rows are placed from the top of the screen, so their holder hangs this far above the list's window.
constexpr float HEADER_DEPTH = SCREEN_TOP - LIST_TOP;
// Measured to the middle of the first row, from the top of the screen and not of the list.
constexpr float FIRST_ROW_Y = -495;
constexpr float ROW_STEP = 200;

Object& Instructions(ScrollView& list, std::string_view name, Sprite icon, std::string title,
                     std::string text) {
    Object& strip = Plate(list.Content(), name, {0, -62, ROW_WIDTH, 104});
    Picture(strip, "icon", {-252, 0, 76, 76}, std::move(icon));
    Text(strip, "title", Between(-198, 42, 296, 8), HEADING.Colored(GOLD).Left(), std::move(title));
    Text(strip, "text", Between(-198, 8, 296, -44), BODY.Sized(20).Left(), std::move(text));
    return strip;
}

/// A well with a small caption over a value.
Label* Gauge(Object& parent, std::string_view name, Box box, Sprite icon, std::string caption, Color color) {
    Object& well = Plate(parent, "gauge", box, Surface::Well);
    // Positions count from the middle of the well. For a width of 306, left is -153, the icon sits
    // at -123 and the text runs from -95 to 145.
    const float left = -box.width / 2;
    Picture(well, "icon", {left + 30, 0, 42, 42}, std::move(icon));
    Text(well, "caption", Between(left + 58, 28, -left - 8, 8), NOTE.Left(), std::move(caption));
    // Only the value is returned, because the caption never changes.
    return Text(well, name, Between(left + 58, 8, -left - 8, -30), STRONG.Colored(color).Left());
}

}  // namespace

Vec2 ExploreScript::ListView::RowPosition(std::size_t index) {
    // Rows 0, 1 and 2 lie at -495, -695 and -895.
    return {0, FIRST_ROW_Y - ROW_STEP * static_cast<float>(index)};
}

void ExploreScript::ListView::SetRowCount(std::size_t count) const {
    // Takes the position after the last row and goes half a step back up, to the lower edge of the
    // last row's band. For five rows that is 1495 - 100 = 1395 below the screen's top. Taking off
    // HEADER_DEPTH makes it count from the list's top, and 6 is left as a margin.
    scrollRect->SetContentHeight(-RowPosition(count).y - ROW_STEP / 2 - HEADER_DEPTH + 6);
}

// Members are initialised in the order of their declaration, so canvas must stay declared before
// canvasTweenHandler, which is added to it.
ExploreScript::ListView::ListView(ScrollView& list, std::string_view canvasName, Object& instructions)
    : scrollRect(&list),
      canvas(&list.Content().AddChild(canvasName, {0, HEADER_DEPTH})),
      instructionsTweenHandler(&instructions.Add<TweenHandler>()),
      canvasTweenHandler(&canvas->Add<TweenHandler>()) {}

void ExploreScript::Build() {
    Object& screen = GetObject();
    Background(screen, "missionsBackground");

    ScrollView& slots = *List(screen, "currentListScrollRect", LIST_BOX);
    currentList_ = ListView(slots, "currentListCanvas",
                            Instructions(slots, "currentListInstructions", "iconMissions", "YOUR MISSIONS",
                                         "Send survivors out for supplies, loot and tech plans."));
    ScrollView& offers = *List(screen, "availableQuestsScrollRect", LIST_BOX);
    availableList_ =
        ListView(offers, "availableQuestsCanvas",
                 Instructions(offers, "availableQuestsInstructions", "iconTarget", "CHOOSE A MISSION",
                              "The stronger your survivors, the better their chances."));
    // Takes the place of the first row, on the same canvas, so it slides in as a row would.
    // RefreshOffers shows it when there are no offers.
    noOffers_ = &Plate(*availableList_.canvas, "noOffers", {0, FIRST_ROW_Y, ROW_WIDTH, 188});
    Picture(*noOffers_, "picture", {-216, 0, 152, 152}, "startQuestPhoto");
    Text(*noOffers_, "title", Between(-116, 60, 296, 22), HEADING.Left(), "NO MISSIONS LEFT");
    Text(*noOffers_, "text", Between(-116, 18, 296, -62), BODY.Sized(21).Colored(MIST).Left(),
         "Your scouts are out looking for more. Explore again once new missions have arrived.");

    BuildHeader();
    BuildPvpBar();
    // Comes after both lists are made, since the hands are attached to their content.
    BuildTutorial();
    questSuccessPopup = &screen.Spawn<QuestSuccessPopupScript>("questSuccessPopup");
}

void ExploreScript::BuildHeader() {
    Object& screen = GetObject();
    Object& bar = *Header(screen, "MISSIONS", HANDLER(OnBack)).bar;
    totalGemsText = Counter(bar, "totalGemsText", {220, 1, 180, 54}, "iconGem");
    gasAndTokens_.AddStrip(screen, BELOW_HEADER);

    // The band is 136 high, so it reaches from 68 to -68 around its middle. The plans fill 60 to
    // 26, the gauges 15 to -57, and the edge line closes it at the bottom.
    Object& status = Strip(screen, "status", Band(STATUS_TOP, LIST_TOP), PANEL)->GetObject();
    const auto plans = [&](std::string_view name, float x, Sprite icon) {
        return Stat(status, name, {x, 43, 106, 34}, std::move(icon)).text;
    };
    Text(status, "plansCaption", {-280, 43, 56, 44}, NOTE.Left(), "TECH\nPLANS");
    // The five counters are 106 wide and 112 apart, which leaves gaps of 6.
    totalTealPlansText = plans("totalTealPlansText", -193, "iconTealTechPlan");
    totalGreenPlansText = plans("totalGreenPlansText", -81, "iconGreenTechPlan");
    totalBluePlansText = plans("totalBluePlansText", 31, "iconBlueTechPlan");
    totalRedPlansText = plans("totalRedPlansText", 143, "iconRedTechPlan");
    totalPinkPlansText = plans("totalPinkPlansText", 255, "iconPinkTechPlan");
    totalAttackPowerText = Gauge(status, "totalAttackPowerText", {-157, -21, 306, 72}, "iconAP",
                                 "ATTACK POWER", ResourceColors::AP_COLOR_NORMAL);
    nextQuestBoosterCounterText = Gauge(status, "nextQuestBoosterCounterText", {157, -21, 306, 72},
                                        "iconVideo", "VIDEO BOOSTER", CREAM);
    Strip(status, "edge", {0, -66.5f, SCREEN_SIZE.x, 3}, INK);
}

void ExploreScript::BuildPvpBar() {
    Object& bar = Strip(GetObject(), "footer", Band(LIST_BOTTOM, SCREEN_BOTTOM), PANEL)->GetObject();
    Strip(bar, "edge", {0, 44.5f, SCREEN_SIZE.x, 3}, INK);
    monsterRespawnCounterText =
        Stat(bar, "monsterRespawnCounterText", Between(-306, 16, -8, -20), "iconTime").text;
    Object& clock = bar.AddChild("pvpTimeContainer", {72, -2, 152, 60});
    // Only hands over the container and the two labels. Their content comes with each Refresh.
    seasonClock_ = {&clock, Text(clock, "pvpTimeLabelText", {0, 14, 152, 22}, NOTE.Right()),
                    Text(clock, "pvpTimeLeftText", {0, -11, 152, 28}, STRONG.Right())};
    pvpButton_ = TextButton(bar, "pvpButton", {235, -2, 150, 70}, Tone::Orange, "PVP", HANDLER(GoToPvpList),
                            "iconPvp");
}

void ExploreScript::BuildTutorial() {
    // The hands belong to the scrolling content and not to the canvas, which hangs HEADER_DEPTH
    // higher, so that height is added back. They scroll with the rows but do not take part in the
    // rows' entrance.
    constexpr Vec2 FIRST_ROW{0, FIRST_ROW_Y + HEADER_DEPTH};
    handPointer1 = HandPointer(currentList_.scrollRect->Content(), "handPointer1", FIRST_ROW + Vec2{204, 22});
    handPointer2 =
        HandPointer(availableList_.scrollRect->Content(), "handPointer2", FIRST_ROW + Vec2{228, -4});
    miniNarratorTalk =
        &Plate(GetObject(), "miniNarratorTalk", {0, LIST_BOTTOM + 76, ROW_WIDTH, 132}, Surface::Paper);
    // The plate covers the lowest part of the list, so taps have to pass through it to the rows.
    miniNarratorTalk->blocking = Object::Blocking::None;
    Picture(*miniNarratorTalk, "narrator", {-222, 20, 164, 164}, "narrator");
    Text(*miniNarratorTalk, "text", Between(-130, 56, 294, -56), BODY.Sized(25).Colored(INK).Left(),
         "There are people out there who need us. Explore, pick a mission and send our survivors on their "
         "way!");
}

}  // namespace ember
