#include "backend/render/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

bool Flag(const FcPattern& font, const char* name) {
    FcBool value = FcFalse;
    return FcPatternGetBool(&font, name, 0, &value) == FcResultMatch && value;
}

}  // namespace

struct FontFinder::Fonts {
    Owned<FcConfig, FcConfigDestroy> config;
};

FontFinder::FontFinder() = default;
FontFinder::~FontFinder() = default;

std::optional<FontFinder::Found> FontFinder::Find(char32_t character, bool bBold) {
    if (!bLoaded_) {
        bLoaded_ = true;
        fonts_ = std::make_unique<Fonts>(Fonts{Owned<FcConfig, FcConfigDestroy>(FcInitLoadConfigAndFonts())});
        if (!fonts_->config)
            Report("cannot list the installed fonts: letters that the game's type lacks show as boxes");
    }
    FcConfig* const config = fonts_->config.get();
    if (!config) return std::nullopt;

    const Owned<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
    const Pattern pattern(FcPatternCreate());
    if (!wanted || !pattern || !FcCharSetAddChar(wanted.get(), character)) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> sorted(
        FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return std::nullopt;
    // Sorted by how well each font suits the pattern; the charset only ranks, so each is asked.
    for (int i = 0; i < sorted->nfont; ++i) {
        const FcPattern& font = *sorted->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, character) || !Flag(font, FC_OUTLINE) || Flag(font, FC_COLOR) ||
            FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        Found found{reinterpret_cast<const char*>(file)};
        FcPatternGetInteger(&font, FC_INDEX, 0, &found.index);
        const Pattern prepared(FcFontRenderPrepare(config, pattern.get(), sorted->fonts[i]));
        found.bEmbolden = prepared && Flag(*prepared, FC_EMBOLDEN);
        return found;
    }
    return std::nullopt;
}

}  // namespace ember
