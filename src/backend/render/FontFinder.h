#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace ember {

/// Finds, among the fonts installed on the machine, one that has a character which the game's type lacks:
/// a name in Chinese, Japanese or Korean, or one of emoji.
class FontFinder {
public:
    struct Found {
        std::string file;
        /// The face within a collection.
        int index = 0;
        /// A bold label wants it, and the font has no bold weight of its own.
        bool bEmbolden = false;

        bool operator==(const Found&) const = default;
    };

    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    /// An outline font that draws in one colour, as labels are tinted. Nothing when no installed font has the
    /// character, or when the fonts cannot be listed. The machine's list of fonts is read and sorted on a
    /// thread of its own from the start, so that the first name in another script costs its frame little.
    std::optional<Found> Find(char32_t character, bool bBold);

private:
    struct Fonts;

    std::future<std::unique_ptr<Fonts>> loading_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace ember
