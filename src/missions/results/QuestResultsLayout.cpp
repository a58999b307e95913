/*
 * Builds the widgets of the popup for a won mission and of its reward rows, apart from the code
 * that fills them. BuildContents sets up a card with a scrolling list and a footer, and keeps the
 * canvas on which Show later places the rows. QuestLootMenuItem::Build makes one row and keeps the
 * parts that SetLootID writes to.
 */
#include "missions/results/QuestLootMenuItem.h"
#include "missions/results/QuestSuccessPopupScript.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void QuestSuccessPopupScript::BuildContents() {
    Object& card = BuildCard();
    Fill({.icon = "iconSuccess", .subtitle = "YOUR SURVIVORS BROUGHT BACK:"});

    Object& window = card.AddChild("rewards", {0, 0, 532, 620});
    scrollView_ = List(window, "scrollView", {0, 6, 532, 608});
    scrollCanvas = &scrollView_->Content();
    scrollCanvas->name = "scrollCanvas";
    // Anchored to the canvas's lower edge, so it follows when Show resizes the canvas. Centered 66
    // up and 120 tall, it covers 6 to 126, inside the 140 that Show adds for it.
    Object& footer = scrollCanvas->AddChild("footer", {0, 66, 480, 120});
    footer.anchor = {0.5f, 0};
    Picture(footer, "icon", {0, 22, 64, 64}, "iconCamp");
    Text(footer, "text", {0, -30, 480, 30}, BODY.Colored(MIST), "Everything is safely back in your camp.");

    AddRow({&window});
    AddButtons(card);
    ResetButtons();
}

void QuestLootMenuItem::Build() {
    Object& row = GetObject();
    row.size = {516, 102};
    Dress(row, Surface::Well);
    lootIcon = Picture(row, "lootIcon", {-206, 0, 86, 86});
    shimmer = &row.AddChild("shimmer", {-206, 0, 76, 76});
    shimmer->Add<ParticleSystem>(ParticleSystem::Recipe{
        .sprite = "glitter", .perSecond = 4, .lifetime = 0.9f, .startSize = 10, .endSize = 30});

    lootNameText = Text(row, "lootNameText", Between(-152, 44, 142, 14), STRONG.Sized(24).Left());
    rarityText = Text(row, "rarityText", Between(-152, 13, 142, -13), STRONG.Sized(20).Left());
    classNameText = Text(row, "classNameText", Between(-152, -15, 60, -42), BODY.Sized(20).Left());
    qtyText = Text(row, "qtyText", Between(146, 34, 244, -6), HEADING.Sized(30).Colored(GOLD).Right());
    powerIcon = Picture(row, "powerIcon", {232, -28, 28, 28});
    // Placed relative to the icon at 232, so -190 to -20 means 42 to 212 in the row.
    powerText =
        Text(powerIcon->GetObject(), "powerText", Between(-190, 13, -20, -13), STRONG.Sized(20).Right());
}

}  // namespace ember
