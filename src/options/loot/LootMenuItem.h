#pragma once

#include "platform/Color.h"
#include "ui/Pooled.h"

namespace ember {

class Image;
class Label;
class LootPanel;
struct LootData;

/// One tile of the loot collection. It keeps its secret until the piece is found.
class LootMenuItem : public Pooled<LootMenuItem> {
public:
    static constexpr int POOL_SIZE = 48;

    Handle<LootPanel> lootPanel;

    /// The id must be a piece's.
    void SetLootID(int id, double quantity);
    /// Fills it again, with the quantity held now.
    void Check();
    void SetRarity(Color nameColor);
    void OnTap();

private:
    void Build() override;
    void ShowUnfound();
    void ShowFound();

    int lootID = 0;
    double qty = 0;
    const LootData* data = nullptr;

    Label* lootNameText = nullptr;
    Label* classNameText = nullptr;
    Image* lootBg = nullptr;
    Image* lootIcon = nullptr;
    Image* powerIcon = nullptr;
    Label* powerText = nullptr;
    Label* qtyText = nullptr;
    Object* noticeBadge = nullptr;
    Object* unfoundMark_ = nullptr;
};

}  // namespace ember
