/*
 * Builds the roster screen: the team and the hero grid's canvas on one scrolling page, with the
 * header, hero card, assign options and tutorial hints added after it. FillGrid later puts the
 * tiles on the canvas, and Refresh fills in the team, the totals and the hints' visibility. The
 * hints come last because they hang on buttons that the hero card and the assign options create.
 */
#include "heroes/roster/HeroAssignPopup.h"
#include "heroes/roster/HeroSceneScript.h"
#include "heroes/roster/HeroTeamMemberItem.h"
#include "ui/TweenHandler.h"
#include "ui/theme/HandPointer.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// Entry i names position i + 1, both above the team tiles and on the assign buttons, so the order
// must match the actions in BuildAssignOptions.
constexpr const char* POSITION_NAMES[] = {"TEAM LEADER", "LT. CAPTAIN", "POINT MAN", "REAR GUARD"};
constexpr float LIST_TOP = BELOW_HEADER - GasAndTokens::STRIP_HEIGHT;

}  // namespace

void HeroSceneScript::Build() {
    Object& screen = GetObject();
    Background(screen, "heroesBackground");

    scrollList = List(screen, "scrollList", Band(LIST_TOP, SCREEN_BOTTOM));
    scrollListTweenHandler = &scrollList->GetObject().Add<TweenHandler>();
    Object& page = scrollList->Content();
    page.name = "container";
    BuildTeam(page);
    Text(page, "rosterCaption", {0, -347, 600, 32}, HEADING.Sized(24).Left().Outlined(), "YOUR HEROES");
    // The canvas adds no offset of its own, so GridPlace coordinates hold for both its tiles and
    // the page.
    heroListCanvas = &page.AddChild("heroListCanvas");
    // An empty anchor whose height FillGrid sets once the number of heroes is known. The plate
    // hangs 62 above it and moves along.
    footnote_ = &page.AddChild("footnote");
    Object& note = Plate(*footnote_, "plate", {0, 62, 610, 92});
    Picture(note, "icon", {-254, 0, 60, 60}, "iconRecruit");
    Text(note, "text", {40, 0, 500, 70}, BODY.Left(),
         "Recruit heroes from packs. Every copy you find brings a hero closer to the next level.");

    Header(screen, "HEROES", HANDLER(OnBack));
    gasAndTokens_.AddStrip(screen, BELOW_HEADER);
    handPointer4 = HandPointer(screen, "handPointer4", {-270, BELOW_HEADER + 16}, Pointing::Up);
    // Stays hidden until PointToTheWayOut shows it. It is kept out of hints_, because those vanish
    // once there is a leader, just when this one is needed.
    handPointer4->SetActive(false);
    heroAssignPopup = &screen.Spawn<HeroAssignPopup>("heroAssignPopup", *this);
    BuildAssignOptions();
    BuildHints();
}

void HeroSceneScript::BuildTeam(Object& page) {
    Strip(page, "teamGround", Band(0, -324), PANEL.WithAlpha(0.9f));
    Strip(page, "teamEdge", Band(-324, -327), INK);
    Text(page, "attackCaption", {-236, -30, 140, 30}, NOTE.Sized(20).Left(), "ATTACK POWER");
    totalAttackPowerText = Counter(page, "totalAttackPowerText", {-82, -30, 164, 46}, "iconAP");
    Text(page, "spyCaption", {74, -30, 116, 30}, NOTE.Sized(20).Right(), "SPY POWER");
    totalSpyPowerText = Counter(page, "totalSpyPowerText", {223, -30, 164, 46}, "iconSpy");

    for (std::size_t i = 0; i < positions_.size(); ++i) {
        // The team borrows the grid's columns, so each tile lines up with the heroes below: -231,
        // -77, 77 and 231. This works while there are no more positions than COLUMNS, as a fifth
        // would wrap onto the first.
        const float x = GridPlace(static_cast<int>(i)).x;
        Text(page, "positionCaption", {x, -76, HeroTile::SIZE.x, 28}, STRONG.Sized(20).Colored(GOLD),
             POSITION_NAMES[i]);
        positions_[i].member = &page.Spawn<HeroTeamMemberItem>("hero" + std::to_string(i + 1), *this);
        positions_[i].member->GetObject().position = {x, -204};
    }
}

void HeroSceneScript::BuildAssignOptions() {
    assignOptions = &Strip(GetObject(), "assignOptions", Band(SCREEN_TOP, SCREEN_BOTTOM), INK.WithAlpha(0.8f))
                         ->GetObject();
    // Keeps taps from reaching the roster behind the options.
    assignOptions->blocking = Object::Blocking::Screen;
    assignOptionsTweenHandler = &assignOptions->Add<TweenHandler>();
    assignOptions->SetActive(false);

    Object& box = *PopupCard(*assignOptions, {520, 756}, "CHOOSE A POSITION", "iconHeroes").plate;
    box.name = "assignOptionsContainer";
    // The box has its own tween so that it can slide in while the one on the backdrop fades
    // everything.
    assignOptionsContainerTweenHandler = &box.Add<TweenHandler>();
    assignHeroNameText = Text(box, "assignHeroNameText", {0, 258, 470, 52}, TITLE.Colored(GOLD));

    const Action actions[] = {HANDLER(SetToTeamLeader), HANDLER(SetToLtCaptain), HANDLER(SetToPointMan),
                              HANDLER(SetToRearGuard)};
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        // The rows lie at 168, 60, -48 and -156, which leaves 18 units between buttons 90 high.
        const float y = 168 - 108 * static_cast<float>(i);
        // The badge starts without a hero; Refresh shows the position's current holder or marks it
        // vacant.
        positions_[i].holder = HeroBadge(box, {-178, y}, 96, "holderPortrait", "holderFrame");
        positions_[i].assignButton = TextButton(box, "assignButton" + std::to_string(i + 1), {56, y, 340, 90},
                                                Tone::Green, POSITION_NAMES[i], actions[i]);
    }
    Text(box, "note", {0, -236, 470, 30}, BODY.Sized(21).Colored(MIST),
         "Each hero you own opens one more position.");
    TextButton(box, "backButton", {0, -310, 240, 76}, Tone::Slate, "BACK", HANDLER(OnBackAssignOptions));
}

void HeroSceneScript::BuildHints() {
    // Attached to the list itself and not its content, so the narrator stays put while the page
    // scrolls.
    Object& talk = scrollList->GetObject().AddChild("miniNarratorTalk", {0, -436});
    Picture(talk, "narrator", {-220, 18, 200, 200}, "narrator");
    Text(Plate(talk, "bubble", {92, 10, 420, 130}, Surface::Paper), "text", {0, 0, 384, 110},
         BODY.Sized(26).Colored(INK), "Every team needs a leader. Tap a hero, then assign them to the lead!");

    // The pointers follow the steps of choosing a leader: the first hero tile, the card's assign
    // button and the leader's button. Each hangs on the thing it points at, so the later two
    // appear only when the card or the options are open. Refresh shows or hides the whole set
    // together.
    hints_ = {&talk,
              HandPointer(scrollList->Content(), "handPointer1", GridPlace(0) + Vec2{50, 10}, Pointing::Left),
              HandPointer(*heroAssignPopup->assignButton, "handPointer2", {130, 0}, Pointing::Left),
              HandPointer(positions_[0].assignButton->GetObject(), "handPointer3", {140, 0}, Pointing::Left)};
}

}  // namespace ember
