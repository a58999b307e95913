/*
 * Looks through the installed fonts for one that can draw a given character. The constructor loads
 * the configuration and sorts both weights on another thread, and the first Find waits for that
 * and takes the result over. Later calls walk the sorted list of their weight and return its first
 * suitable font.
 */
#include "backend/render/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <array>

#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

// A property that the font does not state counts as false.
bool Flag(const FcPattern& font, const char* name) {
    FcBool value = FcFalse;
    return FcPatternGetBool(&font, name, 0, &value) == FcResultMatch && value;
}

}  // namespace

/// The installed fonts, sorted for each weight once: with only the character left to differ, fontconfig's
/// sort for a character puts the fonts that have it first, in this order.
struct FontFinder::Fonts {
    // The pattern is kept beside its fonts because Find needs it again to prepare the chosen one.
    struct Sorted {
        Pattern pattern;
        Owned<FcFontSet, FcFontSetDestroy> fonts;
    };

    Owned<FcConfig, FcConfigDestroy> config;
    std::array<std::optional<Sorted>, 2> byWeight;

    const Sorted& For(bool bBold) {
        std::optional<Sorted>& sorted = byWeight[bBold ? 1 : 0];
        if (sorted) return *sorted;
        // Filled in before anything can fail, so a failed sort is remembered as null `fonts` and
        // not tried again.
        sorted.emplace();
        sorted->pattern.reset(FcPatternCreate());
        if (!sorted->pattern) return *sorted;
        FcPattern* const pattern = sorted->pattern.get();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern, FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        // Both substitutions must come before the sort, which expects a completed pattern.
        FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFalse leaves the list untrimmed, keeping fonts that add no characters beyond those
        // before them.
        sorted->fonts.reset(FcFontSort(config.get(), pattern, FcFalse, nullptr, &result));
        return *sorted;
    }
};

FontFinder::FontFinder()
    : loading_(std::async(std::launch::async, [] {
          auto fonts = std::make_unique<Fonts>(
              Fonts{Owned<FcConfig, FcConfigDestroy>(FcInitLoadConfigAndFonts()), {}});
          if (fonts->config) {
              fonts->For(false);
              fonts->For(true);
          }
          return fonts;
      })) {}

// Defined here, where Fonts is a complete type. If Find was never called, destruction waits for
// the loading to end.
FontFinder::~FontFinder() = default;

std::optional<FontFinder::Found> FontFinder::Find(char32_t character, bool bBold) {
    // get() leaves the future invalid, so this block runs once and the report is made at most
    // once.
    if (loading_.valid()) {
        fonts_ = loading_.get();
        if (!fonts_->config)
            Report("cannot list the installed fonts: letters that the game's type lacks show as boxes");
    }
    if (!fonts_->config) return std::nullopt;
    const Fonts::Sorted& sorted = fonts_->For(bBold);
    if (!sorted.fonts) return std::nullopt;
    for (int i = 0; i < sorted.fonts->nfont; ++i) {
        const FcPattern& font = *sorted.fonts->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* file = nullptr;
        // Only outline fonts without colour will do; the rest are passed over even when they have
        // the character.
        if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, character) || !Flag(font, FC_OUTLINE) || Flag(font, FC_COLOR) ||
            FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        Found found{reinterpret_cast<const char*>(file)};
        FcPatternGetInteger(&font, FC_INDEX, 0, &found.index);
        // Preparing applies the configuration's rules for this pattern and font together, which
        // may ask for emboldening.
        const Pattern prepared(
            FcFontRenderPrepare(fonts_->config.get(), sorted.pattern.get(), sorted.fonts->fonts[i]));
        found.bEmbolden = prepared && Flag(*prepared, FC_EMBOLDEN);
        return found;
    }
    return std::nullopt;
}

}  // namespace ember
