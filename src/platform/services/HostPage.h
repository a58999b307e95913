#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace ember {

/// The web page around the game, in a build that runs inside one. Elsewhere, calls go nowhere.
/// The page answers by calling the operations of the object whose name it was given.
class HostPage {
public:
    using Operation = std::function<void(const std::string& argument)>;

    virtual ~HostPage() = default;

    /// Calls one of the page's script functions.
    virtual void Call(const std::string& function, const std::string& argument) = 0;

    /// Lets the page call `operation` of the object named `objectName`. A later offer replaces it.
    void Offer(const std::string& objectName, const std::string& operation, Operation run) {
        offered_[{objectName, operation}] = std::move(run);
    }
    /// What the page runs to answer. False when no object of that name offers the operation.
    bool CallBack(const std::string& objectName, const std::string& operation, const std::string& argument) {
        const auto found = offered_.find({objectName, operation});
        if (found == offered_.end() || !found->second) return false;
        // The operation may offer another in its place.
        const Operation run = found->second;
        run(argument);
        return true;
    }

private:
    std::map<std::pair<std::string, std::string>, Operation> offered_;
};

}  // namespace ember
