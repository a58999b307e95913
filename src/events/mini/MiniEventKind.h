#pragma once

#include "data/protocol/Events.h"

namespace ember {

/// How one of the five kinds of mini event looks, and how its items are won.
struct MiniEventKind {
    int type;
    const char* title;
    const char* itemIcon;
    const char* pointsIcon;
    const char* photo;
    const char* color;
    const char* panelName;
    const char* howTo;
    /// What brings items, and how many each time. A short list ends in nulls.
    std::array<const char*, 4> deeds;
    std::array<int, 4> yields;

    /// The last kind for a type that is out of range.
    static const MiniEventKind& Of(int type);
};

}  // namespace ember
