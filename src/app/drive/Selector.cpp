/*
 * Finds objects in the scene by a path of steps parted by slashes. Select cuts the path,
 * SelectStep deals with an index after "#", and Matches compares one word with an object's name,
 * action and text. Each step searches below the first match of the step before it, and inactive
 * objects are passed over.
 */
#include "app/drive/Selector.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

bool Matches(const Object& object, std::string_view word) {
    // An object without an action yields an empty optional, which equals no word.
    if (object.name == word || ActionOf(object) == word) return true;
    // A command is one line, so a blank has to stand for a line break.
    const auto text = TextOf(object);
    return text && (*text == word || Trim(ReplaceAll(*text, "\n", " ")) == word);
}

std::vector<Object*> Matching(Object& root, std::string_view word) {
    std::vector<Object*> matches;
    // An empty word would otherwise match objects that have no name.
    if (word.empty()) return matches;
    root.ForEachActive([&](Object& object) {
        if (Matches(object, word)) matches.push_back(&object);
    });
    return matches;
}

// The index counts from 0, so "slot#2" is the third match of "slot". If what follows the last "#"
// is no number, or is out of range, the whole step is tried as a plain word, which lets a text
// such as "Rank #1" match.
std::vector<Object*> SelectStep(Object& root, std::string_view step) {
    if (const auto mark = step.rfind('#'); mark != NOWHERE) {
        const std::vector<Object*> matches = Matching(root, step.substr(0, mark));
        const int index = ParseInt(step.substr(mark + 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(matches)) return {matches[static_cast<std::size_t>(index)]};
    }
    return Matching(root, step);
}

}  // namespace

std::optional<std::string> TextOf(const Object& object) {
    const Label* const label = object.GetComponent<Label>();
    return label ? std::optional(label->PlainText()) : std::nullopt;
}

std::optional<std::string> SpriteOf(const Object& object) {
    const Image* const image = object.GetComponent<Image>();
    return image && image->sprite ? std::optional(image->sprite.Name()) : std::nullopt;
}

std::optional<std::string> ActionOf(const Object& object) {
    const Button* const button = object.GetComponent<Button>();
    return button && !button->action.name.empty() ? std::optional(button->action.name) : std::nullopt;
}

// For "bar/7/9", "bar" is found and "7/9" is searched below it; if "7" matches nothing there,
// "7/9" is tried whole.
std::vector<Object*> Select(Object& root, std::string_view selector) {
    // A text may hold a slash of its own ("7/9"), so a step that leads nowhere takes in the next one.
    for (auto slash = selector.find('/'); slash != NOWHERE; slash = selector.find('/', slash + 1)) {
        const std::vector<Object*> step = SelectStep(root, selector.substr(0, slash));
        if (step.empty()) continue;
        // Finding nothing below the match is no failure yet: the loop moves on to the next slash
        // and tries a longer first step.
        if (auto rest = Select(*step.front(), selector.substr(slash + 1)); !rest.empty()) return rest;
    }
    return SelectStep(root, selector);
}

}  // namespace ember
