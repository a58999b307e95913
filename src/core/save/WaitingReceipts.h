#pragma once

#include <string>
#include <vector>

/// The unconfirmed receipts for which the state has no room: it holds one, and none before it is loaded.
/// They stay on this device. Changes are set in the stored settings; the flush is the caller's.
namespace ember::WaitingReceipts {

/// Oldest first.
std::vector<std::string> All();
void Add(const std::string& receipt);
void Remove(const std::string& receipt);

}  // namespace ember::WaitingReceipts
