/*
 * Checks the text helpers against literal inputs and results, with awkward characters spelled as
 * escapes or raw bytes. The cases mark where helpers differ: Trim stays with ASCII while
 * TrimAnyBlanks knows Unicode's blanks, and HoldsOnlyBlanks asks whether anything can be read.
 */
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
    // Searching the written "aa" again would find a new "a" each time and never end. An empty
    // pattern changes nothing.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, Utf8RoundTripsAtEveryWidth) {
    // One character each of one, two, three and four bytes: ten bytes, four characters.
    const std::string text = "aé€🔥";
    EXPECT_EQ(DecodeUtf8(text), U"aé€🔥");
    EXPECT_EQ(EncodeUtf8(U"aé€🔥"), text);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(Utf8Length(text), 4U);
    EXPECT_EQ(ToUpper(text), "AÉ€🔥");
    // The multiplication sign lies among the accented capitals in Latin-1 but is no letter; @ and
    // [ border A to Z on either side.
    EXPECT_EQ(ToLower("AÉ×7@[z"), "aé×7@[z");
}

TEST(Strings, MalformedUtf8IsReplacedByteByByte) {
    // In turn: a continuation byte alone, a lead byte alone, an overlong form, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
    }
    EXPECT_EQ(DecodeUtf8("\xE2\x82!"), U"\uFFFD\uFFFD!");
}

TEST(Strings, BlanksAndInvisibleMarksOfAnyKindAreTrimmedFromBothEndsOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u00A0\u00A0\u00A0\u00A0", ""},
        {"\u3000\u3000\u3000\u3000", ""},
        {"\u200B\u200B\u200B\u200B", ""},
        {" \t\u00A0\u200B\u3000\u200C\u200D\u200E\u200F\u2060\uFEFF\u2003\u202F\u205F\u1680\n", ""},
        {"\u00A0\u200BAnn\u00A0Bo\u3000\u200F", "Ann\u00A0Bo"},
        {"\uFEFF\u3000ЁЖИК\u200B\u3000ИК\u2060 ", "ЁЖИК\u200B\u3000ИК"},
        {"\u200E שלום \u200F", "שלום"},
        {"Rene\u0301e", "Rene\u0301e"},
        {"\u00A0\xC3", "\xC3"},
        {"", ""},
        {"\u3164\u034F\uFFA0\u115F\u1160\u00AD\U000E0067", ""},
        {"\u3164Ann\u200D\u3164", "Ann"},
        // What belongs to a letter that is seen stays.
        {"Scot\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F\u00A0",
         "Scot\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
        {"\u200B\u0600\u0661\u0662", "\u0600\u0661\u0662"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"\u2764\uFE0F", "\u2764\uFE0F"},
        {"\u0301\u0301a", "\u0301\u0301a"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimAnyBlanks(text), trimmed) << text;
        EXPECT_EQ(HoldsOnlyBlanks(text), trimmed.empty()) << text;
    }
    // Accents with no letter to stand on are kept, but hold nothing to read.
    for (const char* accents : {"\u0301\u0301\u0301\u0301\u0301", "\u00A0\u0301\u3164\u0308\u20DD"}) {
        EXPECT_TRUE(HoldsOnlyBlanks(accents)) << accents;
    }
    // U+0600 is a format character like the joiners, but it has a visible shape.
    EXPECT_FALSE(HoldsOnlyBlanks("\u0600"));
    EXPECT_EQ(Trim("\u00A0a\u00A0"), "\u00A0a\u00A0") << "the plain trim stays to ASCII";
}

TEST(Strings, CapitalsFollowUnicodesFullMappingAndKeepTheirAccents) {
    // One letter may become several, so the result can be longer than the text: ß gives SS and ΐ
    // gives three code points.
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
