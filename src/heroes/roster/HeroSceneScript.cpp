/*
 * Runs the hero roster: it fills a grid with the owned heroes, shows the team and puts a chosen
 * hero into a position. A tap on a hero opens the card, whose button calls ShowAssignOptions; that
 * stores the hero's ID, and AssignTo later uses it for the chosen position. Refresh redraws the
 * team from TeamData and runs after each assignment as well as on a timer. Outside the tutorial,
 * the server's hero experience is also merged in, until one merge in the run has succeeded.
 */
#include "heroes/roster/HeroSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/heroes/HeroDB.h"
#include "heroes/roster/HeroAssignPopup.h"
#include "heroes/roster/HeroSelectItem.h"
#include "heroes/roster/HeroTeamMemberItem.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/TweenHandler.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

constexpr float EMPTY_CONTENT_HEIGHT = 800;
constexpr float OPTIONS_FADE_SECONDS = 0.2f;
// In seconds. It outlasts the 0.2 second fade, so the options are gone before the next assignment
// can be made.
constexpr float PAUSE_AFTER_ASSIGNING = 1;
/// The tutorial's step that waits for a leader.
constexpr int STATE_GO_TO_TEAMS = 10;

TeamData& Team() {
    return MainThread::GetInstance().GetTeamData();
}

bool HasLeader() {
    return Team().heroID1 > 0;
}

}  // namespace

void HeroSceneScript::Start() {
    // The grid comes first because IsOpen, which Refresh calls, counts the items in it.
    FillGrid();
    Refresh();
    SlideIn(*scrollListTweenHandler,
            {.offset = {0, -400}, .transition = TweenHandler::TRANSITION_EASE_IN_OUT});
    if (!MainThread::GetInstance().IsTutorialMode() && !*IS_HEROES_SYNCED) SyncHeroXP();
}

void HeroSceneScript::Update(float deltaTime) {
    if (refreshCounter.Tick(deltaTime)) Refresh();
    backCounter.Tick(deltaTime);
}

// Fills rows from the left. Index 5 is row 1, column 1, which gives x = -231 + 154 = -77 and y =
// -480 - 228 = -708.
Vec2 HeroSceneScript::GridPlace(int index) {
    const int row = index / COLUMNS;
    return {START_X + INTERVAL_X * static_cast<float>(index % COLUMNS),
            START_Y + INTERVAL_Y * static_cast<float>(row)};
}

void HeroSceneScript::FillGrid() {
    HeroSelectItem::InitPool();
    int count = 0;
    for (const int heroID : HeroDB::GetInstance().GetAllHeroIDs()) {
        // Experience below 1 means that the player does not own the hero. Skipped heroes leave no
        // gap, since count advances only for those placed.
        if (MainThread::GetInstance().GetHeroXp(heroID) < 1) continue;
        HeroSelectItem& item = HeroSelectItem::Take(*heroListCanvas, GridPlace(count++));
        item.SetHeroID(heroID);
        item.heroAssignPopup = heroAssignPopup;
        heroSelectItems.emplace_back(&item);
    }
    // INTERVAL_Y is negative, so subtracting it adds height: 8 heroes give 800 + 228 * 8 / 4 =
    // 1256.
    scrollList->SetContentHeight(EMPTY_CONTENT_HEIGHT - INTERVAL_Y * static_cast<float>(count) / COLUMNS);
    // Adding COLUMNS - 1 rounds up to the first row without heroes. With 5 heroes the index is 8,
    // so the footnote goes to row 2; with 4 it is 7, which is row 1.
    footnote_->position.y = GridPlace(count + COLUMNS - 1).y;
}

void HeroSceneScript::Refresh() {
    const auto heroIDs = Team().GetHeroIDs();
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        Position& position = positions_[i];
        position.member->SetHeroID(heroIDs[i]);
        position.assignButton->SetAffordable(IsOpen(static_cast<int>(i) + 1));
        if (heroIDs[i] > 0) {
            position.holder.ShowHero(heroIDs[i]);
        } else {
            position.holder.ShowVacant();
        }
    }
    totalAttackPowerText->text = formatLongCurrency(MainThread::GetInstance().GetTotalAttackPower());
    totalSpyPowerText->text = formatLongCurrency(MainThread::GetInstance().GetTotalSpyPower());
    gasAndTokens_.Refresh();
    for (Object* hint : hints_) hint->SetActive(!HasLeader());
}

bool HeroSceneScript::IsOpen(int position) const {
    return position == LEADER || std::ssize(heroSelectItems) >= position;
}

