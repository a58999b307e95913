/*
 * Keeps a list of receipts in the stored settings as one JSON array under a single key. Nothing is
 * held in memory: Add and Remove read the whole list, change it and store it again through Keep.
 */
#include "core/save/WaitingReceipts.h"

#include <algorithm>

#include "core/GameDataScript.h"

namespace ember::WaitingReceipts {
namespace {

void Keep(const std::vector<std::string>& receipts) {
    Json list = Json::Array();
    for (const std::string& receipt : receipts) list.Add(receipt);
    // An empty list is stored as no value, not as an empty array.
    GameDataScript::GetInstance().SetPData(GameDataScript::WAITING_RECEIPTS_KEY,
                                           receipts.empty() ? std::nullopt : std::optional(list.ToString()));
}

}  // namespace

std::vector<std::string> All() {
    const auto text = GameDataScript::GetInstance().GetPData(GameDataScript::WAITING_RECEIPTS_KEY);
    const Json list = Json::Parse(text.value_or(""));
    std::vector<std::string> receipts;
    for (const auto& [key, item] : list.Members()) receipts.push_back(item.Text());
    return receipts;
}

void Add(const std::string& receipt) {
    std::vector<std::string> receipts = All();
    // A receipt already waiting is not added twice, so repeating the call is harmless.
    if (std::ranges::count(receipts, receipt) > 0) return;
    receipts.push_back(receipt);
    Keep(receipts);
}

void Remove(const std::string& receipt) {
    std::vector<std::string> receipts = All();
    // The list is stored again only if something was removed.
    if (std::erase(receipts, receipt) > 0) Keep(receipts);
}

}  // namespace ember::WaitingReceipts
