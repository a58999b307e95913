/*
 * Runs a duel from the first drawing to the way out. An attack or a cripple becomes a Move; Play
 * checks the tokens, rolls the outcome on the shared PvpBattleData and reports it to the server.
 * Settle books the reply and turns it into a DuelResult, which ShowResult draws and hands to the
 * results panel. The hit counts in PvpBattleData decide which buttons show and where Continue
 * leads, so they have to be raised before Refresh runs.
 */
#include "pvp/duel/DuelSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Duels.h"
#include "pvp/duel/DuelResultsPanel.h"
#include "pvp/duel/DuelSide.h"
#include "store/ShopMenuItem.h"
#include "ui/popups/BasicConfirmPopupScript.h"

namespace ember {

// What sets one action apart from the other. The texts are string literals, so their pointers stay
// valid after the temporary Move is gone.
struct DuelSceneScript::Move {
    bool bAttack;
    int cost;
    const char* endpoint;
    const char* failed;
    const char* interrupted;
};

namespace {

using protocol::WINS_FOR_VICTORY;

constexpr int TOKEN_REFILL = ShopMenuItem::SHOP_ITEM_200_BATTLE_TOKENS;

bool IsLost(const PvpBattleData& duel) {
    return duel.winsAgainstPlayer >= WINS_FOR_VICTORY;
}

bool IsOver(const PvpBattleData& duel) {
    return IsLost(duel) || duel.winsAgainstTarget >= WINS_FOR_VICTORY;
}

// Adds energy, but no more than fits under the maximum. With a power of 10 and room for 4.7 it
// adds 4, as the smaller amount is cut to a whole number; at or over the maximum it adds 0.
void SiphonGas() {
    MainThread& mainThread = MainThread::GetInstance();
    const TeamData& team = mainThread.GetTeamData();
    if (!team.HasPower(HeroData::POWER_GAS_SIPHON)) return;
    const double room = std::max(0.0, mainThread.GetMaxEnergy() - mainThread.GetEnergy());
    mainThread.AddEnergy(std::trunc(std::min(team.GetPowerValue(HeroData::POWER_GAS_SIPHON), room)));
}

/// Books an action that the server has accepted. The device's roll counts, whatever the reply says of it.
DuelResult Settle(const ServerReply& reply, bool bAttack, bool bSuccess) {
    const int points = reply.Int("p");
    const int pointsEarned = reply.Int("pe");
    const bool bRewardsWait = reply.Int("ur") > 0;

    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SetBattleTokens(reply.Int("bt"), reply.LocalTime("lt", "st"), reply.Int("tt"));
    mainThread.SetBattlePoints(points);
    // The flag is only raised here, so a reply without waiting rewards leaves an earlier one
    // standing.
    if (bRewardsWait) mainThread.SetHasUnclaimedRewards(true);

    PvpBattleData& duel = DuelSceneScript::GetPvpBattleData();
    if (bAttack) {
        MainThread::GetInstance().AnnounceMoveTokens(reply["mtf"].AsInt());
        // The conditional picks the counter itself: a won attack adds a hit on the target, a lost
        // one a hit on the player. A cripple changes neither.
        ++(bSuccess ? duel.winsAgainstTarget : duel.winsAgainstPlayer);
        // Testing for equality after the increment ties the siphon to the very hit that reaches
        // the limit.
        if (bSuccess && duel.winsAgainstTarget == WINS_FOR_VICTORY) SiphonGas();
    }
    mainThread.SaveData();
    return {
        .bAttack = bAttack, .bSuccess = bSuccess, .bEndsDuel = IsOver(duel), .pointsEarned = pointsEarned};
}

}  // namespace

void DuelSceneScript::Start() {
    MainThread& mainThread = MainThread::GetInstance();
    PvpBattleData& duel = GetPvpBattleData();
    TeamData& team = mainThread.GetTeamData();
    // SetCamp draws the first hero without checking its ID, so a lead has to be in place before
    // the IDs are read.
    team.EnsureLeadHero();
    player_->SetCamp(mainThread.GetUsername(), duel.playerTier, team.GetHeroIDs());
    target_->SetCamp(duel.targetUsername, duel.targetTier, duel.GetHeroIDs());
    duel.Recon();
    ShowReports();
    Refresh();
}

void DuelSceneScript::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    if (refreshCounter.Tick(deltaTime)) Refresh();
}

