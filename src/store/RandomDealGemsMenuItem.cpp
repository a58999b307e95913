/*
 * Picks the day's gem sale from a table and shows it on a card with a countdown to the end of the
 * day. CheckDeal chooses the sale, fills the card and sets its end, Init adds the store's price,
 * and Refresh rewrites only the countdown.
 */
#include "store/RandomDealGemsMenuItem.h"

#include <algorithm>
#include <array>

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/Rows.h"
#include "data/protocol/Shop.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

struct Sale {
    int itemID;
    const char* banner;
    const char* title;
    const char* defaultPrice;
    // Shorter lists are filled up with 0, which matches no day: {1, 15} is followed by five zeros.
    std::array<int, 7> daysOfMonth;
};

// clang-format off
constexpr Sale SALES[] = {
  // item                       banner         title                         price     days of the month
    {IapData::ITEM_GEMS_SALE_1, "bannerSale1", "Deduziz's Discount Gems",    "$5.99",  {3, 5, 10, 17, 19, 24, 27}},
    {IapData::ITEM_GEMS_SALE_2, "bannerSale2", "Dezarare's Discount Gems",   "$8.99",  {7, 12, 21, 29}},
    {IapData::ITEM_GEMS_SALE_3, "bannerSale3", "Dereva Diz's Discount Gems", "$18.99", {1, 15}},
};
// clang-format on

DateTime Today() {
    return DateTime::FromSeconds(MathLibrary::GetNowInSeconds()).StartOfDay();
}

}  // namespace

std::string EndsInText(double seconds) {
    return "Ends In: " + formatBigTime(std::max(0.0, seconds), true);
}

int RandomDealGemsMenuItem::GetRandomDealItemID() {
    const double lastBoughtOn = MainThread::GetInstance().GetLastRandomDealBoughtOn();
    // A sale bought at 18:00 keeps the card away until 18:00 the next day, even if that day has a
    // sale.
    if (MathLibrary::GetNowInSeconds() < lastBoughtOn + SECONDS_PER_DAY) return NO_DEAL;
    const int day = Today().day;
    for (const Sale& sale : SALES) {
        // The first row with the day wins; at present no day is in two rows.
        if (std::ranges::count(sale.daysOfMonth, day) > 0) return sale.itemID;
    }
    return NO_DEAL;
}

void RandomDealGemsMenuItem::Init() {
    CheckDeal();
    // This comes after CheckDeal, which sets the itemID to look up and the default price that the
    // store's own price replaces.
    if (itemID != NO_DEAL) BuyGemsMenuItem::Init();
}

void RandomDealGemsMenuItem::CheckDeal() {
    itemID = GetRandomDealItemID();
    SetActive(itemID != NO_DEAL);
    if (itemID == NO_DEAL) return;
    SetDealData(itemID);
    dealEndsOn = Today().ToSeconds() + SECONDS_PER_DAY;
    Refresh();
}

void RandomDealGemsMenuItem::SetDealData(int dealItemID) {
    const Sale& sale = RowOrFirst(SALES, dealItemID, IapData::ITEM_GEMS_SALE_1);
    banner->sprite = sale.banner;
    titleText->text = sale.title;
    // The item comes from the row found, not from dealItemID, so that the gems match the title and
    // price shown.
    descText->text = "<color=#FFDD20>Get</color> " + std::to_string(protocol::GemsOfStoreItem(sale.itemID)) +
                     " <color=#B8B8DCFF>Blue Gems</color> <color=#FFDD20>in this special offer!</color>";
    costText->text = sale.defaultPrice;
}

void RandomDealGemsMenuItem::Refresh() {
    expiryCounterText->text = EndsInText(GetDealExpiresIn());
}

double RandomDealGemsMenuItem::GetDealExpiresIn() const {
    return dealEndsOn - MathLibrary::GetNowInSeconds();
}

}  // namespace ember
