/*
 * Pins the query format byte for byte, with + for a space, lower-case hex and an & after the last
 * pair too, and checks that parsing undoes building.
 */
#include <gtest/gtest.h>

#include "platform/Url.h"

namespace ember {

TEST(Url, EscapesWhatTheServerExpects) {
    EXPECT_EQ(Url::BuildQuery({{"uid", "a b"}, {"id", ""}, {"d", "x/y;z,é+"}}),
              "uid=a+b&id=&d=x%2fy%3bz%2c%c3%a9%2b&");
    EXPECT_EQ(Url::Escape("()*-._~\x7f\n@\"`"), "()*-._~%7f%0a%40%22%60");
}

TEST(Url, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const Url::Parameters sent{{"a", bytes}, {"b", ""}};
    const std::string url = "https://host/emho/save.php?" + Url::BuildQuery(sent);
    EXPECT_EQ(Url::EndpointOf(url), "save.php");
    EXPECT_EQ(Url::ParseQuery(Url::QueryOf(url)), sent);
}

TEST(Url, BrokenEscapesStayAsTheyAre) {
    // Only a % followed by two hex digits is decoded, in either case.
    EXPECT_EQ(Url::Unescape("%2C%zz%-1%4g%4"), ",%zz%-1%4g%4");
}

}  // namespace ember
