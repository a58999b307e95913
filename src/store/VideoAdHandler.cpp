/*
 * Shows rewarded videos through the engine's advert service and turns the result into one of two
 * callbacks. VideoAdHandler only forwards to VideoAdHandlerKestrel, which stores the pair, checks
 * that a video is ready and shows it; HandleShowResult later picks the callback to run.
 */
#include "store/VideoAdHandler.h"

#include "platform/scene/Engine.h"

namespace ember {
namespace {

Adverts& Service() {
    return Engine::Current().GetServices().adverts;
}

/// Takes a copy, since the callback may clear or replace the stored one while it runs.
void Call(VideoAdHandlerKestrel::Callback callback) {
    if (callback) callback();
}

}  // namespace

bool VideoAdHandlerKestrel::IsLoadedRewardedVideo() const {
    return Service().IsReady(PLACEMENT_ID_NON_SKIPPABLE_VIDEO);
}

// Stores the pair before the check, so even a call that finds no video ready replaces the previous
// callbacks.
void VideoAdHandlerKestrel::ShowRewardedVideo(Callback onComplete, Callback onNotLoaded) {
    onAdComplete = std::move(onComplete);
    onAdNotLoaded = std::move(onNotLoaded);
    if (!IsLoadedRewardedVideo()) return Call(onAdNotLoaded);
    Service().Show(PLACEMENT_ID_NON_SKIPPABLE_VIDEO, Bind(this, &VideoAdHandlerKestrel::HandleShowResult));
}

void VideoAdHandlerKestrel::Clear() {
    onAdComplete = nullptr;
    onAdNotLoaded = nullptr;
}

// The callbacks stay stored after they have run, until Clear or the next show.
void VideoAdHandlerKestrel::HandleShowResult(AdvertResult result) {
    if (result == AdvertResult::Finished) Call(onAdComplete);
    if (result == AdvertResult::Skipped) Call(onAdNotLoaded);
}

void VideoAdHandler::ShowRewardedVideo(OnAdComplete onAdComplete, OnAdNotLoaded onAdNotLoaded) {
    ShowRewardedVideoUsingDefaultAdHandler(std::move(onAdComplete), std::move(onAdNotLoaded));
}

void VideoAdHandler::ShowRewardedVideoUsingDefaultAdHandler(OnAdComplete onAdComplete,
                                                            OnAdNotLoaded onAdNotLoaded) {
    kestrelHandler.ShowRewardedVideo(std::move(onAdComplete), std::move(onAdNotLoaded));
}

}  // namespace ember
