/*
 * Runs the mission board on fake adverts, audio, clock and settings, and checks offers, mission
 * starts, claims and the texts of rows. Open stores a prepared game, wakes it and goes to the
 * quest scene, whose builder hands the tests their board. Choose then puts an offer on that board,
 * and a press on OnConfirm carries it through. What was saved is read back with Flushed, what is
 * on screen with Shown.
 */
#include "core/CoreTest.h"
#include "data/missions/QuestDB.h"
#include "missions/ExploreScript.h"
#include "missions/results/QuestLootMenuItem.h"
#include "missions/rows/AvailableQuestMenuItem.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "store/VideoAdHandler.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

constexpr int RESCUE = 1;

class BoardTest : public CoreTest {
protected:
    void Open(const Stored& changes) {
        // The changes must be stored before the game wakes, and the scene registered before
        // GoToQuests asks for it.
        Store(Settled(changes));
        Wake();
        engine->RegisterScene(SceneNames::QUESTS,
                              [this](Object& root) { board = &root.Spawn<ExploreScript>(); });
        Do([] {
            Game().hooks.makeVideoAdHandler = [] { return std::make_shared<VideoAdHandler>(); };
            Game().Initialize();
            Game().GoToQuests();
        });
        // Tests use board as soon as Open returns, so the scene has to be built within this wait.
        Wait(1);
    }
    /// Taps an offer that costs 2 gas.
    void Choose(int chance) {
        Do([&] {
            board->ShowAvailableQuests(0);
            board->OnShowBoostSuccessPopup(RESCUE, 100, chance, 2, "Rescue Survivors", 1);
        });
    }
    /// The texts that `fill` leaves on a row.
    template <class Row, class Fill>
    std::string TextsOf(Fill fill) {
        Row& row = Row::Take(engine->SceneRoot());
        fill(row);
        std::vector<std::string> texts;
        // Visits active objects alone, so a label that the row hides adds nothing, while an active
        // label without text still adds its separator.
        row.GetObject().ForEachActive([&](Object& object) {
            if (const auto* label = object.GetComponent<Label>()) texts.push_back(label->PlainText());
        });
        row.HideUI();
        return Join(texts, "|");
    }

    // Gives the default sprite if no active object has the name, and the last match if several do.
    // A match must carry a PushButton, as its component is used unchecked.
    Sprite FaceOf(const std::string& buttonName) {
        Sprite face;
        engine->Stage().ForEachActive([&](Object& object) {
            if (object.name == buttonName) face = object.GetComponent<PushButton>()->face->sprite;
        });
        return face;
    }

    // Owned by the scene and replaced by each Open, so a pointer kept from an earlier Open must
    // not be used.
    ExploreScript* board = nullptr;
};

// The rows follow the order of the checks. Chance 19 is refused even without gas, and 20 passes.
// With 1 gas for an offer of 2, 25 gems bring up the refill and 24 do not. With enough gas the
// video booster is offered, unless adverts are skipped.
TEST_F(BoardTest, AnOfferIsRefusedOrConfirmedByChanceGasAndGems) {
    const struct {
        int chance;
        const char* gas;
        const char* gems;
        const char* skipAdverts;
        const char* subtitle;
    } CASES[] = {
        {19, "0", "25", "0", "LEVEL UP YOUR SURVIVORS"},   {20, "1", "25", "0", "PURCHASE A GAS REFILL?"},
        {20, "1", "24", "0", "YOU DON'T HAVE ENOUGH GAS"}, {20, "2", "0", "0", "VIDEO BOOSTER AVAILABLE!"},
        {20, "2", "0", "1", "RESCUE SURVIVORS LV. 1"},
    };
    for (const auto& [chance, gas, gems, skipAdverts, subtitle] : CASES) {
        Open({{"e", gas}, {"leo", NumberText(fakes.clock.Now())}, {"g", gems}, {"sla", skipAdverts}});
        Choose(chance);
        EXPECT_EQ(Shown("popupSubtitle"), subtitle);
    }
}

