#pragma once

#include <cstdio>
#include <string>

namespace ember {

/// Tells whoever started the program of a trouble, in one line on standard error.
inline void Report(const std::string& trouble) {
    std::fprintf(stderr, "Ember Hollow: %s\n", trouble.c_str());
}

}  // namespace ember
