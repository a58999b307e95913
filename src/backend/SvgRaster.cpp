/*
 * Turns a named sprite into a pixel surface: the book composes the drawing, SDL_image rasterises
 * its SVG, and SDL_ttf draws the captions on top. Render converts captions from the drawing's
 * units to pixels, DrawCaption finds a font size that fits, and DrawWords blits one pass of the
 * words, the outline before the fill. They share one font whose size and outline change as they
 * go, so both are set again before a caption is measured.
 */
#include "backend/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr int OPENING_FONT_SIZE = 16;
constexpr float OUTLINE_PER_FONT_SIZE = 0.07F;
constexpr float MARGIN_PER_FONT_SIZE = 0.3F;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(Round(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// How wide a line may be before one of its ends leaves the picture.
float RoomFor(const Caption& caption, float pictureWidth) {
    const float margin = caption.fontSize * MARGIN_PER_FONT_SIZE;
    float room = pictureWidth;
    // Each end sets its own limit, and an anchor of 0 or 1 skips the division by zero. With width
    // 200, x 50, anchor 0.5 and font size 20 the margin is 6; the left end allows 88 and the right
    // 288, so the room is 88.
    if (caption.anchor > 0) room = std::min(room, (caption.x - margin) / caption.anchor);
    if (caption.anchor < 1) room = std::min(room, (pictureWidth - margin - caption.x) / (1 - caption.anchor));
    return room;
}

}  // namespace

SvgRaster::SvgRaster(const SpriteBook& book, const std::string& fontFile) : book_(book) {
    if (TTF_Init() == 0) font_ = TTF_OpenFont(fontFile.c_str(), OPENING_FONT_SIZE);
}

SvgRaster::~SvgRaster() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

SvgRaster::Surface SvgRaster::Render(const std::string& name, int width, int height) {
    std::string problem = "a picture needs a width and a height";
    const auto drawing = width > 0 && height > 0 ? book_.Compose(name, &problem) : std::nullopt;
    if (!drawing) {
        SDL_SetError("%s", problem.c_str());
        return nullptr;
    }
    const std::string svg = drawing->Svg(width, height);
    // SDL reads the text in place, so it must live until the SVG is loaded.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    Surface surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface) return nullptr;

    const float scaleX = static_cast<float>(width) / drawing->view.width;
    const float scaleY = static_cast<float>(height) / drawing->view.height;
    for (Caption caption : drawing->captions) {
        caption.x = (caption.x - drawing->viewX) * scaleX;
        caption.y = (caption.y - drawing->viewY) * scaleY;
        // Letters are not stretched, so the smaller scale decides their size.
        caption.fontSize *= std::min(scaleX, scaleY);
        DrawCaption(*surface, caption);
    }
    return surface;
}

void SvgRaster::DrawCaption(SDL_Surface& target, const Caption& caption) {
    if (!font_) return;
    int size = std::max(1, Round(caption.fontSize));
    int width = 0;
    TTF_SetFontOutline(font_, 0);
    TTF_SetFontSize(font_, size);
    TTF_SizeUTF8(font_, caption.words.c_str(), &width, nullptr);
    const int room = Round(RoomFor(caption, static_cast<float>(target.w)));
    if (room > 0 && width > room) {
        // Integer division rounds down: size 40 at width 300 in a room of 200 becomes 26.
        size = std::max(1, size * room / width);
        TTF_SetFontSize(font_, size);
    }
    if (caption.stroke) {
        const int outline = std::max(1, Round(static_cast<float>(size) * OUTLINE_PER_FONT_SIZE));
        DrawWords(target, caption, *caption.stroke, outline);
    }
    DrawWords(target, caption, caption.fill, 0);
}

void SvgRaster::DrawWords(SDL_Surface& target, const Caption& caption, Color color, int outline) {
    // The ascent is taken without an outline, which keeps both passes on one baseline.
    TTF_SetFontOutline(font_, 0);
    const int ascent = TTF_FontAscent(font_);
    TTF_SetFontOutline(font_, outline);
    const Surface words(TTF_RenderUTF8_Blended(font_, caption.words.c_str(), ToSdl(color)));
    if (!words) return;
    const auto width = static_cast<float>(words->w - 2 * outline);
    SDL_Rect place{Round(caption.x - width * caption.anchor) - outline, Round(caption.y) - ascent - outline,
                   0, 0};
    SDL_BlitSurface(words.get(), nullptr, &target, &place);
}

}  // namespace ember
