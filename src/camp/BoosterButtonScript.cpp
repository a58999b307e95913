/*
 * Carries the booster offer from a timed check, through a confirm popup and a rewarded video, to
 * the boost itself. Update runs the cooldown down and lets Check show or hide the button; OnTap
 * asks, OnConfirm starts the video, and one of the two ad callbacks ends it. bHasReward is raised
 * just before the video and lowered by the first callback, so one video grants at most one boost.
 * OnConfirm pauses the music and both callbacks resume it.
 */
#include "camp/BoosterButtonScript.h"

#include "camp/RoomScript.h"
#include "core/MainThread.h"
#include "store/VideoAdHandler.h"
#include "ui/BGMManager.h"
#include "ui/TweenHandler.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float POP_SECONDS = 0.25f;

VideoAdHandler& Videos() {
    return *MainThread::GetInstance().GetVideoAdHandler();
}

/// "x200%", in green.
std::string BoostText() {
    const double percent = std::nearbyint(MainThread::GetInstance().GetBoostMultiplier() * 100);
    return "<color=#00FF00>x" + formatShortCurrency(percent) + "%</color>";
}

}  // namespace

void BoosterButtonScript::Build() {
    boosterButtonContainer = &GetObject().AddChild("boosterButtonContainer", {0, 0, 76, 76});
    theme::Picture(*boosterButtonContainer, "halo", {0, 0, 150, 150}, "halo")->color = theme::GOLD;
    theme::IconButton(*boosterButtonContainer, "button", {0, 0, 76, 76}, Tone::Gold, "iconBooster",
                      HANDLER(OnTap));
    boosterButtonContainer->SetActive(false);
    tweenHandler = &GetObject().Add<TweenHandler>();
}

void BoosterButtonScript::Update(float deltaTime) {
    if (MainThread::GetInstance().IsTutorialMode()) return;
    if (*cooldown > 0) *cooldown -= deltaTime;
    // Tick stands first so that it is called in every frame outside the tutorial. A tick that
    // falls within the cooldown is passed over, and the offer waits for the next one.
    if (counter.Tick(deltaTime) && *cooldown <= 0) Check();
}

void BoosterButtonScript::Check() {
    if (!Videos().IsLoadedRewardedVideo()) {
        boosterButtonContainer->SetActive(false);
        return;
    }
    const bool bBoostedEnough =
        MainThread::GetInstance().GetBoostedTimeLeftInSeconds() > MainThread::AVERAGE_MAX_BOOST_TIME;
    // Without the second test each check would start the pop again on a button that is already up.
    // A long boost only holds back a new offer; it does not hide one that is showing.
    if (bBoostedEnough || boosterButtonContainer->IsActiveSelf()) return;
    tweenHandler->SetScale({0, 0});
    tweenHandler->SetTargetScale({1, 1}, POP_SECONDS);
    boosterButtonContainer->SetActive(true);
}

void BoosterButtonScript::OnTap() {
    AssetManager::PlayClickSFX();
    bHasReward = false;
    BasicConfirmPopupScript::Ask(roomScript.GetObject(),
                                 {.title = "COFFEE BOOSTER!",
                                  .icon = "iconBooster",
                                  .portrait = "coffeeBoosterPhoto",
                                  .subtitle = "USE A COFFEE BOOSTER?",
                                  .desc = "You can use a Coffee Booster to boost all your production by " +
                                          BoostText() + " for <color=#00FF00>+60 minutes.</color>"},
                                 {"WATCH\nVIDEO", Bind(this, &BoosterButtonScript::OnConfirm)},
                                 {"DECLINE", {}});
}

void BoosterButtonScript::OnConfirm() {
    // The video may have gone while the popup was open; the offer is then withdrawn and the
    // cooldown starts without a reward.
    if (!Videos().IsLoadedRewardedVideo()) {
        ResetCooldown();
        return;
    }
    BGMManager::GetInstance().Pause();
    bHasReward = true;
    Videos().ShowRewardedVideo(Bind(this, &BoosterButtonScript::OnAdComplete),
                               Bind(this, &BoosterButtonScript::OnAdFailed));
}

void BoosterButtonScript::OnAdComplete() {
    BGMManager::GetInstance().Unpause();
    // Reads and lowers the flag in one step, so a second completion, or one after a failure, gets
    // no further than the music.
    if (!std::exchange(bHasReward, false)) return;
    Videos().Clear();
    ResetCooldown();

    MainThread& mainThread = MainThread::GetInstance();
    // 3600 seconds, which the texts here and in OnTap spell out as 60 minutes; they have to change
    // together.
    mainThread.AddBooster(BOOSTER_EFFECT_DURATION);
    roomScript.Refresh();
    mainThread.AddNotification({.type = NotificationData::TYPE_REWARD,
                                .title = "USED COFFEE BOOSTER!",
                                .icon = "iconBooster",
                                .portait = "coffeeBoosterPhoto",
                                .subtitle = "ALL SURVIVORS ARE BOOSTED!!",
                                .description = "Your food and material production is boosted by " +
                                               BoostText() +
                                               " for an extra <color=#00FF00>+60 minutes!</color>"});
}

// Starts no cooldown, so the button stays up until a later Check finds no video.
void BoosterButtonScript::OnAdFailed() {
    BGMManager::GetInstance().Unpause();
    bHasReward = false;
    Videos().Clear();
}

void BoosterButtonScript::ResetCooldown() {
    cooldown = BOOSTER_COOLDOWN;
    boosterButtonContainer->SetActive(false);
}

}  // namespace ember
