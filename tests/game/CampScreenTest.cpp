/*
 * Plays the camp screen itself: gathering, dragging, zooming, travelling between camps, the event
 * strip, the version notice and the production booster. CampScreenTest drives the game through
 * GameTest's driver and mostly measures where objects stand on the screen or what their texts say.
 * BoosterOfferTest instead runs an engine on fake services, because it needs adverts that can be
 * missing and that end on demand. Both read the game's state from MainThread, and many checks
 * depend on how much time has passed since the step before.
 */
#include "GameTest.h"
#include "app/Registry.h"
#include "camp/map/PersonScript.h"
#include "core/CoreTest.h"
#include "core/MainThread.h"
#include "platform/widgets/Image.h"

namespace ember {
namespace {

class CampScreenTest : public GameTest {
protected:
    void Open(SampleSave sample) {
        Sample(sample);
        StartInCamp();
    }

    static MainThread& Game() { return MainThread::GetInstance(); }
    Object& Find(const std::string& selector) { return GetDriver().Find(selector); }

    // Serves as the measure of how the map moves: the building lies on the main stage, so its
    // place on the screen changes with every drag and zoom. It is recognised by its sprite, and a
    // camp without one throws.
    Vec2 Headquarters() {
        for (const Object* building : GetDriver().FindAll("mainStage/building")) {
            if (building->GetComponent<Image>()->sprite == "buildingMainBuilding")
                return building->ScreenRect().Centre();
        }
        throw std::runtime_error("the camp has no headquarters");
    }

