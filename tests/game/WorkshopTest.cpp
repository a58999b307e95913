/*
 * Walks through the workshop's screens on sample saves: buying and recycling inventions, founding
 * a new colony, researching techs and browsing found loot. Begin prepares the save, starts the
 * game and clears the opening notices; Open and Press then move through the menus, giving each
 * screen a second to change. The tests compare the labels on screen with prices worked out from
 * the save, and often with MainThread or the stored values too, so a screen that disagrees with
 * the game's state fails.
 */
#include "core/MainThread.h"
#include "data/items/LootDB.h"
#include "data/techs/TechDB.h"
#include "game/GameTest.h"
#include "options/inventions/TrophyMenuItem.h"
#include "options/loot/LootMenuItem.h"
#include "platform/Strings.h"

namespace ember {
namespace {

/// The inventions, the new colony, research and the loot collection.
class WorkshopTest : public GameTest {
protected:
    static MainThread& Game() { return MainThread::GetInstance(); }

    // The sample is loaded first and the single values are laid over it, since the other order
    // would let the sample replace them. Both must be in place before Start reads the save.
    void Begin(SampleSave sample, const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        Sample(sample);
        for (const auto& [key, value] : stored) Set(key, value);
        Start();
        WaitFor("GoToMoreOptions");
        Wait(1);
        while (Exists("OKAY")) Press("OKAY");
    }
    void Press(const std::string& selector) {
        Tap(selector);
        Wait(1);
    }
    void Open(const std::string& entry) {
        Press("GoToMoreOptions");
        Press(entry);
    }
    // OnPurchase serves for upgrades as well, and the toggle turns it into recycling. A second
    // call on the same screen would switch recycling off again, so a test that stays there has to
    // toggle it back first.
    void AskToRecycle() {
        Press("OnToggleRecycle");
        Press("OnPurchase");
    }
};

TEST_F(WorkshopTest, InventionsAreBuiltAndUpgradedWhileChemicalXLasts) {
    // The 30 pay 10 for an invention and 10 for its second level. The 10 left over fall short of
    // both the next level at 15 and the second invention at 20.
    Begin(SampleSave::Early, {{"src", "30"}});
    Open("OnShowTrophies");
    EXPECT_EQ(Text("totalTrophiesText"), "0/29 OBTAINED");
    EXPECT_FALSE(Exists("TrophyMenuItem"));
    EXPECT_TRUE(Exists("newTrophyNoticeBadge"));

    Press("OnAddNewTrophy");
    EXPECT_EQ(Text("popupDesc"), "Use 10 CHEMICAL X to create a new invention?");
    Press("OnConfirm");
    // Which invention comes out is not assumed; the popup only has to name the one now on display.
    EXPECT_EQ(Text("popupSubtitle"), Text("trophyNameText"));
    Press("OKAY");
    EXPECT_EQ(Text("totalTrophiesText"), "1/29 OBTAINED");
    EXPECT_TRUE(Exists("newTrophyNoticeBadge")) << "the second costs 20";

    Press("OnPurchase");
    // Declining must cost nothing: the total stays at 20 until the same purchase is confirmed.
    Press("OnDecline");
    EXPECT_EQ(Text("totalChemicalsText"), "20");
    Press("OnPurchase");
    Press("OnConfirm");
    EXPECT_EQ(Text("levelText"), "Lv.2");
    EXPECT_EQ(Text("totalChemicalsText"), "10");
    // With 10 left the second invention is out of reach, so the badge goes.
    EXPECT_FALSE(Exists("newTrophyNoticeBadge"));

    Press("OnPurchase");
    EXPECT_EQ(Text("popupSubtitle"), "NEEDS 15 CHEMICAL X");
    Press("OKAY");
    Press("OnAddNewTrophy");
    EXPECT_EQ(Text("popupTitle"), "NEED MORE CHEMICAL X");
}

TEST_F(WorkshopTest, RecyclingRefundsWhatWasSpentForAFeeInGems) {
    // Stores invention 1 at level 3.
    Begin(SampleSave::Early, {{"trl", R"({"1":"3"})"}});
    Open("OnShowTrophies");
    EXPECT_EQ(Text("TrophyMenuItem/powerText"), "+600% => +650%");
    const double foodPerTap = Game().GetFoodPerTap();
    AskToRecycle();
    EXPECT_EQ(Text("upgradeCostText"), "25");
    EXPECT_EQ(Text("popupSubtitle"), "NEEDS 25 GEMS");
    // The fee cannot be paid yet, so the test leaves by way of the menus, buys gems in the shop
    // and comes back to ask again.
    for (const char* step :
         {"OKAY", "OnBack", "OnBack", "GoToShop", "buyItem1", "PlaceOrder", "OKAY", "OnBack"})
        Press(step);

    Open("OnShowTrophies");
    AskToRecycle();
    // The 35 match the prices in the test before: 10 to create, 10 for level 2 and 15 for level 3.
    EXPECT_EQ(Text("popupDesc"), "Spend 25 gems to get 35 CHEMICAL X back?");
    Press("OnConfirm");
    EXPECT_FALSE(Exists("TrophyMenuItem"));
    // The bonus has to go along with the invention, not just its row in the list.
    EXPECT_LT(Game().GetFoodPerTap(), foodPerTap);
    // The 25 gems of the fee came out of 70. The label and the stored value must agree on the 45
    // that remain.
    EXPECT_EQ(Text("totalGemsText"), "45");
    EXPECT_EQ(Get("src"), "35");
    EXPECT_EQ(Get("g"), "45");
}

TEST_F(WorkshopTest, AFailedRecycleChangesNothing) {
    // The refusal also carries a gem count of 0, which must not be taken over: the gems are
    // checked to be 25 after each case.
    const std::string refusal = R"({"error":"No", "g":"0"})";
    // bLeaves tells whether the reply sends the player back to the options panel. The same refusal
    // does so with status 200 but not with 500. An empty subtitle means that no popup is expected.
    const struct {
        HttpResponse response;
        std::string subtitle;
        bool bLeaves;
    } cases[] = {
        {HttpResponse::Ok(""), "SERVER IS UNAVAILABLE", true},
        {HttpResponse::Unreachable(), "SERVER IS UNAVAILABLE", true},
        {HttpResponse::Ok(refusal), "THERE WAS AN ERROR", true},
        {HttpResponse::WithStatus(500, refusal), "THERE WAS AN ERROR", false},
        {HttpResponse::WithStatus(502, "<html>"), "", false},
        {HttpResponse::Ok(R"({"error":"", "g":"1.5"})"), "", false},
    };
    Begin(SampleSave::Early, {{"trl", R"({"1":"3"})"}});
    // Exactly the fee, so that the request is sent at all and a single gem lost would show.
    Game().SetGems(25);
    Open("OnShowTrophies");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.response.body);
        Reply("shop.php", test.response);
        AskToRecycle();
        Press("OnConfirm");
        EXPECT_EQ(Exists("popupSubtitle") ? Text("popupSubtitle") : "", test.subtitle);
        EXPECT_EQ(Exists("moreOptionsPanel"), test.bLeaves);
        EXPECT_EQ(Game().GetTrophyLevel(1), 3);
        EXPECT_EQ(Game().GetGems(), 25);
        if (Exists("OKAY")) Press("OKAY");
        // Restores the starting point for the next case: either the inventions are opened again,
        // or the recycling switch is turned off so that AskToRecycle can turn it on.
        Press(test.bLeaves ? "OnShowTrophies" : "OnToggleRecycle");
    }
}

