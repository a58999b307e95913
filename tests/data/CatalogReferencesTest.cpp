// Every id that one catalog holds of another must lead to a fitting row.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/FakePlayer.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/MapDB.h"
#include "data/heroes/HeroDB.h"
#include "data/items/ItemDB.h"
#include "data/items/LootDB.h"
#include "data/missions/QuestDB.h"
#include "data/store/IapDB.h"
#include "data/store/SpecialDealDB.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechDB.h"
#include "data/techs/TrophyDB.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using ::testing::HasSubstr;

TEST(CatalogReferences, NoRowIsLost) {
    // Several of these tables are keyed by id, where a second row with the same id adds no entry.
    // The fixed counts reveal such a loss; they have to be raised with every new row.
    EXPECT_EQ(MapDB::GetInstance().DATABASE.size(), 5U);
    EXPECT_EQ(BuildingDB::GetInstance().DATABASE.size(), 15U);
    EXPECT_EQ(TechDB::GetInstance().DATABASE.size(), 70U);
    EXPECT_EQ(TrophyDB::GetInstance().DATABASE.size(), 29U);
    EXPECT_EQ(LootDB::GetInstance().DATABASE.size(), 116U);
    EXPECT_EQ(ItemDB::GetInstance().DATABASE.size(), 15U);
    EXPECT_EQ(HeroDB::GetInstance().DATABASE.size(), 78U);
    EXPECT_EQ(HeroDB::GetInstance().PACK_DATABASE.size(), 21U);
    EXPECT_EQ(QuestDB::GetInstance().DATABASE.size(), 19U);
    EXPECT_EQ(IapDB::GetInstance().DATABASE.size(), 95U);
    EXPECT_EQ(SpecialDealDB::GetInstance().DATABASE.size(), 53U);
}

TEST(CatalogReferences, MapsAndTheConstructMenuNameBuildings) {
    const BuildingDB& buildings = BuildingDB::GetInstance();
    for (const MapData& map : MapDB::GetInstance().DATABASE) {
        EXPECT_EQ(std::ranges::count(map.buildingIDs, BuildingDB::BUILDING_ID_CAMP_HQ), 1) << map.mapID;
        for (int buildingID : map.buildingIDs) {
            // 0 marks a cell without a building; the construct list below has no such exception.
            EXPECT_TRUE(buildingID == 0 || buildings.GetBuildingData(buildingID)) << map.mapID;
        }
    }
    for (int buildingID : BuildingDB::constructList) EXPECT_TRUE(buildings.GetBuildingData(buildingID));
}

TEST(CatalogReferences, EveryTechCanBeReachedAndPaidFor) {
    const TechDB& techs = TechDB::GetInstance();
    for (const auto& [techID, tech] : techs.DATABASE) {
        SCOPED_TRACE(techID);
        // The plans that pay for a tech are an item chosen by its class, so that item must exist.
        EXPECT_TRUE(ItemDB::GetInstance().GetItemData(ItemDB::GetTechPlanItemID(tech.classType)));
        std::set<int> chain;
        for (const TechData* step = &tech; step->techReqID != 0;) {
            const TechData* required = techs.GetTechData(step->techReqID);
            ASSERT_TRUE(required);
            // insert reports false when an id is met a second time, which ends a circle instead of
            // walking it forever. A circle through the starting tech is found one lap later, as
            // that tech is not in the set at first.
            ASSERT_TRUE(chain.insert(step->techReqID).second) << "the prerequisites form a circle";
            // A required level above the maximum of the tech could never be met. Where maxLevel is
            // 0 there is no maximum to compare with.
            EXPECT_TRUE(required->maxLevel == 0 || step->techReqLevel <= required->maxLevel);
            step = required;
        }
    }
}

