#pragma once

#include <cstddef>

namespace ember {

inline constexpr std::size_t CACHE_LINE = 64;

enum class Use { Read, Write };

/// Asks for memory ahead of its use, so that it arrives while other work goes on. What is visited once a
/// frame, as the scene's objects are and the rows of a picture, was mostly last read a frame before, and
/// would otherwise be waited for a line at a time.
template <Use use = Use::Read>
void Prefetch(const void* start, std::size_t bytes) {
    const auto* const first = static_cast<const char*>(start);
    for (std::size_t at = 0; at < bytes; at += CACHE_LINE) __builtin_prefetch(first + at, use == Use::Write);
}

}  // namespace ember
