/*
 * Builds a box with a list below it and keeps one option selected. AddItem stacks rows on
 * dropDownCanvas, and a tap on a row passes through OnItemSelected to OnSelectItem, which closes
 * the list, updates the selection and calls dropdownCallback. Build has to run before any other
 * method, because they use the label and canvas it makes.
 */
#include "ui/controls/CustomDropdown.h"

#include "ui/AssetManager.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float ITEM_HEIGHT = 62;
constexpr float PADDING = 8;
constexpr float DISABLED_ALPHA = 0.45f;

}  // namespace

void CustomDropdownItem::Build() {
    Object& row = GetObject();
    row.size = {dropdownParent.GetObject().size.x - 2 * PADDING, ITEM_HEIGHT};
    row.alpha = bEnabled ? 1 : DISABLED_ALPHA;
    theme::Dress(row, theme::Surface::Row);
    theme::Tappable(row, HANDLER(OnItemSelected));
    itemText = theme::Text(row, "itemText", {0, 0, row.size.x - 32, 40}, theme::HEADING.Sized(26).Left());
}

void CustomDropdownItem::OnItemSelected() {
    dropdownParent.OnSelectItem(*this, bEnabled);
}

void CustomDropdown::Build() {
    using namespace theme;
    const Vec2 size = GetObject().size;
    Object& box =
        TextButton(GetObject(), "box", {0, 0, size.x, size.y}, Tone::Dark, "", HANDLER(ToggleDropdown))
            ->GetObject();
    selectedItemText = Text(box, "selectedItemText", {-18, 2, size.x - 84, 40}, CAPTION.Left());
    Picture(box, "arrow", {size.x / 2 - 34, 2, 32, 32}, "iconArrowDown");

    dropDownCanvas = &Plate(GetObject(), "dropDownCanvas", {0, -size.y / 2, size.x, 0});
    // With the pivot on the top edge, the list grows downward as size.y increases.
    dropDownCanvas->pivot = {0.5f, 1};
    Hide();
}

void CustomDropdown::AddItem(int itemID, const std::string& itemName, bool bEnabled) {
    Hide();
    // The first option is selected even if it is disabled, and without a callback.
    if (items.empty()) SetSelectedItemData(itemID, itemName);
    auto& item =
        dropDownCanvas->Spawn<CustomDropdownItem>(ClassName<CustomDropdownItem>(), *this, itemID, bEnabled);
    // Relies on Spawn having run the item's Build, which makes itemText.
    item.itemText->text = itemName;
    items.push_back(&item);
    const float depth = PADDING + ITEM_HEIGHT * static_cast<float>(items.size());
    // The first row gives depth 70, y -39 and a list height of 78; the second gives 132, -101 and
    // 140.
    item.GetObject().position.y = ITEM_HEIGHT / 2 - depth;
    dropDownCanvas->size.y = depth + PADDING;
}

void CustomDropdown::SetSelectedItemData(int itemID, const std::string& itemName) {
    currentItemID = itemID;
    selectedItemText->text = itemName;
}

void CustomDropdown::SelectItem(int i) {
    // at() throws for an index outside the list; a negative one turns into a huge size_t and
    // throws too.
    OnSelectItem(*items.at(static_cast<std::size_t>(i)), true);
}

void CustomDropdown::OnSelectItem(const CustomDropdownItem& item, bool bEnabled) {
    AssetManager::PlayClickAltSFX();
    Hide();
    // Choosing the current option again, or a disabled one, just closes the list.
    if (item.itemID == currentItemID || !bEnabled) return;
    // Done before the callback, which can therefore read the new currentItemID.
    SetSelectedItemData(item.itemID, item.itemText->text);
    if (dropdownCallback) dropdownCallback(item.itemID);
}

void CustomDropdown::ToggleDropdown() {
    AssetManager::PlayClickSFX();
    dropDownCanvas->SetActive(!dropDownCanvas->IsActiveSelf());
}

void CustomDropdown::Hide() {
    dropDownCanvas->SetActive(false);
}

}  // namespace ember
