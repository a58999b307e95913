#pragma once

#include <string>

#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

class MoreOptionsPanel;

/// What the panels of the options hub share: a title bar whose button leads back to the hub, perhaps a
/// description block under it, a scrolling list, and the way those slide in. A panel starts hidden.
class OptionsPanel : public Component {
public:
    static constexpr Entrance LIST_ENTRANCE{.offset = {100, 0},
                                            .seconds = 0.5f,
                                            .transition = TweenHandler::TRANSITION_EASE_IN_OUT,
                                            .fadeSeconds = 0.25f,
                                            .delay = 0.15f};
    static constexpr Entrance DESCRIPTION_ENTRANCE{.offset = {0, 200},
                                                   .transition = TweenHandler::TRANSITION_EASE_IN_OUT};

    explicit OptionsPanel(MoreOptionsPanel& hub) : moreOptionsPanel(&hub) {}

    /// The hub calls this once it has hidden itself.
    virtual void ShowUI() = 0;
    void HideUI();
    virtual void OnBack();

protected:
    /// Heights that the list leaves free, under the title bar and at the foot of the screen.
    struct Frame {
        float description = 0;
        float footer = 0;
        /// Hangs `scrollCanvas` this much lower, for a description that would hide the first row.
        float canvasDepth = 0;
    };

    /// Makes the objects below; a panel's Build begins with it.
    theme::TitleBar BuildFrame(std::string title, Frame frame);
    /// A card in the middle of the list that says why it is empty.
    Object* AddEmptyNote(Sprite picture, std::string title, std::string hint);
    /// Sizes `scrollCanvas`, and with it how far the list scrolls.
    void SetListHeight(float height);

    /// Shows the panel and slides its list in.
    void SlideListIn(const Entrance& entrance = LIST_ENTRANCE);
    void ShowDescription();

    MoreOptionsPanel* moreOptionsPanel;
    ScrollView* container = nullptr;
    /// The rows' parent. Unscrolled, it hangs from the top centre of the screen, behind the title bar.
    Object* scrollCanvas = nullptr;
    /// These two are plates as wide as the screen, and null in a frame that has no room for them.
    Object* descriptionObj = nullptr;
    Object* footer = nullptr;

private:
    TweenHandler* scrollCanvasTweenHandler = nullptr;
    TweenHandler* descriptionObjTweenHandler = nullptr;
    float listDepth_ = 0;
};

}  // namespace ember
