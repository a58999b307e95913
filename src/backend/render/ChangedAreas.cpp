#include "backend/render/ChangedAreas.h"

#include <cstdint>
#include <limits>

namespace ember {
namespace {

/// Each rectangle costs a pass over the frame's pictures and a copy to the window of its own. Two that would
/// draw fewer pixels than this more when joined are better joined.
constexpr std::int64_t NEAR_PIXELS = 48 * 48;
/// Beyond that many, the nearest are joined whatever they cost.
constexpr std::size_t MOST_AREAS = 32;

std::int64_t PixelsOf(const SDL_Rect& area) {
    return std::int64_t{area.w} * area.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// The pixels that joining the two would draw beyond theirs; less than none when they overlap.
std::int64_t CostOfJoining(const SDL_Rect& a, const SDL_Rect& b) {
    return PixelsOf(Union(a, b)) - PixelsOf(a) - PixelsOf(b);
}

}  // namespace

void ChangedAreas::Add(SDL_Rect area) {
    if (SDL_RectEmpty(&area)) return;
    for (;;) {
        auto nearest = areas_.end();
        std::int64_t cost = std::numeric_limits<std::int64_t>::max();
        for (auto other = areas_.begin(); other != areas_.end(); ++other) {
            if (const std::int64_t joining = CostOfJoining(*other, area); joining < cost) {
                cost = joining;
                nearest = other;
            }
        }
        if (nearest == areas_.end() || (cost > NEAR_PIXELS && areas_.size() < MOST_AREAS)) {
            areas_.push_back(area);
            return;
        }
        // The larger area may now reach others.
        area = Union(*nearest, area);
        *nearest = areas_.back();
        areas_.pop_back();
    }
}

std::size_t ChangedAreas::Pixels() const {
    std::int64_t pixels = 0;
    for (const SDL_Rect& area : areas_) pixels += PixelsOf(area);
    return static_cast<std::size_t>(pixels);
}

}  // namespace ember
