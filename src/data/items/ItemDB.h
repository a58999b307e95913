#pragma once

#include <string>
#include <vector>

namespace ember {

struct ItemData {
    int itemID = 0;
    std::string name;
    std::string desc;
};

/// The names of what the player's item table counts. The scavenge event's counters have none.
class ItemDB {
public:
    static constexpr int ITEM_ID_TEAL_TECH_PLAN = 1;
    static constexpr int ITEM_ID_GREEN_TECH_PLAN = 2;
    static constexpr int ITEM_ID_BLUE_TECH_PLAN = 3;
    static constexpr int ITEM_ID_RED_TECH_PLAN = 4;
    static constexpr int ITEM_ID_PINK_TECH_PLAN = 5;

    static constexpr int ITEM_ID_BASIC_RADIO_CALL = 101;
    static constexpr int ITEM_ID_BLUE_RADIO_CALL = 102;
    static constexpr int ITEM_ID_GOLDEN_RADIO_CALL = 103;
    static constexpr int ITEM_ID_SUPER_RADIO_CALL = 104;

    static constexpr int ITEM_ID_EVENT_ITEM_FIREWORKS = 10000;
    static constexpr int ITEM_ID_EVENT_ITEM_DOG_TAGS = 10001;
    static constexpr int ITEM_ID_EVENT_ITEM_SKULL_RINGS = 10002;
    static constexpr int ITEM_ID_EVENT_ITEM_CANNED_CARROTS = 10003;
    static constexpr int ITEM_ID_EVENT_ITEM_GOLD_HAMMERS = 10004;
    static constexpr int ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS = 10005;

    const std::vector<ItemData> DATABASE;

    static const ItemDB& GetInstance();
    /// Null for an id without a name.
    const ItemData* GetItemData(int itemID) const;

    /// The item collected in a mini event of type 0 to 4; the last of them for any other type.
    static int GetEventItemID(int miniEventType);
    /// The tech plan of a survivor class; the leaders' for an unknown class.
    static int GetTechPlanItemID(int classID);

private:
    ItemDB();
};

}  // namespace ember
