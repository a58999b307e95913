#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ember {

class CustomDropdown;
class Label;

/// One option of a drop-down list.
class CustomDropdownItem : public Component {
public:
    const int itemID;
    const bool bEnabled;
    Label* itemText = nullptr;

    CustomDropdownItem(CustomDropdown& list, int id, bool bChoosable)
        : itemID(id), bEnabled(bChoosable), dropdownParent(list) {}

    void OnItemSelected();

private:
    void Build() override;

    CustomDropdown& dropdownParent;
};

/// A box that shows the chosen option and opens the list of all. Add it to an object of the box's size, and
/// after whatever the open list should cover.
class CustomDropdown : public Component {
public:
    using DropdownCallback = std::function<void(int itemID)>;

    DropdownCallback dropdownCallback;
    int currentItemID = -1;

    /// The first option added becomes the selection.
    void AddItem(int itemID, const std::string& itemName, bool bEnabled);
    /// Selects without calling back.
    void SetSelectedItemData(int itemID, const std::string& itemName);
    /// Chooses the i-th option as if it were tapped, enabled or not.
    void SelectItem(int i);
    void OnSelectItem(const CustomDropdownItem& item, bool bEnabled);
    void ToggleDropdown();
    void Hide();

private:
    void Build() override;

    Label* selectedItemText = nullptr;
    Object* dropDownCanvas = nullptr;
    std::vector<CustomDropdownItem*> items;
};

}  // namespace ember
