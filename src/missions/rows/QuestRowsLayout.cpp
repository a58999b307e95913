/*
 * Lays out the rows for mission slots and for offers. Both start from BuildBackground and
 * BuildMission, which create the widgets that QuestRow shares, and then add their own parts. The
 * pointers kept here are what Refresh and SetData write to later, so Build has to come before
 * them. Positions count from the middle of the parent.
 */
#include "data/ResourceColors.h"
#include "missions/rows/ActiveQuestMenuItem.h"
#include "missions/rows/AvailableQuestMenuItem.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// The picture frame, 164 tall, leaves 12 free above and below.
constexpr float ROW_HEIGHT = 188;
// The picture frame ends at -216 + 82 = -134, so the text starts 12 to the right of it.
constexpr float TEXT_LEFT = -122;
constexpr Box PICTURE_FRAME{-216, 0, 164, 164};
// Reaches from 158 to 298, and the stats beside it stop at 154.
constexpr Box BUTTON{228, -38, 140, 84};

}  // namespace

void QuestRow::BuildBackground() {
    GetObject().size = {ROW_WIDTH, ROW_HEIGHT};
    // This background stands until a SetData finds the look for its mission's rarity.
    buttonBg = &GetObject().AddLayer("buttonBg").Add<Image>("questBgCommon", Image::Mode::Sliced);
    buttonBg->border = 20;
}

void QuestRow::BuildMission(Object& parent) {
    // For an offer `parent` is the row itself; for a slot it is a layer that can be hidden as a
    // whole.
    monsterPic =
        Picture(Plate(parent, "frame", PICTURE_FRAME, Surface::Well), "monsterPic", {0, 0, 152, 152});
    // The class picture is the icon of the name line. It starts without a sprite, because
    // ShowMission picks one by class.
    const IconText name = Stat(parent, "nameText", Between(TEXT_LEFT, 80, 298, 44), {}, HEADING, "classIcon");
    classIcon = name.icon;
    nameText = name.text;
    timeText = Stat(parent, "timeText", Between(TEXT_LEFT, -2, 8, -32), "iconTime").text;
    attackPowerText = Stat(parent, "attackPowerText", Between(12, -2, 154, -32), "iconMonsterPower",
                           STRONG.Colored(ResourceColors::AP_COLOR_NORMAL))
                          .text;
    successChanceText = Stat(parent, "successChanceText", Between(TEXT_LEFT, -44, 154, -74), "iconSuccess",
                             STRONG.Sized(24).Colored(GOLD))
                            .text;
}

void ActiveQuestMenuItem::Build() {
    BuildBackground();
    emptyInfoObj = &Plate(GetObject(), "emptyInfoObj", {0, 0, ROW_WIDTH, ROW_HEIGHT}, Surface::Row);
    Picture(Plate(*emptyInfoObj, "frame", PICTURE_FRAME, Surface::Well), "icon", {0, 0, 96, 96},
            "iconMissions")
        ->color = WHITE.WithAlpha(0.45f);
    Text(*emptyInfoObj, "title", Between(TEXT_LEFT + 6, 50, 104, 12), HEADING.Left(), "EMPTY SLOT");
    Text(*emptyInfoObj, "text", Between(TEXT_LEFT + 6, 8, 104, -50), BODY.Sized(21).Colored(MIST).Left(),
         "A squad is ready and waiting for orders.");
    TextButton(*emptyInfoObj, "exploreButton", {204, 0, 180, 84}, Tone::Orange, "EXPLORE",
               HANDLER(OnExplore));

    activeInfoObj = &GetObject().AddLayer("activeInfoObj");
    BuildMission(*activeInfoObj);
    progressText = Text(*activeInfoObj, "progressText", Between(TEXT_LEFT, 38, 298, 8), BODY.Left());
    claimButton = &TextButton(*activeInfoObj, "claimButton", BUTTON, Tone::Green, "CLAIM", HANDLER(OnClaim))
                       ->GetObject();
    // Lies in the same box as the claim button; SetData shows one of the two at a time.
    journey_ = &activeInfoObj->AddChild("journey", BUTTON);
    Picture(*journey_, "icon", {0, 16, 52, 52}, "iconMissions");
    journeyBar_ = Bar(*journey_, "bar", {0, -26, BUTTON.width, 22}, GREEN);

    // Hangs on the row and not on either view, so the slot's number shows whether it is empty or
    // not.
    Object& tag = Plate(GetObject(), "tag", {-272, 64, 52, 36}, Surface::Well);
    questNumberText = Text(tag, "questNumberText", {0, 0, 44, 30}, STRONG);
}

void AvailableQuestMenuItem::Build() {
    Object& row = GetObject();
    // The whole row takes the tap; the START face below is given no handler of its own.
    Tappable(row, HANDLER(OnTap));
    BuildBackground();
    BuildMission(row);
    Object& tag = Plate(row, "tag", Between(TEXT_LEFT, 39, 96, 5), Surface::Well);
    rarityText = Text(tag, "rarityText", {0, 0, 202, 26}, STRONG.Sized(20));

    Object& face = row.AddChild("startFace", BUTTON);
    // Kept so that SetData can change its sprite between green and grey.
    startFace_ = PushButton::AddFace(face, Tone::Green);
    Text(face, "caption", {0, 19, 120, 26}, CAPTION.Sized(21), "START");
    energyCostText = Stat(face, "energyCostText", {6, -11, 76, 32}, "iconGas", CAPTION).text;
}

}  // namespace ember
