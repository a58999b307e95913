/*
 * Runs the camp screen once it is built: sets up one camp on entry, turns taps and zoom buttons
 * into changes of the game's state, and keeps time. The state itself lies in MainThread; this
 * class keeps a reference to it and the ID of its room. Start prepares the room's data before
 * anything draws from it and refreshes the screen last. Update then runs the two tap guards and a
 * beat of about a second that drives the regular refresh.
 */
#include "camp/RoomScript.h"

#include "camp/map/CampStage.h"
#include "camp/menus/buildings/ConstructPopup.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "camp/menus/survivors/SummonSurvivorPopup.h"
#include "camp/menus/survivors/SurvivorDataPopup.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "camp/tutorial/TutorialScript.h"
#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "core/startup/LoadingSceneScript.h"
#include "data/ResourceColors.h"
#include "data/heroes/HeroDB.h"
#include "events/notices/EventBoss.h"
#include "ui/effects/ParticleResizer.h"
#include "ui/effects/TapEffects.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

// Indexed by zoom level: level 1 is the map's natural size and level 4 doubles it.
constexpr std::array ZOOM_SCALES{0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr float ZOOM_SECONDS = 0.25f;
constexpr float SECONDS_BETWEEN_TAPS = 0.05f;
constexpr int DROP_SCATTER = 50;
// Both drop positions count from topBar's origin, which BuildTopBar puts at x 110: food lands at
// -60 on the screen and materials at 80.
constexpr float FOOD_DROP_X = -170;
constexpr float MATERIAL_DROP_X = -30;
/// Makes room on the sign for the distance.
constexpr float NAME_LIFT = 9;
constexpr double MILES_BETWEEN_CAMPS = 250;
constexpr double SECONDS_BETWEEN_VERSION_CHECKS = 1800;

// A level outside the table, such as -1 or 7, gets the first scale, 0.75, instead of reading past
// the array.
Vec2 ScaleOfZoom(int level) {
    const bool bKnown = level >= 0 && level < std::ssize(ZOOM_SCALES);
    const float scale = ZOOM_SCALES[bKnown ? static_cast<std::size_t>(level) : 0];
    return {scale, scale};
}

void DropFood(Object& parent, Vec2 position, Sprite icon, std::string text) {
    ItemDropScript& drop = ItemDropScript::Take(parent);
    drop.itemText->style.color = ResourceColors::FOOD_COLOR_NORMAL;
    drop.Init(position.x, position.y, std::move(icon), std::move(text));
}

// Serves each big event's boss type, which must offer a static InitPool and a Take. All of them
// are placed on the same spot of the map.
template <class Figure>
Figure* PlaceFigure(Object& canvas) {
    Figure::InitPool();
    return &Figure::Take(canvas, CampStage::EVENT_SPOT);
}

}  // namespace

RoomScript::RoomScript() : mainThread(MainThread::GetInstance()) {
    roomID = mainThread.GetCurrentRoomID();
}

// Null while the current room is not a camp screen, so callers have to test the result.
RoomScript* RoomScript::Current() {
    return dynamic_cast<RoomScript*>(MainThread::GetInstance().GetCurrentRoom());
}

// Looks the room up on each call, so that no reference to it is kept here.
RoomData& RoomScript::GetRoomData() const {
    return mainThread.allRoomData.at(roomID);
}

float RoomScript::GetPosX(int x, int y) {
    return RoomData::GetPosX(x, y);
}

float RoomScript::GetPosY(int x, int y) {
    return RoomData::GetPosY(x, y);
}

void RoomScript::Start() {
    // Comes first, so that Current finds this screen during the rest of the setup.
    mainThread.SetCurrentRoom(this);
    ShowTiles();
    upgradeSurvivorPanel->Init();
    upgradeBuildingPanel->Init();
    ShowSigns();
    // From the canvas's own scale, as every zoom goes, so that the smoke is resized when it has ended.
    SetZoomLevel(mainThread.GetZoomLevel());
    tutorial->SetActive(mainThread.IsTutorialMode());
    eventNotice->SetActive(IsEventNoticeDue());
    mainThread.SaveCurrentRoomData();
    InitVersionCheck();
    ShowEventFigures();
    Refresh();
}

