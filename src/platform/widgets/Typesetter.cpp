#include "platform/widgets/Typesetter.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

#include "platform/Strings.h"
#include "platform/services/Graphics.h"
#include "platform/widgets/RichText.h"

namespace ember {
namespace {

// As shares of the font size.
constexpr float LINE_HEIGHT = 1.17f;
constexpr float BASELINE = 0.94f;  // from the line's top; it puts capitals in the middle of the line
/// Room for an icon after a word, and for the blank on either side of it.
constexpr float NARROWEST_GAP = 1 + 2 * ICON_CLEARANCE;

constexpr float SMALLEST_SIZE = 8;
/// In screen units, how far the ink of a text that keeps to its box may stand out of it and still be set at
/// its size: the clip takes no more than a shade of an edge (the top of a ring on a capital, the tail of an
/// Arabic letter).
constexpr float INK_LEEWAY = 0.5f;
/// A text is not set smaller than this share of its size for its ink: a pile of accents that needs more is
/// clipped instead.
constexpr float SMALLEST_SHARE_FOR_INK = 0.5f;
/// A text set smaller for its ink keeps this far inside its box, for the pixels that its bitmap is rounded
/// to.
constexpr float INK_MARGIN = 1;
/// A text that may be cut is not set smaller than this share of its size.
constexpr float SMALLEST_SHARE_BEFORE_CUTTING = 0.75f;
constexpr char32_t ELLIPSIS = U'…';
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

/// Makes each gap after a word wide enough for an icon as tall as the text, clear of the words.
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

/// The glyphs of the runs that were shaped, kept with the letter whose cluster each draws, so that the lines
/// can be broken between letters. A right-to-left run's glyphs are kept the other way round.
class ShapedRuns {
public:
    /// Shapes each run of one level, and measures each letter: a cluster's width goes to its first letter.
    ShapedRuns(std::u32string_view codes, const std::vector<std::uint8_t>& levels, bool bBold,
               Graphics& graphics, std::vector<float>& advances) {
        advances.assign(codes.size(), 0);
        std::vector<ShapedGlyph> shaped;
        for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
            end = begin + 1;
            if (codes[begin] == '\n') continue;
            const std::uint8_t level = LevelOf(levels, begin);
            while (end < codes.size() && codes[end] != '\n' && LevelOf(levels, end) == level) ++end;
            shaped.clear();
            if (!graphics.Shape(codes.substr(begin, end - begin), level % 2 == 1, bBold, shaped)) {
                for (std::size_t i = begin; i < end; ++i) advances[i] = graphics.Advance(codes[i], bBold);
                continue;
            }
            if (pieces_.empty()) pieces_.resize(codes.size());
            if (level % 2 == 1) std::ranges::reverse(shaped);
            for (std::size_t i = begin; i < end; ++i) pieces_[i].bShaped = true;
            for (const ShapedGlyph& glyph : shaped) {
                const std::size_t letter = begin + std::min<std::size_t>(glyph.cluster, end - begin - 1);
                Piece& piece = pieces_[letter];
                if (piece.count == 0) piece.first = static_cast<std::uint32_t>(glyphs_.size());
                ++piece.count;
                advances[letter] += glyph.advance;
                glyphs_.push_back(glyph);
            }
        }
    }

    bool IsShaped(std::size_t letter) const { return !pieces_.empty() && pieces_[letter].bShaped; }
    /// Whether the letter is drawn by the glyphs of the cluster that a letter before it begins.
    bool IsWithinCluster(std::size_t letter) const {
        return letter > 0 && IsShaped(letter) && pieces_[letter].count == 0 && IsShaped(letter - 1);
    }
    /// The glyphs of the cluster that the letter begins, from left to right: backwards for a right-to-left
    /// one.
    std::span<const ShapedGlyph> GlyphsOf(std::size_t letter) const {
        const Piece& piece = pieces_[letter];
        return std::span(glyphs_).subspan(piece.first, piece.count);
    }

    static std::uint8_t LevelOf(const std::vector<std::uint8_t>& levels, std::size_t letter) {
        return levels.empty() ? 0 : levels[letter];
    }

private:
    struct Piece {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool bShaped = false;
    };

