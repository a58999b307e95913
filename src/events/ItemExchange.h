#pragma once

#include <functional>
#include <string>

#include "data/NotificationData.h"

namespace ember {

class Tracked;

/// Trades all of an event's items for its points, as the gather event and the mini events do.
class ItemExchange {
public:
    struct Terms {
        const char* endpoint;
        const char* idKey;
        const char* pointsName;
        const char* advice;  ///< for a player who has no items
    };

    /// Gets the notice that tells what was earned.
    using OnExchanged = std::function<void(const NotificationData&)>;

    explicit ItemExchange(Terms terms) : terms_(terms) {}

    /// A fraction of an item counts as a whole one.
    static double ItemsHeld(int itemID);

    /// `owner` holds this exchange. The items are spent even if it is gone when the reply comes.
    void Send(const Tracked* owner, int eventID, int itemID, OnExchanged onExchanged);

private:
    Terms terms_;
    bool bSubmitting = false;
};

}  // namespace ember