TEST(CatalogReferences, EveryMissionClassHasLootAndPlanBonuses) {
    for (const auto& [questID, quest] : QuestDB::GetInstance().DATABASE) {
        SCOPED_TRACE(quest.name);
        for (int rarity = LootData::RARITY_COMMON; rarity <= LootData::RARITY_SPECIAL; ++rarity) {
            // A roll picks from these lists, so an empty one would leave a mission of that class
            // with nothing to give. at() also fails the test when the class or rarity is missing
            // altogether.
            EXPECT_FALSE(LootDB::GetInstance().LOOT_RARITIES.at(quest.classType).at(rarity).empty());
        }
        for (int type : {TechData::TECH_TYPE_TECH_PLANS_PLUS, TechData::TECH_TYPE_TECH_PLANS_FLAT}) {
            const TechData* tech =
                TechDB::GetInstance().GetTechData(TechData::GetClassTechID(type, quest.classType));
            ASSERT_TRUE(tech);
            // The id is computed from type and class, so finding a row is not enough; it must also
            // be of the type that was asked for.
            EXPECT_EQ(tech->techType, type);
        }
    }
}

TEST(CatalogReferences, ThePassiveListAndTheSynergiesMatchTheRoster) {
    // This set is kept by hand: a power that becomes passive must be added here as well as to the
    // hero list. Counting also catches a hero who is listed twice.
    const std::set<int> passivePowers = {2, 3, 5, 9, 15, 16, 19, 25, 27, 28, 29};
    const HeroDB& heroes = HeroDB::GetInstance();
    for (const auto& [heroID, hero] : heroes.DATABASE) {
        SCOPED_TRACE(hero.name);
        EXPECT_EQ(std::ranges::count(HeroDB::PASSIVE_HERO_IDS, heroID),
                  passivePowers.contains(hero.powerID) ? 1 : 0);
        // A power without a partner gives null and is skipped. For the others the text at level 1
        // must show exactly one level's percentage and the partner's name as the roster spells it.
        if (const HeroData::Synergy* synergy = HeroData::GetSynergy(hero.powerID)) {
            const FakePlayer player;
            EXPECT_THAT(hero.GetAbilityDescription(1),
                        HasSubstr("+" + std::to_string(synergy->percentPerLevel) + "% per " +
                                  heroes.GetHeroData(synergy->partnerID).name));
        }
    }
}

TEST(CatalogReferences, PacksHoldRealHeroesUnderTheirOwnRarity) {
    const HeroDB& heroes = HeroDB::GetInstance();
    for (const auto& [packID, byRarity] : heroes.PACK_HERO_RARITIES) {
        for (const auto& [rarity, ids] : byRarity) {
            for (int heroID : ids) {
                // Existence is checked separately because GetHeroData yields a row rather than
                // something that could be tested for null.
                EXPECT_TRUE(heroes.HasHero(heroID)) << packID << ": " << heroID;
                EXPECT_EQ(heroes.GetHeroData(heroID).rarity, rarity) << packID << ": " << heroID;
            }
        }
    }
}

TEST(CatalogReferences, InventionsLookedUpByIdDoWhatTheirUsersExpect) {
    const TrophyDB& inventions = TrophyDB::GetInstance();
    // Mission rewards raise each class's plans by invention 21 + class.
    for (int classID = 0; classID < SurvivorData::CLASS_COUNT; ++classID) {
        const TrophyData& plans = *inventions.GetTrophyData(21 + classID);
        // The id, the type and the subtype all advance with the class, so class 2 must be
        // invention 23 with both constants raised by 2. Moving a single one of them breaks the
        // match.
        EXPECT_EQ(plans.type, TrophyData::TYPE_BOOST_TEAL_TECH_PLANS + classID) << plans.name;
        EXPECT_EQ(plans.subType, TrophyData::SUBTYPE_TEAL_TECH_PLANS + classID) << plans.name;
    }
    EXPECT_EQ(inventions.GetTrophyData(TrophyDB::TROPHY_ID_HOSPITAL_BLUPRINTS)->type,
              TrophyData::TYPE_REDUCE_BUILD_TIME_HOSPITAL);
    EXPECT_EQ(inventions.GetTrophyData(TrophyDB::TROPHY_ID_HOSPITAL_TRAINING_CENTER)->type,
              TrophyData::TYPE_REDUCE_BUILD_TIME_TRAINING_CENTER);
    for (const auto& [trophyID, invention] : inventions.DATABASE) {
        const bool bBlueprints = invention.subType == TrophyData::SUBTYPE_BUILDING_TIME_REDUCE;
        // The equality works both ways: these two must have the subtype, and no other invention
        // may have it.
        EXPECT_EQ(bBlueprints, trophyID == TrophyDB::TROPHY_ID_HOSPITAL_BLUPRINTS ||
                                   trophyID == TrophyDB::TROPHY_ID_HOSPITAL_TRAINING_CENTER)
            << invention.name;
    }
}

