#pragma once

namespace ember {

/// Paces a screen's refresh: `if (ticker.Tick(deltaTime)) Refresh();` runs it once a second.
class Ticker {
public:
    explicit Ticker(float interval = 1) : interval_(interval) {}

    bool Tick(float deltaTime) {
        elapsed_ += deltaTime;
        if (elapsed_ < interval_) return false;
        elapsed_ = 0;
        return true;
    }

private:
    float interval_;
    float elapsed_ = 0;
};

/// Refuses a button for a moment after a screen or panel has opened, so that a double tap does not close it.
class TapGuard {
public:
    static constexpr float USUAL_SECONDS = 0.5f;

    explicit TapGuard(float seconds = USUAL_SECONDS) : left_(seconds) {}

    void Start(float seconds = USUAL_SECONDS) { left_ = seconds; }
    void Tick(float deltaTime) { left_ -= deltaTime; }
    bool IsUp() const { return left_ > 0; }

private:
    float left_;
};

}  // namespace ember
