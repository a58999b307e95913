#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "stress/Stress.h"

namespace ember {
class Driver;
class Object;
}  // namespace ember

namespace ember::stress {

/// Where random play has been. A button is known by its screen and its action: "SettingsPanel/OnCredits".
struct Coverage {
    std::set<std::string> scenes;
    std::set<std::string> buttonsSeen;
    std::set<std::string> buttonsTapped;
};

/// A player with no plan, but curious: the less often it has tapped a button, the more it wants to.
class Monkey {
public:
    Monkey(Chance& chance, Coverage& coverage) : chance_(chance), coverage_(coverage) {}

    /// Each of these says what it did.
    std::string TapButton(Driver& driver);
    /// Like TapButton, but it goes for whatever looks like the way back.
    std::string TapExit(Driver& driver);
    std::string TapAnywhere(Driver& driver);
    std::string Drag(Driver& driver);
    std::string Type(Driver& driver);

private:
    using Buttons = std::map<std::string, std::vector<Object*>>;

    Buttons FindButtons(Driver& driver);
    std::string TapOneOf(Driver& driver, Buttons buttons, bool bLeaving);

    Chance& chance_;
    Coverage& coverage_;
    std::map<std::string, int> taps_;
};

}  // namespace ember::stress
