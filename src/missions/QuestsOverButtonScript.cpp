/*
 * Raises a button in the camp once ExploreScript reports that a mission is over. Build makes it
 * and hides it, and Update calls Check whenever the counter ticks. OnTap leaves it up; Hide takes
 * it down, after which Check may raise it again.
 */
#include "missions/QuestsOverButtonScript.h"

#include "core/MainThread.h"
#include "missions/ExploreScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float POP_SECONDS = 0.25f;

}  // namespace

void QuestsOverButtonScript::Build() {
    tweenHandler = &GetObject().Add<TweenHandler>();
    PushButton* button = theme::TextButton(GetObject(), "questsOverButtonContainer", {0, 0, 190, 72},
                                           Tone::Green, "MISSION\nCOMPLETE", HANDLER(OnTap), "iconMissions");
    button->caption->style.size = 22;
    questsOverButtonContainer = &button->GetObject();
    Hide();
}

void QuestsOverButtonScript::Update(float deltaTime) {
    if (counter.Tick(deltaTime)) Check();
}

void QuestsOverButtonScript::Check() {
    // While the button is up the check ends here, so the pop does not start over at the next tick.
    if (questsOverButtonContainer->IsActiveSelf() || !ExploreScript::HasQuestsOver()) return;
    tweenHandler->SetScale({0, 0});
    tweenHandler->SetTargetScale({1, 1}, POP_SECONDS);
    questsOverButtonContainer->SetActive(true);
}

void QuestsOverButtonScript::OnTap() {
    if (CampView* camp = MainThread::GetInstance().GetCurrentRoom()) camp->GoToQuests();
}

void QuestsOverButtonScript::Hide() {
    questsOverButtonContainer->SetActive(false);
}

}  // namespace ember
