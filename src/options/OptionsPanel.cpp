/*
 * Builds the frame that the option panels have in common and moves it in and out. BuildFrame must
 * come first in a panel's Build, because the other methods use the list, canvas and tween handlers
 * it makes. ShowUI of a panel then calls SlideListIn, and OnBack hides the panel before it shows
 * the hub again.
 */
#include "options/OptionsPanel.h"

#include "options/MoreOptionsPanel.h"
#include "ui/AssetManager.h"

namespace ember {

using namespace theme;

namespace {

constexpr float EDGE = 3;

/// A bar across the screen, with a dark line along its upper (+1) or lower (-1) side.
Object& Shelf(Object& screen, std::string_view name, Box box, float side) {
    Object& shelf = Strip(screen, name, box, PANEL)->GetObject();
    shelf.blocking = Object::Blocking::Rectangle;
    // The line lies inside the bar, flush with its side: in a bar 116 high with side +1 its centre
    // is at (116 - 3) / 2 = 56.5, so it ends at 58.
    Strip(shelf, "edge", {0, side * (box.height - EDGE) / 2, box.width, EDGE}, INK);
    return shelf;
}

}  // namespace

TitleBar OptionsPanel::BuildFrame(std::string title, Frame frame) {
    Object& screen = GetObject();
    screen.bStretch = true;
    SetActive(false);

    // The distance from the top of scrollCanvas down to the top of the visible list. With a
    // description of 180 and a canvasDepth of HEADER_HEIGHT it is 180.
    listDepth_ = HEADER_HEIGHT + frame.description - frame.canvasDepth;
    const float listTop = BELOW_HEADER - frame.description;
    const float listBottom = SCREEN_BOTTOM + frame.footer;
    container = List(screen, "container", Band(listTop, listBottom));
    scrollCanvas = &container->Content().AddChild("scrollCanvas", {0, listDepth_, SCREEN_SIZE.x, 0});
    scrollCanvas->pivot = {0.5f, 1};
    scrollCanvasTweenHandler = &scrollCanvas->Add<TweenHandler>();
    // Makes the content just as high as the visible list, so there is nothing to scroll until a
    // panel asks for more.
    SetListHeight(SCREEN_TOP - frame.canvasDepth - listBottom);

    if (frame.footer > 0) footer = &Shelf(screen, "footer", Band(listBottom, SCREEN_BOTTOM), 1);
    if (frame.description > 0) {
        descriptionObj = &Shelf(screen, "descriptionObj", Band(BELOW_HEADER, listTop), -1);
        descriptionObjTweenHandler = &descriptionObj->Add<TweenHandler>();
    }
    return Header(screen, std::move(title), HANDLER(OnBack));
}

Object* OptionsPanel::AddEmptyNote(Sprite picture, std::string title, std::string hint) {
    // Canvas coordinates: down to the top of the visible list, then half its height.
    const float middle = -listDepth_ - container->GetObject().size.y / 2;
    Object& note = Plate(*scrollCanvas, "emptyNote", {0, middle, 500, 380});
    Picture(note, "icon", {0, 82, 160, 160}, std::move(picture));
    Text(note, "title", {0, -34, 440, 40}, HEADING.Colored(GOLD), std::move(title));
    Text(note, "hint", {0, -112, 440, 96}, BODY, std::move(hint));
    return &note;
}

void OptionsPanel::SetListHeight(float height) {
    scrollCanvas->size.y = height;
    container->SetContentHeight(height - listDepth_);
}

void OptionsPanel::SlideListIn(const Entrance& entrance) {
    SetActive(true);
    SlideIn(*scrollCanvasTweenHandler, entrance);
}

// Only for a frame with a description, as the handler is null otherwise.
void OptionsPanel::ShowDescription() {
    SlideIn(*descriptionObjTweenHandler, DESCRIPTION_ENTRANCE);
}

void OptionsPanel::HideUI() {
    scrollCanvasTweenHandler->Stop();
    if (descriptionObjTweenHandler) descriptionObjTweenHandler->Stop();
    SetActive(false);
}

void OptionsPanel::OnBack() {
    AssetManager::PlayClickSFX();
    HideUI();
    moreOptionsPanel->Show();
}

}  // namespace ember
