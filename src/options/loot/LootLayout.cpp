/*
 * Creates the widgets of the loot collection: the box that describes one piece, and the tile that
 * is repeated for each piece. LootPanel and LootMenuItem fill them later, so most texts start
 * empty.
 */
#include "options/loot/LootMenuItem.h"
#include "options/loot/LootPanel.h"

namespace ember {

using namespace theme;

void LootPanel::Build() {
    const TitleBar header = BuildFrame("LOOT COLLECTION", {.description = 188, .canvasDepth = HEADER_HEIGHT});
    lootFoundText = Counter(*header.bar, "lootFoundText", {220, 1, 180, 54}, "iconLoot");

    Object& box = *descriptionObj;
    // The picture spans x -308 to -180 (-244 plus or minus 64), which is why the texts beside it
    // start at -166.
    lootIcon = Picture(box, "lootIcon", {-244, 18, 128, 128});
    descriptionQtyText = Text(box, "descriptionQtyText", {-244, -66, 128, 32}, HEADING);
    lootName = Text(box, "lootName", Between(-166, 86, 150, 52), HEADING.Colored(GOLD).Left());
    descriptionLootType =
        Text(box, "descriptionLootType", Between(150, 84, 308, 54), STRONG.Sized(20).Colored(MIST).Right());
    lootDescription = Text(box, "lootDescription", Between(-166, 48, 308, -44), BODY.Sized(22).Left());
    // Icon and text are kept separately because SetLootDetail hides both when the piece has no
    // class.
    const IconText owners =
        Stat(box, "classFilterText", Between(-166, -50, 90, -82), {}, STRONG, "classIcon");
    classIcon = owners.icon;
    classFilterText = owners.text;
    const IconText power = Stat(box, "powerText", Between(100, -50, 308, -82), {}, STRONG, "powerIcon");
    powerIcon = power.icon;
    powerText = power.text;
}

void LootMenuItem::Build() {
    Object& tile = GetObject();
    // Fits LootPanel's grid: columns are 310 apart and rows 115, so a tile of 304 by 109 leaves
    // gaps of 6 both ways.
    tile.size = {304, 109};
    Tappable(tile, HANDLER(OnTap));
    lootBg = Dress(tile.AddLayer("lootBg"), Surface::Row);
    // The background covers the tile, so it must not block the taps meant for the tile beneath it.
    lootBg->GetObject().blocking = Object::Blocking::None;
    // Ring and lock share one layer, so a single SetActive shows or hides both.
    unfoundMark_ = &tile.AddLayer("unfoundMark");
    Dress(*unfoundMark_, Surface::Ring)->color = ROW;
    Picture(*unfoundMark_, "lock", {112, 0, 44, 44}, "iconLock")->color = SLATE;
    lootIcon = Picture(tile, "lootIcon", {-100, 0, 88, 88});
    qtyText = Text(tile, "qtyText", {-102, -26, 72, 26}, STRONG.Colored(WHITE).Right().Outlined());
    lootNameText = Text(tile, "lootNameText", Between(-48, 49, 146, 3), STRONG.Sized(20).Left());
    classNameText = Text(tile, "classNameText", Between(-48, 3, 146, -20), NOTE.Sized(18).Left());
    const IconText power =
        Stat(tile, "powerText", Between(-48, -21, 146, -47), {}, STRONG.Sized(20), "powerIcon");
    powerIcon = power.icon;
    powerText = power.text;
    noticeBadge = Badge(tile, "noticeBadge", {-136, 38});
}

}  // namespace ember
