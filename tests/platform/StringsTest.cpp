#include <gtest/gtest.h>

#include "platform/Strings.h"

namespace ember {
namespace {

TEST(Strings, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    const std::vector<std::string> parts{"", "a", "", "b", ""};
    EXPECT_EQ(Split(",a,,b,", ','), parts);
    EXPECT_EQ(Join(parts, ","), ",a,,b,");
}

TEST(Strings, ReplaceAllDoesNotRescanWhatItWrote) {
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, Utf8RoundTripsAtEveryWidth) {
    const std::string text = "aé€🔥";
    EXPECT_EQ(DecodeUtf8(text), U"aé€🔥");
    EXPECT_EQ(EncodeUtf8(U"aé€🔥"), text);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(Utf8Length(text), 4U);
    EXPECT_EQ(ToUpper(text), "AÉ€🔥");
    EXPECT_EQ(ToLower("AÉ×7@[z"), "aé×7@[z");
}

TEST(Strings, MalformedUtf8IsReplacedByteByByte) {
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
    }
    EXPECT_EQ(DecodeUtf8("\xE2\x82!"), U"\uFFFD\uFFFD!");
}

}  // namespace
}  // namespace ember
