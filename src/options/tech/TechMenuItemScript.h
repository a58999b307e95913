#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ember {

class Image;
class Label;
class TechMenuPanelScript;

/// One node of the research tree. Every class's tree has the same shape, so it shows its tech of any class.
class TechMenuItemScript : public Component {
public:
    TechMenuItemScript(TechMenuPanelScript& panel, int index)
        : techMenuPanel(panel), techIndex(index), techID(index) {}

    void SetClassType(int classType);
    void Refresh();
    /// Marks the node if it is that tech's.
    void MarkSelected(int selectedTechID);
    void OnShowDetails();

private:
    void Build() override;

    TechMenuPanelScript& techMenuPanel;
    const int techIndex;
    int techID;

    /// What fades while the tech is locked.
    Object* face_ = nullptr;
    Image* lock_ = nullptr;
    Image* itemBg = nullptr;
    Label* techNameText = nullptr;
    Label* levelText = nullptr;
    Label* scopeText = nullptr;
    Label* powerText = nullptr;
    Label* costText = nullptr;
    Image* powerIcon = nullptr;
    Image* costIcon = nullptr;
    Object* noticeBadge = nullptr;
    Image* selection_ = nullptr;
    /// The stretches of the line that leads here from the prerequisite.
    std::vector<Image*> reqBar;
};

}  // namespace ember
