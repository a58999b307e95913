#pragma once

#include <string>

namespace ember {

/// What a pack can yield in place of a hero. Its id, which is negative, stands where the hero's would.
struct FreeResource {
    int id;
    const char* picture;  ///< on a tile and in the reveal
    const char* infoPicture;
    const char* infoSubtitle;
    const char* infoText;

    /// Null for a hero's id.
    static const FreeResource* Find(int resourceID);
    /// With the amount that Credit would add now: "5,000 Food".
    static std::string GetName(int resourceID);
    /// Neither recalculates nor saves. Dog tags come in any amount, so whoever grants them adds them.
    static void Credit(int resourceID);
};

}  // namespace ember
