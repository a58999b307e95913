#pragma once

#include <functional>
#include <string>

namespace ember {

enum class AdvertResult { Finished, Skipped, Failed };

/// Video adverts.
class Adverts {
public:
    using Callback = std::function<void(AdvertResult)>;

    virtual ~Adverts() = default;

    virtual bool IsReady(const std::string& placement) const = 0;
    /// Returns at once; the result comes in a later frame.
    virtual void Show(const std::string& placement, Callback onResult) = 0;
};

}  // namespace ember
