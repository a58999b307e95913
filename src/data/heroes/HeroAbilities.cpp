/*
 * Gives a hero's ability its name and its description for the player. Both methods find their row
 * in one table by the hero's powerID, and the description then fills the blanks in that row's
 * sentence with figures for the given level. Some figures depend on more than the hero: the number
 * of heroes the current player has, and the level of a partner hero. Every blank is worked out on
 * each call, whether the sentence uses it or not, so Player::Current must be usable even for a
 * plain flat bonus.
 */
#include <utility>

#include "data/NumberTexts.h"
#include "data/Player.h"
#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {

namespace {

// One row per power, looked up by powerID and not by position, so rows can be added in any order.
// The first row is the exception: GetAbilityDescription uses its sentence for a power that has no
// row, so it has to stay first.
struct Ability {
    int powerID;
    // Shown as it is, without filling any blanks, so a name must not contain one.
    const char* name;
    // Numbers written out here do not follow the data. The synergy sentences state their rate per
    // level in words, such as +2%, while the total beside it comes from percentPerLevel, so both
    // must be changed together.
    const char* sentence;  ///< Its {blanks} are filled by GetAbilityDescription.
};

// clang-format off
constexpr Ability ABILITIES[] = {
    {HeroData::POWER_PLUS_TOTAL_AP_FLAT, "AP Plus",
     "Increase your total {AP} by <color=#00FF00>+{amount}</color>."},
    {HeroData::POWER_PLUS_TOTAL_SP_FLAT, "SP Plus",
     "Increase your total {SP} by <color=#00FF00>+{amount}</color>."},
    {HeroData::POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT, "Food Bonus",
     "Passively increase the <color=#FF8400>FOOD</color> produced by your survivors by "
     "<color=#00FF00>+{amount}/min</color>."},
    {HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT, "Mats Bonus",
     "Passively increase the <color=#00A0FF>MATERIALS</color> produced by your survivors by "
     "<color=#00FF00>+{amount}/min</color>."},
    {HeroData::POWER_PLUS_GAS, "Gas Bonus",
     "Increase your maximum <color=#00FF00>GAS</color> by <color=#00FF00>+{amount}</color>."},
    {HeroData::POWER_PLUS_STORAGE_FLAT, "Storage Plus",
     "Increase your maximum <color=#B9824C>STORAGE</color> by <color=#00FF00>+{amount}</color>, even when "
     "this hero is not assigned."},
    {HeroData::POWER_PLUS_TEAM_AP_PERCENT, "Rally Team",
     "Increase the {AP} of every assigned team member by <color=#00FF00>+{percent}%</color>."},
    {HeroData::POWER_PLUS_TOTAL_AP_PERCENT, "Bull Rage",
     "Increase your total {AP} by <color=#00FF00>+{percent}%</color>."},
    {HeroData::POWER_PLUS_TOTAL_SP_PERCENT, "Master Spy",
     "Increase your total {SP} by <color=#00FF00>+{percent}%</color>."},
    {HeroData::POWER_PLUS_GAS_ICE, "Icy Vigor",
     "Increase your maximum <color=#00FF00>GAS</color> by <color=#00FF00>+{amount}</color>, even when this "
     "hero is not assigned."},
    {HeroData::POWER_PLUS_TOTAL_AP_FLAT_ICE, "Chill Touch",
     "Increase your total {AP} by <color=#00FF00>+{amount}</color>."},
    {HeroData::POWER_PLUS_REDUCE_SP_PERCENT, "SP Down",
     "When invading players, reduce your enemy's {SP} by <color=#FF0000>-{percent}%</color>."},
    {HeroData::POWER_PLUS_GAS_ATTACK, "Gas Attack",
     "For every <color=#00FF00>10 GAS</color> in your maximum total, gain "
     "<color=#00FF00>+{exactPercent}%</color> {AP}."},
    {HeroData::POWER_PLUS_TOTAL_AP_PER_HERO, "AP Per Hero",
     "Gain <color=#00FF00>+{exactPercent}%</color> {AP} for each unique hero in your collection ({heroes} "
     "heroes yield <color=#00FF00>+{heroesPercent}%</color>)."},
    {HeroData::POWER_PLUS_TOTAL_SP_PER_HERO, "SP Per Hero",
     "Gain <color=#00FF00>+{exactPercent}%</color> {SP} for each unique hero in your collection ({heroes} "
     "heroes yield <color=#00FF00>+{heroesPercent}%</color>)."},
    {HeroData::POWER_PLUS_TOTAL_AP_PASSIVE, "Passive AP",
     "Increase your total {AP} by <color=#00FF00>+{exactPercent}%</color>, even when this hero is not "
     "assigned."},
    {HeroData::POWER_PLUS_TOTAL_SP_PASSIVE, "Passive SP",
     "Increase your total {SP} by <color=#00FF00>+{exactPercent}%</color>, even when this hero is not "
     "assigned."},
    {HeroData::POWER_HEARTBREAKER, "Heartbreaker",
     "After a <color=#EEE246>CRIPPLE</color> attempt, you have a <color=#FFFFFF>{exactPercent}%</color> "
     "chance to gain <color=#00FF00>+150%</color> {AP} for the rest of the fight."},
    {HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT, "Overdrive",
     "Increase your total {AP} and {SP} by <color=#00FF00>+{percent}%</color>."},
    {HeroData::POWER_PLUS_TOTAL_AP_SP_PASSIVE, "Super Passive",
     "Increase your total {AP} and {SP} by <color=#00FF00>+{exactPercent}%</color>, even when this hero is "
     "not assigned."},
    {HeroData::POWER_PLUS_REDUCE_AP_PERCENT, "AP Down",
     "When invading players, reduce your enemy's {AP} by <color=#FF0000>-{percent}%</color>."},
    {HeroData::POWER_GAS_SIPHON, "Gas Siphon",
     "When invading players, recover <color=#00FF00>{amount} GAS</color> when you achieve a victory."},
    {HeroData::POWER_SP_TO_AP_CONVERT, "SP to AP Convert",
     "Reduce your total {SP} by <color=#FF0000>{halfPercent}%</color>, but increase your {AP} by "
     "<color=#00FF00>{percent}%</color>."},
    {HeroData::POWER_AP_SYNERGY_HERO_16, "Pain Brothers",
     "Increase your total {AP} by <color=#00FF00>+{percent}%</color> and +2% per Sgt. Pain's level "
     "(<color=#00FF00>+{partnerPercent}%</color>)."},
    {HeroData::POWER_AP_SYNERGY_HERO_51, "Way of the Ninja",
     "Increase your total {AP} by <color=#00FF00>+{percent}%</color> and +2% per Ronin's level "
     "(<color=#00FF00>+{partnerPercent}%</color>)."},
    {HeroData::POWER_PLUS_GAS_PASSIVE, "Passive Gas",
     "Increase your maximum <color=#00FF00>GAS</color> by <color=#00FF00>+{amount}</color>, even when this "
     "hero is not assigned."},
    {HeroData::POWER_AP_SYNERGY_HERO_17, "Throne of Ice",
     "Increase your total {AP} by <color=#00FF00>+{percent}%</color> and +3% per Idina's level "
     "(<color=#00FF00>+{partnerPercent}%</color>)."},
    {HeroData::POWER_SOFT_RESET_BONUS, "Tabula Rasa",
     "Ups the <color=#00FF00>Chemical X</color> received when starting a new colony by "
     "<color=#00FF00>+{percent}%</color>, even when this hero is not assigned."},
    {HeroData::POWER_RED_PLANS_BONUS, "Red Plans Bonus",
     "Ups the <color=#FF0000>Red Tech Plans</color> received from missions by "
     "<color=#00FF00>+{percent}%</color>, even when this hero is not assigned."},
    {HeroData::POWER_BLUE_PLANS_BONUS, "Blue Plans Bonus",
     "Ups the <color=#006AFF>Blue Tech Plans</color> received from missions by "
     "<color=#00FF00>+{percent}%</color>, even when this hero is not assigned."},
    {HeroData::POWER_PLUS_TOTAL_AP_PER_HERO_LV2, "DNA Synergy",
     "Gain <color=#00FF00>+{exactPercent}%</color> {AP} for each unique hero in your collection ({heroes} "
     "heroes yield <color=#00FF00>+{heroesPercent}%</color>)."},
    {HeroData::POWER_SP_SYNERGY_HERO_13, "Sky Predator",
     "Increase your total {SP} by <color=#00FF00>+{percent}%</color> and +5% per Dereva Diz's level "
     "(<color=#00FF00>+{partnerPercent}%</color>)."},
    {HeroData::POWER_AP_TO_SP_CONVERT, "AP to SP Convert",
     "Reduce your total {AP} by <color=#FF0000>{halfPercent}%</color>, but increase your {SP} by "
     "<color=#00FF00>{percent}%</color>."},
    {HeroData::POWER_AP_SYNERGY_HERO_52, "Kabuki Power",
     "Increase your total {AP} by <color=#00FF00>+{percent}%</color> and +3% per Senketsu's level "
     "(<color=#00FF00>+{partnerPercent}%</color>)."},
    {HeroData::POWER_PLUS_PLUS_AP_GOOD_HEROES, "Good Alliance",
     "Increase this hero's {AP} by <color=#00FF00>+{percent}%</color> for every {good} hero assigned in "
     "your team."},
    {HeroData::POWER_PLUS_PLUS_AP_EVIL_HEROES, "Evil Alliance",
     "Increase this hero's {AP} by <color=#00FF00>+{percent}%</color> for every {evil} hero assigned in "
     "your team."},
};
// clang-format on

}  // namespace

