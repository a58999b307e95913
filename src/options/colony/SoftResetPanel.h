#pragma once

#include "options/OptionsPanel.h"

namespace ember {

/// Shows the Chemical X that a new colony would give, and starts one.
class SoftResetPanel : public OptionsPanel {
public:
    using OptionsPanel::OptionsPanel;

    void ShowUI() override;
    void Refresh();
    void OnTapLock();
    void OnTapNormalSoftReset();
    void OnNormalSoftReset();

private:
    /// A line of the breakdown.
    struct Share {
        Label* label = nullptr;
        Label* value = nullptr;

        void Show(std::string what, double chemicals) const;
    };

    void Build() override;
    Share AddShare(int line, Sprite icon, std::string_view labelName, std::string_view valueName);

    PushButton* lockButton = nullptr;
    PushButton* normalResetButton = nullptr;
    Label* totalChemicalsText = nullptr;
    Label* totalGemsText = nullptr;
    Label* batchNumberText = nullptr;
    Share survivors_;
    Share levels_;
    Share missions_;
    Share bonus_;
    Label* totalValueOnClaimText = nullptr;
};

}  // namespace ember
