#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "platform/SpriteBook.h"

namespace ember {

/// Turns the sprites of a book into pixels, at whatever size they are shown.
class SvgRaster {
public:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    static constexpr const char* CAPTION_FONT =
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";

    /// The book must outlive this. Without the font, captions are left out.
    explicit SvgRaster(const SpriteBook& book, const std::string& fontFile = CAPTION_FONT);
    ~SvgRaster();
    SvgRaster(const SvgRaster&) = delete;
    SvgRaster& operator=(const SvgRaster&) = delete;

    /// The sprite stretched over width x height pixels, as RGBA32 with straight alpha. Null for an
    /// unknown or faulty sprite, and SDL_GetError() says why.
    Surface Render(const std::string& name, int width, int height);

    /// Draws a caption whose measures are in pixels, smaller if it would run off the surface.
    void DrawCaption(SDL_Surface& target, const Caption& caption);

private:
    void DrawWords(SDL_Surface& target, const Caption& caption, Color color, int outline);

    const SpriteBook& book_;
    TTF_Font* font_ = nullptr;
};

}  // namespace ember