TEST_F(WorkshopTest, ANewColonyNeedsThreeCamps) {
    Begin(SampleSave::Early);
    Open("OnShowSoftReset");
    EXPECT_EQ(Text("batchNumberText"), "SURVIVOR COLONY #1");
    EXPECT_EQ(Text("totalSurvivorLevelsBonusLabel"), "Per 50 Survivor Levels: (Total Lv.18)");
    // The offer is worked out and shown even while the reset itself is locked.
    EXPECT_EQ(Text("totalValueOnClaimText"), "9");
    EXPECT_FALSE(Exists("normalResetButton"));
    Press("OnTapLock");
    EXPECT_EQ(Text("popupSubtitle"), "NEEDS 3 CAMPS MINIMUM");
}

TEST_F(WorkshopTest, ANewColonyPaysWhatItOfferedAndReturnsTheRows) {
    Begin(SampleSave::Late);
    Open("OnShowTrophies");
    // All 29 inventions are owned, so there is none left to buy and the button for it must be
    // gone.
    EXPECT_EQ(Count("TrophyMenuItem"), 29);
    EXPECT_FALSE(Exists("buyTrophyButton"));
    // Both the inventions and the loot are opened before the reset, so that both lists have made
    // rows. Otherwise the count of active rows at the end would prove little.
    for (const char* step : {"OnBack", "OnShowLoot", "OnBack", "OnShowSoftReset", "OnTapNormalSoftReset"})
        Press(step);
    // Both amounts are read before the claim, which changes them. The claim is cut to a whole
    // number, as the popup shows it, and exactly that much must be added.
    const double before = Game().GetChemicals();
    const int claim = static_cast<int>(Game().GetSoftResetValueOnClaim());
    EXPECT_TRUE(Text("popupDesc").starts_with("Collect " + std::to_string(claim) + " CHEMICAL X now?"));

    Press("COLLECT NOW");
    EXPECT_EQ(Scene(), "RoomScene");
    EXPECT_EQ(Text("popupTitle"), "FOUND NEW COLONY");
    EXPECT_EQ(Game().GetChemicals(), before + claim);
    EXPECT_EQ(Get("tr"), "1");
    EXPECT_EQ(TrophyMenuItem::ActiveCount() + LootMenuItem::ActiveCount(), 0U);
    Press("OKAY");
    Open("OnShowSoftReset");
    EXPECT_EQ(Text("batchNumberText"), "SURVIVOR COLONY #11");
    EXPECT_EQ(Text("questsCompletedText"), "0");
}