// The stage is handed the room only after tiles, expansions and totals have been brought up to
// date, in that order.
void RoomScript::ShowTiles() {
    RoomData& roomData = GetRoomData();
    roomData.InitTiles();
    roomData.CheckExpansions();
    roomData.Recalculate();
    mainStage->Show(roomData);
}

void RoomScript::ShowSigns() {
    prevRoomButton->SetActive(roomID > 0);
    nextRoomButton->SetActive(mainThread.IsRoomUnlocked(roomID + 1));

    // The first camp, room 0, is where distances start, so it shows none; room 2 is 500 miles
    // away.
    distanceText->SetActive(roomID > 0);
    distanceText->text = formatLongCurrency(roomID * MILES_BETWEEN_CAMPS) + " MILES AWAY";
    // Adds to the position, so this method may run only once per screen: a second run would lift
    // the name by another 9.
    if (roomID > 0) roomNameText->GetObject().position.y += NAME_LIFT;

    const int leaderID = mainThread.GetTeamData().heroID1;
    leaderPortrait->SetActive(leaderID > 0);
    if (leaderID > 0) {
        leaderPortrait->sprite = HeroDB::GetHeroPortraitInvade(leaderID);
        // Has to follow the sprite, from which the size is taken.
        leaderPortrait->SetNativeSize();
    }
}

// The tutorial overrules every event, and a mini event alone is no reason for the strip.
bool RoomScript::IsEventNoticeDue() const {
    if (mainThread.IsTutorialMode()) return false;
    return mainThread.GetPvpTimeLeft() > 0 || mainThread.HasGatherEvent() || mainThread.HasQuestMapEvent() ||
           mainThread.HasScavengeEvent();
}

// Can be called again at any time: a handle that already holds a figure is passed over, so none is
// placed twice.
void RoomScript::ShowEventFigures() {
    // A figure, once placed, stays for the visit: after its event it says that the event has ended.
    if (!gatherEventBoss && mainThread.HasGatherEvent())
        gatherEventBoss = PlaceFigure<GatherEventBoss>(*scrollCanvas);
    if (!questMapEventBoss && mainThread.HasQuestMapEvent())
        questMapEventBoss = PlaceFigure<QuestMapEventBoss>(*scrollCanvas);
    if (!scavengeEventBoss && mainThread.HasScavengeEvent())
        scavengeEventBoss = PlaceFigure<ScavengeEventBoss>(*scrollCanvas);
}

void RoomScript::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    tapCounter.Tick(deltaTime);
    elapseCounter += deltaTime;
    // Hands over all the time gathered and starts again from zero, so none is lost: a stall of 5
    // seconds gives one call with 5, not five calls. As the counter begins at 1, the first frame
    // that takes any time sets it off.
    if (elapseCounter > 1) RefreshEverySecond(std::exchange(elapseCounter, 0));
}

void RoomScript::OnRoomTap() {
    // While the guard is up the tap is dropped whole, with neither income nor effects. At 0.05
    // seconds that lets through about 20 taps a second.
    if (tapCounter.IsUp()) return;
    tapCounter.Start(SECONDS_BETWEEN_TAPS);
    mainThread.Tap();

    // Beside the map rather than on it, so that they are as readable at every zoom.
    Object& window = *tapButtonCanvas->Parent();
    const Vec2 point = window.ScreenToLocal(Engine::Current().GetInput().PointerPosition());
    TapCircleScript::Take(window).Init(point.x, point.y);
    // Spreads the texts up to 50 to either side and up to 50 upwards, never below the tap, so that
    // quick taps do not pile them on one point.
    const Vec2 scatter{static_cast<float>(MathLibrary::Randomize(-DROP_SCATTER, DROP_SCATTER)),
                       static_cast<float>(MathLibrary::Randomize(0, DROP_SCATTER))};
    DropFood(window, point + scatter, "iconFood", "+" + mainThread.GetFoodPerTapDisplay());
    AssetManager::PlayTapSFX();
}

