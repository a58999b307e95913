#pragma once

#include <string>

#include "heroes/recruitment/TokenSceneScript.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class Label;
class OptionsPanel;
class ScrollView;
class TweenHandler;

/// The options hub: a list that leads to its panels and out of the game. The panels lie beside it in its
/// scene, and it hides while one is open. Their pooled rows return by themselves when the scene goes.
class MoreOptionsPanel : public Component {
public:
    static constexpr PerRun<bool>& REDIRECT_FROM_TOKEN_SCENE = TokenSceneScript::REDIRECT_FROM_TOKEN_SCENE;

    /// Makes the hub and its panels.
    static void BuildScene(Object& scene);
    /// Whether the camp's options button carries a mark.
    static bool HasNotice();

    void Show();

    void OnShowLoot();
    void OnShowTrophies() { Open(trophyPanel); }
    void OnShowSoftReset() { Open(softResetPanel); }
    void OnShowSettings() { Open(settingsPanel); }
    void OnShowUnclaimedRewards() { Open(unclaimedRewardPanel); }
    void OnShowInviteFriends() { Open(inviteFriendsPanel); }
    void OnShowFriendsList() { Open(friendsListPanel); }
    void OnShowTransfersList() { Open(transferListPanel); }
    void OnShowTechs();
    void OnShowDailyRewards();
    void OnRestore();
    void OnBack();

    void OnEmailSupport();
    void OnGoToForums();
    void OnPrivacy();
    void OnCredits();
    void OnFacebook();
    void OnMoreGames();
    void OnShowNewGame();

private:
    void Build() override;
    void Start() override;
    void InitNewGameLink();
    void Hide();
    void Open(OptionsPanel* panel);

    ScrollView* container = nullptr;
    Object* scrollCanvas = nullptr;
    TweenHandler* scrollCanvasTweenHandler = nullptr;

    OptionsPanel* lootPanel = nullptr;
    OptionsPanel* trophyPanel = nullptr;
    OptionsPanel* softResetPanel = nullptr;
    OptionsPanel* settingsPanel = nullptr;
    OptionsPanel* unclaimedRewardPanel = nullptr;
    OptionsPanel* inviteFriendsPanel = nullptr;
    OptionsPanel* friendsListPanel = nullptr;
    OptionsPanel* transferListPanel = nullptr;

    Object* lootNotice = nullptr;
    Object* trophyNotice = nullptr;
    Object* softResetNotice = nullptr;
    Object* unclaimedRewardNotice = nullptr;

    Image* newGameIcon = nullptr;
    Label* newGameName_ = nullptr;
    std::string newGameLink;
};

}  // namespace ember