// The level is accepted but not used, as an ability has one name at every level.
std::string HeroData::GetAbilityName(double /*heroLevel*/) const {
    const Ability* ability = FindRow(ABILITIES, &Ability::powerID, powerID);
    // A power without a row gets a name of its own here, while its description falls back to the
    // sentence of the first row.
    return ability ? ability->name : "Lucky Strike";
}

// Builds the text in two steps: it works out a replacement for each known blank, then puts them
// one after the other into a copy of the sentence. The colour tags are part of the text and stay
// in the result, so whatever shows it has to understand them. The level may be any that the caller
// wants described, not just the one the hero has.
std::string HeroData::GetAbilityDescription(double heroLevel) const {
    // Whether this is an amount or a share depends on the power. Flat bonuses use it as it is, so
    // 250 reads as +250, while percentages are stored as fractions, so 0.25 reads as 25%. The
    // sentence makes the choice by the blank it contains.
    const double value = GetPowerValue(heroLevel);
    const int heroes = Player::Current().GetTotalHeroes();
    // Not every power has a partner. The pointer has to be tested before use, and a power without
    // a synergy gets a partner share of 0, which no sentence of such a power shows.
    const Synergy* synergy = GetSynergy(powerID);
    // Uses the partner's owned level, not heroLevel. At 2 percent per level and a partner at level
    // 7 the sentence shows 14%. This is already a whole percentage, so it is not multiplied by 100
    // like the values below.
    const int partnerPercent = synergy ? synergy->percentPerLevel * GetOwnedLevel(synergy->partnerID) : 0;

    // The braces are part of each key, which keeps similar blanks apart: {heroes} does not match
    // the start of {heroesPercent}. For a value of 0.25 and 10 heroes, {percent} and
    // {exactPercent} both stand for 25, {halfPercent} for 12.5 and {heroesPercent} for 10 x 100 x
    // 0.25 = 250, before formatting. {percent} and {exactPercent} differ in their formatter alone.
    // A blank used in a sentence but not listed here would reach the player with its braces on.
    const std::pair<const char*, std::string> blanks[] = {
        {"{AP}", "<color=#99D9EA>ATTACK POWER</color>"},
        {"{SP}", "<color=#EEE246>SPY POWER</color>"},
        {"{good}", HeroDB::GetAlignmentName(ALIGNMENT_GOOD)},
        {"{evil}", HeroDB::GetAlignmentName(ALIGNMENT_EVIL)},
        {"{amount}", formatLongCurrency(value)},
        {"{percent}", formatLongCurrency(100 * value)},
        {"{halfPercent}", formatLongCurrency(50 * value)},
        {"{exactPercent}", NumberText(100 * value)},
        {"{heroes}", std::to_string(heroes)},
        {"{heroesPercent}", NumberText(heroes * 100 * value)},
        {"{partnerPercent}", std::to_string(partnerPercent)},
    };
    const Ability* ability = FindRow(ABILITIES, &Ability::powerID, powerID);
    // Falls back to the first sentence, a flat attack power bonus, when the power has no row, so
    // the text is not empty. It is copied into a string because the replacements below change it,
    // and the table must stay as it is.
    std::string sentence = (ability ? *ability : ABILITIES[0]).sentence;
    // Each pass works on the result of the one before and replaces every occurrence, so {AP} may
    // appear twice in a sentence. It also means that a replacement containing a later blank would
    // itself be filled in. The texts written out in the list contain none, and new ones should not
    // either.
    for (const auto& [blank, text] : blanks) sentence = ReplaceAll(sentence, blank, text);
    return sentence;
}

}  // namespace ember
