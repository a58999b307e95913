#pragma once

// What work in the camp turns up while a mini event is collecting it. At other times these do nothing.

namespace ember {

void FindGoldHammers(int count);
void FindKeychainDolls(int count);

}  // namespace ember
