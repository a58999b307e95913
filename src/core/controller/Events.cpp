/*
 * Polls the server for the state of five kinds of event and answers how long each still runs.
 * CheckForUpdates sends one request per status endpoint, and each reply goes to its own handler,
 * which reads an id, a start and a duration and passes them to a setter. Time left is not stored
 * but worked out from start and duration at each call. The gather, mini and scavenge setters also
 * keep the last id, and a higher one means a new event, so the items gathered for the old one are
 * reset and the game is saved.
 */
#include "data/protocol/Events.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "data/MathLibrary.h"
#include "data/missions/ScavengeEventData.h"

namespace ember {
namespace {

// Goes negative once the event is over: a start of 1000 and a duration of 600 leave 100 seconds at
// 1500 and -100 at 1700. A start and duration of 0 therefore read as an event long past.
double TimeLeft(double dateStart, double duration) {
    return dateStart + duration - MathLibrary::GetNowInSeconds();
}

// A status reply is applied member by member, so one that is broken counts up to where it breaks.

/// 0 or less: no event. Not even that is believed of a reply without the server's time.
int EventID(const ServerReply& reply, const char* idKey) {
    // The value is dropped on purpose: the read is there to throw when the member is missing,
    // before the id can be acted on.
    reply.Number("st");
    return reply.Int(idKey);
}

// TimeLeft sets this against GetNowInSeconds, so the start is read through LocalTime together with
// the server's own time, not as a raw number.
double DateStart(const ServerReply& reply) {
    return reply.LocalTime("ds", "st");
}

}  // namespace

void MainThread::CheckForUpdates() {
    if (bTutorialMode) return;
    GameDataScript& data = GameDataScript::GetInstance();
    Url::Parameters parameters = data.AccountParameters();
    parameters.emplace_back("c", "1");

    const auto poll = [&](const char* endpoint, void (MainThread::*onReply)(const ServerReply&)) {
        // Copies onReply, because the reply arrives after the call to poll that owns it has
        // returned.
        const auto onText = [this, onReply](const std::string& text) {
            try {
                (this->*onReply)(ServerReply(text));
            } catch (const MalformedReply&) {
                // What came before the bad member stands, and the next poll tries again.
            }
        };
        data.GET(GameDataScript::UrlOf(endpoint), parameters, Bind(this, onText), {});
    };
    poll("pvp_status.php", &MainThread::OnCheckForUpdatesSuccess);
    poll("ge_status.php", &MainThread::OnCheckForGatherEventSuccess);
    poll("qme_status.php", &MainThread::OnCheckForQuestMapEventSuccess);
    poll("me_status.php", &MainThread::OnCheckForMiniEventSuccess);
    poll("se_status.php", &MainThread::OnCheckForScavengeEventSuccess);
}

void MainThread::OnCheckForUpdatesSuccess(const ServerReply& reply) {
    // Can raise the flag but not lower it, and runs before EventID, so it counts even if the rest
    // of the reply turns out broken.
    if (reply.Int("ur") > 0) bHasUnclaimedRewards = true;
    const int day = reply.Int("drd");
    // The new day is stored before ShowDailyRewards reads it. Going from 3 to 4 shows the rewards
    // once; the next poll with 4 finds no change.
    if (std::exchange(dailyRewardDay, day) != day) ShowDailyRewards();
    if (EventID(reply, "pvpeid") <= 0) return SetPvpDateStart(0, 0);
    // Both values are read before the setter is entered, so a throw from either leaves the old
    // pair whole.
    SetPvpDateStart(DateStart(reply), reply.Number("d"));
}

void MainThread::OnCheckForGatherEventSuccess(const ServerReply& reply) {
    const int eventID = EventID(reply, "geid");
    // Without an event the earlier dates stay and simply run out, where the PvP and quest map
    // handlers zero theirs.
    if (eventID > 0) SetGatherEventDateStart(eventID, DateStart(reply), reply.Number("d"));
}

void MainThread::OnCheckForQuestMapEventSuccess(const ServerReply& reply) {
    questMapEventID = EventID(reply, "qmeid");
    if (questMapEventID <= 0) return SetQuestMapEventDateStart(0, 0);
    SetQuestMapEventDateStart(DateStart(reply), reply.Number("d"));
}

void MainThread::OnCheckForMiniEventSuccess(const ServerReply& reply) {
    const int eventID = EventID(reply, "meid");
    if (eventID <= 0) return;
    // Worked out afresh for each reply with an event, so a new event with little progress clears
    // the flag again. Reaching the last milestone exactly is enough.
    bMiniEventComplete = reply.Number("p") >= protocol::MINI_EVENT_MILESTONES.back();
    SetMiniEventDateStart(eventID, DateStart(reply), reply.Number("d"));
}

void MainThread::OnCheckForScavengeEventSuccess(const ServerReply& reply) {
    const int eventID = EventID(reply, "seid");
    // SetScavengeEventDateStart does not test the id itself, so an id of 0 or less has to be
    // stopped here.
    if (eventID > 0) SetScavengeEventDateStart(eventID, DateStart(reply), reply.Number("d"));
}

void MainThread::ShowDailyRewards() {
    if (hooks.showDailyReward) hooks.showDailyReward(*popupContainer, dailyRewardDay);
}

void MainThread::SetPvpDateStart(double dateStart, double duration) {
    pvpDateStart = dateStart;
    pvpDuration = duration;
}

double MainThread::GetPvpTimeLeft() const {
    return TimeLeft(pvpDateStart, pvpDuration);
}

void MainThread::SetGatherEventDateStart(int eventID, double dateStart, double duration) {
    if (eventID <= 0) return;
    gatherEventDateStart = dateStart;
    gatherEventDuration = duration;
    // exchange stores the new id and returns the old one. With 7 stored, another 7 only refreshes
    // the dates, while 8 goes on to empty the fireworks.
    if (eventID <= std::exchange(gatherEventID, eventID)) return;
    SetItemQty(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS, 0);
    SaveData();
}

double MainThread::GetGatherEventTimeLeft() const {
    return TimeLeft(gatherEventDateStart, gatherEventDuration);
}

bool MainThread::HasGatherEvent() const {
    return !bTutorialMode && GetGatherEventTimeLeft() > 0;
}

void MainThread::SetMiniEventDateStart(int eventID, double dateStart, double duration) {
    if (eventID <= 0) return;
    miniEventDateStart = dateStart;
    miniEventDuration = duration;
    if (eventID <= std::exchange(miniEventID, eventID)) return;
    // GetMiniEventType reads miniEventID, so the new id must already be stored for the right kind
    // of item to be emptied.
    SetItemQty(ItemDB::GetEventItemID(GetMiniEventType()), 0);
    SaveData();
}

double MainThread::GetMiniEventTimeLeft() const {
    return TimeLeft(miniEventDateStart, miniEventDuration);
}

int MainThread::GetMiniEventType() const {
    // Successive ids take turns through the kinds, and a multiple of MINI_EVENT_KINDS gives kind
    // 0.
    return miniEventID % protocol::MINI_EVENT_KINDS;
}

bool MainThread::HasMiniEvent() const {
    return !bTutorialMode && GetMiniEventTimeLeft() > 0;
}

void MainThread::SetQuestMapEventDateStart(double dateStart, double duration) {
    questMapEventDateStart = dateStart;
    questMapEventDuration = duration;
}

double MainThread::GetQuestMapEventTimeLeft() const {
    return TimeLeft(questMapEventDateStart, questMapEventDuration);
}

bool MainThread::HasQuestMapEvent() const {
    return !bTutorialMode && GetQuestMapEventTimeLeft() > 0 && questMapEventID != 0;
}

void MainThread::SetScavengeEventDateStart(int eventID, double dateStart, double duration) {
    scavengeEventDateStart = dateStart;
    scavengeEventDuration = duration;
    if (eventID <= std::exchange(scavengeEventID, eventID)) return;
    ScavengeEventData::ResetScavengeEventItems();
    SaveData();
}

double MainThread::GetScavengeEventTimeLeft() const {
    return TimeLeft(scavengeEventDateStart, scavengeEventDuration);
}

bool MainThread::HasScavengeEvent() const {
    return !bTutorialMode && GetScavengeEventTimeLeft() > 0 && scavengeEventID != 0;
}

void MainThread::CountScavengeTask(int taskType, double count) {
    // Progress made in the tutorial or outside a running event is dropped, not kept for the next
    // one.
    if (HasScavengeEvent()) AddItem(ScavengeEventData::GetItemID(taskType), count);
}

}  // namespace ember
