#pragma once

#include <benchmark/benchmark.h>

namespace ember {

/// For a case that plays a fresh game through once, and reports a time of its own choosing.
inline void TimedOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

}  // namespace ember
