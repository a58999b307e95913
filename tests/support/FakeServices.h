#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Url.h"
#include "platform/services/Adverts.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/Graphics.h"
#include "platform/services/HostPage.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/Store.h"
#include "support/SentRequest.h"

namespace ember {

struct FakeSettings final : Settings {
    using Values = std::map<std::string, std::string>;

    Values values;
    /// What a restart would find.
    Values flushed;
    int flushCount = 0;
    std::vector<Values> copies;
    /// Called after each flush, to watch what passes through the storage.
    std::function<void()> onFlush;
    /// A flush here is stored at once; this says whether the game has since waited for it, as it must
    /// before it relies on a real one being on the disk.
    bool bWaitedFor = true;
    /// Flushes fail, as on a full disk, and a restart finds what was flushed before.
    bool bDiskFails = false;

    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, std::optional<std::string> value) override {
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
    void Flush() override {
        if (!bDiskFails) flushed = values;
        ++flushCount;
        bWaitedFor = false;
        if (onFlush) onFlush();
    }
    bool WaitUntilStored() override {
        bWaitedFor = true;
        return !bDiskFails;
    }
    void KeepCopy() override { copies.push_back(flushed); }

    /// Loses what was not flushed.
    void Crash() { values = flushed; }
};

/// A request waits until its endpoint has an entry in `replies`, or until the test calls Reply.
struct FakeHttpClient final : HttpClient {
    std::vector<SentRequest> sent;
    /// Standing answers, by endpoint ("check.php").
    std::map<std::string, HttpResponse> replies;

    void Send(HttpRequest request, Callback onDone) override {
        sent.emplace_back(request);
        waiting_.push_back({sent.back().endpoint, std::move(onDone), std::nullopt});
    }
    void Poll() override {
        for (std::size_t left = waiting_.size(), place = 0; left > 0; --left) {
            Waiting& next = waiting_[place];
            if (!next.response && replies.contains(next.endpoint)) next.response = replies[next.endpoint];
            if (!next.response) {
                ++place;
                continue;
            }
            const Waiting done = std::move(next);
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(place));
            if (done.onDone) done.onDone(*done.response);
        }
    }
    int InFlight() const override { return static_cast<int>(waiting_.size()); }

    /// Answers the oldest unanswered request to an endpoint at the next Poll. False when there is none.
    bool Reply(const std::string& endpoint, HttpResponse response) {
        for (Waiting& request : waiting_) {
            if (request.endpoint != endpoint || request.response) continue;
            request.response = std::move(response);
            return true;
        }
        return false;
    }
    bool Reply(const std::string& endpoint, const std::string& body) {
        return Reply(endpoint, HttpResponse::Ok(body));
    }
    std::vector<SentRequest> SentTo(const std::string& endpoint) const { return RequestsTo(sent, endpoint); }

private:
    struct Waiting {
        std::string endpoint;
        Callback onDone;
        std::optional<HttpResponse> response;
    };
    std::deque<Waiting> waiting_;
};

struct FakeAudio final : Audio {
    std::vector<std::string> effects;
    std::vector<std::string> tracks;
    /// Clear it to end the track.
    bool bPlaying = false;
    bool bPaused = false;

    void PlayOneShot(const std::string& clip) override { effects.push_back(clip); }
    void PlayMusic(const std::string& clip) override {
        tracks.push_back(clip);
        bPlaying = true;
        bPaused = false;
    }
    void PauseMusic() override { bPaused = true; }
    void ResumeMusic() override { bPaused = false; }
    void StopMusic() override { bPlaying = bPaused = false; }
    bool IsMusicPlaying() const override { return bPlaying; }
};

/// Initialises at once. A purchase that was begun waits for the test's Deliver or Fail.
struct FakeStore final : Store {
    bool bReachable = true;
    std::vector<StoreProduct> products;
    StoreListener listener;
    std::vector<std::string> begun;
    /// Not reported complete yet. What is here before Initialize is delivered by it.
    std::vector<StorePurchase> pending;
    std::function<void()> onComplete;

    void Initialize(std::vector<StoreProduct> offered, StoreListener newListener) override {
        listener = std::move(newListener);
        if (!bReachable) {
            if (listener.onInitializeFailed) listener.onInitializeFailed("Unreachable");
            return;
        }
        products = std::move(offered);
        if (listener.onInitialized) listener.onInitialized();
        for (const StorePurchase& purchase : std::vector(pending)) listener.onPurchased(purchase);
    }
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override {
        for (const StoreProduct& product : products) {
            if (product.id == productId) return product;
        }
        return std::nullopt;
    }
    void BeginPurchase(const std::string& productId) override { begun.push_back(productId); }
    void CompletePurchase(const StorePurchase& purchase) override {
        std::erase(pending, purchase);
        if (onComplete) onComplete();
    }

    void Deliver(const StorePurchase& purchase) {
        pending.push_back(purchase);
        listener.onPurchased(purchase);
    }
    void Fail(PurchaseFailure reason) { listener.onPurchaseFailed(begun.back(), reason); }
};

struct FakeAdverts final : Adverts {
    bool bReady = true;
    std::vector<std::string> shown;
    Callback onResult;

    bool IsReady(const std::string&) const override { return bReady; }
    void Show(const std::string& placement, Callback callback) override {
        shown.push_back(placement);
        onResult = std::move(callback);
    }

    void End(AdvertResult result) { std::exchange(onResult, nullptr)(result); }
};

struct FakeDevice final : Device {
    std::string identifier = "test-device";
    std::vector<std::string> openedUrls;
    int frameRateCap = 0;
    bool bVSync = true;
    std::string clipboard;

    std::string Identifier() const override { return identifier; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }
    void SetVSync(bool bOn) override { bVSync = bOn; }
    std::string ClipboardText() const override { return clipboard; }
};

/// A page that answers as a browser's would, from a storage of its own; none when the browser has none.
struct FakeHostPage final : HostPage {
    /// Function and argument.
    std::vector<std::pair<std::string, std::string>> calls;
    std::optional<std::string> storage;

    void Call(const std::string& function, const std::string& argument) override {
        calls.emplace_back(function, argument);
        if (function == "checkLocalStorage") CallBack(argument, "InitLocalStorage", storage ? "1" : "0");
        if (function == "getData") CallBack(argument, "LoadData", storage.value_or(""));
        if (function == "setData") storage = argument;
    }
};

/// Every sprite is 100 x 100 unless `sizes` says otherwise, and every character is half an em wide.
struct FakeGraphics final : Graphics {
    std::map<std::string, Vec2> sizes;

    std::optional<Vec2> SpriteSize(const Sprite& sprite) override {
        if (!sprite) return std::nullopt;
        return sizes.contains(sprite.Name()) ? sizes[sprite.Name()] : Vec2{100, 100};
    }
    float Advance(char32_t, bool) override { return 0.5F; }
};

struct FakeServices {
    /// 2026-03-15 12:00:00.
    static constexpr double START_TIME = 63'909'172'800;

    ManualClock clock{START_TIME};
    FakeSettings settings;
    FakeHttpClient http;
    FakeAudio audio;
    FakeStore store;
    FakeAdverts adverts;
    FakeDevice device;
    FakeHostPage page;
    FakeGraphics graphics;

    Services Get() {
        return {clock,   settings, http, audio,    store,
                adverts, device,   page, graphics, "https://game.test/emho"};
    }
};

}  // namespace ember
