#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace ember {

/// Words to draw over a picture, in its viewBox coordinates; y is the baseline.
struct Caption {
    std::string words;
    float x = 0;
    float y = 0;
    float fontSize = 0;
    float anchor = 0;  ///< How much of the line lies left of x: 0, a half or 1.
    Color fill;
    std::optional<Color> stroke;
};

/// The size a sprite was drawn for, in screen units.
struct SpriteSize {
    float width = 0;
    float height = 0;
};

/// A sprite with every piece and parameter filled in.
struct Drawing {
    SpriteSize size;
    float viewX = 0;
    float viewY = 0;
    SpriteSize view;
    std::string shapes;
    std::vector<Caption> captions;

    /// A plain SVG document that stretches the shapes over so many pixels.
    std::string Svg(int pixelWidth, int pixelHeight) const;
};

/// Every picture of the game by name, composed from the SVG pieces and tables that assets/README.md
/// describes. Opening it only lists the files and reads the tables.
class SpriteBook {
public:
    /// `artFolder` is assets/art. A folder that is not there makes an empty book.
    explicit SpriteBook(const std::string& artFolder);

    /// In alphabetical order.
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const { return sprites_.contains(name); }
    /// The sprite's folder below assets/art; empty for an unknown name.
    std::string Group(const std::string& name) const;
    /// Reads one file, so keep the answer. Empty for an unknown or faulty sprite.
    std::optional<SpriteSize> NativeSize(const std::string& name) const;
    /// Empty for an unknown or faulty sprite, and then `problem` is told why.
    std::optional<Drawing> Compose(const std::string& name, std::string* problem = nullptr) const;
    /// What was wrong with the tables and names when the book was opened.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    using Parameters = std::map<std::string, std::string>;

    /// A file of its own, or a table's row: a template and the cells that fill it.
    struct Entry {
        std::string group;
        std::string file;
        std::string templateName;
        Parameters cells;
    };
    class Composer;

    void AddSprite(const std::string& name, Entry entry);
    void ReadTable(const std::string& file, const std::string& group);

    std::map<std::string, Entry> sprites_;
    std::map<std::string, Entry> pieces_;
    std::vector<std::string> problems_;
};

}  // namespace ember
