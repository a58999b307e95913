#pragma once

#include <functional>
#include <utility>

namespace ember {

/// Numbers the runs of the game within this process. The engine starts a new one; tests restart it often.
class Run {
public:
    static unsigned Current() { return number_; }
    static void StartNext() { ++number_; }

private:
    static inline unsigned number_ = 0;
};

/// A static variable that belongs to one run of the game: the next run finds it at its first value again.
template <class T>
class PerRun {
public:
    PerRun() = default;
    explicit PerRun(T first) : reset_([first] { return first; }), value_(std::move(first)) {}

    PerRun& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    operator T&() { return **this; }
    T* operator->() { return &**this; }
    T& operator*() {
        if (run_ != Run::Current()) {
            run_ = Run::Current();
            value_ = reset_ ? reset_() : T{};
        }
        return value_;
    }

private:
    std::function<T()> reset_;
    T value_{};
    unsigned run_ = 0;
};

}  // namespace ember
