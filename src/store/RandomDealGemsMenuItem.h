#pragma once

#include <string>

#include "store/BuyGemsMenuItem.h"

namespace ember {

class Image;

/// The card of the gem sale that some days of the month have.
class RandomDealGemsMenuItem : public BuyGemsMenuItem {
public:
    static constexpr int NO_DEAL = -1;

    /// Today's sale, unless one was bought within the last 24 hours.
    static int GetRandomDealItemID();

    using BuyGemsMenuItem::BuyGemsMenuItem;

    void Init();
    /// Shows today's sale, or hides the card.
    void CheckDeal();
    void SetDealData(int dealItemID);
    void Refresh();
    double GetDealExpiresIn() const;

private:
    void Build() override;

    Image* banner = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* expiryCounterText = nullptr;
    double dealEndsOn = 0;
};

/// A deal's countdown, which stops at 0.
std::string EndsInText(double seconds);

}  // namespace ember
