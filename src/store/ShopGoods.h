#pragma once

#include <string>

namespace ember {

/// What an item of the shop gives and how it is shown. Its price and code are in data/protocol/Shop.h.
struct ShopGoods {
    enum class Kind { Gas, Booster, Radios, BattleTokens };

    int id;
    Kind kind;
    int amount;  ///< in seconds for a booster
    int radioID;
    const char* photo;
    const char* name;

    /// Null for an unknown item.
    static const ShopGoods* Find(int shopItemID);
    void Grant() const;
    const char* Icon() const;
    /// What it is good for.
    std::string Blurb() const;
};

}  // namespace ember