void HeroSceneScript::ShowAssignOptions(int heroID, const std::string& heroName) {
    assignHeroID = heroID;
    assignHeroNameText->text = heroName;
    SlideIn(*assignOptionsContainerTweenHandler, {.offset = {0, -200}});
    // A fade-out that is still running would otherwise leave its callback in place, and the end of
    // this fade-in would switch the options off.
    assignOptionsTweenHandler->onCompleteCallback = nullptr;
    assignOptionsTweenHandler->SetAlpha(0);
    assignOptionsTweenHandler->SetTargetAlpha(1, OPTIONS_FADE_SECONDS);
    assignOptions->SetActive(true);
}

void HeroSceneScript::HideAssignOptions() {
    assignOptionsTweenHandler->SetTargetAlpha(0, OPTIONS_FADE_SECONDS);
    // The options stay active until the fade ends, and only then are they switched off.
    assignOptionsTweenHandler->onCompleteCallback = Bind(this, &HeroSceneScript::DisableAssignOptions);
}

void HeroSceneScript::DisableAssignOptions() {
    assignOptions->SetActive(false);
}

void HeroSceneScript::AssignTo(int position) {
    MainThread& game = MainThread::GetInstance();
    if (backCounter.IsUp() || !IsOpen(position)) return;
    // A tutorial player without a leader can fill only the leader's position.
    if (position != LEADER && game.IsTutorialMode() && !HasLeader()) return;

    // This must precede SetHeroID, while the team still shows where the hero came from. With
    // heroes 7 and 9 in positions 1 and 2, assigning 9 to position 1 first puts 7 into position 2,
    // so the two trade places.
    SwapPrevPosition(Team().GetHeroIDs()[static_cast<std::size_t>(position - 1)]);
    Team().SetHeroID(position, assignHeroID);
    // The team is never left without a leader.
    if (position != LEADER && !HasLeader()) {
        // Say leader 7 moves to an empty position 3, which leaves position 1 at 0. This swap
        // empties position 3 again and the next line puts 7 back in the lead. It also changes
        // position, so the tutorial check below sees a leader assignment.
        SwapPrevPosition(Team().heroID1);
        Team().SetHeroID(position = LEADER, assignHeroID);
    }
    // Both recalculations come before Refresh, which reads the power totals.
    Team().Recalculate();
    game.Recalculate(true);

    Refresh();
    HideAssignOptions();
    heroAssignPopup->OnClose();
    if (position == LEADER && game.IsTutorialMode() && game.GetTutorialState() == STATE_GO_TO_TEAMS)
        PointToTheWayOut();
    backCounter.Start(PAUSE_AFTER_ASSIGNING);
}

void HeroSceneScript::SwapPrevPosition(int prevHeroID) {
    // A position of 0 means that the hero is not in the team yet, so there is no old place to
    // fill. A prevHeroID of 0 leaves the old place vacant.
    if (const int position = Team().GetTeamPosition(assignHeroID)) Team().SetHeroID(position, prevHeroID);
}

void HeroSceneScript::PointToTheWayOut() {
    handPointer4->SetActive(true);
    MainThread::GetInstance().AddNotification(
        {.type = NotificationData::TYPE_HELP,
         .title = "HERO COLLECTION",
         .icon = "iconAP",
         .portait = "startQuestPhoto",
         .subtitle = "LOOK FOR MORE HEROES",
         .description = "Heroes add more Attack Power. Participate in tournaments for a chance to gain "
                        "legendary heroes!"});
}

void HeroSceneScript::OnBackAssignOptions() {
    if (backCounter.IsUp() || !HasLeader()) return;
    AssetManager::PlayClickAltSFX();
    HideAssignOptions();
}

void HeroSceneScript::OnBack() {
    // The player cannot leave the roster without a leader.
    if (!HasLeader()) return;
    AssetManager::PlayClickSFX();
    MainThread::GetInstance().GoToRoom();
}

void HeroSceneScript::SyncHeroXP() {
    // A failed request is dropped silently. The synced flag stays unset, so the next Start outside
    // the tutorial asks again.
    ServerRequest(this, "hero_xp.php").Silent().Send(&OnSyncHeroXPSuccess, [] {});
}

/// Raises experience to the server's and never lowers it, so a merge that is cut short can simply run again.
void HeroSceneScript::OnSyncHeroXPSuccess(const ServerReply& reply) {
    MainThread& game = MainThread::GetInstance();
    const Json entries = reply.Document("r");
    if (!entries) return;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        // Entries are keyed r0, r1 and so on, each holding a hero ID and experience. For "12#340",
        // hero 12 rises from 300 to 340 but would stay at 400.
        const auto fields = Split(entries["r" + std::to_string(i)].Text(), '#');
        // A malformed entry ends the merge before the flag is set, though entries already applied
        // are kept.
        if (fields.size() != 2) return;
        const auto heroID = ParseInt(fields[0]);
        const auto xp = ParseInt(fields[1]);
        if (!heroID || !xp) return;
        if (game.GetHeroXp(*heroID) < *xp) game.SetHeroXp(*heroID, *xp);
    }
    IS_HEROES_SYNCED = true;
}

}  // namespace ember
