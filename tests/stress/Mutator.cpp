/*
 * Turns a good text into a slightly wrong one. Spoil goes by the form of the text: in a JSON
 * object it changes one member, calling itself to get deeper, and anything else it treats as a
 * record of fields between separators. One call in twelve ignores the form and damages bytes
 * instead. All choices come from the caller's Chance.
 */
#include "stress/Mutator.h"

#include <array>

#include "platform/Json.h"
#include "platform/Strings.h"

namespace ember::stress {
namespace {

// clang-format off
constexpr std::array ODD_VALUES = {
    "", " ", "0", "0", "1", "2", "-1", "-1", "-5000", "0.5", "7", "11", "99", "1000", "123456",
    "2147483647", "2147483647", "-2147483648", "2147483648", "9223372036854775807", "99999999999999999999",
    "1E+39", "1E+308", "-1E+308", "1E-320", "1E+999", "NaN", "Infinity",
    "null", "{}", "[]", "<color=red>", "</color>", "%s%n", "'; DROP TABLE accounts", "\xff\xfe", "Зомби 🧟",
};
// clang-format on

constexpr std::string_view SEPARATORS = ":;#";
constexpr std::string_view PUNCTUATION = "{}[]\",:;#\\u&=%-. \n";

}  // namespace

std::string Mutator::Spoil(const std::string& text) {
    if (chance_.OneIn(12)) return SpoilBytes(text);
    const Json document = Json::ParseObject(text);
    // Whatever is not an object, or has no members, ends the descent here.
    if (document.Count() == 0) return SpoilField(text);

    const std::string victim = chance_.Pick(document.Members()).first;
    Json spoilt = Json::Object();
    for (const auto& [key, member] : document.Members()) {
        // The victim gets an odd key in 10% of cases and a spoilt value in 72%. In the other 18%
        // no branch takes it, and so it is dropped.
        if (key != victim) {
            spoilt.Set(key, member);
        } else if (chance_.OneIn(10)) {
            spoilt.Set(OddValue(), member);
        } else if (!chance_.OneIn(5)) {
            spoilt.Set(key, Spoil(member.IsObject() ? member.ToString() : member.Text()));
        }
    }
    return spoilt.ToString();
}

std::string Mutator::SpoilField(const std::string& record) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (SEPARATORS.find(record[i]) != std::string_view::npos) starts.push_back(i + 1);
    }
    // A long record's first few fields say how the rest are to be read.
    if (chance_.OneIn(3)) starts.resize(std::min<std::size_t>(starts.size(), 6));
    // In "5:10:2" a start of 2 replaces "10". A start of 5 finds no further separator, and replace
    // then cuts the huge length down to the end of the text.
    const std::size_t start = chance_.Pick(starts);
    return std::string(record).replace(start, record.find_first_of(SEPARATORS, start) - start, OddValue());
}

std::string Mutator::SpoilBytes(std::string text) {
    do {
        // The extra one allows the very end as a place, and gives an empty text a valid choice
        // too.
        const std::size_t place = chance_.Below(text.size() + 1);
        const std::size_t length = 1 + chance_.Below(16);
        switch (chance_.Below(7)) {
            case 0: text.resize(place); break;
            case 1: text.erase(place, length); break;
            case 2: text.insert(place, text.substr(chance_.Below(text.size() + 1), length)); break;
            case 3: text.replace(place, 1, 1, static_cast<char>(chance_.Below(256))); break;
            case 4: text.insert(place, 1, chance_.Pick(PUNCTUATION)); break;
            // Makes a run of up to 16 * 16 * 16 = 4096 equal characters, such as deeply nested
            // brackets.
            case 5: text.insert(place, length * length * length, chance_.Pick(PUNCTUATION)); break;
            default: text.insert(place, OddValue()); break;
        }
    } while (chance_.OneIn(2));
    return text;
}

std::string Mutator::OddValue() {
    return chance_.Pick(ODD_VALUES);
}

}  // namespace ember::stress
