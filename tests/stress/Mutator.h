#pragma once

#include <string>

#include "stress/Stress.h"

namespace ember::stress {

/// Spoils texts a little: enough to be wrong, and seldom so much that the first check turns them away.
class Mutator {
public:
    explicit Mutator(Chance& chance) : chance_(chance) {}

    /// A document loses a member or has one spoilt, however deep it lies; a record, likewise, a field.
    std::string Spoil(const std::string& text);
    /// Cuts, repeats, overwrites or inserts bytes, with no regard for what they mean.
    std::string SpoilBytes(std::string text);
    /// Something that no one expects: nothing, zero, negative, huge, markup.
    std::string OddValue();

private:
    std::string SpoilField(const std::string& record);

    Chance& chance_;
};

}  // namespace ember::stress
