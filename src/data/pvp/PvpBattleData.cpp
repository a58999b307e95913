/*
 * Plays out one duel, in numbers and in words. SetData() has to come first: it copies the
 * opponent's record, takes the player's powers and clears the buffs and debuffs of the last duel.
 * Actions and reports then build a Contest from the current powers and effects, and its ratio
 * falls into a Band that picks both the odds and the wording. A successful Cripple() lowers the
 * attack power that later Attack() calls face. The results are left in two strings with colour
 * tags.
 */
#include "data/pvp/PvpBattleData.h"

#include <algorithm>

#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/heroes/TeamData.h"
#include "data/pvp/PvpTiers.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {

namespace {

/// How one of the player's powers stands against the opponent's.
enum Band { OVERWHELMING, STRONGER, EVEN, WEAKER, HOPELESS, BAND_COUNT };

/// The least ratio of each band but the last.
constexpr double BAND_RATIOS[] = {2, 1.5, 1, 0.75};
/// Between the two certain bands, an action succeeds on a draw of 0 to 100 below these.
constexpr int SUCCESS_LIMITS[BAND_COUNT] = {0, 75, 50, 30, 0};
/// The spy ratio from which the reports tell how strong the opponent's fighters are.
constexpr double FULL_INTEL_RATIO = 1.25;

// The lines of the reports by band, the best first. Line() colours the {words}.
// clang-format off
constexpr const char* ATTACK_ADVICE[BAND_COUNT] = {
    "Their fighters are no match against ours. We'll have no problem if we {ATTACK} their camp.",
    "Our fighters are stronger than theirs. We have a good chance of beating them during an {ATTACK}.",
    "Our fighters are evenly matched against theirs. An {ATTACK} on their camp won't be easy.",
    "Our fighters are at a disadvantage. An {ATTACK} on their camp won't be easy.",
    "Our fighters are severely outmatched! It's not a good idea to {ATTACK} this camp.",
};
// Three lines only, for OVERWHELMING to EVEN. Recon() caps the band so that it can't index past
// them.
constexpr const char* CRIPPLE_ADVICE[] = {
    "Their security is very lax. Our spies will have no problem if attempt to {CRIPPLE} their defenses.",
    "We found a major weakness. We can sabotage their walls and severely {CRIPPLE} their defenses.",
    "Their security is tight, but we might be able to slip in a saboteur and {CRIPPLE} their defenses.",
};
constexpr const char* ATTACK_POWER_INTEL[BAND_COUNT] = {
    "Their {AP} is much weaker.",
    "Their {AP} is weaker.",
    "Their {AP} is comparable to ours.",
    "Their {AP} is stronger.",
    "Their {AP} is much stronger.",
};
constexpr const char* SPY_POWER_INTEL[BAND_COUNT] = {
    "Their {SP} is much weaker.",
    "Their {SP} is weaker.",
    "Their {SP} is comparable.",
    "Their {SP} is comparable.",
    "Their {SP} is much higher.",
};
// Empty for OVERWHELMING, since RollInBand() never fails in that band.
constexpr const char* CRIPPLE_LOST[BAND_COUNT] = {
    "",
    "Our saboteurs were thwarted! But we have a good chance of being successful next time.",
    "Our saboteurs were thwarted!",
    "Our saboteurs were caught and interrogated! Crippling their defenses is now more difficult.",
    "Our saboteurs got caught before we even got inside their camp! Their spies must have known we were coming.",
};
// Empty for HOPELESS, since RollInBand() never succeeds in that band.
constexpr const char* ATTACK_WON[BAND_COUNT] = {
    "Their fighters were easy picking! We now have them on the run!",
    "Their fighters gave us some resistance. But for the most part, the attack went smoothly!",
    "Our fighters are evenly matched, but we got the upper hand this time!",
    "Our fighters are at a disadvantage! But we got lucky and managed to breach their defenses!",
    "",
};
constexpr const char* ATTACK_LOST[BAND_COUNT] = {
    "",
    "Our fighters had the advantage, but the enemy still managed to put up some resistance.",
    "Our fighters are evenly matched, but they got the upper hand this time.",
    "Our fighters are at a disadvantage! Our attack couldn't get past their defenses!",
    "Our fighters were severely outnumbered! We didn't stand a chance!",
};
// clang-format on

/// One line of a report, with its key words in their colours.
std::string Line(std::string text) {
    // The painted words carry no braces, so a later call can't repaint what an earlier one wrote.
    const auto paint = [&text](const char* blank, const std::string& words, const std::string& color) {
        text = ReplaceAll(text, blank, "<color=#" + color + ">" + words + "</color>");
    };
    paint("{AP}", "ATTACK POWER", PvpBattleData::HEX_COLOR_AP);
    paint("{SP}", "SPY POWER", PvpBattleData::HEX_COLOR_SP);
    paint("{ATTACK}", "ATTACK", PvpBattleData::HEX_COLOR_ATTACK);
    paint("{CRIPPLE}", "CRIPPLE", PvpBattleData::HEX_COLOR_CRIPPLE);
    return "-" + text + "\n";
}

/// The line of a buff or debuff; none while it is 0.
std::string EffectLine(const std::string& opening, double fraction) {
    // The opening ends inside a colour tag, which is closed here. A fraction of 0.25 reads as 25%.
    return fraction > 0 ? Line(opening + std::to_string(ToInt(fraction * 100)) + "%.</color>") : "";
}

bool RollInBand(Band band) {
    // Settled without a draw. Both limits in the table are 0, so without this line an OVERWHELMING
    // action would fail instead of succeed.
    if (band == OVERWHELMING || band == HOPELESS) return band == OVERWHELMING;
    // In the STRONGER band a draw of 74 succeeds and one of 75 fails.
    return MathLibrary::Randomize(0, 100) < SUCCESS_LIMITS[band];
}

}  // namespace

