/*
 * Carries out what the player buys or collects on the recruitment screen. A check against the
 * stored state comes first, then a request, then a function of RecruitmentReplies that stores the
 * answer, and last a success handler that updates the screen. All requests go through Purchase()
 * and share its bPurchasing flag. Gains wait in newHeroes, from which ShowNewHero() reveals them
 * one at a time.
 */
#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Recruitment.h"
#include "heroes/recruitment/Currency.h"
#include "heroes/recruitment/HeroForHirePanel.h"
#include "heroes/recruitment/PackDetailsScript.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "platform/Strings.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

constexpr const char* PURCHASE_ERROR = "PURCHASE ERROR";

/// Tells the player when the balance falls short.
bool CheckFunds(const protocol::Reward& price, const std::string& ware) {
    if (Currency::CanAfford(price)) return true;
    const std::string currency = Currency::Of(price.code).name;
    MainThread::GetInstance().ShowError(PURCHASE_ERROR, "NOT ENOUGH " + ToUpper(currency),
                                        "You don't have enough " + currency + " to buy this " + ware + ".");
    return false;
}

/// What came back decides, whatever the HTTP status. A text that is no JSON object goes unreported.
void ReportFailure(const RequestFailure& failure, const char* title, const char* refusedSubtitle) {
    const ServerReply reply(failure.body);
    if (!reply.IsEmpty() && !reply.IsObject()) return;
    // Without a usable answer the player sees the general notice of ServerRequest. Otherwise the
    // reply is a JSON object, and the error it led to is shown under the caller's subtitle.
    if (reply.IsEmpty() || failure.kind == RequestFailure::Kind::Malformed) {
        const ServerRequest::Notice unavailable;
        MainThread::GetInstance().ShowError(title, unavailable.subtitle, unavailable.text);
    } else {
        MainThread::GetInstance().ShowError(title, refusedSubtitle, failure.error);
    }
}

void OnPurchaseFail(const RequestFailure& failure) {
    ReportFailure(failure, PURCHASE_ERROR, "PURCHASE UNSUCCESSFUL");
}

void OnFPCollectFail(const RequestFailure& failure) {
    ReportFailure(failure, "FP COLLECT ERROR", "THERE WAS AN ERROR");
}

}  // namespace

/// Clicks, and prepares a request of which only one at a time is on its way.
ServerRequest TokenSceneScript::Purchase(std::string endpoint) {
    // A tap while another purchase is under way makes no click.
    if (!bPurchasing) AssetManager::PlayClickSFX();
    return ServerRequest(this, std::move(endpoint)).Guard(bPurchasing).Overlay().Silent();
}

void TokenSceneScript::BuyShownPack(const std::string& paymentType) {
    // The payment type must be a known code, as the lookup is dereferenced at once. The pack is
    // the one that the details page holds at this moment.
    if (CheckFunds(protocol::FindPackPayment(paymentType)->price, "hero pack"))
        PurchaseHeroPack(packDetails->GetPackID(), paymentType);
}

void TokenSceneScript::PurchaseHeroPack(int packageID, const std::string& paymentType) {
    Purchase("tokens.php")
        .Param("pid", packageID)
        .Param("pt", paymentType)
        .OnFailure(OnPurchaseFail)
        .Send(&recruitment::ApplyPack, [this](const auto& haul) { OnPurchaseHeroPackSuccess(haul); });
}

void TokenSceneScript::OnPurchaseHeroPackSuccess(const recruitment::PackHaul& haul) {
    // A reply without a count leaves the earlier one in place until ShowNewHero() announces it.
    moveTokensFound = haul.moveTokens.value_or(moveTokensFound);
    // Added at the end, so gains that still wait for their reveal keep their turn.
    newHeroes.insert(newHeroes.end(), haul.gains.begin(), haul.gains.end());
    ShowNewHero();
    Refresh();
}

void TokenSceneScript::OnPurchaseHeroForHire() {
    // Uses the price that InitHeroForHire() last worked out, which is the one on the button.
    if (!CheckFunds(protocol::Gems(heroForHirePanel->GetCost()), "Hero For Hire")) return;
    Purchase("hero_for_hire.php")
        .Param("c", "buy")
        .OnFailure(OnPurchaseFail)
        .Send(&recruitment::ApplyHire, [this](const auto& gain) { OnPurchaseHeroForHireSuccess(gain); });
}

void TokenSceneScript::OnPurchaseHeroForHireSuccess(const NewHeroData& gain) {
    newHeroes.push_back(gain);
    // The new count of copies is already stored, so this shows the next price and the copies left.
    // It also calls Refresh(), which is why this handler doesn't.
    InitHeroForHire();
    ShowNewHero();
}

// Calls itself through the popup's callback until the queue is empty. Two gains mean three calls:
// two reveals, then the announcement of the move tokens. The exchange sets their number back to 0,
// so the same tokens are not announced again.
void TokenSceneScript::ShowNewHero() {
    if (newHeroes.empty())
        return MainThread::GetInstance().AnnounceMoveTokens(std::exchange(moveTokensFound, 0));
    NewHeroPopup::Reveal(GetObject(), newHeroes.front(), Bind(this, &TokenSceneScript::ShowNewHero));
    newHeroes.pop_front();
}

void TokenSceneScript::OnFPCollect() {
    MainThread& game = MainThread::GetInstance();
    // A wait of exactly zero passes, in line with the READY NOW! state in Refresh().
    if (game.GetFPCollectIn() > 0) {
        return game.ShowError("COLLECT UNAVAILABLE", "FP COLLECT UNAVAILABLE",
                              "Your free FRIEND POINTS is not yet available. Please try again later.");
    }
    Purchase("fp_collect.php")
        .Param("c", "buy")
        .OnFailure(OnFPCollectFail)
        .Send(&recruitment::ApplyCollect, [this](int earned) { OnFPCollectSuccess(earned); });
}

void TokenSceneScript::OnFPCollectSuccess(int earned) {
    // The new balance and timer are stored by now, so the countdown starts over behind the popup.
    Refresh();
    BasicPopupScript::Tell(
        GetObject(),
        {.title = "FP COLLECTED",
         .icon = "iconBooster",
         .portrait = "fpPhoto",
         .subtitle = "GOT " + formatLongCurrency(earned) + " FRIEND POINTS",
         .desc = "Invite more friends to increase the amount of FRIEND POINTS you earn per each collect!"});
    AssetManager::PlayAchievementSFX();
}

}  // namespace ember