    std::vector<ShapedGlyph> glyphs_;
    /// For each letter; empty when nothing was shaped.
    std::vector<Piece> pieces_;
};

/// The letters of a line in the order they are seen from left to right: each run of a level or above,
/// from the highest level down to the lowest odd one, is turned round.
std::vector<std::size_t> VisualOrder(std::size_t begin, std::size_t end,
                                     const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(end - begin);
    std::iota(order.begin(), order.end(), begin);
    if (levels.empty() || begin == end) return order;
    const auto [lowest, highest] = std::minmax_element(levels.begin() + static_cast<std::ptrdiff_t>(begin),
                                                       levels.begin() + static_cast<std::ptrdiff_t>(end));
    for (int level = *highest; level >= std::max(1, *lowest | 1); --level) {
        for (auto first = order.begin(); first != order.end();) {
            if (levels[*first] < level) {
                ++first;
                continue;
            }
            auto last = first;
            while (last != order.end() && levels[*last] >= level) ++last;
            std::reverse(first, last);
            first = last;
        }
    }
    return order;
}

/// Where a letter was put on its line.
struct Placed {
    float left = 0;
    float width = 0;
    bool bWithinCluster = false;  ///< drawn by the cluster of the letter before it, which has its width
};

/// Where a caret stands at each place between the letters that a player sees, of a text on one line from
/// `lineLeft` to `lineRight`. Each such letter takes the room of its characters; where one cluster draws
/// several (a ligature), they share its width in their order.
std::vector<float> CaretsOf(std::u32string_view codes, const std::vector<std::uint8_t>& levels,
                            const std::vector<Placed>& placed, float lineLeft, float lineRight) {
    const std::vector<std::size_t> breaks = LetterBreaks(codes);
    const std::size_t count = breaks.size() - 1;
    std::vector<std::size_t> letterOf(codes.size());
    for (std::size_t letter = 0; letter < count; ++letter)
        std::fill(letterOf.begin() + static_cast<std::ptrdiff_t>(breaks[letter]),
                  letterOf.begin() + static_cast<std::ptrdiff_t>(breaks[letter + 1]), letter);
    std::vector<float> left(count, std::numeric_limits<float>::max());
    std::vector<float> right(count, std::numeric_limits<float>::lowest());
    for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        for (end = begin + 1; end < codes.size() && placed[end].bWithinCluster;) ++end;
        const std::size_t first = letterOf[begin];
        const std::size_t last = letterOf[end - 1];
        const float share = placed[begin].width / static_cast<float>(last - first + 1);
        const bool bBackwards = ShapedRuns::LevelOf(levels, begin) % 2 == 1;
        for (std::size_t letter = first; letter <= last; ++letter) {
            const std::size_t nth = bBackwards ? last - letter : letter - first;
            const float from = placed[begin].left + share * static_cast<float>(nth);
            left[letter] = std::min(left[letter], from);
            right[letter] = std::max(right[letter], from + share);
        }
    }
    const bool bRightToLeft = !levels.empty() && *std::ranges::min_element(levels) % 2 == 1;
    std::vector<float> carets{bRightToLeft ? lineRight : lineLeft};
    for (std::size_t letter = 0; letter < count; ++letter)
        carets.push_back(ShapedRuns::LevelOf(levels, breaks[letter]) % 2 == 1 ? left[letter] : right[letter]);
    return carets;
}

/// How far each letter's ink reaches above and below the baseline, in font sizes; a blank's is nothing.
std::vector<Ink> InksOf(const std::vector<ColoredLetter>& letters, const ShapedRuns& shaped, bool bBold,
                        Graphics& graphics) {
    std::vector<Ink> inks(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code <= U' ') continue;
        if (!shaped.IsShaped(i)) {
            inks[i] = graphics.InkOf(letters[i].code, bBold);
            continue;
        }
        for (const ShapedGlyph& glyph : shaped.GlyphsOf(i)) {
            const Ink ink = graphics.InkOf(glyph, bBold);
            inks[i].above = std::max(inks[i].above, glyph.offset.y + ink.above);
            inks[i].below = std::max(inks[i].below, ink.below - glyph.offset.y);
        }
    }
    return inks;
}

/// Whether the ink of the lines set at `size` keeps to the box, or to the lines where they are the taller,
/// give or take `leeway`.
bool InkFits(const std::vector<Ink>& inks, std::span<const Line> lines, float size, VerticalAlign align,
             float boxHeight, float leeway) {
    const float height = static_cast<float>(lines.size()) * size * LINE_HEIGHT;
    const float top = Aligned(align, boxHeight - height);
    const float highest = std::min(0.0f, top) - leeway;
    const float lowest = std::max(boxHeight, top + height) + leeway;
    float baseline = top + size * BASELINE;
    for (const Line& line : lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (baseline - inks[i].above * size < highest || baseline + inks[i].below * size > lowest)
                return false;
        }
        baseline += size * LINE_HEIGHT;
    }
    return true;
}

