#pragma once

#include "data/NotificationData.h"

namespace ember {

/// Rolls and grants what a blue node holds. The result announces it.
NotificationData GrantBlueNodePrize();

}  // namespace ember
