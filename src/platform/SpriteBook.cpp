/*
 * Indexes a folder of SVG files and tables, and composes sprites from them on demand. The
 * constructor records file paths and table rows; the SVG files themselves are read when a sprite
 * is asked for. Compose then runs a Composer: Open follows templates to a file and fills in its
 * parameters, Expand replaces its use tags by other pieces, recursively, and LiftCaptions moves
 * the texts out of the finished shapes. Faults in the sources travel as std::runtime_error up to
 * Compose or NativeSize, which turn them into an empty result.
 */
#include "platform/SpriteBook.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Strings.h"
#include "platform/SvgText.h"

namespace ember {
namespace {

constexpr std::string_view PIECES_FOLDER = "pieces/";
constexpr std::string_view TEMPLATE_LINE = "template:";
constexpr std::string_view DEFAULT_PREFIX = "data-";
constexpr int DEEPEST_NESTING = 24;
constexpr auto NOWHERE = std::string::npos;

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    // An empty cell between two bars is kept, so that later cells stay under their headings.
    for (std::string cell; std::getline(row, cell, '|');) cells.emplace_back(Trim(cell));
    return cells;
}

/// With a decimal point whatever the locale.
std::string NumberText(float number) {
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::string Attribute(const std::string& key, const std::string& value) {
    return " " + key + "=\"" + value + "\"";
}

/// Whether an attribute of a file's root is one that its shapes inherit.
bool IsPaint(const std::string& key) {
    return key.starts_with("fill") || key.starts_with("stroke") || key == "opacity" || key == "style";
}

Drawing EmptyDrawing(const svg::Tag& root) {
    Drawing drawing;
    const std::string size = root.Get("width") + " " + root.Get("height");
    const auto native = svg::Numbers(size, 2);
    // Without a viewBox the view is the native size from the origin: a 40 by 20 file gets "0 0 40
    // 20". Sides of zero or less are refused, since Drawing::Svg divides by the view's.
    const auto view = svg::Numbers(root.Get("viewBox", "0 0 " + size), 4);
    if (std::min({native[0], native[1], view[2], view[3]}) <= 0) throw std::runtime_error("it has no size");
    drawing.size = {native[0], native[1]};
    drawing.viewX = view[0];
    drawing.viewY = view[1];
    drawing.view = {view[2], view[3]};
    return drawing;
}

// Reads the tag's own attributes; a fill or transform on a group around the text is not taken into
// account. The anchor becomes 0.5 for "middle", 1 for "end" and 0 for anything else.
Caption ReadCaption(const svg::Tag& tag, std::string_view words) {
    const std::string anchor = tag.Get("text-anchor");
    return {.words = svg::Unescape(std::string(Trim(words))),
            .x = svg::Numbers(tag.Get("x", "0"), 1)[0],
            .y = svg::Numbers(tag.Get("y", "0"), 1)[0],
            .fontSize = svg::Numbers(tag.Get("font-size", "16"), 1)[0],
            .anchor = anchor == "middle" ? 0.5F : static_cast<float>(anchor == "end"),
            .fill = svg::ReadColor(tag.Get("fill")).value_or(Color{}),
            .stroke = svg::ReadColor(tag.Get("stroke"))};
}

void LiftCaptions(Drawing& drawing) {
    constexpr std::string_view CLOSING = "</text>";
    // Each pass erases the text it found, so the search can start from the front again and still
    // ends. A text without words is erased too, but gives no caption.
    while (const auto tag = svg::FindTag(drawing.shapes, "text")) {
        const auto end = drawing.shapes.find(CLOSING, tag->end);
        if (end == NOWHERE) throw std::runtime_error("a text is not closed");
        Caption caption = ReadCaption(*tag, drawing.shapes.substr(tag->end, end - tag->end));
        if (!caption.words.empty()) drawing.captions.push_back(std::move(caption));
        drawing.shapes.erase(tag->begin, end + CLOSING.size() - tag->begin);
    }
}

}  // namespace

/// Puts one sprite together. A fault in its sources throws std::runtime_error.
class SpriteBook::Composer {
public:
    /// One file with its parameters filled in and its pieces still to be expanded.
    struct Source {
        svg::Tag root;
        std::string body;
        Parameters parameters;
    };

    explicit Composer(const SpriteBook& book) : book_(book) {}

    /// What a <use> gives beats a table's cells, which beat what is inherited, which beats the defaults.
    Source Open(const std::string& name, Parameters parameters = {}, const Parameters& given = {}) const {
        const Entry* entry = &Find(name);
        Parameters cells;
        // An entry without a file is a table row, so the walk goes on to its template. As insert
        // keeps what is there, the row nearest the sprite wins over the rows it builds on.
        for (int depth = 0; entry->file.empty(); entry = &Find(entry->templateName)) {
            CheckDepth(++depth);
            cells.insert(entry->cells.begin(), entry->cells.end());
        }
        for (const auto& [key, cell] : cells) {
            // An empty cell also removes the inherited value, which lets the file's own default
            // apply again.
            parameters.erase(key);
            if (!cell.empty()) parameters[key] = cell;
        }
        for (const auto& [key, value] : given) parameters[key] = value;
        try {
            return Fill(svg::WithoutComments(ReadFile(entry->file)), std::move(parameters));
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(name + ": " + fault.what());
        }
    }

