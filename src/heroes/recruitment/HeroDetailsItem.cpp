/*
 * Draws one tile for an ID that may belong to a hero or to a free resource, and answers a tap with
 * the matching popup. SetHeroID() chooses the picture by looking among the free resources first,
 * while OnTap() goes by the sign of the stored ID.
 */
#include "heroes/recruitment/HeroDetailsItem.h"

#include "heroes/HeroDataPopup.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/theme/Theme.h"

namespace ember {

void HeroDetailsItem::Build() {
    constexpr float SIDE = 200;
    GetObject().size = {SIDE, SIDE};
    badge_ = HeroBadge(GetObject(), {}, SIDE);
    theme::Tappable(GetObject(), HANDLER(OnTap));
}

void HeroDetailsItem::SetHeroID(int id) {
    // Stored ahead of the branch because ShowResourceData() looks the resource up again from this
    // ID.
    heroID = id;
    if (FreeResource::Find(id)) return SetResourceData(id);
    badge_.ShowHero(id);
}

void HeroDetailsItem::SetResourceData(int resourceID) {
    if (const FreeResource* resource = FreeResource::Find(resourceID)) badge_.ShowPicture(resource->picture);
}

void HeroDetailsItem::SetSize(float width, float height, float frameWidth, float frameHeight) {
    badge_.portrait->GetObject().size = {width, height};
    GetObject().size = badge_.frame->GetObject().size = {frameWidth, frameHeight};
}

void HeroDetailsItem::SetDefaultSize() {
    badge_.portrait->SetNativeSize();
    badge_.frame->SetNativeSize();
    // Has to follow SetNativeSize(), or the tile would take over the frame's former size.
    GetObject().size = badge_.frame->GetObject().size;
}

void HeroDetailsItem::OnTap() {
    // Zero, the value before SetHeroID(), goes to the resource lookup, which opens no popup if it
    // finds nothing.
    if (heroID > 0) {
        ShowHeroData();
    } else {
        ShowResourceData();
    }
    AssetManager::PlayClickAltSFX();
}

void HeroDetailsItem::ShowHeroData() {
    HeroDataPopup::Present(Stage(), heroID);
}

void HeroDetailsItem::ShowResourceData() {
    const FreeResource* resource = FreeResource::Find(heroID);
    if (!resource) return;
    BasicPopupScript::Tell(Stage(), {.title = "FREE RESOURCES",
                                     .icon = "iconSuccess",
                                     .portrait = resource->infoPicture,
                                     .subtitle = resource->infoSubtitle,
                                     .desc = resource->infoText});
}

Object& HeroDetailsItem::Stage() const {
    return parentStage ? *parentStage : *GetObject().Parent();
}

}  // namespace ember
