#pragma once

#include "core/MainThread.h"

namespace ember {

/// The record of the camp that the player is in.
inline RoomData& CurrentCamp() {
    MainThread& mainThread = MainThread::GetInstance();
    return mainThread.allRoomData.at(mainThread.GetCurrentRoomID());
}

/// Redraws the camp screen with both its tabs, if it is up.
inline void RedrawCamp() {
    if (CampView* screen = MainThread::GetInstance().GetCurrentRoom()) screen->Refresh();
}

}  // namespace ember