    // Fill keeps only what lies inside the svg tag, so the root's paint is carried over to a group
    // around the body.
    std::string Expand(const Source& source, int depth = 0) {
        CheckDepth(depth);
        std::string shapes = "<g";
        for (const auto& [key, value] : source.root.attributes) {
            if (IsPaint(key)) shapes += Attribute(key, value);
        }
        shapes += ">";
        // The number grows with every expansion, so a piece used twice in one sprite does not
        // repeat its ids, such as those of gradients.
        const std::string body = svg::SuffixIds(source.body, "_" + std::to_string(++expansions_));
        std::size_t at = 0;
        while (const auto use = svg::FindTag(body, "use", at)) {
            shapes += body.substr(at, use->begin - at);
            shapes += ExpandUse(*use, source.parameters, depth);
            // The search goes on behind the tag in the body; what the piece put in was already
            // expanded by the recursive call.
            at = use->end;
        }
        return shapes + body.substr(at) + "</g>";
    }

private:
    // The one limit for template chains, nested pieces and values within values: depth 24 passes,
    // 25 throws. It is what ends a cycle in any of them.
    static void CheckDepth(int depth) {
        if (depth > DEEPEST_NESTING) throw std::runtime_error("a piece contains itself");
    }

    static std::string Substitute(std::string text, const Parameters& parameters) {
        int rounds = 0;  // A value may hold a {key} of its own, but not for ever.
        std::size_t valueEnd = 0;
        for (auto at = text.find('{'); at != NOWHERE; at = text.find('{', at)) {
            // The search resumes at the start of the value just put in, so its own fields are
            // filled next. A field that begins inside that value counts as a further round, and
            // one behind it starts again at 0. With a = "{a}" the count therefore climbs until
            // CheckDepth throws.
            rounds = at < valueEnd ? rounds + 1 : 0;
            CheckDepth(rounds);
            const auto end = text.find('}', at);
            if (end == NOWHERE) throw std::runtime_error("a brace is not closed");
            const std::string field = text.substr(at + 1, end - at - 1);
            const auto colon = field.find(':');
            const auto found = parameters.find(field.substr(0, colon));
            if (found == parameters.end()) throw std::runtime_error("nothing gives {" + field + "}");
            const std::string value =
                colon == NOWHERE ? found->second : svg::Shade(found->second, field.substr(colon + 1));
            text.replace(at, end - at + 1, value);
            valueEnd = at + value.size();
        }
        return text;
    }

    static Source Fill(const std::string& text, Parameters parameters) {
        auto root = svg::FindTag(text, "svg");
        const auto end = text.rfind("</svg>");
        if (!root || end == NOWHERE || end < root->end) throw std::runtime_error("it is no SVG");
        for (auto& [key, value] : root->attributes) {
            if (!key.starts_with(DEFAULT_PREFIX)) continue;
            // An attribute data-skin="red" on the root is the default for {skin}; try_emplace
            // leaves a value from the caller in place.
            parameters.try_emplace(key.substr(DEFAULT_PREFIX.size()), value);
        }
        // The parameters are filled in first because they are handed down to nested pieces, where
        // a field would be looked up among other values. A parameter that names an unknown field
        // throws here, even if the body does not use it.
        for (auto& [key, value] : parameters) value = Substitute(value, parameters);
        for (auto& [key, value] : root->attributes) value = Substitute(value, parameters);
        std::string body = Substitute(text.substr(root->end, end - root->end), parameters);
        return {std::move(*root), std::move(body), std::move(parameters)};
    }

    const Entry& Find(const std::string& name) const {
        // Pieces are searched first, so a piece hides a sprite of the same name.
        for (const auto* entries : {&book_.pieces_, &book_.sprites_}) {
            if (const auto found = entries->find(name); found != entries->end()) return found->second;
        }
        throw std::runtime_error("there is no piece \"" + name + "\"");
    }

    std::string ExpandUse(const svg::Tag& use, const Parameters& inherited, int depth) {
        const std::string piece = use.Get("piece");
        // Drawing nothing is a valid choice: with piece="hats/{hat}" and a hat of "-", the name
        // arrives here as "hats/-".
        if (piece == "-" || piece.ends_with("/-")) return {};
        std::string group = "<g";
        Parameters given;
        for (const auto& [key, value] : use.attributes) {
            // These two act on the placed group as a whole; the other attributes become parameters
            // of the piece.
            if (key == "transform" || key == "opacity") {
                group += Attribute(key, value);
            } else if (key != "piece") {
                given[key] = value;
            }
        }
        return group + ">" + Expand(Open(piece, inherited, given), depth + 1) + "</g>";
    }

