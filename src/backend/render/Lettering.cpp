/*
 * Turns a laid-out text into a bitmap, glyph by glyph, in the regular or the bold typeface. Render
 * takes its area from InkArea, scales that to the pixels asked for, and draws any shadow or
 * outline before the letters, which so lie on top. EndFrame goes to both typefaces.
 */
#include "backend/render/Lettering.h"

#include <numbers>
#include <optional>

#include "backend/SvgRaster.h"
#include "backend/render/Canvas.h"
#include "backend/render/Viewport.h"

namespace ember {
namespace {

constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
constexpr Color EDGE_COLOR = Color::Rgb(0x12161D);
constexpr float SHADOW_ALPHA = 0.55F;
constexpr int OUTLINE_COPIES = 12;
// In font sizes.
constexpr float EDGE_WIDTH = 0.07F;
constexpr float INK_MARGIN = 0.25F;

}  // namespace

// Both typefaces are given finder_, which must stay declared before them so that it is constructed
// first.
Lettering::Lettering()
    : regular_(REGULAR_FONT, false, finder_), bold_(SvgRaster::CAPTION_FONT, true, finder_) {}

// At font size 30 the margin is ceil(7.5) = 8 on each side. PlaceOf in the renderer fits the
// bitmap to this same area.
Rect Lettering::InkArea(const TextLayout& text) {
    const float margin = std::ceil(text.fontSize * INK_MARGIN);
    const Rect& lines = text.bounds;
    return {lines.x - margin, lines.y - margin, lines.width + 2 * margin, lines.height + 2 * margin};
}

Bitmap Lettering::Render(const TextLayout& text, int width, int height) {
    constexpr int STEPS = Typeface::STEPS;
    const Rect area = InkArea(text);
    const Vec2 scale{static_cast<float>(width) / area.width, static_cast<float>(height) / area.height};
    // The longer side is distorted least by rounding to whole pixels, so its scale sets the
    // letters' size.
    const float fontSize = text.fontSize * (width > height ? scale.x : scale.y);
    const int size = std::max(STEPS, Viewport::Nearest(fontSize * STEPS));

    Bitmap bitmap(width, height);
    Canvas canvas(bitmap);
    const auto drawLetters = [&](Vec2 shift, std::optional<Color> ink) {
        for (const TextLayout::Glyph& letter : text.glyphs) {
            if (letter.code <= U' ') continue;
            const Vec2 pen = (letter.pen - Vec2{area.x, area.y}) * scale;
            // Counts in 1/STEPS of a pixel: were STEPS 4, 13 would mean column 3 and the glyph
            // made for step 1. The clamp keeps the remainder from going negative.
            const int step = std::max(0, Viewport::Nearest((pen.x + shift.x) * STEPS));
            const int baseline = Viewport::Nearest(pen.y) + ToInt(std::round(shift.y));
            Typeface& face = Face(text.bBold);
            const Glyph& glyph = letter.font < 0
                                     ? face.GlyphOf(letter.code, size, step % STEPS)
                                     : face.ShapedGlyphOf(letter.font, letter.index, size, step % STEPS);
            canvas.Draw(glyph.bitmap, step / STEPS + glyph.left, baseline + glyph.top,
                        ink ? ink->WithAlpha(ink->a * letter.color.a) : letter.color);
        }
    };

    // At least one pixel, so small type keeps its edge: size 10 gives 0.7, rounded to 1.
    const float edge = std::max(1.F, std::round(fontSize * EDGE_WIDTH));
    if (text.edge == TextLayout::Edge::Shadow) drawLetters({0, edge}, EDGE_COLOR.WithAlpha(SHADOW_ALPHA));
    for (int copy = 0; text.edge == TextLayout::Edge::Outline && copy < OUTLINE_COPIES; ++copy) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / OUTLINE_COPIES;
        drawLetters(Vec2{std::cos(angle), std::sin(angle)} * edge, EDGE_COLOR);
    }
    drawLetters({}, std::nullopt);
    return bitmap;
}

void Lettering::EndFrame() {
    regular_.EndFrame();
    bold_.EndFrame();
}

}  // namespace ember
