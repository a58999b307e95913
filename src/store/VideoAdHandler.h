#pragma once

#include <functional>

#include "platform/Handle.h"
#include "platform/services/Adverts.h"

namespace ember {

/// Talks to the advert service, and keeps the callbacks of the video on screen.
class VideoAdHandlerKestrel : public Tracked {
public:
    using Callback = std::function<void()>;

    static constexpr const char* PLACEMENT_ID_NON_SKIPPABLE_VIDEO = "rewardedVideo";

    bool IsLoadedRewardedVideo() const;
    void ShowRewardedVideo(Callback onComplete, Callback onNotLoaded);
    void Clear();
    void HandleShowResult(AdvertResult result);

private:
    Callback onAdComplete;
    Callback onAdNotLoaded;
};

/// Rewarded videos. The controller keeps the one handler: MainThread::GetVideoAdHandler.
class VideoAdHandler {
public:
    using OnAdComplete = VideoAdHandlerKestrel::Callback;
    using OnAdNotLoaded = VideoAdHandlerKestrel::Callback;

    bool IsLoadedRewardedVideo() const { return kestrelHandler.IsLoadedRewardedVideo(); }
    /// `onAdNotLoaded` runs for a skipped video, and at once when none is ready. A video that fails calls
    /// neither. The pair outlives its screen, so Bind it; the next show replaces it.
    void ShowRewardedVideo(OnAdComplete onAdComplete, OnAdNotLoaded onAdNotLoaded);
    void ShowRewardedVideoUsingDefaultAdHandler(OnAdComplete onAdComplete, OnAdNotLoaded onAdNotLoaded);
    /// Forgets the callbacks. They may call this themselves.
    void Clear() { kestrelHandler.Clear(); }

private:
    VideoAdHandlerKestrel kestrelHandler;
};

}  // namespace ember
