/*
 * Draws one value from std::random_device for each digit; zero or fewer digits give an empty
 * string.
 */
#include "backend/system/RandomHex.h"

#include <random>

namespace ember {

std::string RandomHex(int digits) {
    std::random_device source;
    std::string hex;
    for (int place = 0; place < digits; ++place) hex += "0123456789abcdef"[source() % 16];
    return hex;
}

}  // namespace ember
