#pragma once

#include <string>
#include <vector>

#include "options/OptionsPanel.h"

namespace ember {

class LootMenuItem;

/// The collection: a grid of every piece of loot, found or not, under a box that describes the one tapped.
class LootPanel : public OptionsPanel {
public:
    static constexpr int NONE = -1;

    struct Detail {
        Sprite icon;
        int classID = NONE;
        std::string name;
        std::string description;
        std::string qtyText;
        std::string lootTypeText;
        int powerType = NONE;
        std::string powerText;
    };

    using OptionsPanel::OptionsPanel;

    void ShowUI() override;
    /// Lays the tiles out the first time, and fills them again after that.
    void Init();
    void SetLootDetail(const Detail& detail);

private:
    static constexpr float START_Y = -250;
    static constexpr float POSITION_X = 155;
    static constexpr float INTERVAL_Y = -115;
    static constexpr float SCROLL_PADDING = 400;

    void Build() override;
    void AddTiles();

    std::vector<Handle<LootMenuItem>> lootItems;

    Label* lootFoundText = nullptr;
    Image* lootIcon = nullptr;
    Image* classIcon = nullptr;
    Label* classFilterText = nullptr;
    Label* lootName = nullptr;
    Label* lootDescription = nullptr;
    Label* descriptionQtyText = nullptr;
    Label* descriptionLootType = nullptr;
    Image* powerIcon = nullptr;
    Label* powerText = nullptr;
};

}  // namespace ember
