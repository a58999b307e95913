#pragma once

#include "platform/scene/Component.h"

namespace ember {

class BuyGemsPanel;
class Label;

/// A card that sells a store item for money: a gem pack or a deal.
class BuyGemsMenuItem : public Component {
public:
    int itemID;
    Label* costText = nullptr;

    BuyGemsMenuItem(BuyGemsPanel& panel, int storeItemID) : itemID(storeItemID), buyGemsPanel(panel) {}

    /// Shows the store's own price, if it has one.
    void Init();
    void OnBuy();

private:
    BuyGemsPanel& buyGemsPanel;
};

}  // namespace ember
