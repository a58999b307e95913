/*
 * Runs the inbox: it asks the server for the list, fills the rows, sends claims and reveals the
 * heroes that were won. Each request goes through Request, and its reply is first applied to the
 * saved game (ApplyList, ApplyRewards) and then shown by a method of the panel. A confirmed claim
 * drops its rows at once and asks for the list again; when that list arrives, Show starts the
 * queue of hero reveals.
 */
#include "options/rewards/UnclaimedRewardPanel.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "heroes/recruitment/WalletBar.h"
#include "options/rewards/UnclaimedRewardItem.h"

namespace ember {
namespace {

constexpr float LIST_PADDING = 545;
constexpr Entrance ROWS_ENTRANCE{.offset = {-100, 0},
                                 .seconds = 0.5f,
                                 .transition = TweenHandler::TRANSITION_EASE_IN_OUT,
                                 .fadeSeconds = 0.5f,
                                 .delay = 0.15f};

/// Takes over the balances of a list reply, and returns its records.
std::vector<InboxRecord> ApplyList(const ServerReply& reply) {
    // Everything is read before anything is set, so a broken record, on which ReadAll throws,
    // leaves the balances as they were.
    const int gems = reply.Int("g");
    const int friendPoints = reply.Int("fp");
    const int eliteTokens = reply.Int("et");
    const int superTokens = reply.Int("st");
    std::vector<InboxRecord> records = InboxRecord::ReadAll(reply);

    MainThread& game = MainThread::GetInstance();
    game.SetGems(gems);
    game.SetWallet(friendPoints, eliteTokens, superTokens);
    game.SetHasUnclaimedRewards(!records.empty());
    game.SaveData();
    return records;
}

/// Credits and saves the heroes among claimed rewards, which the server will not offer again.
std::vector<NewHeroData> ApplyRewards(const std::vector<InboxRecord>& claimed) {
    std::vector<NewHeroData> heroes;
    for (const InboxRecord& record : claimed) {
        // Currencies are passed over here, since their new totals come with the next list.
        if (record.reward.code == protocol::REWARD_HERO_ID)
            heroes.push_back(NewHeroData::Grant(record.reward.counter, record.reward.quantity));
    }
    if (!heroes.empty()) MainThread::GetInstance().SaveData();
    return heroes;
}

}  // namespace

void UnclaimedRewardPanel::ShowUI() {
    // bInit is set only when a list has arrived, so a first request that failed is made again on
    // the next call. After that, the rows at hand are shown without asking the server.
    if (bInit) return Show();
    UnclaimedRewardItem::InitPool();
    GetUnclaimedRewardList();
}

ServerRequest UnclaimedRewardPanel::Request(const char* command) {
    return ServerRequest(this, "unclaimed.php").Param("c", command).Guard(bSubmitting).Overlay();
}

void UnclaimedRewardPanel::GetUnclaimedRewardList() {
    Request("view")
        .UnreachableNotice({.text = ServerRequest::NEEDS_CONNECTION})
        .OnFailure([this](const RequestFailure&) { OnBack(); })
        .Send(ApplyList, [this](std::vector<InboxRecord> records) {
            GetUnclaimedRewardListSuccess(std::move(records));
        });
}

void UnclaimedRewardPanel::GetUnclaimedRewardListSuccess(std::vector<InboxRecord> records) {
    records_ = std::move(records);
    FillList();
    // ApplyList has already stored the new balances by now.
    wallet_->Refresh();
    Show();
    bInit = true;
}

void UnclaimedRewardPanel::FillList() {
    // The list is emptied before the loops, because its size serves below as the index of the next
    // row.
    for (const auto& item : std::exchange(items, {})) {
        if (item) item->HideUI();
    }
    for (const InboxRecord& record : records_) {
        // The rows stand at -255, -390, -525 and so on.
        const float y = ITEM_START_Y - ITEM_INTERVAL_Y * static_cast<float>(items.size());
        UnclaimedRewardItem& item = UnclaimedRewardItem::Take(*scrollCanvas, {0, y});
        item.unclaimedRewardPanel = this;
        item.SetData(record);
        items.push_back(&item);
    }
    // Three records give 545 + 3 * 135 = 950.
    SetListHeight(LIST_PADDING + ITEM_INTERVAL_Y * static_cast<float>(items.size()));
    emptyNote_->SetActive(items.empty());
    claimAllButton_->SetAffordable(!items.empty());
}

void UnclaimedRewardPanel::Show() {
    container->ScrollToTop();
    ShowDescription();
    SlideListIn(ROWS_ENTRANCE);
    ShowNewHero();
}

void UnclaimedRewardPanel::Claim(const InboxRecord& record) {
    // The braces copy the record, which belongs to a row that FillList may soon hide or fill anew.
    SendClaim(Request("claim").Param("urid", record.unclaimedRewardID), {record});
}

void UnclaimedRewardPanel::ClaimAll() {
    if (bSubmitting) return;
    // There is nothing to send, so the tap gets only a sound.
    if (records_.empty()) return AssetManager::PlayClickAltSFX();
    SendClaim(Request("all"), records_);
}

void UnclaimedRewardPanel::SendClaim(ServerRequest request, const std::vector<InboxRecord>& claimed) {
    // Both callbacks hold their own copy of the records. ClaimAll passes records_ itself, and
    // GetClaimSuccess erases from records_ while it walks through the claimed ones.
    request.RefusedNotice("CLAIM REWARD", "THERE WAS AN ERROR")
        .Send([claimed](const ServerReply&) { return ApplyRewards(claimed); },
              [this, claimed](const std::vector<NewHeroData>& heroes) { GetClaimSuccess(claimed, heroes); });
}

void UnclaimedRewardPanel::GetClaimSuccess(const std::vector<InboxRecord>& claimed,
                                           const std::vector<NewHeroData>& heroes) {
    AssetManager::PlayAchievementSFX();
    // Appended, not assigned: heroes of an earlier claim may still be waiting for their reveal.
    reveals_.insert(reveals_.end(), heroes.begin(), heroes.end());

    // The next list may never come, and a row that stayed could be claimed, and its hero credited, again.
    for (const InboxRecord& gone : claimed) {
        std::erase_if(records_, [&](const InboxRecord& record) {
            return record.unclaimedRewardID == gone.unclaimedRewardID;
        });
    }
    FillList();
    GetUnclaimedRewardList();
}

void UnclaimedRewardPanel::ShowNewHero() {
    // Ends the chain, as each reveal calls this method again when it is done.
    if (reveals_.empty()) return;
    // Copied, since pop_front destroys the element. It leaves the queue before the popup opens, so
    // the callback finds the next hero at the front.
    const NewHeroData next = reveals_.front();
    reveals_.pop_front();
    NewHeroPopup::Reveal(GetObject(), next, Bind(this, &UnclaimedRewardPanel::ShowNewHero));
}

}  // namespace ember