TEST_F(BoardTest, NoSaveHoldsHalfAStartOrHalfAClaim) {
    Open({{"e", "30"}});
    Choose(95);
    fakes.adverts.bReady = false;
    // Runs at each flush, so it also catches a state that a later flush would mend: gas is 30
    // while the slot is empty and 30 - 2 = 28 once it is filled.
    fakes.settings.onFlush = [&] { EXPECT_EQ(Flushed("e"), Flushed("qis0").empty() ? "30" : "28"); };
    Press("OnConfirm");
    // The saved chance is the chosen 95 plus 20, and it is not capped at 100.
    EXPECT_THAT(Flushed("qis0"), testing::StartsWith("1;100;115;"));
    EXPECT_GT(Game().GetNextQuestBoosterIn(), 0);

    const std::string items = Flushed("itd");
    // Items may differ from before only in a save whose slot is already empty. Otherwise a game
    // closed in between could claim twice or lose the loot.
    fakes.settings.onFlush = [&] { EXPECT_EQ(Flushed("itd") != items, Flushed("qis0").empty()); };
    Do([&] { board->ClaimQuest(0); });
    EXPECT_EQ(Flushed("qc"), "1");
    // The callback refers to locals of this test, so it must not outlive them.
    fakes.settings.onFlush = nullptr;
}

TEST_F(BoardTest, TheMusicWaitsForTheVideo) {
    // Music has to come back however the video ends, also when the player skips it.
    for (const AdvertResult result : {AdvertResult::Skipped, AdvertResult::Finished}) {
        Open({{"e", "30"}});
        Choose(50);
        Press("OnConfirm");
        EXPECT_TRUE(fakes.audio.bPaused);
        Do([&] { fakes.adverts.End(result); });
        EXPECT_FALSE(fakes.audio.bPaused);
    }
}

TEST_F(BoardTest, TheTutorialOffersOneSureMissionInTheFirstSlot) {
    Open({{"tm", "1"}, {"e", "30"}});
    Do([&] {
        board->GoToPvpList();
        board->ShowAvailableQuests(1);
    });
    EXPECT_EQ(Shown("questNumberText"), "#5");
    EXPECT_EQ(FaceOf("pvpButton"), PushButton::FaceOf(Tone::Grey)) << "the lobby is out of reach";
    Do([&] { board->ShowAvailableQuests(0); });
    EXPECT_EQ(Shown("nameText"), "Rescue Survivors Lv.1");
    EXPECT_EQ(Shown("successChanceText"), "100% Success");
    Press("OnTap");
    Press("OnConfirm");
    EXPECT_EQ(Flushed("e"), "28");
    EXPECT_EQ(Shown("popupTitle"), "MISSIONS TAKE TIME");
}

// Equal powers give 66% in both offers. In the second the monster's 1e9 is cut to 6.25M; uncapped
// it would be 160 times as strong as the player. The bonus sums the research of the quest's
// classes: 2 + 3 = 5 for quest 10, but 2 for quest 18.
TEST_F(BoardTest, AnOfferCapsItsMonsterAndAddsItsClassesResearch) {
    Open({{"tcl", R"({"3011":"2", "3012":"3"})"}});
    const auto offer = [&](int questID, double monsterPower, double playerPower) {
        return TextsOf<AvailableQuestMenuItem>([&](auto& row) {
            row.SetData(*MainThread::GetQuestDB().GetQuestData(questID), monsterPower, playerPower);
        });
    };
    EXPECT_EQ(offer(10, 1600, 1600),
              "Thin The Herd Lv.2|00:06:00|1,600|66% (+5%) Success|COMMON MISSION|START|5");
    EXPECT_EQ(offer(18, 1e9, 6.25e6),
              "Zombie Backpacker Lv.250|00:03:00|6.25M|66% (+2%) Success|EVENT MISSION|START|3");
}

// Food is shortened to x1.5k while gems keep x1500. Loot 3001 is known, yet a quantity of 0 turns
// it into the unknown row, just as an unknown id does; that row ends in an empty label, hence the
// last bar.
TEST_F(BoardTest, ALootRowShowsEachKindOfReward) {
    Open({});
    const struct {
        int lootID;
        double qty;
        const char* texts;
    } CASES[] = {
        {1001, 2, "POTTED PLANT|UNCOMMON|Harvester Tool|x2|+10/min each"},
        {LootData::TYPE_RESOURCE_FOOD, 1500, "EXTRA FOOD|EXTRA|Food Resources|x1.5k"},
        {3001, 1, "HUNTING 505|SPECIAL|Harvester Tool|x1|+10% each"},
        {LootData::TYPE_GEM, 1500, "RED GEMS|BONUS|Premium Item|x1500"},
        {3001, 0, "?????|COMMON|Unknown|"},
        {10201, 1, "?????|COMMON|Unknown|"},
    };
    for (const auto& reward : CASES) {
        EXPECT_EQ(TextsOf<QuestLootMenuItem>([&](auto& row) { row.SetLootID(reward.lootID, reward.qty); }),
                  reward.texts);
    }
}

}  // namespace
}  // namespace ember