TEST_F(WorkshopTest, ResearchNeedsPlansAndItsPrerequisite) {
    // The 150 plans cover unlocking the first tech and raising it to level 2, and nothing more.
    Begin(SampleSave::Early, {{"itd", R"({"1":"150"})"}});
    Open("OnShowTechs");
    EXPECT_EQ(Count("TechMenuItemScript"), 14);
    // Only one tech can be unlocked at this point; the badge must vanish once that is done.
    EXPECT_EQ(Count("noticeBadge"), 1);
    Press("TechMenuItemScript#1");
    EXPECT_EQ(Text("detailsLevelText"), "Needs Lv.5 CITY PLANNING I");
    Press("OnUpgrade");
    EXPECT_EQ(Text("popupTitle"), "TECH UPGRADE LOCKED!");
    Press("OKAY");

    Press("TechMenuItemScript#0");
    Press("OnUpgrade");
    EXPECT_EQ(Text("popupTitle"), "NEW TECH UNLOCKED!");
    Press("OKAY");
    EXPECT_FALSE(Exists("noticeBadge"));
    // The first purchase announces the unlocking in a popup, but a further level is bought without
    // one.
    Press("OnUpgrade");
    EXPECT_FALSE(Exists("popupTitle"));
    EXPECT_EQ(Text("detailsLevelText"), "Lv.2");
    EXPECT_EQ(Text("totalTealPlansText"), "0");
    // With the plans at 0 this attempt is refused, and the level must stay at 2.
    Press("OnUpgrade");
    EXPECT_EQ(Text("popupTitle"), "NEED MORE TECH PLANS");
    EXPECT_EQ(Game().GetTechLevel(1), 2);
}

TEST_F(WorkshopTest, EachClassPaysInItsOwnPlansUpToATechsMaximum) {
    // A tech's ID is its class times 1000 plus its place, so 3011 is the eleventh Guardian tech
    // and sits in row #10. It starts at level 4, one below its maximum of 5.
    Begin(SampleSave::Early, {{"itd", R"({"4":"9E+9"})"}, {"tcl", R"({"3008":"10", "3011":"4"})"}});
    Open("OnShowTechs");
    Press("SetClassTypeGuardian");
    Press("TechMenuItemScript#10");
    // Pressing the tab that is already open must keep the chosen tech, since the upgrade that
    // follows goes to it.
    Press("SetClassTypeGuardian");
    Press("OnUpgrade");
    const double plans = Game().GetRedTechPlans();
    EXPECT_LT(plans, 9e9);
    EXPECT_EQ(Text("detailsLevelText"), "Lv.5/5");
    EXPECT_EQ(Text("TechMenuItemScript#10/costText"), "MAX");
    // At the maximum another press neither spends plans nor opens a popup.
    Press("OnUpgrade");
    EXPECT_EQ(Game().GetRedTechPlans(), plans);
    EXPECT_FALSE(Exists("popupTitle"));

    Press("ToggleDropdown");
    Press("View Harvester Upgrades");
    // Changing the class drops the chosen tech, so the details are empty again.
    EXPECT_TRUE(Exists("emptyDetailsObj"));
    EXPECT_EQ(Text("techNameText"), "SEEDLING CULTIVATION I");
    Press("GoToMoreOptions");
    EXPECT_EQ(Scene(), "MoreOptionsScene");
}

