/*
 * Builds a table once that turns an item number into its full store product id, and answers
 * lookups in both directions. The constructor reads a list with one row per product and turns it
 * round, so that each item in a row becomes a key of its own. Item to product is a direct lookup;
 * product to item walks the table and, because deals share products, can name only the lowest item
 * of a row.
 */
#include "data/store/IapDB.h"

#include <vector>

#include "data/store/IapData.h"
#include "platform/Lookup.h"

namespace ember {

namespace {

// Joined to the short names below to make the id. Both lookups deal in the full form, so a bare
// gems70 finds no item.
constexpr const char* PRODUCT_PREFIX = "com.orvane.emho.";

}  // namespace

IapDB::IapDB() {
    struct Product {
        const char* name;
        std::vector<int> items;
    };
    // clang-format off
    const Product products[] = {
      // product         items
        {"gems70",       {IapData::ITEM_GEMS_70}},
        {"gems200",      {IapData::ITEM_GEMS_200}},
        {"gems440",      {IapData::ITEM_GEMS_440}},
        {"gems1000",     {IapData::ITEM_GEMS_1000}},
        {"gems2700",     {IapData::ITEM_GEMS_2700}},
        {"gems6000",     {IapData::ITEM_GEMS_6000}},
        {"sale1",        {IapData::ITEM_GEMS_SALE_1}},
        {"sale2",        {IapData::ITEM_GEMS_SALE_2}},
        {"sale3",        {IapData::ITEM_GEMS_SALE_3}},
        {"deal20171201", {100, 133, 178}},
        {"deal20171215", {101}},
        {"deal20180101", {102}},
        {"deal20180107", {103}},
        {"deal20180115", {104, 122, 139, 150, 160, 166, 185}},
        {"deal20180201", {105, 137, 149, 161, 173, 183}},
        {"deal20180215", {106, 140}},
        {"deal20180301", {107, 136, 157, 182}},
        {"deal20180311", {108, 125}},
        {"deal20180322", {109, 145}},
        {"deal20180401", {110}},
        {"deal20180411", {111, 154}},
        {"deal20180422", {112}},
        {"deal20180501", {113}},
        {"deal20180511", {114, 124, 142, 156, 165}},
        {"deal20180521", {115, 127, 143, 180}},
        {"deal20180601", {116, 129}},
        {"deal20180611", {117, 131, 147, 155, 171}},
        {"deal20180622", {118, 163}},
        {"deal20180701", {119, 159}},
        {"deal20180711", {120, 126, 172}},
        {"deal20180722", {121, 132, 148, 162, 169}},
        {"deal20180811", {123, 128, 146, 164, 177}},
        {"deal20181121", {130, 170}},
        {"deal20181211", {134, 179}},
        {"deal20181222", {135, 181}},
        {"deal20190122", {138, 152, 167, 175, 184}},
        {"deal20190222", {141}},
        {"deal20190321", {144}},
        {"deal20190501", {151, 168, 174}},
        {"deal20190524", {153, 176}},
        {"deal20190701", {158}},
    };
    // clang-format on

    for (const Product& product : products) {
        // Items of one row get equal ids: 100, 133 and 178 all end in deal20171201. An item listed
        // in two rows would keep the later product.
        for (int itemID : product.items) DATABASE[itemID] = std::string(PRODUCT_PREFIX) + product.name;
    }
}

const IapDB& IapDB::GetInstance() {
    static const IapDB INSTANCE;
    return INSTANCE;
}

std::optional<std::string> IapDB::GetProductID(int itemID) const {
    const std::string* productID = FindIn(DATABASE, itemID);
    return productID ? std::optional(*productID) : std::nullopt;
}

int IapDB::GetItemID(std::string_view productID) const {
    // The map runs in ascending item order, so the first match is the lowest item. The product of
    // deals 133 and 178 gives 100, so the result does not tell which run of a deal was meant.
    for (const auto& [itemID, product] : DATABASE) {
        if (product == productID) return itemID;
    }
    return -1;
}

}  // namespace ember
