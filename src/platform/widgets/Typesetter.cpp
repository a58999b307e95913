#include "platform/widgets/Typesetter.h"

#include "platform/services/Graphics.h"
#include "platform/widgets/RichText.h"

namespace ember {
namespace {

// As shares of the font size.
constexpr float LINE_HEIGHT = 1.17f;
constexpr float BASELINE = 0.94f;  // from the line's top; it puts capitals in the middle of the line
constexpr float NARROWEST_GAP = 1.15f;

constexpr float SMALLEST_SIZE = 8;
/// A word that is too long shrinks the text down to this size, and is split only below it.
constexpr float SPLIT_WORDS_BELOW = 13;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // in font sizes
};

class LineBreaker {
public:
    LineBreaker(const std::vector<ColoredLetter>& letters, const std::vector<float>& advances)
        : letters_(letters), advances_(advances) {}

    /// Breaks the text into lines of `limit` font sizes; false when a word had to be split.
    bool Break(float limit, std::vector<Line>& lines) const {
        lines.clear();
        bool bWholeWords = true;
        for (std::size_t begin = 0; begin < letters_.size();) {
            Line line{begin, begin, 0};
            Line atLastBlank;
            while (line.end < letters_.size() && letters_[line.end].code != '\n') {
                if (CanBreakAt(line.end)) atLastBlank = line;
                if (line.end > begin && line.width + advances_[line.end] > limit) break;
                line.width += advances_[line.end++];
            }
            begin = line.end + 1;
            if (line.end < letters_.size() && letters_[line.end].code != '\n') {
                if (atLastBlank.end > line.begin) {
                    line = atLastBlank;
                    begin = line.end + (IsGapAt(line.end) ? 0 : BlanksAt(line.end));
                } else {
                    begin = line.end;
                    bWholeWords = false;
                }
            }
            lines.push_back(line);
        }
        return bWholeWords;
    }

private:
    std::size_t BlanksAt(std::size_t index) const {
        std::size_t end = index;
        while (end < letters_.size() && letters_[end].code == ' ') ++end;
        return end - index;
    }
    bool IsGapAt(std::size_t index) const { return BlanksAt(index) >= ICON_GAP_BLANKS; }
    bool CanBreakAt(std::size_t index) const {
        return letters_[index].code == ' ' && index > 0 && letters_[index - 1].code != ' ';
    }

    const std::vector<ColoredLetter>& letters_;
    const std::vector<float>& advances_;
};

/// Makes each gap after a word wide enough for an icon as tall as the text.
void WidenGaps(const std::vector<ColoredLetter>& letters, std::vector<float>& advances) {
    for (std::size_t first = 1, end = 0; first < letters.size(); first = end + 1) {
        for (end = first; end < letters.size() && letters[end].code == ' ';) ++end;
        if (end - first < ICON_GAP_BLANKS || letters[first - 1].code <= ' ') continue;
        const float share = NARROWEST_GAP / static_cast<float>(end - first);
        for (std::size_t i = first; i < end; ++i) advances[i] = std::max(advances[i], share);
    }
}

/// How many lines a box holds. The last needs only the height of its letters.
std::size_t LinesIn(float height, float size) {
    return 1 + static_cast<std::size_t>(std::max(0.0f, height - size) / (size * LINE_HEIGHT));
}

template <class Alignment>
float Aligned(Alignment alignment, float spare) {
    return spare * static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, Graphics& graphics) {
    const std::vector<ColoredLetter> letters = ReadRichText(text, style.color, style.bRichText);
    std::vector<float> advances;
    advances.reserve(letters.size());
    for (const ColoredLetter& letter : letters) {
        advances.push_back(letter.code == '\n' ? 0 : graphics.Advance(letter.code, style.bBold));
    }
    WidenGaps(letters, advances);

    const LineBreaker breaker(letters, advances);
    std::vector<Line> lines;
    float size = std::max(SMALLEST_SIZE, std::min(style.size, box.y));
    for (;; size -= 1) {
        const bool bWholeWords = breaker.Break(box.x / size, lines);
        const bool bFits = lines.size() <= LinesIn(box.y, size) && (bWholeWords || size < SPLIT_WORDS_BELOW);
        if (bFits || size <= SMALLEST_SIZE) break;
    }
    // Only a flood of text from outside gets this far; it must not spill over its neighbours.
    lines.resize(std::min(lines.size(), LinesIn(box.y, size)));

    TextLayout layout{.box = box,
                      .fontSize = size,
                      .bBold = style.bBold,
                      .bPointFiltered = style.bPointFiltered,
                      .edge = style.edge};
    const float height = static_cast<float>(lines.size()) * size * LINE_HEIGHT;
    const float top = Aligned(style.verticalAlign, box.y - height);
    float baseline = top + size * BASELINE;
    float widest = 0;
    for (const Line& line : lines) {
        float x = Aligned(style.align, box.x - line.width * size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({letters[i].code, {x, baseline}, advances[i] * size, letters[i].color});
            x += advances[i] * size;
        }
        widest = std::max(widest, line.width * size);
        baseline += size * LINE_HEIGHT;
    }
    layout.bounds = {Aligned(style.align, box.x - widest), top, widest, height};
    return layout;
}

}  // namespace ember
