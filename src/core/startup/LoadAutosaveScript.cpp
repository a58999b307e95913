/*
 * Saves the restore flag before it changes scene, since the account check's handler reads it from
 * the stored data.
 */
#include "core/startup/LoadAutosaveScript.h"

#include "core/GameDataScript.h"
#include "core/SceneNames.h"

namespace ember {

void LoadAutosaveScript::Start() {
    GameDataScript::GetInstance().SetPData(GameDataScript::LOAD_AUTOSAVE_KEY, "1");
    GameDataScript::GetInstance().Save();
    Engine::Current().LoadScene(SceneNames::LOADING);
}

}  // namespace ember
