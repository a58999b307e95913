/*
 * Creates the widgets of the invention panel and of its rows, and stores them in the members that
 * TrophyPanel and TrophyMenuItem fill later. Most texts start empty here, because ShowUI and
 * Refresh write them from the player's current state.
 */
#include "options/inventions/TrophyMenuItem.h"
#include "options/inventions/TrophyPanel.h"

namespace ember {

using namespace theme;

void TrophyPanel::Build() {
    const TitleBar header =
        BuildFrame("INVENTIONS", {.description = 180, .footer = 116, .canvasDepth = HEADER_HEIGHT});
    totalGemsText = Counter(*header.bar, "totalGemsText", {220, 1, 180, 54}, "iconGem");

    totalChemicalsText =
        Counter(*descriptionObj, "totalChemicalsText", {-190, 52, 240, 56}, "iconChemical", GOLD);
    totalTrophiesText =
        Text(*descriptionObj, "totalTrophiesText", Between(-40, 76, 304, 28), HEADING.Right());
    descriptionText = Text(*descriptionObj, "descriptionText", {0, -32, 600, 96});
    // Writes into descriptionText, so it has to come after that label is made.
    DescribeMode();

    emptyNote_ = AddEmptyNote(
        "iconInventions", "NO INVENTIONS YET",
        "Build your first one below, with Chemical X. Inventions stay with you in every new colony.");

    recycleButton_ = TextButton(*footer, "recycleButton", {-190, -1, 240, 92}, Tone::Slate, "RECYCLE",
                                HANDLER(OnToggleRecycle), "iconRecycle");
    buyTrophyButton = PriceButton(*footer, "buyTrophyButton", {126, -1, 368, 92}, Tone::Green,
                                  "BUILD NEW INVENTION", "iconChemical", HANDLER(OnAddNewTrophy));
    // Sits at the same centre as the build button, since ShowUI shows one or the other depending
    // on whether the maximum is reached.
    completeNote_ =
        Text(*footer, "completeNote", {126, -1, 340, 80}, HEADING.Colored(GOLD), "ALL INVENTIONS BUILT!");
    // This is the button's own detail label under a second name, not a new widget, so the price
    // moves and hides with the button.
    newTrophyCostText = Named("newTrophyCostText", buyTrophyButton->detail);
    newTrophyNoticeBadge = Badge(buyTrophyButton->GetObject(), "newTrophyNoticeBadge", {174, 38});
}

void TrophyMenuItem::Build() {
    // The panel places rows 180 apart, so a height of 172 leaves a gap of 8. Change the two
    // together.
    Object& row = Row(GetObject(), 172);
    trophyNameText =
        Text(row, "trophyNameText", Between(-296, 78, 150, 46), HEADING.Sized(26).Colored(SKY).Left());
    levelText = Text(row, "levelText", Between(150, 78, 298, 46), HEADING.Sized(26).Colored(GOLD));
    description = Text(row, "description", Between(-296, 46, 142, -16), BODY.Sized(20).Left());
    scopeText = Text(row, "scopeText", Between(-296, -17, 142, -42), STRONG.Sized(20).Colored(MIST).Left());
    const IconText power =
        Stat(row, "powerText", Between(-296, -45, 142, -77), {}, STRONG.Sized(24), "powerIcon");
    powerIcon = power.icon;
    powerText = power.text;
    // Caption and icon start empty because ShowPrice sets them for the current mode. The button
    // spans x 150 to 298 (224 plus or minus 74), in line with the level label above it.
    upgradeButton =
        PriceButton(row, "upgradeButton", {224, -16, 148, 104}, Tone::Green, "", {}, HANDLER(OnPurchase));
    upgradeCostText = Named("upgradeCostText", upgradeButton->detail);
    upgradeCostIcon = Named("upgradeCostIcon", upgradeButton->icon);
}

}  // namespace ember
