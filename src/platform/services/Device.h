#pragma once

#include <string>

namespace ember {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same at every run, even after the stored settings were lost.
    virtual std::string Identifier() const = 0;
    /// Hands a web, mail or store address to the system.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetFrameRateCap(int framesPerSecond) = 0;
    virtual void SetVSync(bool bOn) = 0;
    virtual std::string ClipboardText() const = 0;
};

}  // namespace ember
