/*
 * Runs the recruitment screen, which shows either the list of packs or the details of one. Start()
 * asks the server for the hire offer, and success and failure both lead through PostInitialize()
 * to the list. From then on ShowList() and ShowPack() swap the views, with the current one kept in
 * state. Refresh() brings all that depends on time or balance up to date and is called from
 * Update() as well as after purchases.
 */
#include "heroes/recruitment/TokenSceneScript.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/MathLibrary.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Accounts.h"
#include "heroes/recruitment/Currency.h"
#include "heroes/recruitment/HeroForHirePanel.h"
#include "heroes/recruitment/PackDetailsScript.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr float FIRST_REFRESH_SECONDS = 1;
constexpr float LIST_MARGIN = 12;

DateTime Today() {
    return DateTime::FromSeconds(MathLibrary::GetNowInSeconds());
}

}  // namespace

bool TokenSceneScript::HasNotice() {
    // Less than one second of waiting already counts as ready.
    return MainThread::GetInstance().GetFPCollectIn() < 1;
}

void TokenSceneScript::ComputeLimitedPackWindow() {
    const DateTime today = Today();
    // The limited pack runs for the calendar month: on 15 March the window reaches from the start
    // of March to the start of April.
    LIMITED_PACK_STARTS_ON = today.StartOfMonth().ToSeconds();
    LIMITED_PACK_ENDS_ON = today.StartOfNextMonth().ToSeconds();
}

double TokenSceneScript::GetLimitedPackExpiresIn() {
    // Zero means that no window has been worked out yet. Update() can get here through Refresh()
    // while the first request is still on its way.
    if (*LIMITED_PACK_ENDS_ON == 0) ComputeLimitedPackWindow();
    return *LIMITED_PACK_ENDS_ON - MathLibrary::GetNowInSeconds();
}

void TokenSceneScript::Start() {
    // Keeps the list invisible until ShowList() has put the packs in their places.
    packList->GetObject().alpha = 0;
    // Flips between 0 and 1 at each start, so the invite and review buttons take turns.
    BANNER_COUNTER = (*BANNER_COUNTER + 1) % 2;
    inviteFriendsButton->SetActive(*BANNER_COUNTER == 1);
    reviewButton->SetActive(*BANNER_COUNTER == 0);
    wallet_->Refresh();
    Initialize();
}

void TokenSceneScript::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    counter += deltaTime;
    // The counter is not set back here, so after the first second each update refreshes the screen
    // and the countdowns keep moving.
    if (counter > FIRST_REFRESH_SECONDS) Refresh();
}

/// Without the server, the screen opens all the same, on what is stored.
void TokenSceneScript::Initialize() {
    ServerRequest(this, "hero_for_hire.php")
        .Param("c", "view")
        .Overlay()
        .Silent()
        .IgnoreError()
        .OnFailure([this](const RequestFailure&) { PostInitialize(); })
        .Send(&recruitment::ApplyView, [this](int friends) { OnInitializeSuccess(friends); });
}

void TokenSceneScript::OnInitializeSuccess(int friends) {
    numOfFriendsText->text = std::to_string(std::min(friends, protocol::MAX_FRIENDS)) + "/50 FRIENDS";
    PostInitialize();
}

void TokenSceneScript::PostInitialize() {
    // The order matters. InitHeroForHire() tests the window and the pack ID to decide whether the
    // limited pack is active, and ShowList() lays out only active packs.
    ComputeLimitedPackWindow();
    limitedPack->SetPack(HeroDB::GetLimitedPackID(Today().month), "<color=#FF005AFF>LIMITED!</color> ");
    InitHeroForHire();
    ShowList();
}

void TokenSceneScript::InitHeroForHire() {
    heroForHirePanel->InitHeroForHire();
    limitedPack->SetActive(limitedPack->GetPackID() > 0 &&
                           MathLibrary::GetNowInSeconds() >= *LIMITED_PACK_STARTS_ON &&
                           GetLimitedPackExpiresIn() > 0);
    Refresh();
}

void TokenSceneScript::WatchPrice(protocol::Reward price, Object* badge, PushButton* button) {
    prices_.push_back({price, badge, button});
}

void TokenSceneScript::Refresh() {
    wallet_->Refresh();
    heroForHirePanel->Refresh();

    const double collectIn = MainThread::GetInstance().GetFPCollectIn();
    const bool bReady = collectIn <= 0;
    fpCollectShimmer->SetActive(bReady);
    fpCollectButton->SetAffordable(bReady);
    fpCollectTimerText->text = bReady ? "READY NOW!" : formatShortTime(collectIn);

    for (const WatchedPrice& watched : prices_) {
        const bool bAffordable = Currency::CanAfford(watched.price);
        // Badge and button are both optional; BuildOptions() passes no badge for an offer that has
        // none.
        if (watched.badge) watched.badge->SetActive(bAffordable);
        if (watched.button) watched.button->SetAffordable(bAffordable);
    }
    limitedPackExpiresText->text =
        "Ends In: " + formatBigTime(std::max(0.0, GetLimitedPackExpiresIn()), true);
}

void TokenSceneScript::ShowList() {
    // Sets the state and tests the old one in a single step, so a second call doesn't replay the
    // entrance.
    if (std::exchange(state, STATE_PACK_LIST) == STATE_PACK_LIST) return;
    float y = FIRST_PACK_Y;
    for (HeroPackButton* pack : packs_) {
        // A hidden pack takes no place, so the ones below it move up.
        if (!pack->GetObject().IsActiveSelf()) continue;
        pack->tweenHandler->SetPos(0, y);
        pack->tweenHandler->ResetOrigPos();
        pack->Show();
        y += PACK_INTERVAL;
    }
    // PACK_INTERVAL is negative, and y is now one interval past the last pack. If the first pack
    // stood at -100 with an interval of -200, three packs would leave y at -700 and give 600 plus
    // the margin.
    packList->SetContentHeight(PACK_INTERVAL / 2 - y + LIST_MARGIN);
    packList->GetObject().alpha = 1;
    SlideIn(*heroForHireTweenHandler, {.offset = {200, 0}, .fadeSeconds = 1});
    packDetails->SetActive(false);
    packList->SetActive(true);
    backCounter.Start();
}

void TokenSceneScript::ShowPack(int heroPackID) {
    if (std::exchange(state, STATE_PACK_DETAILS) == STATE_PACK_DETAILS) return;
    packList->SetActive(false);
    // Filled while still hidden, so the pack shown before doesn't flash up. The first call also
    // takes the tiles from their pool.
    packDetails->SetPackID(heroPackID);
    packDetails->SetActive(true);
    packDetails->Show();
    backCounter.Start();
}

void TokenSceneScript::OnBack() {
    // Each change of view starts this counter and Update() ticks it; Back does nothing as long as
    // it is up.
    if (backCounter.IsUp()) return;
    if (state == STATE_PACK_LIST) {
        GoToRooms();
    } else if (state == STATE_PACK_DETAILS) {
        ShowList();
    }
    AssetManager::PlayClickSFX();
}

void TokenSceneScript::GoToRooms() {
    MainThread::GetInstance().GoToRoom();
}

void TokenSceneScript::OnLeaveReview() {
    AssetManager::PlayClickSFX();
    Engine::Current().GetServices().device.OpenUrl(GameDataScript::STORE_PAGE_URL);
}

void TokenSceneScript::OnGoToInviteFriends() {
    // Raised before the change of screen, so it is already set when the options open.
    REDIRECT_FROM_TOKEN_SCENE = true;
    MainThread::GetInstance().GoToMoreOptions();
}

}  // namespace ember
