/*
 * Switches between three tabs and fills each list from the server on first use. Opening a tab goes
 * through LeaveTabFor, then either straight to ShowTab or through a request whose reply adds
 * pooled rows and calls ShowTab itself. One reply fills both reward tabs. The state field decides
 * which list is visible and which button is lit, and each tab's row counter places its next row.
 */
#include "pvp/lists/RewardsList.h"

#include "core/GameDataScript.h"
#include "core/ServerRequest.h"
#include "platform/Numbers.h"
#include "pvp/lists/PvpLeaderboardItem.h"
#include "pvp/lists/PvpRewardInfoItem.h"
#include "pvp/scaffold/EventScene.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float SKIP_BAR_START_Y = -45;
constexpr int ID_WITHOUT_ACCOUNT = 2;

// Records sit under the keys r0, r1 and so on, so the loops can ask for them by index.
const std::string& RecordAt(const Json& records, std::size_t index) {
    return records["r" + std::to_string(index)].Text();
}

// An ID that does not parse gives ID_WITHOUT_ACCOUNT.
int PlayerID() {
    const auto stored = GameDataScript::GetInstance().GetPData(GameDataScript::ID_KEY);
    return ParseInt(stored.value_or("")).value_or(ID_WITHOUT_ACCOUNT);
}

float RewardRowY(int row) {
    return RewardsList::REWARD_ITEM_START_Y + RewardsList::REWARD_ITEM_INTERVAL_Y * static_cast<float>(row);
}

float LeaderboardRowY(int row, float start = RewardsList::LEADERBOARD_ITEM_START_Y) {
    return start + RewardsList::LEADERBOARD_ITEM_INTERVAL_Y * static_cast<float>(row);
}

}  // namespace

Object& RewardsList::Tab::Canvas() const {
    return list->Content();
}

// Rows run downwards into negative y, so the height is the bottom with its sign turned.
void RewardsList::Tab::Finish(float bottom) const {
    list->SetContentHeight(-bottom);
    emptyNote->SetActive(rows == 0);
}

void RewardsList::InitPools() {
    PvpRewardInfoItem::InitPool();
    PvpLeaderboardItem::InitPool();
}

void RewardsList::OnShowRewards(Tab& tab) {
    if (!LeaveTabFor(tab)) return;
    if (bHasRewardList) return ShowTab(tab);
    // The reply brings both reward lists, so the tab that was tapped has to be remembered until
    // then.
    bShowRankRewards = &tab == &ranks_;
    GetRewardList();
}

void RewardsList::OnShowLeaderboards() {
    if (!LeaveTabFor(leaderboards_)) return;
    if (bHasLeaderboardList) return ShowTab(leaderboards_);
    GetLeaderboards();
}

// False when the tab is already showing, in which case the callers do nothing.
bool RewardsList::LeaveTabFor(const Tab& tab) {
    if (state == tab.state) return false;
    // No tab counts as shown until the next one is, so that each can be tapped again after a failure.
    SetState(STATE_INIT);
    SetActive(true);
    AssetManager::PlayClickSFX();
    return true;
}

void RewardsList::ShowTab(Tab& tab) {
    scene_.state = EventScene::STATE_SHOWING_REWARDS;
    SetState(tab.state);
    tab.list->ScrollToTop();
    SlideIn(*tab.tween,
            {.offset = {0, -400}, .transition = TweenHandler::TRANSITION_EASE_IN_OUT, .fadeSeconds = 0.25f});
}

// STATE_INIT matches no tab, so it hides all three lists and greys their buttons. Every change of
// state also takes the retry note away.
void RewardsList::SetState(int newState) {
    state = newState;
    retryNote_->SetActive(false);
    for (const Tab* tab : {&progression_, &ranks_, &leaderboards_}) {
        tab->list->SetActive(tab->state == state);
        tab->button->SetTone(tab->state == state ? Tone::Orange : Tone::Slate);
    }
}

void RewardsList::Cleanup() {
    SetState(STATE_INIT);
    SetActive(false);
}

