/*
 * Draws a hero, a currency or an empty place as a portrait inside a frame, with an optional level
 * disc. The constructor and WithLevel create the widgets, and the Show methods then only swap
 * sprites, text and visibility. A default-constructed badge has null widgets, so it must be
 * replaced by a built one before anything is shown on it.
 */
#include "heroes/HeroBadge.h"

#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Reward.h"
#include "data/survivors/SurvivorData.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

/// The share of a frame that its border leaves open, and a hair more.
constexpr float PORTRAIT_SHARE = 0.84f;
constexpr float DISC_SHARE = 0.3f;
constexpr float SMALLEST_DISC = 38;

}  // namespace

HeroBadge::HeroBadge(Object& parent, Vec2 centre, float side, std::string_view portraitName,
                     std::string_view frameName) {
    // Rounded to whole units: a frame of 216 gets a portrait of 181, as 216 * 0.84 is 181.44.
    const float inner = std::round(side * PORTRAIT_SHARE);
    portrait = theme::Picture(parent, portraitName, {centre.x, centre.y, inner, inner});
    frame = theme::Picture(parent, frameName, {centre.x, centre.y, side, side});
    ShowVacant();
}

HeroBadge& HeroBadge::WithLevel() {
    const Object& border = frame->GetObject();
    // A frame of 216 gets a disc of 65, while one of 110 would get 33 and is raised to 38.
    const float side = std::max(SMALLEST_DISC, std::round(border.size.x * DISC_SHARE));
    // Half the disc is 0.5 of its side, but its centre lies only 0.38 inside the border's edge, so
    // 0.12 of it juts out: about 8 units for a disc of 65.
    const float offset = border.size.x / 2 - side * 0.38f;
    const Vec2 centre = border.position + Vec2{-offset, offset};
    levelBg = theme::Picture(*border.Parent(), "levelBg", {centre.x, centre.y, side, side});
    levelText = theme::Text(levelBg->GetObject(), "levelText", {0, 0, side, side},
                            theme::CAPTION.Sized(std::round(side * 0.55f)));
    ShowLevel(false);
    return *this;
}

// Recolours the disc without changing whether it is visible; the overload that takes a level also
// turns it on.
void HeroBadge::ShowHero(int heroID) {
    const int rarity = HeroDB::GetInstance().GetHeroData(heroID).rarity;
    portrait->sprite = HeroDB::GetHeroPortrait(heroID);
    frame->sprite = HeroDB::GetHeroFrame(rarity);
    if (levelBg) levelBg->sprite = HeroDB::GetHeroLevelBg(rarity);
}

void HeroBadge::ShowHero(int heroID, int level) {
    ShowHero(heroID);
    ShowLevel(true);
    if (levelText) levelText->text = std::to_string(std::clamp(level, 1, HeroData::MAX_LEVEL));
}

void HeroBadge::ShowPicture(Sprite picture) {
    portrait->sprite = std::move(picture);
    frame->sprite = HeroDB::GetHeroFrame(HeroData::RARITY_COMMON);
    ShowLevel(false);
}

// The hero's id matters only for REWARD_HERO_ID and is ignored for currencies.
void HeroBadge::ShowReward(int code, int heroID) {
    switch (code) {
        case protocol::REWARD_FP: return ShowPicture("resourceFpTokensPhoto");
        case protocol::REWARD_ELITE_TOKENS: return ShowPicture("resourceEliteTokensPhoto");
        case protocol::REWARD_SUPER_TOKENS: return ShowPicture("resourceSuperTokensPhoto");
        case protocol::REWARD_GEMS: return ShowPicture("resourceGemsPhoto");
        case protocol::REWARD_HERO_ID: return ShowHero(heroID);
        default: return ShowPicture({});
    }
}

void HeroBadge::ShowVacant() {
    ShowPicture(RarityLook::Of(HeroData::RARITY_COMMON).starBg);
}

void HeroBadge::ShowLevel(bool bShown) {
    if (levelBg) levelBg->SetActive(bShown);
}

const RarityLook& RarityLook::Of(int rarity) {
    static constexpr RarityLook LOOKS[] = {{SurvivorData::RARITY_COLOR_COMMON, "starBgCommon"},
                                           {SurvivorData::RARITY_COLOR_UNCOMMON, "starBgUncommon"},
                                           {SurvivorData::RARITY_COLOR_RARE, "starBgRare"},
                                           {SurvivorData::RARITY_COLOR_HEROIC, "starBgHeroic"}};
    // The rows follow the rarities' order from RARITY_COMMON, so a new look must go in at its
    // rarity's place.
    return RowOrFirst(LOOKS, rarity, HeroData::RARITY_COMMON);
}

}  // namespace ember
