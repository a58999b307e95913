#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ember {

class Object;
class VideoAdHandler;

/// What the controller asks of the folders above it. app/ fills these in; one left empty does nothing.
struct ScreenHooks {
    using PurchaseFailCallback = std::function<void(int errorCode, const std::string& errorDesc)>;

    /// The InitPool of each pool that is filled at boot.
    std::vector<std::function<void()>> bootPools;
    /// The Cleanup of each pool whose objects go back at a change of scene.
    std::vector<std::function<void()>> scenePools;

    /// The controller only keeps the handler, for the screens that show videos.
    std::function<std::shared_ptr<VideoAdHandler>()> makeVideoAdHandler;
    /// Starts a purchase in the store. A completed one comes back through MainThread::SubmitReceipt.
    std::function<void(int itemID, PurchaseFailCallback onFail)> purchase;
    /// Opens the daily-reward popup under `parent`.
    std::function<void(Object& parent, int day)> showDailyReward;
};

}  // namespace ember
