#pragma once

#include <string_view>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace ember {

class Image;
class Label;
class Object;

/// How a hero is pictured everywhere: a portrait in its rarity's frame, perhaps with the level on a disc.
/// It only points to widgets that it adds to its parent, so a row or a screen keeps it by value:
///
///     badge = HeroBadge(row, {-240, 0}, 110).WithLevel();
///     badge.ShowHero(heroID, level);
class HeroBadge {
public:
    Image* portrait = nullptr;
    Image* frame = nullptr;
    Image* levelBg = nullptr;  ///< null without WithLevel, and so is the text on it
    Label* levelText = nullptr;

    HeroBadge() = default;
    /// `side` is the frame's. It starts out vacant.
    HeroBadge(Object& parent, Vec2 centre, float side, std::string_view portraitName = "portrait",
              std::string_view frameName = "frame");
    /// Adds the level's disc to the upper left corner, over which it juts a little.
    HeroBadge& WithLevel();

    void ShowHero(int heroID);
    /// The level is taken into the range that heroes have.
    void ShowHero(int heroID, int level);
    /// Anything that is not a hero, in the common frame.
    void ShowPicture(Sprite picture);
    /// A currency or a hero, by its reward code; an unknown code has no picture.
    void ShowReward(int code, int heroID);
    void ShowVacant();

private:
    void ShowLevel(bool bShown);
};

/// What sets a rarity apart, besides its frame.
struct RarityLook {
    Color color;
    const char* starBg;

    /// Free resources look common.
    static const RarityLook& Of(int rarity);
};

}  // namespace ember
