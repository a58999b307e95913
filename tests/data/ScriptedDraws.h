#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "data/MathLibrary.h"

namespace ember {

/// While it lives, the generator's raw draws are the given ones. One draw too many fails the test.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<int> draws) : draws_(draws) {
        MathLibrary::SetDrawSource([this] { return Next(); });
    }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws() { MathLibrary::SetDrawSource(nullptr); }

    void Add(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
    bool IsUsedUp() const { return draws_.empty(); }

private:
    int Next() {
        if (draws_.empty()) {
            ADD_FAILURE() << "more random draws than were scripted";
            return 0;
        }
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    std::deque<int> draws_;
};

}  // namespace ember
