#pragma once

#include <string>

namespace ember {

/// The web page around the game, in a build that runs inside one. Elsewhere, calls go nowhere.
/// The page answers by calling the operations of the object whose name it was given.
class HostPage {
public:
    virtual ~HostPage() = default;

    /// Calls one of the page's script functions.
    virtual void Call(const std::string& function, const std::string& argument) = 0;
};

}  // namespace ember
