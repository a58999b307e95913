/*
 * Checks the hero catalog, the packs and monthly events built on it, and the team that adds up the
 * powers of its heroes. Experience is the input that matters: it gives a level, and the level
 * gives powers and the figures in the card texts. Functions that depend on owned heroes or techs
 * take them from the current player, so those tests create a FakePlayer first and fill in its
 * heroXp or techs. A team keeps computed totals and must be recalculated after its heroes or the
 * techs change.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/FakePlayer.h"
#include "data/ScriptedDraws.h"
#include "data/heroes/HeroDB.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int CALYSTA = 1;
constexpr int DEZARARE = 7;
constexpr int SENSEI_CHEN = 8;
constexpr int DR_BRAINZ = 14;
constexpr int LADY_DEANA = 15;
constexpr int SGT_PAIN = 16;
constexpr int MYRA_TONA = 31;
constexpr int JUSTINE = 57;
constexpr int MAVERICK = 59;
constexpr int LINCOLN = 72;
constexpr int ZE_YETI = 78;

// The reference points into the shared catalog. An ID outside it yields Calysta, as
// UnknownIdsFallBack checks.
const HeroData& Hero(int heroID) {
    return HeroDB::GetInstance().GetHeroData(heroID);
}

// Level n begins at 2^(n-1) experience: level 1 at 1, level 5 at 16, level 12 at 2048. Half a
// point less still belongs to the level below, which for level 1 is 0.
TEST(Hero, LevelsStartAtEachDoublingOfExperience) {
    for (int level = 1; level <= HeroData::MAX_LEVEL; ++level) {
        const double xp = HeroData::GetXPNeeded(level);
        EXPECT_EQ(xp, 1 << (level - 1));
        EXPECT_EQ(HeroData::GetHeroLevel(xp), level);
        EXPECT_EQ(HeroData::GetHeroLevel(xp - 0.5), level - 1);
    }
    // Both ends are clamped: huge experience stays at level 12 and negative experience at level 0.
    // Level 0 needs 1, the same as level 1, instead of the 0.5 that the formula would give.
    EXPECT_EQ(HeroData::GetHeroLevel(1e300), 12);
    EXPECT_EQ(HeroData::GetHeroLevel(-8), 0);
    EXPECT_EQ(HeroData::GetXPNeeded(0), 1);
}

// GetPowerValue takes a level, but GetAttackPower takes experience: 2048 is level 12 and gives
// 2.4, while 0.5 is level 0 and gives nothing.
TEST(Hero, PowersGrowWithTheLevel) {
    EXPECT_DOUBLE_EQ(Hero(SGT_PAIN).GetPowerValue(12), 0.75);
    EXPECT_DOUBLE_EQ(Hero(DEZARARE).GetPowerValue(12), 1'200'000);
    EXPECT_DOUBLE_EQ(Hero(LINCOLN).GetAttackPower(2048), 2.4);
    EXPECT_EQ(Hero(LINCOLN).GetAttackPower(0.5), 0);
}

// Heroes 15 and 3 have experience 2 and 1, so levels 2 and 1, and together make 0.15. Hero 10 has
// an entry but no experience and adds nothing. Sgt. Pain is owned at level 4, yet his power does
// not count as a passive one.
TEST(Hero, PassivePowersCountOwnedHeroesOnly) {
    FakePlayer player;
    player.heroXp = {{LADY_DEANA, 2}, {3, 1}, {10, 0}, {SGT_PAIN, 8}};
    const HeroDB& db = HeroDB::GetInstance();
    EXPECT_DOUBLE_EQ(db.GetPassivePowerValue(HeroData::POWER_PLUS_TOTAL_AP_PASSIVE), 0.14 + 0.01);
    EXPECT_EQ(db.GetPassivePowerValue(Hero(SGT_PAIN).powerID), 0);
}

// The IDs tried lie on both sides of the catalog, which runs from 1 to 78. Frames go from 1 to 4
// and fall back to the common one on either side.
TEST(Hero, UnknownIdsFallBack) {
    for (int heroID : {0, -3, 79}) {
        EXPECT_EQ(Hero(heroID).name, "Calysta");
        EXPECT_EQ(HeroDB::GetHeroPortrait(heroID).Name(), "hero1");
        EXPECT_EQ(HeroDB::GetHeroPortraitInvade(heroID).Name(), "hero1");
    }
    EXPECT_EQ(HeroDB::GetHeroPortraitInvade(78).Name(), "heroInvade78");
    EXPECT_EQ(HeroDB::GetHeroFrame(0).Name(), "heroFrameCommon");
    EXPECT_EQ(HeroDB::GetHeroFrame(5).Name(), "heroFrameCommon");
    EXPECT_EQ(HeroDB::GetHeroLevelBg(4).Name(), "heroFrameCircleLegendary");
    // A hero that is not in the catalog, with a power that has no name of its own, gets the
    // default ability name. EveryCardHasItsOwnTexts relies on this name to spot a gap.
    HeroData stranger;
    stranger.powerID = 36;
    EXPECT_EQ(stranger.GetAbilityName(1), "Lucky Strike");
}

TEST(Hero, AbilitySentencesCarryTheirFigures) {
    FakePlayer player;
    EXPECT_EQ(Hero(SGT_PAIN).GetAbilityDescription(3),
              "Increase your total <color=#99D9EA>ATTACK POWER</color> by <color=#00FF00>+30%</color>.");
    // Nobody is owned yet, so the part that depends on Sgt. Pain's level is 0%.
    EXPECT_THAT(Hero(MAVERICK).GetAbilityDescription(1), HasSubstr("level (<color=#00FF00>+0%</color>)."));

    // Experience 16 is level 5. Maverick's +2% per level of Sgt. Pain thus becomes +10%, and
    // Myra's text counts the 40 heroes. Maverick himself is number 59 and not owned, as the level
    // of the card is passed in.
    for (int heroID = 1; heroID <= 40; ++heroID) player.heroXp[heroID] = 16;
    const struct {
        int heroID;
        int level;
        const char* part;
    } cases[] = {
        {CALYSTA, 2, ">+1.5%<"},
        {DEZARARE, 1, ">+100,000<"},
        {MYRA_TONA, 1, "(40 heroes yield <color=#00FF00>+40%</color>)."},
        {MAVERICK, 1, ">+25%</color> and +2% per Sgt. Pain's level (<color=#00FF00>+10%</color>)."},
        {JUSTINE, 1, "<color=#FF0000>15%</color>"},
        {JUSTINE, 1, "<color=#00FF00>30%</color>"},
        {ZE_YETI, 1, "every <color=#A54CFF>EVIL NATURED</color> hero"},
    };
    for (const auto& c : cases) EXPECT_THAT(Hero(c.heroID).GetAbilityDescription(c.level), HasSubstr(c.part));
}

// The player stays without heroes, but must exist for descriptions that look at the current one.
TEST(Hero, EveryCardHasItsOwnTexts) {
    FakePlayer player;
    std::set<std::string> backgrounds;
    for (const auto& [heroID, hero] : HeroDB::GetInstance().DATABASE) {
        SCOPED_TRACE(hero.name);
        EXPECT_GE(hero.flavorText.size(), 244U);
        EXPECT_LE(hero.flavorText.size(), 476U) << "too long for the card";
        // The second part of the result is false if the set already had the text, so two heroes
        // sharing one would fail here.
        EXPECT_TRUE(backgrounds.insert(hero.flavorText).second);
        EXPECT_NE(hero.GetAbilityName(1), "Lucky Strike");
        // A brace left in the sentence would be a placeholder that no figure replaced.
        EXPECT_THAT(hero.GetAbilityDescription(1), Not(HasSubstr("{")));
    }
}

// The list holds each ID from 1 to 78 once. Its order is not numeric: the legendary heroes of pack
// 10 stand as 52, 53, 54, 51, just as GetPackHeroes returns them.
TEST(HeroPacks, SetTheDisplayOrder) {
    const std::vector<int> expected = {13, 14, 15, 16, 31, 32, 33, 34, 67, 35, 66, 37, 68, 39, 41, 69,
                                       52, 53, 54, 51, 73, 55, 72, 57, 59, 70, 61, 74, 75, 63, 17, 65,
                                       71, 76, 77, 78, 9,  10, 11, 12, 27, 28, 29, 30, 36, 38, 58, 40,
                                       64, 42, 47, 48, 49, 50, 56, 18, 60, 62, 5,  6,  7,  8,  23, 24,
                                       25, 26, 43, 44, 45, 46, 1,  2,  3,  4,  19, 20, 21, 22};
    EXPECT_EQ(HeroDB::GetInstance().GetAllHeroIDs(), expected);
}

TEST(HeroPacks, RollAmongTheHeroesOfARarity) {
    const HeroDB& db = HeroDB::GetInstance();
    EXPECT_THAT(db.GetPackHeroes(10, HeroData::RARITY_LEGENDARY), ElementsAre(52, 53, 54, 51));
    // A draw of 3 picks the fourth of the four heroes, 51. A rarity that the pack lacks and an
    // unknown pack both give 0, which is no hero's ID.
    ScriptedDraws draws{3};
    EXPECT_EQ(db.RollForHero(10, HeroData::RARITY_LEGENDARY), 51);
    EXPECT_EQ(db.RollForHero(10, HeroData::RARITY_COMMON), 0);
    EXPECT_EQ(db.RollForHero(99, HeroData::RARITY_RARE), 0);
    EXPECT_EQ(db.GetPackData(99), nullptr);
}

TEST(HeroCalendar, DescribesEachMonthsEvent) {
    EXPECT_EQ(HeroDB::GetPvpEventDesc(1, 2020),
              "Join Tournaments for a chance to win <color=#FF00FF>ANDROID 19</color>, with the ability to "
              "collect more <color=\"#00FF00\">CHEMICAL X</color>!");
    EXPECT_EQ(HeroDB::GetPvpEventDesc(7, 2021),
              "Join Tournaments for a chance to win <color=#FF00FF>LINCOLN</color> and "
              "<color=#FFC000>JUSTINE</color>! Available only on <color=#00FF00>JULY 2021</color>!");
    EXPECT_EQ(HeroDB::GetLimitedPackID(11), 18);
    EXPECT_EQ(HeroDB::GetHeroBannerSprite(18).Name(), "heroBannerRosesOfRhode");
    EXPECT_FALSE(HeroDB::GetHeroBannerSprite(9));

    // Months run from 1 to 12. Outside them the pack is -1, the text is empty and there is no
    // notice, but the icon still falls back to a real picture.
    for (int month : {0, 13}) {
        EXPECT_EQ(HeroDB::GetLimitedPackID(month), -1);
        EXPECT_EQ(HeroDB::GetPvpEventDesc(month, 2020), "");
        EXPECT_FALSE(HeroDB::GetPvpEventNotice(month));
        EXPECT_EQ(HeroDB::GetPvpEventIcon(month).Name(), "pvpEventNoticeIconWhiteRabbit");
    }
}

// The ID string lists ID and level for each of the four slots: Lincoln 72:12, an empty slot 0:0,
// Sensei Chen 8:5 and the unowned Dr. Brainz 14:0.
TEST(Team, AddsUpItsHeroesAndTheTeamTechs) {
    FakePlayer player;
    player.heroXp = {{LINCOLN, 2048}, {SENSEI_CHEN, 16}};
    TeamData team;
    team.heroID1 = LINCOLN;
    team.heroID3 = SENSEI_CHEN;
    team.heroID4 = DR_BRAINZ;  // Not owned, so at level 0.
    team.Recalculate();
    EXPECT_DOUBLE_EQ(team.GetTeamAttackPowerMultiplier(), 2.65);
    EXPECT_DOUBLE_EQ(team.GetPowerValue(HeroData::POWER_PLUS_TEAM_AP_PERCENT), 0.09 + 0.08);
    EXPECT_EQ(team.GetHeroIDString(), "72:12:0:0:8:5:14:0");

    player.techs = {{TechData::TECH_TYPE_TEAM_AP_PLUS_1, 1}, {TechData::TECH_TYPE_TEAM_AP_PLUS_2, 2}};
    const double bonus = TechData::GetAdditiveBonus(3002) + TechData::GetAdditiveBonus(3007);
    // With a bonus of zero the next multiplier would equal the earlier one, and the test would
    // prove nothing about techs.
    ASSERT_GT(bonus, 0);
    team.Recalculate();
    EXPECT_DOUBLE_EQ(team.GetTeamAttackPowerMultiplier(), 2.65 * (1 + bonus));
    // Three heroes are counted for four slots: the empty slot is left out, while the hero at level
    // 0 is included.
    EXPECT_THAT((std::array{team.totalNeutralHeroes, team.totalGoodHeroes, team.totalEvilHeroes}),
                ElementsAre(1, 1, 1));
}

// Slots count from 1, so position 0 means that the hero is not in the team. Setting -1 empties a
// slot, which then reads as 0:0 in the ID string.
TEST(Team, AHeroWhoLeavesTakesTheirPowerAlong) {
    FakePlayer player;
    TeamData team;
    team.SetHeroID(2, MAVERICK);
    team.Recalculate();
    EXPECT_EQ(team.GetTeamPosition(MAVERICK), 2);
    EXPECT_TRUE(team.HasPower(HeroData::POWER_AP_SYNERGY_HERO_16));

    team.SetHeroID(2, -1);
    team.Recalculate();
    EXPECT_EQ(team.GetTeamPosition(MAVERICK), 0);
    EXPECT_FALSE(team.HasPower(HeroData::POWER_AP_SYNERGY_HERO_16));
    EXPECT_EQ(team.GetHeroIDString(), "0:0:0:0:0:0:0:0");
}

}  // namespace
}  // namespace ember
