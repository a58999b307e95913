#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ember {

class Label;

/// The strip under a screen's header that shows gems, friend points, elite tokens and super tokens.
class WalletBar : public Component {
public:
    static constexpr float HEIGHT = 84;

    void Refresh();

private:
    void Build() override;

    std::array<Label*, 4> amounts_{};
};

}  // namespace ember
