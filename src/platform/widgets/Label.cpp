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
    if (!layout_ || layout_->box != box || laidOutStyle_ != style || laidOutText_ != text) {
        laidOutText_ = text;
        laidOutStyle_ = style;
        layout_ =
            std::make_shared<TextLayout>(Typeset(text, style, box, Engine::Current().GetServices().graphics));
    }
    return *layout_;
}

std::vector<Vec2> Label::FindGaps() {
    const TextLayout& layout = GetLayout();
    const Rect area = GetObject().LocalRect();
    const auto& glyphs = layout.glyphs;
    std::vector<Vec2> gaps;
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end + 1) {
        for (end = first; end < glyphs.size() && glyphs[end].code == ' ';) ++end;
        if (end - first < ICON_GAP_BLANKS) continue;
        const auto& last = glyphs[end - 1];
        const float middleOfCapitals = last.pen.y - layout.fontSize * 0.36f;
        gaps.push_back({area.x + (glyphs[first].pen.x + last.pen.x + last.advance) / 2,
                        area.y + area.height - middleOfCapitals});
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
    const float top = std::min(0.0f, lines.y);
    const float bottom = std::max(area.height, lines.y + lines.height);
    const Rect clip{area.x - area.width, area.y + area.height - bottom, 3 * area.width, bottom - top};
    painter.Add({.kind = DrawItem::Kind::Text, .text = layout_}, area, &clip);
}

}  // namespace ember
