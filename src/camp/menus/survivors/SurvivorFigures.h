#pragma once

#include <optional>

#include "platform/scene/Object.h"
#include "platform/widgets/Typesetter.h"

namespace ember {

class Image;
class Label;
class SurvivorData;

/// The widgets that describe a survivor, in the list's row and in the details popup alike.
class SurvivorFigures {
protected:
    /// Fills `frame` with the portrait.
    void BuildPortrait(Object& frame);
    /// The name on the box's upper line, the class and the level on its lower.
    void BuildIdentity(Object& parent, Box box, float nameSize, float textSize);
    /// Production in the box's left column, the powers in its right.
    void BuildYields(Object& parent, Box box, float textSize);
    void BuildPerkBar(Object& parent, Box box);

    /// With a boost, production is multiplied by it and written in the boosted colours.
    void ShowSurvivor(const SurvivorData& survivor, std::optional<double> boost = {});

    Label* survivorNameText = nullptr;

private:
    void ShowYields(const SurvivorData& survivor, std::optional<double> boost);
    void ShowPerkProgress(const SurvivorData& survivor);

    Image* portraitFrame = nullptr;
    Image* portraitFace = nullptr;
    Image* portraitHair = nullptr;
    Image* classIcon = nullptr;
    Label* classText = nullptr;
    Label* levelText = nullptr;
    Label* foodText = nullptr;
    Label* attackPowerText = nullptr;
    // These two icons carry their texts, and hide them too.
    Image* materialIcon = nullptr;
    Label* materialText = nullptr;
    Image* spyPowerIcon = nullptr;
    Label* spyPowerText = nullptr;
    Object* perkBar = nullptr;
    Image* perkProgressBar = nullptr;
};

}  // namespace ember
