/*
 * Lays out the soft reset panel and keeps the labels and buttons that Refresh fills and switches
 * later. The description holds the balance and colony number, the list holds the terms, four
 * shares and their total, and the footer holds two buttons. Positions in the list are fixed, so a
 * change to one plate's height means moving those below it.
 */
#include "core/MainThread.h"
#include "options/colony/SoftResetPanel.h"

namespace ember {

using namespace theme;

SoftResetPanel::Share SoftResetPanel::AddShare(int line, Sprite icon, std::string_view labelName,
                                               std::string_view valueName) {
    Object& row =
        Plate(*scrollCanvas, "share", {0, -454 - 94 * static_cast<float>(line), ROW_WIDTH, 86}, Surface::Row);
    return {Stat(row, labelName, Between(-296, 26, 132, -26), std::move(icon), STRONG).text,
            Counter(row, valueName, {218, 0, 160, 54}, "iconChemical")};
}

void SoftResetPanel::Build() {
    // This canvasDepth takes the title bar out of the reckoning: y = 0 on scrollCanvas is the
    // lower edge of the title bar, and the description covers the first 180 below it.
    const TitleBar header =
        BuildFrame("NEW COLONY", {.description = 180, .footer = 116, .canvasDepth = HEADER_HEIGHT});
    totalGemsText = Counter(*header.bar, "totalGemsText", {220, 1, 180, 54}, "iconGem");

    totalChemicalsText =
        Counter(*descriptionObj, "totalChemicalsText", {-190, 52, 240, 56}, "iconChemical", GOLD);
    batchNumberText = Text(*descriptionObj, "batchNumberText", Between(-56, 76, 304, 28), HEADING.Right());
    Text(*descriptionObj, "descriptionText", {0, -32, 600, 96}, BODY,
         "Start over and collect <color=#F8E544>CHEMICAL X</color> for your inventions. The bigger this "
         "colony, the more you get!");

    // With its centre at -297 and a height of 210, the plate begins at -192, 12 below the
    // description, and ends at -402.
    Object& terms = Plate(*scrollCanvas, "terms", {0, -297, ROW_WIDTH, 210});
    Picture(terms, "photo", {-207, 0, 180, 180}, "newRoomPhoto");
    Text(terms, "keptTitle", Between(-100, 92, 296, 62), STRONG.Colored(GREEN).Left(), "YOU KEEP");
    Text(terms, "kept", Between(-100, 62, 296, 6), BODY.Sized(21).Left().Top(),
         "Heroes, inventions, techs, loot, gems and Chemical X.");
    Text(terms, "lostTitle", Between(-100, -4, 296, -34), STRONG.Colored(ORANGE).Left(), "YOU LEAVE BEHIND");
    Text(terms, "lost", Between(-100, -34, 296, -90), BODY.Sized(21).Left().Top(),
         "Camps, survivors, food, materials and running missions.");

    // The line numbers set the order on screen. Refresh writes to all four shares, so each must be
    // made here.
    survivors_ = AddShare(0, "iconSurvivors", "totalSurvivorBonusLabel", "totalSurvivorBonusText");
    levels_ = AddShare(1, "iconLevelUp", "totalSurvivorLevelsBonusLabel", "totalSurvivorLevelsBonusText");
    missions_ = AddShare(2, "iconMissions", "questsCompletedLabel", "questsCompletedText");
    bonus_ = AddShare(3, "iconTech", "bonusValueLabel", "bonusValueText");

    // The last share ends at -779 and this plate begins at -788. A fifth share would need it moved
    // down by 94.
    Object& total = Plate(*scrollCanvas, "total", {0, -854, ROW_WIDTH, 132});
    Dress(total.AddLayer("rim"), Surface::Ring)->color = GOLD;
    Text(total, "totalTitle", Between(-286, 40, 10, -40), HEADING.Left(), "CHEMICAL X ON LEAVING");
    totalValueOnClaimText = Stat(total, "totalValueOnClaimText", Between(30, 36, 294, -36), "iconChemical",
                                 TITLE.Sized(50).Colored(GOLD))
                                .text;

    // Both buttons take the same place in the footer. Refresh shows one and hides the other, so
    // they never overlap on screen once the panel is open.
    const Box button{0, -1, 440, 92};
    lockButton = TextButton(*footer, "lockButton", button, Tone::Grey,
                            "NEEDS " + std::to_string(MainThread::MINIMUM_ROOMS_TO_SOFT_RESET) + " CAMPS",
                            HANDLER(OnTapLock), "iconLock");
    normalResetButton = TextButton(*footer, "normalResetButton", button, Tone::Green, "START A NEW COLONY",
                                   HANDLER(OnTapNormalSoftReset), "iconColony");
}

}  // namespace ember