void DuelSceneScript::Refresh() {
    const PvpBattleData& duel = GetPvpBattleData();
    topBar_.Refresh();
    player_->SetHitsTaken(duel.winsAgainstPlayer);
    target_->SetHitsTaken(duel.winsAgainstTarget);
    for (Object* button : {crippleButton, attackButton, fleeButton}) button->SetActive(!IsOver(duel));
    // IsOver is true for both endings, so a loss is tested apart: a win shows returnButton, a loss
    // retreatButton, and a running duel neither.
    returnButton->SetActive(IsOver(duel) && !IsLost(duel));
    retreatButton->SetActive(IsLost(duel));
}

void DuelSceneScript::ShowReports() {
    player_->status->text = GetPvpBattleData().status;
    target_->status->text = GetPvpBattleData().targetStatus;
}

void DuelSceneScript::OnAttack() {
    Play({true, protocol::ATTACK_COST, "pvp_attack.php", "ATTACK FAILED", "ATTACK INTERRUPTED"});
}

void DuelSceneScript::OnCripple() {
    Play({false, protocol::CRIPPLE_COST, "pvp_cripple.php", "CRIPPLE FAILED", "CRIPPLE INTERRUPTED"});
}

void DuelSceneScript::Play(const Move& move) {
    if (bSubmitting || backCounter.IsUp()) return;
    const MainThread& mainThread = MainThread::GetInstance();
    // Checked before the roll, so an action that can't be paid for leaves the duel and the tap
    // guard untouched.
    if (mainThread.GetBattleTokens() < move.cost) return ConfirmTokenRefill();

    backCounter.Start();
    PvpBattleData& duel = GetPvpBattleData();
    const bool bAttack = move.bAttack;
    const bool bActionSuccess = bAttack ? duel.Attack() : duel.Cripple();

    ServerRequest report(this, move.endpoint);
    report.Param("pvpeid", duel.pvpEventID)
        .Param("tid", duel.targetUserID)
        .Param("w", bActionSuccess ? "1" : "0");
    if (bAttack) report.Param("d", mainThread.GetPvpTeamDataString());
    // What the first callback returns feeds the second. The roll is captured by value, since
    // Play's locals are gone by the time a later reply is settled.
    report.Guard(bSubmitting)
        .Overlay()
        .ErrorTitle(move.failed)
        .RefusedNotice(move.failed, move.interrupted)
        .Send([=](const ServerReply& reply) { return Settle(reply, bAttack, bActionSuccess); },
              [this](const DuelResult& result) { ShowResult(result); });
}

void DuelSceneScript::ShowResult(const DuelResult& result) {
    ShowReports();
    Refresh();
    duelActionResultsPanel->Show(result);
    if (result.bAttack) {
        AssetManager::PlayGunfireSFX();
    } else {
        AssetManager::PlayExplosionSFX();
    }
}

void DuelSceneScript::OnContinue() {
    // Play starts this guard too, so when a reply comes at once, a stray tap cannot dismiss its
    // result straight away.
    if (backCounter.IsUp()) return;
    if (IsOver(GetPvpBattleData())) return OnBack();
    duelActionResultsPanel->Hide();
}

void DuelSceneScript::OnBack() {
    if (backCounter.IsUp()) return;
    backCounter.Start();
    MainThread::GetInstance().GoToPvpList();
    AssetManager::PlayClickSFX();
}

void DuelSceneScript::ConfirmTokenRefill() {
    MainThread& mainThread = MainThread::GetInstance();
    if (mainThread.GetGems() < ShopMenuItem::GetCost(TOKEN_REFILL)) {
        return mainThread.ShowError(
            "OUT OF TOKENS", "NOT ENOUGH TOKENS",
            "You don't have enough tokens for this action. Battle Tokens will recover over time.");
    }
    AssetManager::PlayClickAltSFX();
    BasicConfirmPopupScript::Ask(GetObject(),
                                 {.title = "OUT OF TOKENS",
                                  .icon = "iconGem",
                                  .portrait = "battleTokenPhoto",
                                  .subtitle = "PURCHASE A TOKEN REFILL?",
                                  .desc = "You are out of Battle Tokens. Would you like to spend "
                                          "<color=#FF00FF>25 GEMS</color> to refill your tokens?"},
                                 {"REFILL", Bind(this, &DuelSceneScript::PurchaseTokenRefill)},
                                 {"DECLINE", {}});
}

void DuelSceneScript::PurchaseTokenRefill() {
    ShopMenuItem::Buy(
        TOKEN_REFILL, this, bSubmitting, [this] { OnBack(); }, [this] { Refresh(); });
}

}  // namespace ember
