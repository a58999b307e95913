#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// A scene that lasts no time: it asks for a cloud restore and starts the game over, so that the restore runs
/// before a boot.
class LoadAutosaveScript final : public Component {
    void Start() override;
};

}  // namespace ember
