#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/popups/Popup.h"

namespace ember {

class Object;

/// What a message or a question shows.
struct Message {
    std::string title;
    Sprite icon;
    Sprite portrait;
    std::string subtitle;
    std::string desc;
};

/// A card with a heading, a picture, two texts and rows of buttons. It is as tall as what it holds.
class MessagePopup : public Popup {
public:
    static constexpr float DEFAULT_PORTRAIT_WIDTH = 200;
    static constexpr float DEFAULT_PORTRAIT_HEIGHT = 200;

    Image* popupIcon = nullptr;
    Image* popupPortrait = nullptr;
    Label* popupTitle = nullptr;
    Label* popupSubtitle = nullptr;
    Label* popupDesc = nullptr;

    /// Sets the pictures and texts, with the portrait at its usual size.
    void Fill(Message message);

protected:
    static constexpr float BUTTON_WIDTH = 240;
    static constexpr float BUTTON_HEIGHT = 80;

    /// Makes the card, to which a subclass adds its buttons.
    Object& BuildCard();
    /// Puts objects side by side under the texts; those that are hidden leave no gap.
    void AddRow(std::vector<Object*> row);
    void Open();

private:
    void Update(float deltaTime) override;
    void Arrange();
    void FitDescription();

    Object* card_ = nullptr;
    std::vector<std::vector<Object*>> rows_;
    std::string fittedDesc_;
};

}  // namespace ember
