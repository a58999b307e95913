/*
 * Runs the options hub, the list from which the player reaches the option panels, other scenes and
 * outside links. Start draws the promoted game, shows the list and, if the player was sent here
 * from the token scene, goes straight on to the invitations. Handlers for panels pass through
 * Open, which hides the hub until the panel's OnBack calls Show again. The others leave through
 * MainThread, ask for confirmation, or hand a link or mail to the device.
 */
#include "options/MoreOptionsPanel.h"

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "options/HubLinks.h"
#include "options/inventions/TrophyPanel.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "ui/popups/BasicConfirmPopupScript.h"

namespace ember {
namespace {

constexpr float FADE_SECONDS = 0.25f;
// Shares its fade time with Hide, so the list fades out as fast as it fades in.
constexpr Entrance ENTRANCE{.offset = {100, 0}, .fadeSeconds = FADE_SECONDS};

/// Places in HubLinks::OTHER_GAMES. The newest game is shown half the time.
constexpr std::array PROMOTION_DRAW = {0, 1, 2, 2};

// Holding exactly the cost is enough. HasNotice and Show both ask here, so the mark outside the
// hub and the one on the trophies row agree.
bool CanAffordInvention(const MainThread& game) {
    return game.GetChemicals() >= TrophyPanel::GetNextTrophyCost();
}

Device& GetDevice() {
    return Engine::Current().GetServices().device;
}

void OpenLink(const char* url) {
    AssetManager::PlayClickSFX();
    GetDevice().OpenUrl(url);
}

}  // namespace

// Needs no hub object, only the MainThread instance. The soft reset mark that Show lights plays no
// part here.
bool MoreOptionsPanel::HasNotice() {
    const MainThread& game = MainThread::GetInstance();
    return CanAffordInvention(game) || game.HasUnclaimedRewards() || game.HasNewLoot();
}

void MoreOptionsPanel::Start() {
    InitNewGameLink();
    Show();
    // The flag is only read here. FriendsPanel::OnBack clears it, since it still has to know where
    // to lead the player.
    if (*REDIRECT_FROM_TOKEN_SCENE) OnShowInviteFriends();
}

void MoreOptionsPanel::InitNewGameLink() {
    // Two of the four entries are 2, so an even draw gives places 0 and 1 a quarter each and place
    // 2 a half. Each entry must be a valid place in OTHER_GAMES.
    const HubLinks::Game& promoted = HubLinks::OTHER_GAMES[MathLibrary::Pick(PROMOTION_DRAW)];
    newGameIcon->sprite = promoted.picture;
    newGameName_->text = promoted.name;
    newGameLink = promoted.link;
}

// Also runs on each return from a panel, so marks are worked out afresh after the player has spent
// chemicals or claimed rewards there.
void MoreOptionsPanel::Show() {
    const MainThread& game = MainThread::GetInstance();
    lootNotice->SetActive(game.HasNewLoot());
    trophyNotice->SetActive(CanAffordInvention(game));
    softResetNotice->SetActive(game.GetTotalRooms() >= MainThread::MINIMUM_ROOMS_TO_SOFT_RESET);
    unclaimedRewardNotice->SetActive(game.HasUnclaimedRewards());

    container->ScrollToTop();
    SlideIn(*scrollCanvasTweenHandler, ENTRANCE);
    SetActive(true);
}

void MoreOptionsPanel::Hide() {
    // Only fades the list and leaves the object active, which suits OnBack, where the scene is
    // left next. Open needs the hub gone at once and uses SetActive instead.
    scrollCanvasTweenHandler->SetTargetAlpha(0, FADE_SECONDS);
}

void MoreOptionsPanel::Open(OptionsPanel* panel) {
    AssetManager::PlayClickSFX();
    SetActive(false);
    panel->ShowUI();
}

void MoreOptionsPanel::OnShowLoot() {
    Open(lootPanel);
    // The flag falls after the panel has opened, and the next Show then turns lootNotice off.
    MainThread::GetInstance().MarkHasNewLoot(false);
}

void MoreOptionsPanel::OnShowTechs() {
    AssetManager::PlayClickSFX();
    MainThread::GetInstance().GoToTechs();
}

void MoreOptionsPanel::OnShowDailyRewards() {
    AssetManager::PlayClickSFX();
    MainThread::GetInstance().ShowDailyRewards();
}

void MoreOptionsPanel::OnRestore() {
    AssetManager::PlayClickSFX();
    // With no backup time on record, the popup shows the current time.
    const double savedOn =
        GameDataScript::GetInstance().GetLastBackupTime().value_or(MathLibrary::GetNowInSeconds());
    BasicConfirmPopupScript::Ask(
        GetObject(),
        {.title = "RESTORE AUTOSAVE?",
         .icon = "iconMonsterPower",
         .portrait = "startQuestPhoto",
         .subtitle = "FILE " + MathLibrary::ConvertSecondsToDateTime(savedOn).ToText() + " PST",
         .desc = "Are you sure you want to load this autosave file? Your current progress will be lost!"},
        {"RESTORE", [] { MainThread::GetInstance().GoToLoadAutosaveScene(); }}, {"CANCEL", {}});
}

void MoreOptionsPanel::OnBack() {
    AssetManager::PlayClickSFX();
    Hide();
    MainThread::GetInstance().GoToRoom();
}

void MoreOptionsPanel::OnEmailSupport() {
    AssetManager::PlayClickSFX();
    GameDataScript::GetInstance().SendEmail(
        HubLinks::SUPPORT_MAIL, "TECH SUPPORT: Ember Hollow #" + GetDevice().Identifier(),
        "Enter message here.\n\n"
        "NOTE: Please keep the subject the same so we can track your account properly. Thanks!");
}

void MoreOptionsPanel::OnGoToForums() {
    OpenLink(HubLinks::FORUMS);
}

void MoreOptionsPanel::OnPrivacy() {
    OpenLink(HubLinks::PRIVACY);
}

void MoreOptionsPanel::OnCredits() {
    OpenLink(HubLinks::CREDITS);
}

void MoreOptionsPanel::OnFacebook() {
    OpenLink(HubLinks::SOCIAL);
}

void MoreOptionsPanel::OnMoreGames() {
    OpenLink(HubLinks::MORE_GAMES);
}

// The link was set together with the icon and name in Start, so it leads to the game on display.
void MoreOptionsPanel::OnShowNewGame() {
    GetDevice().OpenUrl(newGameLink);
}

}  // namespace ember