TEST(CatalogReferences, PacksOnSaleHoldFourHeroesOfEachRarityTheyShow) {
    constexpr int FIRST_SECRET_PACK = 100;
    const HeroDB& heroes = HeroDB::GetInstance();
    for (const auto& [packID, pack] : heroes.PACK_DATABASE) {
        if (packID >= FIRST_SECRET_PACK) continue;
        // The type of a pack sets its highest rarity, counted up from uncommon, and the pack shows
        // that one and the two below. Type 1 therefore ends one step above uncommon.
        const int top = HeroData::RARITY_UNCOMMON + pack.type;
        for (int rarity = HeroData::RARITY_COMMON; rarity <= HeroData::RARITY_LEGENDARY; ++rarity) {
            const std::vector<int>& ids = heroes.GetPackHeroes(packID, rarity);
            const bool bShown = rarity <= top && rarity >= top - 2;
            // The ids go through a set, so a hero listed twice counts once and the pack falls
            // short of four. Rarities that are not shown must be empty.
            EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), bShown ? 4U : 0U) << pack.packName << rarity;
        }
    }
}

TEST(CatalogReferences, EachMonthsPrizesAreInItsPack) {
    const HeroDB& heroes = HeroDB::GetInstance();
    for (int month = 1; month <= 12; ++month) {
        const auto& legends =
            heroes.GetPackHeroes(HeroDB::GetLimitedPackID(month), HeroData::RARITY_LEGENDARY);
        // This has to stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(legends.empty()) << month;
        // January's event calls Number 19 by its model.
        const std::string star =
            month == 1 ? "ANDROID 19" : ToUpper(heroes.GetHeroData(legends.front()).name);
        EXPECT_THAT(HeroDB::GetPvpEventDesc(month, 2020), HasSubstr(star));
    }
}

TEST(CatalogReferences, DealsSellALegendAndNeverOverlap) {
    std::map<std::string, std::pair<int, int>> goodsByProduct;
    double lastEnd = 0;
    for (const auto& [dealID, deal] : SpecialDealDB::GetInstance().DATABASE) {
        SCOPED_TRACE(dealID);
        const HeroData& hero = HeroDB::GetInstance().GetHeroData(deal.heroID);
        EXPECT_EQ(hero.rarity, HeroData::RARITY_LEGENDARY);
        // Blanks are removed on both sides, so a name that is spaced differently in the text still
        // matches.
        EXPECT_THAT(ReplaceAll(deal.desc, " ", ""), HasSubstr(ReplaceAll(hero.name, " ", "")));

        // A receipt names only the product, so deals that share one must sell the same.
        const std::pair goods(deal.gems, deal.heroID);
        // emplace leaves an existing entry alone, so first->second is what the first deal with
        // this product sold. For a new product the deal is compared with itself and passes.
        EXPECT_EQ(goodsByProduct.emplace(deal.productID, goods).first->second, goods);

        // Each deal must start strictly after the one before has ended. This relies on the table
        // running through the deals in order of time, so a deal added under a higher id must also
        // be a later one.
        EXPECT_LT(lastEnd, deal.startsOn);
        EXPECT_LT(deal.startsOn, deal.endsOn);
        lastEnd = deal.endsOn;
    }
}

}  // namespace
}  // namespace ember