TEST_F(WorkshopTest, EachClassIsDrawnAsTheTreeOfItsPrerequisites) {
    // Turns an ID into its row in the open tab, as 3011 into #10. The class part is dropped, so
    // this holds only for techs of the class on display; the check of techReqID / 1000 below
    // covers that.
    const auto node = [&](int techID) {
        return GetDriver().Find("TechMenuItemScript#" + std::to_string(techID % 1000 - 1)).ScreenRect();
    };
    // Compares widths only: the stretch must lie within the left and right edges of the box. The
    // callers check the height themselves.
    const auto above = [](const Rect& stretch, const Rect& box) {
        return stretch.x >= box.x && stretch.x + stretch.width <= box.x + box.width;
    };
    Begin(SampleSave::Early);
    Open("OnShowTechs");
    const char* tabs[] = {"SetClassTypeLeader", "SetClassTypeHarvester", "SetClassTypeBuilder",
                          "SetClassTypeGuardian", "SetClassTypeScavenger"};
    for (int classType = 0; classType < 5; ++classType) {
        Press(tabs[classType]);
        for (int index = 1; index <= 14; ++index) {
            const TechData& tech = *TechDB::GetInstance().GetTechData(classType * 1000 + index);
            SCOPED_TRACE(tech.name);
            const std::string selector = "TechMenuItemScript#" + std::to_string(index - 1);
            EXPECT_EQ(Text(selector + "/techNameText"), ToUpper(tech.name));
            const std::vector<Object*> line = GetDriver().FindAll(selector + "/reqBar");
            // A requirement of 0 means none, and such a tech must have no line drawn to it.
            if (tech.techReqID == 0) {
                EXPECT_TRUE(line.empty());
                continue;
            }
            // The line leaves the foot of the prerequisite's node, and enters the head of this one.
            const Rect from = node(tech.techReqID);
            const Rect to = node(index);
            EXPECT_EQ(tech.techReqID / 1000, classType);
            // A line may consist of several bars, so it is enough that one of them starts at the
            // foot. For a node at y 100 with height 80, that bar must begin within one unit of
            // 180.
            EXPECT_TRUE(std::ranges::any_of(line, [&](const Object* stretch) {
                const Rect rect = stretch->ScreenRect();
                return std::abs(rect.y - (from.y + from.height)) < 1 && above(rect, from);
            }));
            // The same for the other end: the lower edge of some bar must meet the top of this
            // node, again within one unit.
            EXPECT_TRUE(std::ranges::any_of(line, [&](const Object* stretch) {
                const Rect rect = stretch->ScreenRect();
                return std::abs(rect.y + rect.height - to.y) < 1 && above(rect, to);
            }));
        }
    }
}

TEST_F(WorkshopTest, TheCollectionRevealsWhatWasFound) {
    Begin(SampleSave::Early);
    Open("OnShowLoot");
    EXPECT_EQ(Text("lootFoundText"), "0/116");
    // Loot not yet found is listed under a mask, so all 116 rows carry the same text.
    EXPECT_EQ(Count("?????"), 116);
    Press("LootMenuItem#115");
    EXPECT_EQ(Text("lootName"), "TOOLS & TRINKETS FOUND");

    Press("OnBack");
    // The screen was left first, so the list is built again with the new loot. Two pieces of one
    // kind and one of another count as 2 found, not 3.
    Game().AddLoot(1, 2);
    Game().AddLoot(LootDB::GetInstance().ALL_LOOT_IDS.back(), 1);
    Press("OnShowLoot");
    EXPECT_EQ(Text("lootFoundText"), "2/116");
    EXPECT_EQ(Count("noticeBadge"), 1);
    EXPECT_TRUE(Exists("LootMenuItem#115/noticeBadge"));
    // A found kind can now be picked by its name, where the mask stood before.
    Press("BOX OF COOKIES");
    EXPECT_EQ(Text("descriptionQtyText"), "x2");
    EXPECT_EQ(Text("descriptionLootType"), "COMMON Food");
    EXPECT_EQ(Text("classFilterText"), "HARVESTERS ONLY");
    EXPECT_EQ(Text("descriptionObj/powerText"), "+2/min each");
}

}  // namespace
}  // namespace ember
