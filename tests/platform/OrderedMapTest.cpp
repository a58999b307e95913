/*
 * Checks that iteration order follows addition, and how erased and vacated keys affect it.
 */
#include <gtest/gtest.h>

#include "platform/OrderedMap.h"

namespace ember {
namespace {

using Map = OrderedMap<int, char>;

TEST(OrderedMap, KeepsTheOrderOfAdditionThroughChanges) {
    Map map{{9, 'a'}, {2, 'b'}, {5, 'c'}};
    map[2] = 'B';
    EXPECT_TRUE(map.Erase(9));
    EXPECT_FALSE(map.Erase(9));
    // An erased key that returns goes to the end.
    map[9] = 'd';
    EXPECT_EQ(map, (Map{{2, 'B'}, {5, 'c'}, {9, 'd'}}));
    EXPECT_EQ(map.Get(5), 'c');
    EXPECT_EQ(map.Get(7, '?'), '?');
}

TEST(OrderedMap, VacatedPlacesAreRefilledLatestFirst) {
    Map map{{1, 'a'}, {2, 'b'}, {3, 'c'}, {4, 'd'}};
    map.Vacate(1);
    map.Vacate(3);
    // Key 5 takes the place of 3, vacated last, 6 that of 1, and 7 is appended.
    for (const int key : {5, 6, 7}) map[key] = 'n';
    EXPECT_EQ(map, (Map{{6, 'n'}, {2, 'b'}, {5, 'n'}, {4, 'd'}, {7, 'n'}}));
    EXPECT_EQ(map.Get(4), 'd');
}

}  // namespace
}  // namespace ember