/// Compares by multiplying, since debuffs can bring the opponent's power to 0 or below.
struct PvpBattleData::Contest {
    double ours;
    double theirs;

    // With ours at 0 or more and theirs at 0 or below, this holds for every positive ratio, so
    // such an opponent lands in OVERWHELMING.
    bool AtLeast(double ratio) const { return ours >= ratio * theirs; }

    Band GetBand() const {
        // Goes from the highest ratio down, so the first hit is the best band: 150 against 100
        // misses 200, meets 150 and is STRONGER. HOPELESS has no ratio and must stay out of this
        // list.
        for (Band band : {OVERWHELMING, STRONGER, EVEN, WEAKER}) {
            if (AtLeast(BAND_RATIOS[band])) return band;
        }
        return HOPELESS;
    }
};

PvpBattleData::Contest PvpBattleData::Fighters() const {
    // The two debuffs are added up before they apply: 0.5 and 0.25 leave an opponent of 1000 with
    // 250.
    return {playerAP * (1 + playerAPBuff), targetAP * (1 - targetAPDebuff - targetAPDebuffStart)};
}

PvpBattleData::Contest PvpBattleData::Spies() const {
    return {playerSP, targetSP * (1 - targetSPDebuff - targetSPDebuffStart)};
}

bool PvpBattleData::SetData(std::string_view data, int seasonID, const Json& progressRanks) {
    // Both inputs are parsed before any member is touched, which keeps the previous duel whole on
    // failure.
    const std::optional<PvpTarget> target = PvpTarget::Parse(data);
    const std::optional<PvpTiers> tiers = PvpTiers::Parse(progressRanks);
    if (!target || !tiers) return false;

    Player& player = Player::Current();
    // Assigns the base part alone, so the duel's own state has to be set by hand below. It must
    // come before the tiers, because GetTier(points) reads the points copied here.
    static_cast<PvpTarget&>(*this) = *target;
    pvpEventID = seasonID;
    playerAP = player.GetTotalAttackPower();
    playerSP = player.GetTotalSpyPower();
    targetTier = tiers->GetTier(points);
    playerTier = tiers->GetTier(player.GetBattlePoints());

    bHeartbreak = false;
    winsAgainstPlayer = 0;
    playerAPBuff = targetAPDebuff = targetSPDebuff = 0;
    targetAPDebuffStart = player.GetTeamData().GetPowerValue(HeroData::POWER_PLUS_REDUCE_AP_PERCENT);
    targetSPDebuffStart = player.GetTeamData().GetPowerValue(HeroData::POWER_PLUS_REDUCE_SP_PERCENT);
    return true;
}

void PvpBattleData::Recon() {
    const Contest spies = Spies();
    // From a spy ratio of 1.25 the report gives full advice, from 0.75 a partial one, and below
    // that next to nothing. As 1.25 lies inside the EVEN band, the band alone couldn't separate
    // the first two cases.
    if (spies.AtLeast(FULL_INTEL_RATIO)) {
        status = Line("Our spies were able to gather a lot information about the target.") +
                 Line(ATTACK_ADVICE[Fighters().GetBand()]) +
                 Line(CRIPPLE_ADVICE[std::min(spies.GetBand(), EVEN)]);
    } else if (spies.GetBand() != HOPELESS) {
        status =
            Line("Our spies were able to gather some information about the target.") +
            Line("Some of our spies were caught. Now, it will be difficult to {CRIPPLE} their defenses.");
    } else {
        status = Line("Our {SP} is much lower, so we weren't able to gather much intel on their defenses.");
    }
    ReconTarget();
}

