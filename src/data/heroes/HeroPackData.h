#pragma once

#include <string>

namespace ember {

/// A pack that heroes are recruited from.
struct HeroPackData {
    /// The currency it is bought with.
    static constexpr int TYPE_FP = 0;
    static constexpr int TYPE_ELITE = 1;
    static constexpr int TYPE_SUPER = 2;

    int packID = 0;
    std::string packName;
    int type = TYPE_FP;
    std::string odds1;  ///< Of the pack's top rarity, as shown: "1:14".
    std::string odds2;  ///< Of the next rarity down.
};

}  // namespace ember
