#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "ui/controls/MenuPanel.h"

namespace ember {

class MainThread;
class PushButton;
class ScrollView;

/// What the survivors tab and the buildings tab share: a header, a list of rows, and two notice badges.
class CampTab : public MenuPanel {
public:
    static constexpr int START_Y = -112;
    static constexpr int INTERVAL_Y = 130;
    /// The tab covers the screen from here down.
    static constexpr float TOP = 32;

    ScrollView* scrollRect = nullptr;
    PushButton* closeButton = nullptr;

    /// Makes `button` open the tab, and carry its notice.
    void OpenWith(PushButton& button);
    /// Where the tab's popups go, so that they cover the whole camp.
    Object& PopupParent() const;

protected:
    CampTab();

    /// Builds the tab, closed. The result is the header, for the subclass's figures.
    Object& BuildFrame(std::string title, Sprite icon, std::string_view listName);

    /// A line for newcomers, shown while the list is short enough to leave room for it.
    void BuildAdvice(Sprite icon, std::string text);

    static Vec2 RowPosition(int place);
    /// Sizes the list for a last row at that place.
    void FitList(int lastPlace, int padding);
    void ShowNotice(bool bNotice);

    void RefreshCamp() override;

    MainThread& mainThread;
    Object* panelCanvas = nullptr;

private:
    Object* advice_ = nullptr;
    Object* upgradesMenuNotice = nullptr;
    Object* upgradesButtonNotice = nullptr;
};

}  // namespace ember
