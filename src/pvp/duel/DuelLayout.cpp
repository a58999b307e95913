/*
 * Lays out the duel screen: the scene script spawns a side for the player and one for the target,
 * then the panel that plays their clashes, then the top bar and the buttons. Each side builds its
 * fighter, name plate, health bar, reserves and report, mirrored by its facing. The builders keep
 * pointers to the parts that change later, so they have to run before anything poses or fills
 * those parts. All three classes share the row heights below, with y growing upwards.
 */
#include "data/protocol/Duels.h"
#include "platform/widgets/ParticleSystem.h"
#include "pvp/duel/DuelResultsPanel.h"
#include "pvp/duel/DuelSceneScript.h"
#include "pvp/duel/DuelSide.h"

namespace ember {

using namespace theme;

namespace {

// The rows depend on one another: the hint is centred at -436 - 16 = -452 and 26 high, so it spans
// -439 to -465. That leaves 3 clear below the reports and 3 above the buttons, whose top is -514 +
// 46 = -468.
constexpr float REPORTS_TOP = -160;
constexpr float REPORTS_BOTTOM = -436;
constexpr float BUTTONS_Y = -514;
constexpr float BUTTON_HEIGHT = 92;

}  // namespace

void DuelSceneScript::Build() {
    Object& scene = GetObject();
    Background(scene, "duelBackground");
    Strip(scene, "footer", Band(REPORTS_TOP + 6, SCREEN_BOTTOM), PANEL);
    Text(scene, "hint", {0, REPORTS_BOTTOM - 16, ROW_WIDTH, 26}, BODY.Sized(20).Colored(MIST),
         "Cripple to weaken them. Win three attacks before you lose three.");
    player_ = &scene.Spawn<DuelSide>("playerSide", DuelSide::Who::Player);
    target_ = &scene.Spawn<DuelSide>("targetSide", DuelSide::Who::Target);
    Picture(scene, "swords", {0, 366, 56, 56}, "iconPvp");
    // The panel is handed references to both sides, so they have to be spawned before it.
    duelActionResultsPanel =
        &scene.Spawn<DuelResultsPanel>("duelActionResultsPanel", *player_, *target_, HANDLER(OnContinue));
    topBar_.Build(scene, "DUEL", HANDLER(OnBack));
    BuildButtons();
}

void DuelSceneScript::BuildButtons() {
    Object& scene = GetObject();
    const auto addMove = [&scene](std::string_view name, float x, Tone tone, const char* caption, int cost,
                                  Action action) {
        PushButton* button = PriceButton(scene, name, {x, BUTTONS_Y, 232, BUTTON_HEIGHT}, tone, caption,
                                         "iconBattleToken", std::move(action));
        button->caption->style.size = 30;
        button->caption->GetObject().size.y = 36;
        button->icon->GetObject().position.x = -18;
        button->detail->text = std::to_string(cost);
        return &button->GetObject();
    };
    const auto addWayOut = [&scene](std::string_view name, Box box, Tone tone, const char* caption,
                                    Action action) {
        return &TextButton(scene, name, box, tone, caption, std::move(action))->GetObject();
    };
    // The three choices fill one row with gaps of 10: FLEE spans -310 to -174, CRIPPLE -164 to 68
    // and ATTACK 78 to 310. Widening one means moving its neighbours.
    fleeButton =
        addWayOut("fleeButton", {-242, BUTTONS_Y, 136, BUTTON_HEIGHT}, Tone::Slate, "FLEE", HANDLER(OnFlee));
    crippleButton =
        addMove("crippleButton", -48, Tone::Gold, "CRIPPLE", protocol::CRIPPLE_COST, HANDLER(OnCripple));
    attackButton =
        addMove("attackButton", 194, Tone::Red, "ATTACK", protocol::ATTACK_COST, HANDLER(OnAttack));
    // RETURN and RETREAT take the same box, -210 to 210, which also overlaps the three buttons
    // above, so they cannot be shown together. Both lead to OnBack.
    returnButton = addWayOut("returnButton", {0, BUTTONS_Y, 420, BUTTON_HEIGHT}, Tone::Orange, "RETURN",
                             HANDLER(OnBack));
    retreatButton =
        addWayOut("retreatButton", {0, BUTTONS_Y, 420, BUTTON_HEIGHT}, Tone::Red, "RETREAT", HANDLER(OnBack));
}

void DuelSide::Build() {
    const bool bPlayer = who_ == Who::Player;
    const std::string prefix = bPlayer ? "player" : "target";
    const Color color = bPlayer ? SKY : Color::Rgb(0xFF6B5E);
    Object& side = GetObject();
    // Covering the screen lets the children use screen positions, and PoseClash can shake the
    // whole side by moving this one object.
    side.size = SCREEN_SIZE;

    // The stance stays put while the fighter moves inside it, so a pose writes fighter->position
    // as an offset and {0, 0} means home.
    fighter = &side.AddChild("stance", {-facing * STANCE.x, STANCE.y}).AddChild("fighter");
    hero1 = Picture(*fighter, prefix + "Hero1", {0, 0, 240, 360});
    // The hero is placed by the middle of its lower edge, so it stands on the stance instead of
    // being centred there.
    hero1->GetObject().pivot = {0.5f, 0};
    hero1->GetObject().scale.x = facing;

    Object& plate = Plate(side, "namePlate", {-facing * 171, 366, 282, 108});
    // Plain shows tags in a username as typed. Clipped matters because the rows touch: this one
    // ends at 30 - 16 = 14, just where the tier's begins, at 2 + 12 = 14.
    usernameText =
        Text(plate, prefix + "UsernameText", {0, 30, 254, 32}, HEADING.Colored(color).Plain().Clipped());
    tierText = Text(plate, prefix + "TierText", {0, 2, 254, 24}, STRONG.Sized(20).Colored(MIST));
    BuildHealth(plate, prefix + "HealthBar");

    // Numbering goes on from hero1, so index 0 is named Hero2.
    for (std::size_t i = 0; i < reserves_.size(); ++i) {
        const std::string name = prefix + "Hero" + std::to_string(i + 2);
        // The index is made a float before 1 is taken away, as an unsigned 0 - 1 would wrap round
        // to a huge number. Indices 0, 1 and 2 land at -86, 0 and 86 from the plate's centre line.
        const Vec2 centre{-facing * 171 + 86 * (static_cast<float>(i) - 1), 267};
        reserves_[i] = HeroBadge(side, centre, 78, name, name + "Frame");
    }

    // With a facing of 1 the report spans -157 - 153 = -310 to -157 + 153 = -4; with -1 it spans 4
    // to 310, leaving a gap of 8 between the two.
    Object& report =
        Plate(side, "report", Between(-facing * 157 - 153, REPORTS_TOP, -facing * 157 + 153, REPORTS_BOTTOM),
              Surface::Well);
    Stat(report, "heading", {0, 114, 278, 30}, bPlayer ? "iconCamp" : "iconSpy", STRONG.Colored(color))
        .text->text = bPlayer ? "OUR REPORT" : "ENEMY INTEL";
    status = Text(report, prefix + "Status", Between(-141, 95, 145, -134), BODY.Sized(24).Left().Top());
}

void DuelSide::BuildHealth(Object& plate, const std::string& name) {
    const Box box{0, -29, 254, 26};
    healthLost_ = Bar(plate, "healthLost", box, RED);
    Object& filling = healthLost_->GetObject();
    // The green bar is a layer of the red one and borrows its sprite and border, so that both have
    // the same shape.
    healthBar = &filling.AddLayer(name).Add<Image>(healthLost_->sprite, Image::Mode::Sliced);
    healthBar->border = healthLost_->border;
    healthBar->color = GREEN;
    healthLost_->fillAmount = 0;
    // A notch marks each win short of victory, none at the ends. If victory took three wins and
    // the filling were 240 wide, the shares 1/3 and 2/3 would put notches at -40 and 40.
    for (int hit = 1; hit < protocol::WINS_FOR_VICTORY; ++hit) {
        const float share = static_cast<float>(hit) / protocol::WINS_FOR_VICTORY;
        Strip(filling, "notch", {(share - 0.5f) * filling.size.x, 0, 4, filling.size.y}, INK);
    }
}

void DuelResultsPanel::Build() {
    GetObject().bStretch = true;
    BuildEffects();
    BuildCard();
    // The poses move the parts made by the two calls before this one. The panel then stays hidden
    // until Show.
    AddAnimations();
    SetActive(false);
}

void DuelResultsPanel::BuildEffects() {
    Object& panel = GetObject();
    flash_ = Strip(panel, "flash", Band(SCREEN_TOP, SCREEN_BOTTOM), WHITE);
    tracer_ = &Strip(panel, "tracer", {0, 0, 56, 5}, GOLD)->GetObject();
    muzzleFlash_ = &Picture(panel, "muzzleFlash", {0, 0, 120, 80}, "muzzleFlash")->GetObject();
    blast_ = &Picture(panel, "blast", {0, 0, 240, 240}, "explosion")->GetObject();
    // No rate is given here, unlike the glitter below: Show fires these in one burst. At the plain
    // velocity a spark climbs for 200 / 520, about 0.4 seconds, then falls.
    sparks_ = &panel.AddChild("sparks", {0, 0, 80, 140})
                   .Add<ParticleSystem>(ParticleSystem::Recipe{.sprite = "glitter",
                                                               .lifetime = 1.1f,
                                                               .velocity = {0, 200},
                                                               .spread = {300, 260},
                                                               .gravity = {0, -520},
                                                               .startSize = 40,
                                                               .endSize = 12,
                                                               .color = ORANGE});

    // Halo, trophy and glitter share this parent, so Show can switch them and PoseTrophy can fade
    // them together.
    celebration_ = &panel.AddChild("celebration", {DuelSide::STANCE.x - 15, 125});
    Image* halo = Picture(*celebration_, "halo", {0, 0, 400, 400}, "halo");
    halo->color = GOLD;
    halo_ = &halo->GetObject();
    trophy_ = &Picture(*celebration_, "trophy", {0, 0, 170, 170}, "iconTrophy")->GetObject();
    // The x undoes the parent's own, (STANCE.x - 15) + (15 - STANCE.x) = 0, so the glitter falls
    // across the whole width of the screen.
    celebration_->AddChild("glitter", {15 - DuelSide::STANCE.x, 180, SCREEN_SIZE.x, 60})
        .Add<ParticleSystem>(ParticleSystem::Recipe{.sprite = "glitter",
                                                    .perSecond = 24,
                                                    .lifetime = 2,
                                                    .velocity = {0, -170},
                                                    .spread = {40, 50},
                                                    .startSize = 34,
                                                    .endSize = 18,
                                                    .color = GOLD});
}

void DuelResultsPanel::BuildCard() {
    verdict_ = Text(GetObject(), "verdict", {0, 0, 600, 100}, TITLE.Sized(84).Outlined());
    // Centred at -160 + 64 = -96 and 104 high, the card ends at -148, 12 above the reports.
    card_ = &Plate(GetObject(), "card", {0, REPORTS_TOP + 64, ROW_WIDTH, 104});
    actionLabel = Text(*card_, "actionLabel", Between(-290, 26, -100, -26), TITLE.Sized(42));
    actionBattlePointsEarnedText = Stat(*card_, "actionBattlePointsEarnedText", {-4, 0, 160, 56},
                                        "iconBattlePoints", TITLE.Sized(42).Colored(GOLD))
                                       .text;
    TextButton(*card_, "continueButton", {192, 0, 208, 78}, Tone::Green, "CONTINUE", onContinue_);
}

}  // namespace ember
