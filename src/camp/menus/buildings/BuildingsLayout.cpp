// The buildings tab, its rows and the construction popup.
#include "camp/menus/buildings/ConstructMenuItem.h"
#include "camp/menus/buildings/ConstructPopup.h"
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// Aligned to the top because the timer shares the lower part of the description's box: the text
// runs from 24 down to -22, the timer from 1 down to -23. A single line such as "Upgrading
// building..." stays above the bar.
constexpr TextStyle DESCRIPTION = BODY.Sized(18).Left().Top();

/// The photos are bare squares, so they get a dark edge.
Image* FramedPhoto(Object& frame) {
    Dress(frame, Surface::Well);
    return Picture(frame, "portrait", {0, 0, frame.size.x - 10, frame.size.y - 10});
}

}  // namespace

void UpgradeBuildingMenuPanel::Build() {
    Object& header = BuildFrame("BUILDINGS", "iconBuildings", "buildingsPanelScrollRect");
    totalBuildersText =
        Text(header, "totalBuildersText", Between(-242, -4, 100, -30), STRONG.Colored(MIST).Left());
    fullyGrownNote_ = Text(*panelCanvas, "fullyGrownNote", {0, 0, 560, 60}, BODY.Colored(MIST),
                           "This camp is as large as it gets.");
    BuildAdvice("iconBuildings",
                "Each expansion takes in a ruin to build on. When the work on a building is done, tap "
                "COMPLETE to collect it.");
}

// Creates the widgets once; Refresh fills them later for whichever tile the row is given.
// LEVEL_LEFT is 146 - 64 = 82, where the name ends and the level begins, so the two don't overlap.
void UpgradeBuildingMenuItem::Build() {
    constexpr float LEVEL_LEFT = TEXT_RIGHT - 64;
    Object& row = GetObject();
    Object& infoButton = row.AddChild("infoButton", PICTURE);
    portrait = FramedPhoto(infoButton);
    MakeInfoButton(infoButton, HANDLER(ShowBuildingInfo));

    Shade(row, 26, -24);
    buildingNameText =
        Text(row, "buildingNameText", Between(TEXT_LEFT, 55, LEVEL_LEFT, 25), STRONG.Colored(SKY).Left());
    levelText = Text(row, "levelText", Between(LEVEL_LEFT, 55, TEXT_RIGHT - 4, 25), STRONG.Sized(20).Right());
    buildingDescText = Text(row, "buildingDescText", Between(TEXT_LEFT, 24, TEXT_RIGHT, -22), DESCRIPTION);
    // No icon is given here, since SetBonusDetails picks one to suit the building.
    const IconText bonus = HidableStat(row, "bonusText", Between(TEXT_LEFT, -26, TEXT_RIGHT, -52), {},
                                       STRONG.Sized(20), "bonusIcon");
    bonusIcon = bonus.icon;
    bonusText = bonus.text;

    // The bar and the time left share this box, so the time is written across the bar. ShowTimer
    // switches both together.
    constexpr Box TIMER = Between(TEXT_LEFT, 1, TEXT_RIGHT - 4, -23);
    progressBar = &row.AddChild("progressBar", TIMER);
    progressFillBar = Bar(*progressBar, "progressFillBar", {0, 0, TIMER.width, TIMER.height}, GREEN);
    timeLeftText = Text(row, "timeLeftText", TIMER, STRONG.Sized(20).Colored(WHITE).Outlined());

    // The currency must be passed, because it makes BuildRow set costText, which ShowPrice and
    // ShowWord write to. The icon can be fetched only after this call has made the button.
    BuildRow(row, "UPGRADE", "iconMaterial", HANDLER(PurchaseUpgrade));
    costIcon = Named("costIcon", upgradeButton->icon);
}

// Caption above, icon and price side by side below. The same button also serves ShowWord, so each
// of the two sets tone, caption, positions, icon and text in full, and nothing is left over from
// the other.
void UpgradeBuildingMenuItem::ShowPrice(Tone tone, std::string price) {
    upgradeButton->SetTone(tone);
    upgradeButton->caption->SetActive(true);
    costIcon->GetObject().Place({-45, -14, 30, 30});
    costIcon->sprite = "iconMaterial";
    costText->GetObject().Place({18, -14, 84, 30});
    costText->text = std::move(price);
}

// Hides the caption and stacks a larger icon over the word, which gets 126 units of width where a
// price has 84.
void UpgradeBuildingMenuItem::ShowWord(Tone tone, Sprite icon, std::string word) {
    upgradeButton->SetTone(tone);
    upgradeButton->caption->SetActive(false);
    costIcon->GetObject().Place({0, 20, 36, 36});
    costIcon->sprite = std::move(icon);
    costText->GetObject().Place({0, -16, 126, 30});
    costText->text = std::move(word);
}

// Builds the frame and an empty list. The rows come from SetData, which also sets the height of
// the content.
void ConstructPopup::BuildContents() {
    Object& card = *PopupCard(GetObject(), {540, 920}, "NEW BUILDING", "iconBuildings").plate;
    CloseButton(card, {227, 422}, HANDLER(OnClose));
    scrollRect = List(card, "scrollRect", Between(-264, 372, 264, -446));
    panelCanvas = &scrollRect->Content();
    panelCanvas->name = "panelCanvas";

    // Anchored to the bottom of the content, so it moves down as SetData makes the list longer.
    // Centred 84 above the edge and 140 high, it reaches up to 154 and so fits within the
    // SCROLL_PADDING of 160.
    Object& footer = panelCanvas->AddChild("footer", {0, 84, LIST_WIDTH, 140});
    footer.anchor = {0.5f, 0};
    Picture(footer, "icon", {0, 30, 64, 64}, "iconColony");
    Text(footer, "hint", {0, -34, 420, 56}, BODY.Sized(20).Colored(MIST),
         "A camp may hold any number of one kind. New colonies unlock the grandest.");
}

// These two constants belong to this narrower layout. The class doesn't derive from MenuRow and
// shares none of its measures.
void ConstructMenuItem::Build() {
    constexpr float TEXT_LEFT = -140;
    constexpr float TEXT_RIGHT = 104;
    Object& row = Row(GetObject(), 140);
    // Set after Row, so that the list's width of 500 replaces the width the row had.
    row.size.x = ConstructPopup::LIST_WIDTH;

    Strip(row, "shade", Between(-240, 62, 240, -62), INK.WithAlpha(0.75f));
    buildingNameBar = Strip(row, "buildingNameBar", Between(-240, 32, 240, 30), WHITE);
    buildingNameText = Text(row, "buildingNameText", Between(-232, 62, 100, 32), STRONG.Left());
    const IconText bonus =
        HidableStat(row, "bonusText", Between(110, 60, 238, 34), {}, STRONG.Sized(20), "bonusIcon");
    bonusIcon = bonus.icon;
    bonusText = bonus.text;

    portrait = FramedPhoto(row.AddChild("frame", {-195, -17, 90, 90}));
    buildingDescText =
        Text(row, "buildingDescText", Between(TEXT_LEFT, 28, TEXT_RIGHT, -62), BODY.Sized(18).Left());
    upgradeButton = PriceButton(row, "upgradeButton", {175, -17, 130, 88}, Tone::Green, "BUILD",
                                "iconMaterial", HANDLER(PurchaseUpgrade));
    costText = Named("costText", upgradeButton->detail);
}

}  // namespace ember