void PvpBattleData::ReconTarget() {
    const Contest spies = Spies();
    // Assigns, which drops the old report; what follows appends. Attack power is compared only
    // from the full intel ratio, spy power in every case.
    targetStatus = Line(spies.AtLeast(FULL_INTEL_RATIO) ? ATTACK_POWER_INTEL[Fighters().GetBand()]
                                                        : "Their {AP} is unknown.");
    targetStatus += Line(SPY_POWER_INTEL[spies.GetBand()]);

    targetStatus += EffectLine("Your {AP} is increased by <color=#00FF00>", playerAPBuff);
    for (double debuff : {targetAPDebuff, targetAPDebuffStart}) {
        targetStatus += EffectLine("Their {AP} is weakened by <color=#FF0000>", debuff);
    }
    for (double debuff : {targetSPDebuff, targetSPDebuffStart}) {
        targetStatus += EffectLine("Their {SP} is weakened by <color=#FF0000>", debuff);
    }
    if (bHeartbreak) targetStatus += "-Your enemy is <color=#ff00f0>HEARTBROKEN!</color>";
}

void PvpBattleData::RollForHeartbreak() {
    constexpr int SCALE = 10000;
    const TeamData& team = Player::Current().GetTeamData();
    // Strikes at most once per duel, as the flag stays up until SetData() lowers it. The power
    // check is needed as well: with the <= below, a draw of 0 would pass even for a value of 0.
    if (bHeartbreak || !team.HasPower(HeroData::POWER_HEARTBREAKER)) return;
    // A power value of 0.05 becomes 500 out of 10000, so draws up to 500 strike.
    if (MathLibrary::Randomize(0, SCALE) <= team.GetPowerValue(HeroData::POWER_HEARTBREAKER) * SCALE) {
        bHeartbreak = true;
        playerAPBuff += HeroData::HEARTBREAK_BUFF;
    }
}

bool PvpBattleData::Cripple() {
    // The buff raises attack power only. It leaves the odds of this cripple alone, but stays for
    // later attacks even when the cripple fails.
    RollForHeartbreak();
    const Contest spies = Spies();
    if (!RollInBand(spies.GetBand())) {
        status = Line("{CRIPPLE} failed!") + Line(CRIPPLE_LOST[spies.GetBand()]);
        return false;
    }
    const double power = GetCripplePower(spies.ours, spies.theirs);
    status = Line("{CRIPPLE} was a success!") +
             Line("Our saboteurs managed to lower the enemy's {AP} by " + NumberText(power) + "%!");
    // Replaces the last debuff instead of adding to it, so repeated successes don't stack. It must
    // be set before ReconTarget(), which compares the fighters with it.
    targetAPDebuff = power / 100;
    ReconTarget();
    return true;
}

bool PvpBattleData::Attack() {
    // Taken once, so that the roll and the wording rest on the same comparison.
    const Band band = Fighters().GetBand();
    if (!RollInBand(band)) {
        status = Line("{ATTACK} failed!") + Line(ATTACK_LOST[band]);
        return false;
    }
    status = Line("{ATTACK} was a success!") + Line(ATTACK_WON[band]);
    ReconTarget();
    return true;
}

// Cripple() passes the opponent's spy power with the debuffs already taken off.
double PvpBattleData::GetCripplePower(double playerSP, double targetSP) {
    struct Step {
        double spyRatio;
        double percent;
    };
    constexpr Step STEPS[] = {{4, 90}, {3.5, 80}, {3, 70},    {2.5, 60},
                              {2, 50}, {1.5, 40}, {1.25, 30}, {1, 25}};
    constexpr double LEAST_PERCENT = 20;

    // The steps run from the highest ratio down and the first one met wins: 260 against 100 misses
    // 3 and gets 60 at 2.5. A cripple that succeeds in the WEAKER band meets none and takes 20.
    for (const Step& step : STEPS) {
        if (Contest{playerSP, targetSP}.AtLeast(step.spyRatio)) return step.percent;
    }
    return LEAST_PERCENT;
}

}  // namespace ember
