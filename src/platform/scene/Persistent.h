#pragma once

#include "platform/scene/Engine.h"

namespace ember {

/// A component of which there is one for the whole run. It is made, and wakes, when it is first asked for.
template <class T>
class Persistent : public Component {
public:
    static T& GetInstance() {
        if (!INSTANCE) {
            Object& home = Engine::Current().PersistentLayer().AddLayer(ClassName<T>());
            home.Add<T>();
        }
        return static_cast<T&>(*INSTANCE);
    }

    /// Whether it has been made in this run.
    static bool Exists() { return static_cast<bool>(INSTANCE); }

protected:
    // Set this early, so that whatever its own waking calls can already find it.
    Persistent() { INSTANCE = this; }

private:
    static inline Handle<Component> INSTANCE;
};

}  // namespace ember
