/*
 * Keeps the identifier and the frame rate cap in memory, and leaves links, vertical sync and the
 * clipboard to the system.
 */
#pragma once

#include "platform/services/Device.h"

namespace ember {

/// The player's computer.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string identifier) : identifier_(std::move(identifier)) {}

    int FrameRateCap() const { return frameRateCap_; }

    std::string Identifier() const override { return identifier_; }
    void OpenUrl(const std::string& url) override;
    void SetFrameRateCap(int framesPerSecond) override;
    void SetVSync(bool bOn) override;
    std::string ClipboardText() const override;

private:
    std::string identifier_;
    // Stays above zero; at 30, GameLoop gives a frame about 33 ms.
    int frameRateCap_ = 30;
};

}  // namespace ember
