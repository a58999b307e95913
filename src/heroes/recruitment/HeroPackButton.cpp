/*
 * Shows a pack as a banner with its name and opens the pack's details on a tap. The banner is made
 * and pictured by static functions of PackBanner, which the details page uses too.
 */
#include "heroes/recruitment/HeroPackButton.h"

#include "data/heroes/HeroDB.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

PackBanner PackBanner::Make(Object& parent, Vec2 centre, std::string_view titleName) {
    Image* banner = Picture(parent, "banner", {centre.x, centre.y, SIZE.x, SIZE.y});
    banner->mode = Image::Mode::Stretch;
    return {banner,
            Text(parent, titleName, {centre.x, centre.y - 72, 340, 32}, HEADING.Sized(26).Colored(GOLD))};
}

// A banner that HeroDB has for the pack wins over the numbered picture.
Sprite PackBanner::PictureOf(int packID) {
    const Sprite limited = HeroDB::GetHeroBannerSprite(packID);
    return limited ? limited : Sprite::Numbered("heroPackBanner", packID);
}

void HeroPackButton::Build() {
    Object& button = GetObject();
    button.size = PackBanner::SIZE;
    Tappable(button, HANDLER(OnTap));
    banner_ = PackBanner::Make(button, {}, "title");
    tweenHandler = &button.Add<TweenHandler>();
}

void HeroPackButton::SetPack(int packID, const std::string& titlePrefix) {
    // Stored before the lookup, so GetPackID() and a tap use this ID even if HeroDB has no such
    // pack.
    heroPackID = packID;
    const HeroPackData* pack = HeroDB::GetInstance().GetPackData(packID);
    if (!pack) return;
    banner_.banner->sprite = PackBanner::PictureOf(packID);
    banner_.title->text = titlePrefix + pack->packName;
}

void HeroPackButton::Show() {
    // The packs enter one after another: place 0 waits 0.25 s, and place 3 waits 0.55 s.
    SlideIn(*tweenHandler,
            {.offset = {0, -200}, .fadeSeconds = 0.5f, .delay = 0.25f + 0.1f * static_cast<float>(delay)});
}

void HeroPackButton::OnTap() {
    AssetManager::PlayClickSFX();
    tokenScene.ShowPack(heroPackID);
}

}  // namespace ember
