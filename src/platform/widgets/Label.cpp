/*
 * Keeps a typeset layout of the text and draws it, clipped if the style asks. GetLayout is the one
 * place that typesets; FindGaps and Draw both go through it, so a change to the public text or
 * style takes effect at the next call.
 */
#include "platform/widgets/Label.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/Painter.h"
#include "platform/widgets/RichText.h"

namespace ember {

Label::Label(std::string initialText, TextStyle textStyle) : text(std::move(initialText)), style(textStyle) {
    bPassive = true;
}

std::string Label::PlainText() const {
    return style.bRichText ? WithoutTags(text) : text;
}

const TextLayout& Label::GetLayout() {
    const Vec2 box = GetObject().Size();
    // A change to `bCarets` is not noticed here, so set it before the first layout. A new layout
    // replaces the old one instead of altering it, so whoever still shares the old one keeps it
    // intact.
    if (!layout_ || layout_->box != box || laidOutStyle_ != style || laidOutText_ != text) {
        laidOutText_ = text;
        laidOutStyle_ = style;
        layout_ = std::make_shared<TextLayout>(
            Typeset(text, style, box, Engine::Current().GetServices().graphics, bCarets));
    }
    return *layout_;
}

std::vector<Rect> Label::FindGaps() {
    const TextLayout& layout = GetLayout();
    const Rect area = GetObject().LocalRect();
    const auto& glyphs = layout.glyphs;
    std::vector<Rect> gaps;
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end + 1) {
        for (end = first; end < glyphs.size() && glyphs[end].code == ' ';) ++end;
        if (end - first < ICON_GAP_BLANKS) continue;
        const auto& last = glyphs[end - 1];
        const float width = last.pen.x + last.advance - glyphs[first].pen.x;
        // The clearance is taken from both sides of the gap; one too narrow for it yields a square
        // of side 0, never a negative one.
        const float side =
            std::max(0.0f, std::min(layout.fontSize, width - 2 * ICON_CLEARANCE * layout.fontSize));
        const float middleOfCapitals = last.pen.y - layout.fontSize * 0.36f;
        // Turns the layout's downward y into the object's upward one: in an area from -20 to 20, a
        // middle 15 below the top lies at 5.
        const Vec2 centre{area.x + glyphs[first].pen.x + width / 2, area.y + area.height - middleOfCapitals};
        gaps.push_back({centre.x - side / 2, centre.y - side / 2, side, side});
    }
    return gaps;
}

void Label::Draw(Painter& painter) {
    const Rect area = GetObject().LocalRect();
    if (text.empty() || !painter.Shows(area)) return;
    GetLayout();
    if (!style.bClipped) return painter.Add({.kind = DrawItem::Kind::Text, .text = layout_}, area);
    // The object's space has y upwards, the layout's downwards. Across, the letters may reach as far as ever.
    const Rect& lines = layout_->bounds;
    // The clip covers the box and the lines, whichever reach further: lines from -3 to 23 in a box
    // 20 high give a clip 26 high.
    const float top = std::min(0.0f, lines.y);
    const float bottom = std::max(area.height, lines.y + lines.height);
    const Rect clip{area.x - area.width, area.y + area.height - bottom, 3 * area.width, bottom - top};
    painter.Add({.kind = DrawItem::Kind::Text, .text = layout_}, area, &clip);
}

}  // namespace ember
