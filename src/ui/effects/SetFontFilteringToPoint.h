#pragma once

#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"

namespace ember {

/// Has its object's label drawn without smoothing when it is scaled.
class SetFontFilteringToPoint : public Component {
    void Start() override {
        if (auto* label = GetObject().GetComponent<Label>()) label->style.bPointFiltered = true;
    }
};

}  // namespace ember
