#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/scene/Object.h"
#include "ui/theme/PushButton.h"

namespace ember {

class MainThread;

/// A row of one of the camp's tabs: something to buy, its button, and a badge that calls attention to it.
class MenuRow : public Component {
public:
    PushButton* upgradeButton = nullptr;

    bool HasNotice() const { return noticeBadge->IsActiveSelf(); }

protected:
    static constexpr Tone upgradeButtonOn = Tone::Green;
    static constexpr Tone upgradeButtonOff = Tone::Grey;

    // A row is a picture, a column of texts and a button.
    static constexpr float HEIGHT = 124;
    static constexpr Box PICTURE{-249, 0, 104, 104};
    static constexpr float TEXT_LEFT = -184;
    static constexpr float TEXT_RIGHT = 146;
    static constexpr Box BUTTON{227, 0, 146, 96};

    MenuRow();

    /// Dresses the row and gives it its button and badge. Without a currency the button shows no price.
    void BuildRow(Object& parent, std::string caption, Sprite currency, Action purchase, Box button = BUTTON);
    /// The picture and title of a row that always offers the same thing.
    static void BuildOffer(Object& parent, Sprite icon, std::string title);
    /// The text under that title.
    static Label* BuildExplanation(Object& parent, std::string_view name, std::string text = {});
    /// A darker ground behind the column of texts, on which the darker of their colours can be read.
    static void Shade(Object& parent, float top, float bottom);
    /// Makes the row's picture a button, marked with an "i".
    static void MakeInfoButton(Object& picture, Action showInfo);

    /// Turns the button green and shows the badge, or neither.
    void ShowPossible(bool bPossible);

    MainThread& mainThread;
    Label* costText = nullptr;
    Object* noticeBadge = nullptr;
};

}  // namespace ember