/// Sets the letters at the largest size at which they fit, down to `smallest` when the text may be cut, else
/// to the smallest of all. Tells whether it fits, and, for a clipped style, whether its ink keeps to the box
/// (else it is set at the smallest size).
TextLayout SetLetters(const std::vector<ColoredLetter>& letters, const TextStyle& style, Vec2 box,
                      Graphics& graphics, bool& bFits, bool& bInkFits, bool bCarets = false) {
    std::u32string codes(letters.size(), 0);
    std::ranges::transform(letters, codes.begin(), &ColoredLetter::code);
    const std::vector<std::uint8_t> levels = graphics.Levels(codes);
    std::vector<float> advances;
    const ShapedRuns shaped(codes, levels, style.bBold, graphics, advances);
    WidenGaps(letters, advances);

    const LineBreaker breaker(letters, advances);
    const std::vector<Ink> inks =
        style.bClipped ? InksOf(letters, shaped, style.bBold, graphics) : std::vector<Ink>{};
    std::vector<Line> lines;
    float size = std::max(SMALLEST_SIZE, std::min(style.size, box.y));
    for (float leeway = INK_LEEWAY;; size -= 1) {
        const bool bWholeWords = breaker.Break(box.x / size, lines);
        bFits = lines.size() <= LinesIn(box.y, size) && (bWholeWords || size < SPLIT_WORDS_BELOW);
        bInkFits = inks.empty() ||
                   InkFits(inks, std::span(lines).first(std::min(lines.size(), LinesIn(box.y, size))), size,
                           style.verticalAlign, box.y, leeway);
        if (!bInkFits) leeway = -INK_MARGIN;
        // For its ink a text shrinks to half its size; else one that may be cut loses no more than a quarter.
        const bool bSmallest = !bInkFits
                                   ? size <= SMALLEST_SIZE || size - 1 < style.size * SMALLEST_SHARE_FOR_INK
                               : style.bCuts ? size - 1 < style.size * SMALLEST_SHARE_BEFORE_CUTTING
                                             : size <= SMALLEST_SIZE;
        if ((bFits && bInkFits) || bSmallest) break;
    }
    // Carets are placed on a text that is all on one line.
    bCarets = bCarets && (letters.empty() || (lines.size() == 1 && lines[0].end == letters.size()));
    std::vector<Placed> placed(bCarets ? letters.size() : 0);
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
        for (const std::size_t i : VisualOrder(line.begin, line.end, levels)) {
            if (bCarets) placed[i] = {x, advances[i] * size, shaped.IsWithinCluster(i)};
            if (!shaped.IsShaped(i)) {
                layout.glyphs.push_back(
                    {letters[i].code, {x, baseline}, advances[i] * size, letters[i].color});
            } else {
                const std::span<const ShapedGlyph> glyphs = shaped.GlyphsOf(i);
                const bool bBackwards = ShapedRuns::LevelOf(levels, i) % 2 == 1;
                float pen = x;
                for (std::size_t g = 0; g < glyphs.size(); ++g) {
                    const ShapedGlyph& glyph = glyphs[bBackwards ? glyphs.size() - 1 - g : g];
                    layout.glyphs.push_back({letters[i].code,
                                             {pen + glyph.offset.x * size, baseline - glyph.offset.y * size},
                                             glyph.advance * size,
                                             letters[i].color,
                                             glyph.font,
                                             glyph.index});
                    pen += glyph.advance * size;
                }
            }
            x += advances[i] * size;
        }
        widest = std::max(widest, line.width * size);
        baseline += size * LINE_HEIGHT;
    }
    layout.bounds = {Aligned(style.align, box.x - widest), top, widest, height};
    if (bCarets) layout.carets = CaretsOf(codes, levels, placed, layout.bounds.x, layout.bounds.x + widest);
    return layout;
}

}  // namespace

TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, Graphics& graphics,
                   bool bCarets) {
    const std::optional<std::string> composed = graphics.Composed(text);
    const std::vector<ColoredLetter> letters =
        ReadRichText(composed ? *composed : text, style.color, style.bRichText);
    bool bFits = false;
    bool bInkFits = true;
    TextLayout whole = SetLetters(letters, style, box, graphics, bFits, bInkFits, bCarets);
    if (!bInkFits) {
        // Accents piled higher than any size keeps in the box: set as though they were not, for the clip.
        TextStyle unclipped = style;
        unclipped.bClipped = false;
        return Typeset(text, unclipped, box, graphics, bCarets);
    }
    if (bFits || !style.bCuts || letters.empty()) return whole;

    // The most whole letters, as a player sees letters, that fit with the ellipsis after them.
    std::u32string codes(letters.size(), 0);
    std::ranges::transform(letters, codes.begin(), &ColoredLetter::code);
    const std::vector<std::size_t> breaks = LetterBreaks(codes);
    const std::vector<std::size_t> ends(breaks.begin() + 1, breaks.end());  // counts of letters
    std::vector<ColoredLetter> cut;
    const auto setStart = [&](std::size_t kept, bool& bStartFits) {
        cut.assign(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(kept));
        while (!cut.empty() && cut.back().code == ' ') cut.pop_back();
        cut.push_back({ELLIPSIS, letters[kept - 1].color});
        return SetLetters(cut, style, box, graphics, bStartFits, bInkFits);
    };
    std::size_t fitting = 0;  // of `ends`, the most that fit
    for (std::size_t tooMany = ends.size(); fitting + 1 < tooMany;) {
        const std::size_t middle = (fitting + tooMany) / 2;
        bool bStartFits = false;
        setStart(ends[middle - 1], bStartFits);
        (bStartFits ? fitting : tooMany) = middle;
    }
    return setStart(ends[std::max<std::size_t>(fitting, 1) - 1], bFits);
}

}  // namespace ember
