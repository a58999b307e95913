#pragma once

#include "heroes/HeroBadge.h"
#include "heroes/HeroProgress.h"
#include "ui/Pooled.h"
#include "ui/popups/Popup.h"

namespace ember {

struct HeroData;

/// The hero card: who a hero is, and how far the player has brought them.
class HeroDataPopup : public Pooled<HeroDataPopup, Popup> {
public:
    using BasicPopupCallback = Callback;

    static constexpr int POOL_SIZE = 1;

    /// Takes the card, fills it and opens it over `parent`.
    static void Present(Object& parent, int heroID);

    void SetHeroID(int id);
    void Show(BasicPopupCallback onClose = {});
    void OnClose() { Close(onCloseCallback); }

protected:
    /// Makes the card, with room at its foot for what a subclass adds.
    Object& BuildCard(float footerHeight);

    int heroID = 0;
    const HeroData* heroData = nullptr;

private:
    void BuildContents() override { BuildCard(0); }

    Image* heroWatermark = nullptr;
    Label* rarityText = nullptr;
    Label* heroNameText = nullptr;
    Label* jobText = nullptr;
    Label* attackPowerText = nullptr;
    Label* abilityText = nullptr;
    Label* flavorText = nullptr;
    Label* alignmentText = nullptr;
    BasicPopupCallback onCloseCallback;
    HeroBadge badge_;
    XpGauge gauge_;
    Image* glow_ = nullptr;
};

}  // namespace ember
