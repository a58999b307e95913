/*
 * Runs each row of a shared table through the nickname check and the trimming of blanks, where a
 * row without a stored name must be refused.
 */
#include <gtest/gtest.h>

#include "data/protocol/Accounts.h"
#include "platform/Strings.h"
#include "support/Nicknames.h"

namespace ember {
namespace {

TEST(Nickname, TheCheckOfGameAndServerKeepsWhatIsSeenAndRefusesANameOfNothingElse) {
    for (const auto& [typed, stored] : nicknames::TABLE) {
        EXPECT_EQ(protocol::HasNicknameLength(typed), stored.has_value()) << typed;
        if (stored) {
            EXPECT_EQ(TrimAnyBlanks(typed), *stored) << typed;
        }
    }
}

}  // namespace
}  // namespace ember
