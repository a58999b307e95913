#pragma once

#include <SDL_rect.h>

#include <vector>

namespace ember {

/// The parts of a frame to draw again: a few rectangles apart from one another, so that figures moving at
/// opposite ends of the screen do not bring in everything between them.
class ChangedAreas {
public:
    /// Joins the rectangle with those it overlaps or nearly touches.
    void Add(SDL_Rect area);
    void Clear() { areas_.clear(); }

    const std::vector<SDL_Rect>& Areas() const { return areas_; }
    std::size_t Pixels() const;

private:
    std::vector<SDL_Rect> areas_;
};

}  // namespace ember
