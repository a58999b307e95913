#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ember {

class Label;
class TweenHandler;

/// The first scene. It shows tips while it asks the server for the device's account, then boots the game,
/// unless a newer version is required or a cloud save comes first.
class LoadingSceneScript final : public Component {
public:
    static constexpr int PLATFORM_EDITOR = 1;
    static constexpr int PLATFORM_ANDROID = 2;
    static constexpr int PLATFORM_IOS = 3;

    static std::string GetRandomTip();

    /// Opens the game's store page.
    static void OnDownloadNewVersion();

private:
    void Build() override;
    void Start() override;

    void RandomizeTip();
    void Initialize();
    void CheckCloud();
    void AbortLoad();
    void OnCheckSuccess(const std::string& text);
    void OnCheckFail(const std::string& text);
    void RequireNewVersion();
    void OfferRestore();
    void LoadAutoSave();
    void LoadRoom();

    Label* versionText = nullptr;
    Label* loadingCaption = nullptr;
    Label* tipText = nullptr;
    TweenHandler* tipTweenHandler = nullptr;
    /// The game booted without waiting for the account check, so its answer no longer counts.
    bool bAborted = false;
};

}  // namespace ember
