#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

/// A card over the dimmed game, on the engine's top layer. Nothing under it can be tapped.
class SystemDialog : public Component {
protected:
    /// Returns the card, for the dialog to fill.
    Object& BuildCard(float height, std::string title, Sprite icon);
    /// Takes the dialog away. False when that has been done already.
    bool Close();
};

}  // namespace ember
