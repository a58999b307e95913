/*
 * Plays the game through its driver without a plan, and tells each action in a few words.
 * FindButtons gathers what can be tapped right now, and TapOneOf draws from it by weight: the
 * least tapped buttons come first when exploring, and those that sound like an exit when leaving.
 * Taps of both kinds add to taps_ and to the coverage that is shared with the caller. Touches
 * anywhere, drags, the wheel and typing leave these records alone.
 */
#include "stress/Monkey.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/drive/Driver.h"
#include "app/drive/Selector.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/ScrollView.h"
#include "stress/Mutator.h"

namespace ember::stress {
namespace {

constexpr std::array EXIT_WORDS = {"Close", "Back", "Cancel", "Hide", "Flee", "Skip", "Continue", "Decline"};
// Other buttons weigh 1 when leaving, so an exit among ten of them is drawn 30 times in 40. The
// rest keep a chance in case the real way out has another name.
constexpr double EXIT_APPEAL = 30;
constexpr std::array SENSIBLE_TEXTS = {"Annie", "Old Tom", "Зомби", "1", "2", "1:abcdefgh"};

// Climbs from the button to the nearest object with a capitalised name, which must exist, since
// the climb ends only there. Buttons with the same action on one screen share a name and so count
// as one.
std::string NameOf(const Object& button) {
    // Only the objects that carry a script are named with a capital.
    const Object* screen = &button;
    while (!std::isupper(static_cast<unsigned char>(screen->name[0]))) screen = screen->Parent();
    return screen->name + "/" + ActionOf(button).value_or(button.name);
}

bool LooksLikeExit(const std::string& name) {
    // Matches part of a name and minds the case, so "SettingsPanel/OnClose" is an exit.
    return std::ranges::any_of(EXIT_WORDS, [&](const char* word) { return name.find(word) != name.npos; });
}

Vec2 PointIn(const Rect& rect, Chance& chance) {
    return rect.Centre() + Vec2{rect.width * static_cast<float>(chance.Between(-0.5, 0.5)),
                                rect.height * static_cast<float>(chance.Between(-0.5, 0.5))};
}

/// A few tries, where the driver's own aim makes hundreds before it gives up.
std::optional<Vec2> QuickAim(Object& button, const Input& input, Chance& chance) {
    // Goes through all the scroll views around the button, from the inside out, since each of them
    // may have it scrolled out of sight.
    for (Object* above = button.Parent(); above; above = above->Parent()) {
        ScrollView* const view = above->GetComponent<ScrollView>();
        if (view && button.IsWithin(view->Content())) view->Reveal(button);
    }
    for (int tries = 0; tries < 3; ++tries) {
        const Vec2 point = PointIn(button.ScreenRect(), chance);
        // Accepts the point only if the tap would reach this very button and not something that
        // lies over it.
        if (input.TapTarget(point) == button.GetComponent<Control>()) return point;
    }
    return std::nullopt;
}

}  // namespace

Monkey::Buttons Monkey::FindButtons(Driver& driver) {
    std::vector<Object*> inReach;
    driver.GetEngine().Stage().ForEachActive([&](Object& object) {
        // Whatever came before an object that blocks the screen is out of reach, so the list
        // starts afresh. This relies on objects being visited from back to front.
        if (object.blocking == Object::Blocking::Screen) inReach.clear();
        const Control* const control = object.GetComponent<Control>();
        if (control && control->WantsTaps()) inReach.push_back(&object);
    });
    Buttons buttons;
    for (Object* button : inReach) buttons[NameOf(*button)].push_back(button);
    for (const auto& [name, objects] : buttons) coverage_.buttonsSeen.insert(name);
    return buttons;
}

std::string Monkey::TapOneOf(Driver& driver, Buttons buttons, bool bLeaving) {
    while (!buttons.empty()) {
        std::vector<double> appeal;
        // The weights follow the order of the map, so that the drawn index leads back to its
        // entry. A button never tapped weighs 1, one tapped three times 1/4.
        for (const auto& [name, objects] : buttons)
            appeal.push_back(bLeaving ? (LooksLikeExit(name) ? EXIT_APPEAL : 1) : 1.0 / (1 + taps_[name]));
        // Copies the entry, because the next line erases it. Erasing makes the loop end even if no
        // button can be hit.
        const auto [name, objects] = *std::next(buttons.begin(), chance_.Weighted(appeal));
        buttons.erase(name);

        const auto point = QuickAim(*chance_.Pick(objects), driver.GetEngine().GetInput(), chance_);
        if (!point) continue;
        ++taps_[name];
        coverage_.buttonsTapped.insert(name);
        // An impatient second tap comes before the game has run a frame.
        const bool bTwice = !bLeaving && chance_.OneIn(10);
        if (bTwice) {
            driver.GetEngine().GetInput().PointerDown(*point);
            driver.GetEngine().GetInput().PointerUp(*point);
        }
        driver.Touch(*point);
        return (bTwice ? "double tap " : "tap ") + name;
    }
    driver.Wait(0.3);
    return "find nothing to tap";
}

std::string Monkey::TapButton(Driver& driver) {
    return TapOneOf(driver, FindButtons(driver), false);
}

std::string Monkey::TapExit(Driver& driver) {
    return TapOneOf(driver, FindButtons(driver), true);
}

std::string Monkey::TapAnywhere(Driver& driver) {
    const Vec2 point = PointIn(SCREEN_RECT, chance_);
    // Looked up before the touch, which may remove the target.
    const Control* const target = driver.GetEngine().GetInput().TapTarget(point);
    const std::string name = target ? NameOf(target->GetObject()) : "nothing";
    driver.Touch(point);
    return "touch " + name;
}

std::string Monkey::Drag(Driver& driver) {
    const Vec2 from = PointIn(SCREEN_RECT, chance_);
    if (chance_.OneIn(4)) {
        driver.GetEngine().GetInput().Wheel(from, static_cast<float>(chance_.Between(-20, 20)));
        return "turn the wheel";
    }
    driver.Drag(from, PointIn(SCREEN_RECT, chance_));
    return "drag";
}

std::string Monkey::Type(Driver& driver) {
    constexpr std::array KEYS = {Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                                 Key::Home,      Key::End,    Key::Enter, Key::Paste};
    Input& input = driver.GetEngine().GetInput();
    // Three times in four, backspaces clear up to 30 characters first; otherwise random keys edit
    // whatever is there.
    const bool bAfresh = !chance_.OneIn(4);
    for (int presses = 0; presses < 30; ++presses)
        input.PressKey(bAfresh ? Key::Backspace : chance_.Pick(KEYS));
    const std::string text = chance_.OneIn(3) ? Mutator(chance_).OddValue() : chance_.Pick(SENSIBLE_TEXTS);
    input.Type(text);
    // RandomPlay::Act types for as long as a field has the focus, so without this it would do
    // nothing else.
    input.SetFocus(nullptr);
    return "type " + text;
}

}  // namespace ember::stress