    const SpriteBook& book_;
    int expansions_ = 0;
};

std::string Drawing::Svg(int pixelWidth, int pixelHeight) const {
    // The translation applies to the points first. A view of 40 by 20 that starts at 10, 5 and is
    // drawn at 80 by 40 gives "scale(2 2) translate(-10 -5)". The two scales are independent, so
    // other proportions stretch the picture.
    const std::string stretch = "scale(" + NumberText(static_cast<float>(pixelWidth) / view.width) + " " +
                                NumberText(static_cast<float>(pixelHeight) / view.height) + ") translate(" +
                                NumberText(-viewX) + " " + NumberText(-viewY) + ")";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", std::to_string(pixelWidth)) +
           Attribute("height", std::to_string(pixelHeight)) + "><g" + Attribute("transform", stretch) + ">" +
           shapes + "</g></svg>";
}

SpriteBook::SpriteBook(const std::string& artFolder) {
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty book instead of an
    // exception.
    for (const auto& item : std::filesystem::recursive_directory_iterator(artFolder, missing)) {
        const std::filesystem::path& file = item.path();
        const std::string below = file.lexically_relative(artFolder).replace_extension().generic_string();
        const std::string group = below.substr(0, below.find('/'));
        if (file.extension() == ".table") ReadTable(file.string(), group);
        if (file.extension() != ".svg") continue;
        if (below.starts_with(PIECES_FOLDER)) {
            // A piece keeps its path below the folder, a sprite just its file name:
            // "pieces/hats/red.svg" is the piece "hats/red", but "heroes/red.svg" is the sprite
            // "red" in the group "heroes".
            pieces_[below.substr(PIECES_FOLDER.size())] = {.file = file.string()};
        } else {
            AddSprite(file.stem().string(), {.group = group, .file = file.string()});
        }
    }
}

void SpriteBook::AddSprite(const std::string& name, Entry entry) {
    // Rows of "pieces.table", or of a table inside the pieces folder, become pieces. On a repeated
    // name the entry added earlier stays and the clash is noted.
    auto& entries = entry.group + "/" == PIECES_FOLDER ? pieces_ : sprites_;
    if (!entries.emplace(name, std::move(entry)).second) problems_.push_back(name + " is defined twice");
}

void SpriteBook::ReadTable(const std::string& file, const std::string& group) {
    std::istringstream table(ReadFile(file));
    std::string templateName;
    std::vector<std::string> heading;
    for (std::string text; std::getline(table, text);) {
        const std::string line(Trim(text));
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells = SplitCells(line);
        if (line.starts_with(TEMPLATE_LINE)) {
            templateName = Trim(line.substr(TEMPLATE_LINE.size()));
            // A template line ends the table before it, and the next line that is neither blank
            // nor a comment is read as a new heading.
            heading.clear();
        } else if (heading.empty()) {
            heading = std::move(cells);
        } else if (cells.size() > heading.size()) {
            problems_.push_back(file + ": " + cells.front() + " has more cells than its heading");
        } else {
            // Missing cells at the end of a row count as empty, which Open treats as a wish for
            // the default. The first cell names the sprite, so the parameters start at column 1.
            cells.resize(heading.size());
            Entry row{.group = group, .templateName = templateName};
            for (std::size_t i = 1; i < cells.size(); ++i) row.cells[heading[i]] = cells[i];
            AddSprite(cells.front(), std::move(row));
        }
    }
}

std::vector<std::string> SpriteBook::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, entry] : sprites_) names.push_back(name);
    return names;
}

std::string SpriteBook::Group(const std::string& name) const {
    return Has(name) ? sprites_.at(name).group : std::string();
}

std::optional<SpriteSize> SpriteBook::NativeSize(const std::string& name) const {
    if (!Has(name)) return std::nullopt;
    try {
        // Opens the file but expands no pieces, so a fault in a nested piece does not show here,
        // only in Compose.
        return EmptyDrawing(Composer(*this).Open(name).root).size;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Drawing> SpriteBook::Compose(const std::string& name, std::string* problem) const {
    try {
        // Tested before Open, which would also accept the name of a mere piece.
        if (!Has(name)) throw std::runtime_error("there is no sprite \"" + name + "\"");
        Composer composer(*this);
        const Composer::Source source = composer.Open(name);
        Drawing drawing = EmptyDrawing(source.root);
        drawing.shapes = svg::WithGradientsInPercent(composer.Expand(source));
        // Captions are lifted after the expansion, so the texts of nested pieces are found as
        // well.
        LiftCaptions(drawing);
        return drawing;
    } catch (const std::runtime_error& fault) {
        if (problem) *problem = fault.what();
        return std::nullopt;
    }
}

}  // namespace ember