// The position is used without conversion, so the source must be placed in scrollCanvas's own
// coordinates for the drop to appear at it.
void RoomScript::DropItem(const Object& source, Sprite icon, std::string text) {
    DropFood(*scrollCanvas, source.position, std::move(icon), std::move(text));
}

void RoomScript::AddFoodTextDrop(double food) {
    AddTextDrop(FOOD_DROP_X, "iconFood", ResourceColors::FOOD_COLOR_NORMAL, food);
}

void RoomScript::AddMaterialTextDrop(double materials) {
    AddTextDrop(MATERIAL_DROP_X, "iconMaterial", ResourceColors::MATERIALS_COLOR_NORMAL, materials);
}

void RoomScript::AddTextDrop(float x, Sprite icon, Color color, double amount) {
    TextDropScript& drop = TextDropScript::Take(*topBar);
    drop.itemText->style.color = color;
    drop.Init(x, 0, std::move(icon), "+" + formatShortCurrency(amount));
}

void RoomScript::ShowSummonPopup() {
    SummonSurvivorPopup::Take(GetObject()).Show();
}

void RoomScript::ShowConstructPopup(Tile& tile) {
    ConstructPopup& popup = ConstructPopup::Take(GetObject());
    popup.SetData(*upgradeBuildingPanel, tile);
    popup.Show();
}

void RoomScript::ShowSurvivorDetails(const SurvivorData& survivor) {
    SurvivorDataPopup& popup = SurvivorDataPopup::Take(GetObject());
    popup.SetData(survivor);
    popup.Show();
}

// The limits are tested here and in ZoomOut, not in SetZoomLevel; at a limit the click still
// sounds but the level stays.
void RoomScript::ZoomIn() {
    AssetManager::PlayClickSFX();
    if (mainThread.GetZoomLevel() < MainThread::MAX_ZOOM_LEVEL) SetZoomLevel(mainThread.GetZoomLevel() + 1);
}

void RoomScript::ZoomOut() {
    AssetManager::PlayClickSFX();
    if (mainThread.GetZoomLevel() > 0) SetZoomLevel(mainThread.GetZoomLevel() - 1);
}

void RoomScript::SetZoomLevel(int level) {
    // Stored at once while the canvas takes a quarter of a second to follow, so a second press in
    // that time goes on from the new level.
    mainThread.SetZoomLevel(level);
    scrollCanvasTweenHandler->SetTargetScale(ScaleOfZoom(level), ZOOM_SECONDS);
    scrollCanvasTweenHandler->onCompleteCallback = Bind(this, &RoomScript::OnScrollCanvasResize);
}

void RoomScript::OnScrollCanvasResize() {
    parentResizer->Resize();
}

// Runs on each entry to a camp and shares its time stamp with the other visits. Zero means that
// none was set yet: an entry at second 1000 then only notes the time, and the first entry from
// second 2800 on sends the request.
void RoomScript::InitVersionCheck() {
    const double now = MathLibrary::GetNowInSeconds();
    // The boot has only just asked.
    if (*LAST_VERSION_CHECK == 0) *LAST_VERSION_CHECK = now;
    if (now < *LAST_VERSION_CHECK + SECONDS_BETWEEN_VERSION_CHECKS) return;
    *LAST_VERSION_CHECK = now;
    // The time is noted before the request goes out, so a failed one is not repeated until the
    // interval has passed again.
    ServerRequest(this, "ping.php").Silent().Send(Bind(this, &RoomScript::OnVersionCheckSuccess));
    mainThread.CheckForUpdates();
}

void RoomScript::OnVersionCheckSuccess(const ServerReply& reply) {
    // Only a tag higher than this build's own brings up the popup.
    if (reply.Int("vt") <= MainThread::VERSION_TAG) return;
    BasicPopupScript::Tell(
        GetObject(),
        {.title = "NEW VERSION AVAILABLE!",
         .icon = "iconSuccess",
         .portrait = "startQuestPhoto",
         .subtitle = "NEW FEATURES AND UPDATES",
         .desc = "We've been working hard to bring you new features and updates. So please "
                 "download the new version!"},
        LoadingSceneScript::OnDownloadNewVersion);
}

}  // namespace ember
