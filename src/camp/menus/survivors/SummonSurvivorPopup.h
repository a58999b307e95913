#pragma once

#include <array>

#include "data/survivors/SurvivorData.h"
#include "ui/Pooled.h"
#include "ui/popups/Popup.h"
#include "ui/theme/PushButton.h"

namespace ember {

/// Spends a radio call on a new survivor. Each kind of radio goes by the least rarity that answers it.
class SummonSurvivorPopup : public Pooled<SummonSurvivorPopup, Popup> {
public:
    using BasicPopupCallback = Callback;

    static constexpr int POOL_SIZE = 1;

    static bool HasAnyRadio();
    static int GenerateRarity(int minimumRarity);

    void Show(BasicPopupCallback onClose = {});
    void Refresh();

    void UseCommonRadio() { UseRadio(SurvivorData::RARITY_COMMON); }
    void UseUncommonRadio() { UseRadio(SurvivorData::RARITY_UNCOMMON); }
    void UseRareRadio() { UseRadio(SurvivorData::RARITY_RARE); }
    void UseHeroicRadio() { UseRadio(SurvivorData::RARITY_HEROIC); }
    void SummonSurvivor(int rarity);

    void OnClose() { Close(onCloseCallback); }
    void OnDontShowNewSurvivors(int notificationType);

private:
    static constexpr Tone enabledButtonImage = Tone::Green;
    static constexpr Tone disabledButtonImage = Tone::Grey;

    struct RadioRow {
        PushButton* button = nullptr;
        Label* total = nullptr;
    };

    void BuildContents() override;
    void UseRadio(int minimumRarity);

    /// By rarity.
    std::array<RadioRow, 4> radios_;
    BasicPopupCallback onCloseCallback;
};

}  // namespace ember
