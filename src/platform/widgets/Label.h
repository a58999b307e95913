#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Typesetter.h"

namespace ember {

/// A text in its object's rectangle. It wraps, and shrinks until it fits; it is laid out only when it
/// changes.
class Label : public Component {
public:
    std::string text;  ///< UTF-8, with colour tags
    TextStyle style;
    /// Its layout finds where a caret stands between the letters, as a field's does.
    bool bCarets = false;

    explicit Label(std::string initialText = {}, TextStyle textStyle = {});

    /// The text as the player sees it.
    std::string PlainText() const;
    const TextLayout& GetLayout();
    /// Where, in the object's own space, the runs of blanks that a text leaves for icons hold one: a square
    /// as tall as the letters, or smaller in a narrow gap, that stands clear of the words on either side.
    std::vector<Rect> FindGaps();

private:
    void Draw(Painter& painter) override;

    std::shared_ptr<const TextLayout> layout_;
    std::string laidOutText_;
    TextStyle laidOutStyle_;
};

}  // namespace ember
