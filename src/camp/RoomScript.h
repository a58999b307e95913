#pragma once

#include <string>

#include "core/CampView.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/PerRun.h"
#include "platform/Sprite.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class CampStage;
class GatherEventBoss;
class Image;
class Label;
class MainThread;
class MiniEventNoticeButtonScript;
class ParticleResizerParent;
class PushButton;
class PvpEventNoticeButtonScript;
class QuestMapEventBoss;
class RandomEventNoticeButtonScript;
class RoomData;
class SaleNoticeButtonScript;
class ScavengeEventBoss;
class ScrollView;
class ServerReply;
class SurvivorData;
class Tile;
class TutorialScript;
class TweenHandler;
class UpgradeBuildingMenuPanel;
class UpgradeSurvivorMenuPanel;

/// The camp screen: one camp's map under the resource bar, its two tabs, and the ways to every other screen.
class RoomScript final : public Component, public CampView {
public:
    /// The camp that is shown.
    int roomID = 0;

    RoomScript();

    /// The camp screen, while it is up.
    static RoomScript* Current();

    RoomData& GetRoomData() const;
    static float GetPosX(int x, int y);
    static float GetPosY(int x, int y);

    void OnRoomTap();
    void DropItem(const Object& source, Sprite icon, std::string text);
    void AddFoodTextDrop(double food) override;
    void AddMaterialTextDrop(double materials) override;

    void ShowSummonPopup();
    void ShowConstructPopup(Tile& tile);
    void ShowSurvivorDetails(const SurvivorData& survivor);

    void ZoomIn();
    void ZoomOut();
    void SetZoomLevel(int level);

    // ---- RoomScriptRefresh.cpp

    void Refresh() override;
    void RefreshFood() override;
    void RefreshUpgradeSurvivorPanel() override;
    /// For when a building may have changed how many survivors fit.
    void RebuildSurvivorPanel();
    void RefreshEventNotice();
    void UpdateFillBarLength(float elapsed, int materialTicks) override;

    // ---- RoomScriptExits.cpp

    void GoToPreviousRoom();
    void GoToNextRoom();
    void GoToQuests() override;
    void GoToTokens();
    void GoToHeroes();
    void GoToShop() override;
    void GoToMoreOptions();
    void GoToPvpList() override;
    void GoToGatherEvent() override;
    void GoToQuestMapEvent() override;
    void GoToScavengeEvent() override;
    void GoToMiniEvent() override;
    /// Goes to the event that the notice strip speaks of.
    void OnGoToEvent();

private:
    // The tutorial hides most of the screen and gives it back piece by piece.
    friend class TutorialScript;

    static constexpr float ENTRY_GUARD_SECONDS = 1.5f;
    static inline PerRun<double> LAST_VERSION_CHECK;

    // RoomScriptLayout.cpp
    void Build() override;
    void BuildMap();
    void BuildStocks(Object& bar);
    void BuildStats(Object& bar);
    void BuildTopBar();
    void BuildSigns();
    void BuildEventNotice();
    void BuildNoticeButtons();
    void BuildBottomBar();
    void BuildTabs();

    void Start() override;
    void Update(float deltaTime) override;
    void ShowTiles();
    void ShowSigns();
    /// Whether a PvP season or one of the big events asks for the notice strip.
    bool IsEventNoticeDue() const;
    /// Places the figure of each big event that runs and has none yet.
    void ShowEventFigures();
    void AddTextDrop(float x, Sprite icon, Color color, double amount);
    void OnScrollCanvasResize();
    void InitVersionCheck();
    void OnVersionCheckSuccess(const ServerReply& reply);

    void RefreshEverySecond(float secondsGathered);
    void RefreshBooster();
    void ShowBoostedTime();
    void ShowFood();

    void Cleanup();
    void LeaveFor(void (MainThread::*goThere)());
    void LeaveForEvent(void (MainThread::*goThere)());
    void LeaveForRoom(int nextRoomID);

    MainThread& mainThread;
    TapGuard tapCounter{0};
    TapGuard backCounter{ENTRY_GUARD_SECONDS};
    float elapseCounter = 1;
    float boostedTimeLeft = 0;

    // The map.
    ScrollView* scrollRect = nullptr;
    Object* tapButtonCanvas = nullptr;
    Object* scrollCanvas = nullptr;
    TweenHandler* scrollCanvasTweenHandler = nullptr;
    ParticleResizerParent* parentResizer = nullptr;
    CampStage* mainStage = nullptr;

    // The top bar.
    Object* topBar = nullptr;
    Label* totalFoodText = nullptr;
    Label* totalFoodPerTap = nullptr;
    Label* totalFoodPerMinute = nullptr;
    Label* foodMaxText = nullptr;
    Image* foodMaxBar = nullptr;
    Image* foodTickBar = nullptr;
    Label* totalMaterialsText = nullptr;
    Label* totalMaterialPerMinute = nullptr;
    Label* totalStorageText = nullptr;
    Label* materialMaxText = nullptr;
    Image* materialMaxBar = nullptr;
    Image* materialTickBar = nullptr;
    Object* statsFader = nullptr;
    Object* statsBar = nullptr;
    Label* energyText = nullptr;
    Label* nextEnergyCounterText = nullptr;
    Label* tokensText = nullptr;
    Label* tokensCounterText = nullptr;
    Label* totalPopulationText = nullptr;
    Label* boostedTimeLeftText = nullptr;
    Image* boostedTimeLeftBar = nullptr;

    // Over the map.
    Label* roomNameText = nullptr;
    Label* distanceText = nullptr;
    PushButton* prevRoomButton = nullptr;
    PushButton* nextRoomButton = nullptr;
    PushButton* zoomInButton = nullptr;
    PushButton* zoomOutButton = nullptr;
    Image* leaderPortrait = nullptr;
    Object* eventNotice = nullptr;
    Label* eventNoticeText = nullptr;
    PushButton* eventNoticeButton = nullptr;
    SaleNoticeButtonScript* saleEventButton = nullptr;
    PvpEventNoticeButtonScript* pvpEventButton = nullptr;
    RandomEventNoticeButtonScript* randomEventButton = nullptr;
    MiniEventNoticeButtonScript* miniEventButton = nullptr;
    Handle<GatherEventBoss> gatherEventBoss;
    Handle<QuestMapEventBoss> questMapEventBoss;
    Handle<ScavengeEventBoss> scavengeEventBoss;

    // The bottom bar.
    Object* botBar = nullptr;
    PushButton* survivorsButton = nullptr;
    PushButton* buildingsButton = nullptr;
    PushButton* questButton = nullptr;
    PushButton* heroesButton = nullptr;
    PushButton* tokensButton = nullptr;
    PushButton* shopButton = nullptr;
    PushButton* optionsButton = nullptr;
    Object* questsButtonBadge = nullptr;
    Object* tokensButtonBadge = nullptr;
    Object* buyGemsButtonBadge = nullptr;
    Object* moreOptionsButtonBadge = nullptr;

    // The two tabs, which open over the bottom bar.
    UpgradeSurvivorMenuPanel* upgradeSurvivorPanel = nullptr;
    UpgradeBuildingMenuPanel* upgradeBuildingPanel = nullptr;

    TutorialScript* tutorial = nullptr;
};

}  // namespace ember
