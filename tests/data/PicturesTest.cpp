/*
 * Makes sure that the art folder can supply each picture the game asks for by name. Names are
 * listed as compact families, which Expand turns into single names with the help of Choices, and
 * the sprite book must be able to compose each of them. A second test goes the other way, from
 * numeric IDs through the lookup functions to names that the book must have.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/camp/BuildingDB.h"
#include "data/heroes/HeroDB.h"
#include "data/items/LootDB.h"
#include "data/missions/QuestDB.h"
#include "data/missions/ScavengeEventData.h"
#include "data/store/SpecialDealDB.h"
#include "data/survivors/SurvivorData.h"
#include "platform/Numbers.h"
#include "platform/SpriteBook.h"
#include "platform/Strings.h"

namespace ember {
namespace {

// Families of names, written as a shell would: {A,B} is each of the words, {1..3} each of the numbers.
// clang-format off
const std::string BUILDINGS = "{Ruin1,Ruin2,Ruin3,MainBuilding,Apartment,TrainingCenter,Workshop,Orchard,"
                              "Watchtower,TechCenter,StorageYard,RadioStation,Restaurant,Hospital,Warehouse}";
// Must stay above REGISTRY, like BUILDINGS: globals in one source file are initialised from top to
// bottom, and the registry joins both strings into its entries.
const std::string PACKS = "{AntiZ,Heartbreakers,WhiteRabbit,SisterScar,Mavericks,RingleyCircus,CarnyCriminals,"
                          "FireBros,Pumpkinhead,ThroneOfIce,SpiesUnlimited,RosesOfRhode}";

// The number of names these families expand to is checked below, so adding or removing a picture
// here means changing that number as well.
const std::vector<std::string> REGISTRY{
    "icon{Food,Material,AP,Gem,LevelUp,Storage,Leader,Harvester,Builder,Guardian,Scavenger,Gas,MonsterPower,"
        "Success,Booster,Spy,Chemical,Trophy,Time,EventPoints}",
    "icon{Green,Blue,Red,Pink,Teal}TechPlan",
    "iconMiniEvent{Points,Item}{1..5}",
    "loot{Common,Uncommon,Rare,Special}{Food,Book,Trinket,Tool,Gear}Icon",
    "{building,photo}" + BUILDINGS,
    "wall{S,SE,E,N,NW,W}", "floor{1..4}",
    "faceNeutral{1..9}", "maleFace{1..7}", "femaleFace{1..4}", "{male,female}Hair{1..8}",
    "questPic{1..19}", "questBg{Common,Uncommon,Midboss,Boss,Over,Event}",
    "{hero,heroInvade}{1..78}",
    "{heroFrame,heroFrameCircle}{Common,Uncommon,Rare,Legendary}",
    "{frame,starBg}{Common,Uncommon,Rare,Heroic}",
    "dealBanner{Winter,SgtPain,DrBrainz,LtHowser,LadyDeana,Number18,AgentVenus,Diablo,Myra,Senketsu,"
        "WhiteRabbit,CarnyCal,Justine,Maverick,Pumpkinhead,Winter2,Gifts,Number19,RedRider,ZombieAlice,"
        "DrLazarus,SkyLeopard,FreedomEagle}",
    "{heroBanner,pvpEventNotice,pvpEventNoticeIcon}" + PACKS,
    "{coffeeBooster,freeGems,freeChemical,failQuest,failQuest2,questBooster,startQuest,newRoom,food,materials,"
        "fp,eliteToken,superToken,gas,battleToken,moveTokens,unknown}Photo",
    "{red,green,blue,pink,teal}PlanPhoto", "{basic,blue,golden,super}RadioPhoto",
    "resource{Food,Materials,BlueRadio,GoldRadio,Gems,FpTokens,EliteTokens,SuperTokens,BasicRadio,Gas,DogTags}Photo",
    "eventItem{Fireworks,DogTag,KeychainDoll,CannedCarrots,GoldHammer,SkullRing}Photo",
};

// An empty word in a group stands for no suffix: survivor{,2,3,4} covers survivorStand1 as well as
// survivor2Stand1.
const std::vector<std::string> PIECED_TOGETHER_BY_SCREENS{
    "survivor{,2,3,4}{Stand1,Stand2,Run1,Run2,Run3,Run4,Jump1,Jump2,Squat}",
    "zombie{,2}{Stand1,Stand2,Walk1,Walk2,Walk3,Walk4}",
    "gemPack{1..6}", "heroPackBanner{0,1,2,3,4,9,10}", "saleNoticeIcon{7..9}", "miniEventNoticeIcon{1..5}",
    "newGameIcon{1..3}",
};
// clang-format on

std::vector<std::string> Choices(const std::string& braced) {
    // Two dots mark a range and anything else is a list of words. 1..3 gives 1, 2 and 3, with both
    // ends included. If the first number is above the last, the result is empty and the family
    // yields no names.
    const auto dots = braced.find("..");
    if (dots == std::string::npos) return Split(braced, ',');
    std::vector<std::string> numbers;
    const int last = ParseInt(braced.substr(dots + 2)).value();
    for (int number = ParseInt(braced.substr(0, dots)).value(); number <= last; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

// Replaces the first group by each of its choices and calls itself for the rest, so
// {male,female}Hair{1..8} ends as 2 times 8, or 16 names. Groups cannot be nested, since the first
// closing brace ends the group.
void Expand(const std::string& family, std::set<std::string>& names) {
    const auto open = family.find('{');
    if (open == std::string::npos) {
        names.insert(family);
        return;
    }
    const auto close = family.find('}');
    for (const std::string& choice : Choices(family.substr(open + 1, close - open - 1))) {
        // Works on a copy, because replace changes its string and the next choice needs the family
        // as it was.
        Expand(std::string(family).replace(open, close - open + 1, choice), names);
    }
}

class PicturesTest : public testing::Test {
protected:
    /// Returns how many names the families have.
    std::size_t ExpectAllLoad(const std::vector<std::string>& families) const {
        // A set, so that a name produced by two families is tried and counted once.
        std::set<std::string> names;
        for (const std::string& family : families) Expand(family, names);
        for (const std::string& name : names) {
            std::string problem;
            // A failure is reported with its reason and the loop goes on, so one run lists all the
            // pictures that do not load.
            EXPECT_TRUE(book_.Compose(name, &problem)) << name << ": " << problem;
        }
        return names.size();
    }

    // The path is relative, so the tests have to run from the directory that contains assets.
    const SpriteBook book_{"assets/art"};
};

TEST_F(PicturesTest, EverySpriteLoadsByItsName) {
    // The count catches a family that was lost or mistyped into fewer names, which loading alone
    // would not reveal.
    EXPECT_EQ(ExpectAllLoad(REGISTRY), 430U);
    ExpectAllLoad(PIECED_TOGETHER_BY_SCREENS);
}

// Ids come from saves and from the server, so those beyond the catalogs count too.
TEST_F(PicturesTest, NoIdLeadsToAPictureThatIsMissing) {
    // The range starts below zero and goes well past the 78 heroes and 19 missions, so the
    // fallbacks are tried on both sides.
    for (int id = -2; id < 200; ++id) {
        for (const Sprite& sprite :
             {BuildingDB::GetBuildingSprite(id), BuildingDB::GetBuildingPhoto(id),
              BuildingDB::GetFloorSprite(id), BuildingDB::GetWallSprite(id), HeroDB::GetHeroPortrait(id),
              HeroDB::GetHeroPortraitInvade(id), HeroDB::GetHeroFrame(id), HeroDB::GetHeroLevelBg(id),
              HeroDB::GetPvpEventIcon(id), HeroDB::GetPvpEventNotice(id), HeroDB::GetHeroBannerSprite(id),
              LootDB::GetFoodIcon(id), LootDB::GetTypeIcon(0, id), QuestDB::GetMonsterPhoto(id),
              ScavengeEventData::GetTaskPortrait(id), SpecialDealDB::GetBannerSprite(id),
              SurvivorData::GetClassIcon(id)}) {
            // An empty sprite is a valid answer and means that there is nothing to draw. A sprite
            // that does have a name must be in the book.
            EXPECT_TRUE(!sprite || book_.Has(sprite.Name())) << sprite.Name() << " for " << id;
        }
    }
}

}  // namespace
}  // namespace ember
