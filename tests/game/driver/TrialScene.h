#pragma once

namespace ember {

class Engine;

/// Loads a scene with every kind of widget, for trying the driver and the window. Whatever happens in it is
/// shown in "statusText" and stored under "status"; the field's text is stored under "name".
void RegisterTrialScene(Engine& engine);

}  // namespace ember
