#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/protocol/Reward.h"
#include "heroes/NewHeroPopup.h"
#include "heroes/recruitment/RecruitmentReplies.h"
#include "heroes/recruitment/WalletBar.h"
#include "ui/Ticker.h"
#include "ui/theme/Theme.h"

namespace ember {

class HeroForHirePanel;
class HeroPackButton;
class PackDetailsScript;
class ServerRequest;
class TweenHandler;

/// The recruitment screen: hero packs, the hero for hire and the free friend points.
class TokenSceneScript : public Component {
public:
    using NewHeroData = ember::NewHeroData;

    enum State { STATE_INIT, STATE_PACK_LIST, STATE_PACK_DETAILS };

    static constexpr float LIST_TOP = theme::BELOW_HEADER - WalletBar::HEIGHT;

    /// The options hub is to open on its invitations, and to come back here. It clears this on the way back.
    static inline PerRun<bool> REDIRECT_FROM_TOKEN_SCENE;

    /// The free friend points are ready.
    static bool HasNotice();
    /// In seconds; negative once the month of the last opening is over.
    static double GetLimitedPackExpiresIn();

    /// The badge shows, and the button is green, while the player can pay the price. Either may be null.
    void WatchPrice(protocol::Reward price, Object* badge, PushButton* button = nullptr);
    void ShowPack(int heroPackID);
    /// Reveals the next gain, and after the last one announces the move tokens.
    void ShowNewHero();

    void OnBack();
    void OnLeaveReview();
    void OnGoToInviteFriends();

    // TokenScenePurchases.cpp
    void OnRedeemFP1() { BuyShownPack("fp100"); }
    void OnRedeemFP6() { BuyShownPack("fp500"); }
    void OnRedeemElite1() { BuyShownPack("et100"); }
    void OnPurchaseElite1() { BuyShownPack("ge50"); }
    void OnPurchaseElite6() { BuyShownPack("ge250"); }
    void OnRedeemSuper1() { BuyShownPack("st100"); }
    void OnPurchaseSuper1() { BuyShownPack("ge100"); }
    void OnPurchaseSuper6() { BuyShownPack("ge500"); }
    void OnPurchaseHeroForHire();
    void OnFPCollect();

private:
    static constexpr float FIRST_PACK_Y = -690;
    static constexpr float PACK_INTERVAL = -200;

    struct WatchedPrice {
        protocol::Reward price;
        Object* badge;
        PushButton* button;
    };

    static inline PerRun<int> BANNER_COUNTER;
    static inline PerRun<double> LIMITED_PACK_STARTS_ON;
    static inline PerRun<double> LIMITED_PACK_ENDS_ON;

    static void ComputeLimitedPackWindow();

    void Build() override;
    void BuildFriends(Object& page);
    HeroPackButton* BuildPack(const std::string& name, int packType);
    void Start() override;
    void Update(float deltaTime) override;

    void Initialize();
    void OnInitializeSuccess(int friends);
    void PostInitialize();
    void InitHeroForHire();
    void Refresh();
    void ShowList();
    void GoToRooms();

    void BuyShownPack(const std::string& paymentType);
    void PurchaseHeroPack(int packageID, const std::string& paymentType);
    ServerRequest Purchase(std::string endpoint);
    void OnPurchaseHeroPackSuccess(const recruitment::PackHaul& haul);
    void OnPurchaseHeroForHireSuccess(const NewHeroData& gain);
    void OnFPCollectSuccess(int earned);

    ScrollView* packList = nullptr;
    PackDetailsScript* packDetails = nullptr;
    HeroPackButton* limitedPack = nullptr;
    Label* limitedPackExpiresText = nullptr;
    HeroForHirePanel* heroForHirePanel = nullptr;
    TweenHandler* heroForHireTweenHandler = nullptr;
    Label* numOfFriendsText = nullptr;
    PushButton* fpCollectButton = nullptr;
    Label* fpCollectTimerText = nullptr;
    Object* fpCollectShimmer = nullptr;
    PushButton* inviteFriendsButton = nullptr;
    PushButton* reviewButton = nullptr;
    WalletBar* wallet_ = nullptr;
    std::vector<HeroPackButton*> packs_;  ///< from the top down
    std::vector<WatchedPrice> prices_;

    State state = STATE_INIT;
    float counter = 0;
    TapGuard backCounter;
    bool bPurchasing = false;
    int moveTokensFound = 0;
    std::deque<NewHeroData> newHeroes;
};

}  // namespace ember
