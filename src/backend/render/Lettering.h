#pragma once

#include "backend/render/Typeface.h"
#include "platform/scene/DrawList.h"

namespace ember {

/// Draws laid-out texts in the game's type.
class Lettering {
public:
    Lettering();

    /// The part of a text's box that its bitmap covers: the lines, and room for accents and the edge.
    static Rect InkArea(const TextLayout& text);
    /// The ink area over so many pixels.
    Bitmap Render(const TextLayout& text, int width, int height);

    Typeface& Face(bool bBold) { return bBold ? bold_ : regular_; }
    void EndFrame();

private:
    /// For the characters that the game's type lacks; both weights ask it.
    FontFinder finder_;
    Typeface regular_;
    Typeface bold_;
};

}  // namespace ember
