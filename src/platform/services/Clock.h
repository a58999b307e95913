#pragma once

#include "platform/DateTime.h"

namespace ember {

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time, in seconds (with their fraction) since 0001-01-01 00:00:00.
    virtual double Now() const = 0;
    /// Universal time on the same scale, which never jumps when the clocks change for summer. A clock that
    /// keeps local time alone keeps it in the host's time zone.
    virtual double Universal() const { return UniversalTimeAt(Now()); }
};

/// A clock that moves only when told to: the driver's and the tests'.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0) : now_(start) {}

    double Now() const override { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace ember
