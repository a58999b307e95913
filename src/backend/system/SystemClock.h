#pragma once

#include "platform/services/Clock.h"

namespace ember {

/// The machine's clock, in its time zone.
class SystemClock final : public Clock {
public:
    double Now() const override;
    double Universal() const override;
};

}  // namespace ember
