#pragma once

#include <memory>

namespace ember {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns a C library's resource: Owned<SDL_Surface, SDL_FreeSurface>.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace ember
