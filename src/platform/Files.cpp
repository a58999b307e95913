/*
 * Reads a file by streaming its buffer into a string.
 */
#include "platform/Files.h"

#include <fstream>
#include <sstream>

namespace ember {

std::string ReadFile(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace ember
