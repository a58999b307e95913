/*
 * Builds the frame of a camp tab and sizes its scrolling list to the rows in it. BuildFrame comes
 * first, as it makes the container, list and header badge that other methods use; BuildAdvice has
 * to run before FitList, which switches the advice on or off. OpenWith ties the tab to a button
 * and gives that a second badge, which ShowNotice keeps in step with the one in the header.
 */
#include "camp/menus/CampTab.h"

#include "camp/menus/CurrentCamp.h"
#include "core/MainThread.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

constexpr float TAB_HEADER_HEIGHT = 84;
/// The canvas begins this far up, behind the header, so that its first row is right under it.
constexpr float CANVAS_BEHIND_HEADER = 48;
constexpr float BELOW_LAST_ROW = 72;
constexpr int ROWS_IN_SIGHT = 4;

}  // namespace

CampTab::CampTab() : mainThread(MainThread::GetInstance()) {}

Object& CampTab::BuildFrame(std::string title, Sprite icon, std::string_view listName) {
    constexpr float LIST_TOP = TOP - TAB_HEADER_HEIGHT;
    constexpr float HIDDEN_CORNERS = 20;
    GetObject().bStretch = true;
    container = &GetObject().AddLayer("container");
    Plate(*container, "plate", Band(TOP, SCREEN_BOTTOM - HIDDEN_CORNERS));

    scrollRect = List(*container, listName, Band(LIST_TOP, SCREEN_BOTTOM));
    panelCanvas = &scrollRect->Content().AddChild("panelCanvas", {0, CANVAS_BEHIND_HEADER});
    panelCanvas->pivot = {0.5f, 1};

    Object& header = container->AddChild("header", Band(TOP, LIST_TOP));
    Picture(header, "icon", {-276, -1, 52, 52}, std::move(icon));
    Text(header, "title", Between(-242, 32, -80, -4), HEADING.Left(), std::move(title));
    upgradesMenuNotice = Badge(header, "upgradesMenuNotice", {-296, 20});
    closeButton = CloseButton(header, {275, -1}, HANDLER(Hide));
    SetActive(false);
    return header;
}

void CampTab::BuildAdvice(Sprite icon, std::string text) {
    advice_ = &Plate(*container, "advice", {0, SCREEN_BOTTOM + 60, ROW_WIDTH - 12, 88}, Surface::Well);
    Picture(*advice_, "icon", {-254, 0, 56, 56}, std::move(icon));
    Text(*advice_, "text", Between(-210, 38, 290, -38), BODY.Sized(20).Colored(MIST).Left(), std::move(text));
}

void CampTab::OpenWith(PushButton& button) {
    button.action = HANDLER(Show);
    Object& face = button.GetObject();
    // Measured from the middle of the button: on one of 100 by 60 the badge sits at {36, 22}, near
    // the top right corner.
    upgradesButtonNotice = Badge(face, "upgradesButtonNotice", face.Size() * 0.5f - Vec2{14, 8});
}

Object& CampTab::PopupParent() const {
    return *GetObject().Parent();
}

// Places count from 0 and go down the screen: place 0 is at -112, place 3 at -112 - 390 = -502.
Vec2 CampTab::RowPosition(int place) {
    return {0, static_cast<float>(START_Y - INTERVAL_Y * place)};
}

// For lastPlace 3 the canvas is 520 plus padding high, while the list scrolls over 72 + 502 - 48 =
// 526. The 48 comes off because that much of the canvas lies behind the header.
void CampTab::FitList(int lastPlace, int padding) {
    panelCanvas->size = {SCREEN_SIZE.x, static_cast<float>(INTERVAL_Y * (lastPlace + 1) + padding)};
    // The list stops at its last row, so that a fling to the end leaves the last few in sight.
    scrollRect->SetContentHeight(BELOW_LAST_ROW - RowPosition(lastPlace).y - CANVAS_BEHIND_HEADER);
    // Shows the advice for up to three rows; a fourth would need its room.
    advice_->SetActive(lastPlace + 1 < ROWS_IN_SIGHT);
}

void CampTab::ShowNotice(bool bNotice) {
    upgradesMenuNotice->SetActive(bNotice);
    // The button's badge exists only once OpenWith has run.
    if (upgradesButtonNotice) upgradesButtonNotice->SetActive(bNotice);
}

void CampTab::RefreshCamp() {
    RedrawCamp();
}

}  // namespace ember
