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

TEST(Strings, CapitalsFollowUnicodesFullMappingAndKeepTheirAccents) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"łódź żółć", "ŁÓDŹ ŻÓŁĆ"},
        {"ёжик", "ЁЖИК"},
        {"Σωκράτης", "ΣΩΚΡΆΤΗΣ"},
        {"ΐ", "\u0399\u0308\u0301"},
        {"Straße", "STRASSE"},
        {"Rene\u0301e Zoe\u0308", "RENE\u0301E ZOE\u0308"},
        {"ǆ ŉ ﬁ", "Ǆ ʼN FI"},
        {"ab\xFF", "AB\uFFFD"},
        {"Lv.1 shelter, 3/4 [ok]", "LV.1 SHELTER, 3/4 [OK]"},
        {"名字 🔥 ⸻", "名字 🔥 ⸻"},
    };
    for (const auto& [text, capitals] : cases) EXPECT_EQ(ToUpper(text), capitals) << text;
}

}  // namespace
}  // namespace ember
