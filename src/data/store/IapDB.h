#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// The store product that each of our items is sold as. A deal that returns keeps its product.
class IapDB {
public:
    std::map<int, std::string> DATABASE;

    static const IapDB& GetInstance();

    const std::map<int, std::string>& GetProductList() const { return DATABASE; }
    /// Nothing for an unknown item.
    std::optional<std::string> GetProductID(int itemID) const;
    /// The lowest item sold as this product; -1 when there is none.
    int GetItemID(std::string_view productID) const;

private:
    IapDB();
};

}  // namespace ember