// The parts that both requests share. It sends eventID as it stands at the call, so that has to be
// set before a tab is first opened. The retry note appears only if no tab is showing when the
// failure arrives.
ServerRequest RewardsList::Request(const char* endpoint, const char* notFound) {
    return ServerRequest(this, endpoint)
        .Param(contest_.idKey, eventID)
        .Guard(bSubmitting)
        .Overlay()
        .RefusedNotice("CONNECTION ERROR", notFound)
        .OnFailure([this](const RequestFailure&) { retryNote_->SetActive(state == STATE_INIT); });
}

void RewardsList::GetRewardList() {
    Request(contest_.rewardsEndpoint, "REWARD LIST NOT FOUND").Send([this](const ServerReply& reply) {
        OnGetRewardListSuccess(reply);
    });
}

void RewardsList::OnGetRewardListSuccess(const ServerReply& reply) {
    AddRewardRows(progression_, reply.Document("p"));
    AddRewardRows(ranks_, reply.Document("r"));
    // Set only on success, so a failed fetch is tried again at the next tap. Once set it also
    // prevents a second fetch, which would append every row again, as the row counters are never
    // reset.
    bHasRewardList = true;
    ShowTab(bShowRankRewards ? ranks_ : progression_);
}

void RewardsList::AddRewardRows(Tab& tab, const Json& records) {
    const bool bProgression = &tab == &progression_;
    for (std::size_t i = 0; i < records.Count(); ++i) {
        // Placed by the count of good rows, not by the index, so a malformed record leaves no gap.
        // The first row is at -205 and the second at -345.
        PvpRewardInfoItem& row = PvpRewardInfoItem::Take(tab.Canvas(), {0, RewardRowY(tab.rows)});
        if (!row.SetData(bProgression, static_cast<int>(i), scene_.eventPoints, RecordAt(records, i))) {
            row.HideUI();
            continue;
        }
        ++tab.rows;
        if (bProgression && !contest_.bSeason) {
            // Numbered by the record's index, so if the second record is malformed the rows read
            // #1 and #3.
            row.rankNameText->text = "EVENT MILESTONE #" + std::to_string(i + 1);
            row.pointsIcon->sprite = PointsIcon();
        }
    }
    // The list ends half a row above where the next row would go. Three rows give -625 + 65 =
    // -560, a height of 560.
    tab.Finish(RewardRowY(tab.rows) + PvpRewardInfoItem::HEIGHT / 2);
}

void RewardsList::GetLeaderboards() {
    Request(contest_.ranksEndpoint, "LEADERBOARDS NOT FOUND").Send([this](const ServerReply& reply) {
        OnGetLeaderboardsSuccess(reply);
    });
}

void RewardsList::OnGetLeaderboardsSuccess(const ServerReply& reply) {
    const Json top = reply.Document("tl");
    AddLeaderboardRows(top, *topLeaderboardHighlight);
    leaderboardSkipBar->SetActive(top.IsObject() || contest_.bSeason);
    // Has to come between the two calls that add rows, because both raise the same counter. After
    // three top rows the bar is at -465, between the third row at -402 and the next at -542.
    leaderboardSkipBar->position.y = LeaderboardRowY(leaderboards_.rows, SKIP_BAR_START_Y);
    AddLeaderboardRows(reply.Document("nl"), *nearbyLeaderboardHighlight);

    leaderboards_.Finish(LeaderboardRowY(leaderboards_.rows) + PvpLeaderboardItem::HEIGHT / 2);
    bHasLeaderboardList = true;
    ShowTab(leaderboards_);
}

void RewardsList::AddLeaderboardRows(const Json& records, Object& highlight) {
    const int playerID = PlayerID();
    Object& canvas = leaderboards_.Canvas();
    for (std::size_t i = 0; i < records.Count(); ++i) {
        const Vec2 place{0, LeaderboardRowY(leaderboards_.rows)};
        PvpLeaderboardItem& row = PvpLeaderboardItem::Take(canvas, place);
        if (!row.SetData(RecordAt(records, i), scene_.progressRanks)) {
            row.HideUI();
            continue;
        }
        ++leaderboards_.rows;
        row.pointsIcon->sprite = PointsIcon();
        // Each of the two lists has its own highlight, so the player can be marked in both. Within
        // one list, the last matching row keeps it.
        if (row.userID == playerID) {
            highlight.SetParent(canvas);  // over the row
            highlight.position = place;
            highlight.SetActive(true);
        }
    }
}

}  // namespace ember