    // Enters the camp's scene anew, for the tests of what happens on entry. The second spent in
    // the shop counts against any countdown that is running.
    void ComeBackToCamp() {
        Tap("GoToShop");
        Wait(1);
        Tap("backButton");
        WaitFor("RoomScene");
    }
};

TEST_F(CampScreenTest, ATapGathersFoodAndADragMovesTheMapInstead) {
    Open(SampleSave::Early);
    const double food = Game().GetFood();
    Input& input = GetDriver().GetEngine().GetInput();
    // No time passes between the two taps, so only the first may add food.
    for (int taps = 0; taps < 2; ++taps) {
        input.PointerDown({200, 700});
        input.PointerUp({200, 700});
    }
    EXPECT_EQ(Game().GetFood(), food + Game().GetFoodPerTap()) << "the second tap came too soon to count";
    EXPECT_EQ(Text("totalFoodText"), Game().GetCurrentFoodDisplay());
    EXPECT_EQ(Text("ItemDropScript"), "+" + Game().GetFoodPerTapDisplay());
    EXPECT_LT((Find("TapCircleScript").ScreenRect().Centre() - Vec2{200, 700}).Length(), 1);

    Wait(1.2);
    const Vec2 home = Headquarters();
    const double lifetimeFood = Game().lifetimeFood;
    input.PointerDown({300, 700});
    input.PointerMove({240, 650});
    input.PointerUp({240, 650});
    // The pointer went from (300, 700) to (240, 650), so the map must have moved by (-60, -50),
    // and the drag must not count as a tap for food.
    EXPECT_LT((Headquarters() - home - Vec2{-60, -50}).Length(), 1);
    EXPECT_EQ(Game().lifetimeFood, lifetimeFood);

    // Six drags ask for 3000 across and 2400 down in all, far more than the screen's size. The
    // wait lets the map come to rest before looking for land in the middle of the screen.
    for (int drags = 0; drags < 6; ++drags) GetDriver().Drag({100, 450}, {600, 850});
    Wait(2);
    EXPECT_TRUE(std::ranges::any_of(GetDriver().FindAll("mainStage/floor"), [](const Object* floor) {
        return floor->ScreenRect().Overlaps({120, 400, 400, 500});
    })) << "the land cannot be dragged out of sight";
}

TEST_F(CampScreenTest, ZoomHoldsTheViewStillTakesTheSmokeAlongAndIsRemembered) {
    Open(SampleSave::Early);
    const Vec2 home = Headquarters();
    // Taps, waits for the zoom to end, and checks that the headquarters stayed within 20 of where
    // it began and that the smoke has the canvas's scale. With 0 taps it checks the present zoom.
    const auto zoom = [&](const std::string& button, int taps) {
        for (int i = 0; i < taps; ++i) Tap(button);
        Wait(0.5);
        EXPECT_LT((Headquarters() - home).Length(), 20);
        EXPECT_EQ(Find("ParticleResizer").scale, Find("scrollCanvas").scale);
        return Find("scrollCanvas").scale.x;
    };
    EXPECT_EQ(zoom("ZoomIn", 1), 1.5f);
    EXPECT_EQ(zoom("ZoomOut", 5), 0.75f);
    EXPECT_EQ(zoom("ZoomIn", 9), 3);
    // Taps at the limit are not saved up: one tap out after nine in leaves 3 at once.
    EXPECT_EQ(zoom("ZoomOut", 1), 2.5f);

    Quit();
    // What is stored is the number of the zoom step, not the scale: 5 stands for 2.5.
    EXPECT_EQ(Get("zl"), "5");
    StartInCamp();
    EXPECT_EQ(zoom("ZoomIn", 0), 2.5f);
}

TEST_F(CampScreenTest, TheStoredZoomIsTweenedToOnEntryAndTheSmokeFollowsWhenItEnds) {
    Sample(SampleSave::Early);
    Set("zl", "5");
    Start();
    WaitFor("RoomScene");
    std::vector<float> canvas;
    std::vector<float> smoke;
    // Fifteen frames last half a second, twice as long as the tween, so the last samples show the
    // state after its end.
    for (int frame = 0; frame < 15; ++frame) {
        canvas.push_back(Find("scrollCanvas").scale.x);
        smoke.push_back(Find("ParticleResizer").scale.x);
        Wait(1.0 / 30);
    }
    // A quarter of a second at 30 frames a second.
    const auto arrived = std::ranges::find(canvas, 2.5f) - canvas.begin();
    // A quarter of a second is 7.5 frames, hence 6 to 9. If the scale never got to 2.5, the search
    // would give 15 and fail here.
    EXPECT_GE(arrived, 6);
    EXPECT_LE(arrived, 9);
    EXPECT_LT(canvas.front(), 1.5f) << "it starts from the canvas's own scale";
    // Halfway from 1 to 2.5 is 1.75.
    EXPECT_NEAR(canvas.at(static_cast<std::size_t>(arrived) / 2), 1.75f, 0.25f) << "halfway";
    EXPECT_TRUE(std::ranges::is_sorted(canvas));
    EXPECT_EQ(canvas.back(), 2.5f);
    EXPECT_TRUE(std::all_of(smoke.begin(), smoke.begin() + arrived, [](float scale) { return scale == 1; }))
        << "the smoke waits for the end";
    EXPECT_EQ(smoke.back(), 2.5f);
}

TEST_F(CampScreenTest, TheArrowsLeadThroughEveryCampWithoutLeavingObjectsBehind) {
    Open(SampleSave::Late);
    EXPECT_FALSE(Exists("prevRoomButton"));
    EXPECT_FALSE(Exists("distanceText"));
    // The game opens in camp 0, so each tap on the arrow leads to the camp with this number.
    for (int roomID = 1; roomID < MainThread::MAX_ROOMS; ++roomID) {
        Tap("GoToNextRoom");
        const RoomData& camp = *Game().GetRoomData(roomID);
        EXPECT_EQ(Text("roomNameText"), camp.GetRoomName());
        // Equality matters: tiles or people left over from the camp before would make the count on
        // the stage too high.
        EXPECT_EQ(Count("mainStage/Tile"), std::ssize(camp.tiles));
        EXPECT_EQ(Count("mainStage/PersonScript"), PersonScript::ActiveCount());
        EXPECT_NEAR(Headquarters().x, SCREEN_SIZE.x / 2, 1);
    }
    EXPECT_EQ(Text("distanceText"), "2,500 MILES AWAY");
    EXPECT_FALSE(Exists("nextRoomButton"));
    Tap("GoToPreviousRoom");
    EXPECT_EQ(Text("distanceText"), "2,250 MILES AWAY");
    Tap("GoToShop");
    EXPECT_EQ(PersonScript::ActiveCount(), 0U);
}

TEST_F(CampScreenTest, OnEveryMapTheEventFigureStandsInViewAndClearOfTheBuildingsAndButtons) {
    Open(SampleSave::Late);
    for (int map = 0; map < 5; ++map) {
        Tap("GoToNextRoom");
        Wait(0.5);
        const Rect figure = Find("GatherEventBoss").ScreenRect();
        EXPECT_TRUE(Find("tapButtonCanvas").ScreenRect().Contains(figure.Centre()));
        // A control that a camp does not show gives an empty list and is passed over.
        for (const char* button : {"noticeButtons/eventIcon", "GoToPreviousRoom", "GoToNextRoom", "ZoomIn",
                                   "ZoomOut", "roomSign", "eventNotice"}) {
            for (const Object* control : GetDriver().FindAll(button))
                EXPECT_FALSE(figure.Overlaps(control->ScreenRect()))
                    << button << " in " << Text("roomNameText");
        }
        // The point tested is 40 above the building's centre, so the figure may overlap a
        // building's edge but not cover that spot.
        for (const Object* building : GetDriver().FindAll("mainStage/building"))
            EXPECT_FALSE(figure.Contains(building->ScreenRect().Centre() - Vec2{0, 40}))
                << Text("roomNameText");
    }
}

TEST_F(CampScreenTest, TilesShowTheirStateAndFiguresStayOnThem) {
    Open(SampleSave::Early);
    const auto zombies = [&] {
        return std::ranges::count_if(GetDriver().FindAll("mainStage/animator"), [](const Object* figure) {
            return figure->GetComponent<Image>()->sprite.Name().starts_with("zombie");
        });
    };
    EXPECT_GT(zombies(), 0);

    RoomData& camp = *Game().GetRoomData(0);
    // The level is set directly, so CheckExpansions has to be called for the land to follow. Once
    // all of it is claimed, no zombies may be left.
    camp.expansionLevel = camp.GetMaxExpansions();
    camp.CheckExpansions();
    EXPECT_EQ(zombies(), 0);
    // Find is given no index below, so this relies on the first tile of the map also being the
    // first on the stage.
    camp.tiles.begin()->second.SetBuildingEndTime(GetDriver().Now() + 600);
    EXPECT_EQ(Find("Tile/floor").GetComponent<Image>()->color, Tile::COLOR_CLAIMED);
    EXPECT_EQ(Find("Tile/building").GetComponent<Image>()->color, Tile::COLOR_UPGRADING);

    const auto places = [&] {
        std::vector<Vec2> found;
        for (const Object* figure : GetDriver().FindAll("PersonScript")) found.push_back(figure->position);
        return found;
    };
    const auto before = places();
    Wait(30);
    EXPECT_NE(places(), before);
    // Positions are relative to the figure's parent, so one rectangle holds for the figures of all
    // tiles.
    for (const Vec2 place : places()) EXPECT_TRUE((Rect{-38, -8, 57, 49}.Contains(place)));
}

TEST_F(CampScreenTest, TheFillTextRoundsDownUntilTheStoreIsFull) {
    Open(SampleSave::Early);
    // A share of 0.999 must read 99%, as rounding to the nearest would announce 100% too early.
    for (const auto& [share, text] : {std::pair{0.0, "0% FULL"}, {0.999, "99% FULL"}, {1.0, "MAXED OUT"}}) {
        Game().food = Game().GetTotalFoodStorage() * share;
        // The food was changed behind the screen's back, so the text has to be refreshed by hand.
        Game().GetCurrentRoom()->Refresh();
        EXPECT_EQ(Text("foodMaxText"), text);
    }
}

TEST_F(CampScreenTest, TheNoticeStripCountsDownToTheSeasonAndThroughIt) {
    // Empty answers bring no events from the server, so the strip depends on the season set below.
    for (const char* poll :
         {"pvp_status.php", "ge_status.php", "qme_status.php", "me_status.php", "se_status.php"})
        Reply(poll, "");
    Open(SampleSave::Early);
    EXPECT_FALSE(Exists("eventNotice"));

    // Begins in 10 seconds and lasts 20. The wait of 12 therefore falls within the season, and the
    // further 20 go past its end at 30.
    Game().SetPvpDateStart(GetDriver().Now() + 10, 20);
    ComeBackToCamp();
    EXPECT_TRUE(Text("eventNoticeText").starts_with("      PVP Tournament starting in "));
    EXPECT_FALSE(Exists("eventNoticeButton"));
    Wait(12);
    EXPECT_TRUE(Text("eventNoticeText").ends_with("s. Join now & earn rewards!"));
    EXPECT_TRUE(Exists("eventNoticeButton"));
    Wait(20);
    EXPECT_FALSE(Exists("eventNotice"));
}

TEST_F(CampScreenTest, ANewVersionIsAskedAfterEveryHalfHourAndOnlyShownInTheCamp) {
    Reply("ping.php", R"({"vt":"27"})");
    Open(SampleSave::Early);
    ComeBackToCamp();
    EXPECT_TRUE(Requests("ping.php").empty());

    Away(1800);
    CloseNotices();
    // The answer is held until the player is in the shop, where the notice must not appear.
    HoldReplies("ping.php");
    ComeBackToCamp();
    Tap("GoToShop");
    ReleaseReplies("ping.php");
    Wait(1);
    EXPECT_FALSE(Exists("NEW VERSION AVAILABLE!"));

    // After another half hour a second request is due, and its answer arrives in the camp.
    Away(1800);
    CloseNotices();
    Tap("backButton");
    WaitFor("NEW VERSION AVAILABLE!");
    Wait(0.5);
    Tap("RoomScript/BasicPopupScript/OnClose");
    Wait(0.5);
    EXPECT_EQ(Requests("ping.php").size(), 2U);
    EXPECT_EQ(GetDriver().GetEffects().openedUrls, std::vector<std::string>{GameDataScript::STORE_PAGE_URL});
}

TEST_F(CampScreenTest, OnlyAVideoWatchedToItsEndBoostsProduction) {
    Open(SampleSave::Early);
    const auto answer = [&](const std::string& button) {
        Tap("BoosterButtonScript/OnTap");
        Wait(0.5);
        Tap("BasicConfirmPopupScript/" + button);
        Wait(1);
    };
    EXPECT_FALSE(Exists("boosterButtonContainer"));
    // The offer is not there at the start but comes up within 16 seconds.
    Wait(16);
    answer("OnDecline");
    answer("OnConfirm");
    Tap("SkipAdvert");
    Wait(1);
    EXPECT_EQ(Text("boostedTimeLeftText"), "No Bonus");

    // Read before the boost, so that the text can be compared with twice this rate.
    const double rate = Game().GetFoodPerMinute();
    answer("OnConfirm");
    WaitFor("USED COFFEE BOOSTER!");
    EXPECT_EQ(Text("popupDesc"),
              "Your food and material production is boosted by x200% for an extra +60 minutes!");
    EXPECT_NEAR(Game().GetBoostedTimeLeftInSeconds(), 3600, 2);
    EXPECT_EQ(Text("totalFoodPerMinute"), formatLongCurrency(2 * rate));
    CloseNotices();

    Wait(90);
    EXPECT_FALSE(Exists("boosterButtonContainer")) << "there is plenty of boost left";
    // 3600 - 90 - 810 leaves about 2700 seconds of boost, at which the offer returns.
    Away(810);
    WaitFor("boosterButtonContainer", 16);
}

/// The whole game on fake services, whose advert can be missing.
class BoosterOfferTest : public CoreTest {
protected:
    // The save is written before the new engine is built, so that the game starts from it. The
    // test launches twice, so the engine of the round before has to go first.
    void Launch(const Stored& changes) {
        Store(Settled(changes));
        Kill();
        engine.emplace(fakes.Get());
        Do([this] { RegisterGame(*engine); });
        Wait(25);  // the account check gives up on a silent server
        ASSERT_EQ(engine->SceneName(), SceneNames::ROOM);
    }
    void TapOn(const std::string& name) {
        Wait(0.5f);
        // If several active objects share the name, the last one visited is tapped.
        std::optional<Vec2> point;
        engine->Stage().ForEachActive([&](Object& object) {
            if (object.name == name) point = object.ScreenRect().Centre();
        });
        // Returns from this function before the empty point could be used, though the calling test
        // goes on.
        ASSERT_TRUE(point) << name;
        engine->GetInput().PointerDown(*point);
        engine->GetInput().PointerUp(*point);
        Wait(0.5f);
    }
    /// Whether an object of that name, or a button with that action, is on the screen.
    bool Has(const std::string& name) {
        bool bFound = false;
        engine->Stage().ForEachActive([&](Object& object) {
            const auto* button = object.GetComponent<Button>();
            bFound |= object.name == name || (button && button->action.name == name);
        });
        return bFound;
    }
};

TEST_F(BoosterOfferTest, WithoutAVideoTheBoosterIsNotOfferedEvenToThoseWhoSkipAdverts) {
    for (const char* skipAdverts : {"0", "1"}) {
        fakes.adverts.bReady = false;
        Launch({{"sla", skipAdverts}});
        Wait(16);
        EXPECT_FALSE(Has("boosterButtonContainer")) << skipAdverts;

        // The offer must come and go with the video. The last value is true so that the button is
        // there to be tapped afterwards.
        for (const bool bReady : {true, false, true}) {
            fakes.adverts.bReady = bReady;
            Wait(15);
            ASSERT_EQ(Has("boosterButtonContainer"), bReady) << skipAdverts;
        }
        while (Has("OnClose")) Press("OnClose");
        TapOn("boosterButtonContainer");
        Press("OnConfirm");
        // The fake advert ends only when told to, and finishing it is what grants the hour.
        Do([&] { fakes.adverts.End(AdvertResult::Finished); });
        EXPECT_NEAR(Game().GetBoostedTimeLeftInSeconds(), 3600, 2) << skipAdverts;
    }
}

}  // namespace
}  // namespace ember
