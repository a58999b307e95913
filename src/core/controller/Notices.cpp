/*
 * Shows notices to the player and runs the loading screen. Queued notices go through
 * ShowNextNotification one at a time: it marks the queue as busy, and the popup's callbacks free
 * it again. ShowNotificationPopup goes round the queue and opens a popup at once in the parent it
 * is given. The loading screen appears at full strength immediately but fades out, and is switched
 * off only when the fade completes.
 */
#include "core/MainThread.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/popups/NewSurvivorPopup.h"

namespace ember {
namespace {

constexpr float OVERLAY_FADE_SECONDS = 0.5f;

bool IsAboutSurvivor(int type) {
    return type == NotificationData::TYPE_PERK || type == NotificationData::TYPE_NEW_UNIT_UNLOCKED;
}

}  // namespace

// Neither queues nor plays anything, so the caller decides how the notice reaches the player.
NotificationData MainThread::MakeErrorNotice(std::string title, std::string subtitle, std::string desc) {
    return {.type = NotificationData::TYPE_ERROR,
            .title = std::move(title),
            .icon = "iconMonsterPower",
            .portait = "failQuest2Photo",
            .subtitle = std::move(subtitle),
            .description = std::move(desc)};
}

void MainThread::AnnounceMoveTokens(int found) {
    if (found <= 0) return;
    AddNotification(
        {NotificationData::TYPE_REWARD, "GOT MOVE TOKENS", "iconEventPoints", "moveTokensPhoto",
         "FOUND " + formatLongCurrency(found) + " MOVE TOKENS",
         "Use these tokens to move around the map in the <color=#FF00FF>Dizoz'u Devuvoz Event!</color>"});
}

void MainThread::ShowError(std::string title, std::string subtitle, std::string desc) {
    AssetManager::PlayClickAltSFX();
    AddNotification(MakeErrorNotice(std::move(title), std::move(subtitle), std::move(desc)));
}

BasicPopupScript& MainThread::MakeNotificationPopup(int type, std::string title, Sprite icon, Sprite portrait,
                                                    std::string subtitle, std::string desc) {
    BasicPopupScript& popup = BasicPopupScript::GetInstance();
    popup.SetData(type, std::move(title), std::move(icon), std::move(portrait), std::move(subtitle),
                  std::move(desc));
    return popup;
}

BasicPopupScript& MainThread::MakeNotificationPopup(const NotificationData& data) {
    return MakeNotificationPopup(data.type, data.title, data.icon, data.portait, data.subtitle,
                                 data.description);
}

// Leaves bShowingNotificationPopup and notificationPopup_ alone, so a popup opened this way does
// not hold up the queue.
BasicPopupScript& MainThread::ShowNotificationPopup(const NotificationData& data, Object& parent,
                                                    std::function<void()> onClose) {
    BasicPopupScript& popup = MakeNotificationPopup(data);
    popup.SetParent(parent);
    popup.Show(std::move(onClose));
    return popup;
}

void MainThread::ShowNextNotification() {
    // A popup that its pool took back runs no callback, and must not hold up the queue.
    const bool bOnScreen = notificationPopup_ && notificationPopup_->GetObject().Parent() == popupContainer;
    if (!bOnScreen) bShowingNotificationPopup = false;
    if (bShowingNotificationPopup || notifications.empty()) return;

    // Moved out before pop_front, which destroys the queue's own element.
    const NotificationData notice = std::move(notifications.front());
    notifications.pop_front();
    bShowingNotificationPopup = true;
    if (notice.type == NotificationData::TYPE_REWARD || IsAboutSurvivor(notice.type)) {
        AssetManager::PlayAchievementSFX();
    }
    // A survivor notice that carries no survivor falls through to the basic popup below.
    if (IsAboutSurvivor(notice.type) && notice.survivorData) return ShowSurvivorNotification(notice);

    BasicPopupScript& popup = MakeNotificationPopup(notice);
    popup.SetParent(*popupContainer);
    popup.Show(Bind(this, &MainThread::OnHideNotificationPopup),
               Bind(this, &MainThread::OnDontShowNotificationPopup));
    // Remembered so that the next call can tell whether this popup is still in popupContainer.
    notificationPopup_ = &popup;
}

void MainThread::ShowSurvivorNotification(const NotificationData& notice) {
    const bool bPerk = notice.type == NotificationData::TYPE_PERK;
    NewSurvivorPopup& popup = NewSurvivorPopup::GetInstance();
    popup.SetNewSurvivor(*notice.survivorData);
    // A perk reuses the new survivor popup with its own wording, written after SetNewSurvivor so
    // that the notice's texts are the ones that stand.
    if (bPerk) {
        popup.popupTitle->text = notice.title;
        popup.popupSubtitle->text = notice.subtitle;
        popup.popupDesc->text = notice.description;
    }
    popup.SetParent(*popupContainer);
    // The second callback depends on the kind of notice, so that turning off perk notices leaves
    // those about new survivors on, and the other way round.
    popup.Show(Bind(this, &MainThread::OnHideNotificationPopup),
               Bind(this, bPerk ? &MainThread::HidePerksUnlocked : &MainThread::OnDontShowNewSurvivors));
    notificationPopup_ = &popup;
}

void MainThread::OnHideNotificationPopup() {
    bShowingNotificationPopup = false;
}

// For types other than these two there is no setting to turn off, and the popup just counts as
// closed. The helpers have already freed the queue by the last line, but doing it twice changes
// nothing.
void MainThread::OnDontShowNotificationPopup(int type) {
    if (type == NotificationData::TYPE_PERK) HidePerksUnlocked(type);
    if (type == NotificationData::TYPE_NEW_UNIT_UNLOCKED) OnDontShowNewSurvivors(type);
    OnHideNotificationPopup();
}

void MainThread::OnDontShowNewSurvivors(int /*type*/) {
    bShowNewSurvivorNotifications = false;
    OnHideNotificationPopup();
}

void MainThread::HidePerksUnlocked(int /*type*/) {
    bShowPerksUnlockedNotifications = false;
    OnHideNotificationPopup();
}

void MainThread::ShowNowLoading() {
    // A fade from HideNowLoading may still be running. Its callback is dropped before the stop, so
    // that it cannot switch off the screen that is about to be shown.
    loadingScreenTweenHandler->onCompleteCallback = nullptr;
    loadingScreenTweenHandler->Stop();
    // An earlier fade may have left the overlay partly or wholly transparent.
    loadingScreenTweenHandler->SetAlpha(1);
    loadingScreen->SetActive(true);
}

void MainThread::HideNowLoading() {
    // Purchase replies can ask for this more than once; with the screen already off there is
    // nothing to fade.
    if (!loadingScreen->IsActiveSelf()) return;
    loadingScreenTweenHandler->SetTargetAlpha(0, OVERLAY_FADE_SECONDS);
    // The overlay stays active, and goes on blocking the screen beneath, until the fade is done.
    loadingScreenTweenHandler->onCompleteCallback = Bind(this, &MainThread::HideLoadingScreenUI);
}

void MainThread::HideLoadingScreenUI() {
    loadingScreen->SetActive(false);
}

}  // namespace ember
