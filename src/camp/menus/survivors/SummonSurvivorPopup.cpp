#include "camp/menus/survivors/SummonSurvivorPopup.h"

#include "camp/menus/CurrentCamp.h"
#include "camp/menus/MiniEventFinds.h"
#include "core/MainThread.h"
#include "data/items/MiniEventYields.h"
#include "data/survivors/SurvivorDB.h"
#include "platform/Numbers.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

constexpr int HIGHEST_ROLL = 1000;

struct Rarity {
    int radioID;     ///< the radio that finds at least this rarity
    int lowestRoll;  ///< with which any radio finds it
};

// clang-format off
constexpr auto RARITIES = std::to_array<Rarity>({
    // radioID                          lowestRoll
    {ItemDB::ITEM_ID_BASIC_RADIO_CALL,    0},
    {ItemDB::ITEM_ID_BLUE_RADIO_CALL,   601},
    {ItemDB::ITEM_ID_GOLDEN_RADIO_CALL, 881},
    {ItemDB::ITEM_ID_SUPER_RADIO_CALL,  981},
});
// clang-format on

const Rarity& RarityOf(int rarity) {
    return RARITIES.at(static_cast<std::size_t>(rarity));
}

double RadiosHeld(const Rarity& rarity) {
    return MainThread::GetInstance().GetItemQty(rarity.radioID);
}

}  // namespace

bool SummonSurvivorPopup::HasAnyRadio() {
    return std::ranges::any_of(RARITIES, [](const Rarity& rarity) { return RadiosHeld(rarity) > 0; });
}

int SummonSurvivorPopup::GenerateRarity(int minimumRarity) {
    const int roll = MathLibrary::Randomize(0, HIGHEST_ROLL);
    int rarity = SurvivorData::RARITY_HEROIC;
    while (rarity > minimumRarity && roll < RarityOf(rarity).lowestRoll) --rarity;
    return rarity;
}

void SummonSurvivorPopup::Show(BasicPopupCallback onClose) {
    Refresh();
    onCloseCallback = std::move(onClose);
    Open();
}

void SummonSurvivorPopup::Refresh() {
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        const double held = RadiosHeld(RARITIES[i]);
        radios_[i].button->SetTone(held >= 1 ? enabledButtonImage : disabledButtonImage);
        radios_[i].total->text = std::to_string(ToInt64(held)) + " LEFT";
    }
}

void SummonSurvivorPopup::UseRadio(int minimumRarity) {
    if (RadiosHeld(RarityOf(minimumRarity)) < 1) return AssetManager::PlayClickAltSFX();
    MainThread& mainThread = MainThread::GetInstance();
    const int radioID = RarityOf(minimumRarity).radioID;
    if (minimumRarity == SurvivorData::RARITY_COMMON) {
        SummonSurvivor(mainThread.IsTutorialMode() ? minimumRarity : GenerateRarity(minimumRarity));
        mainThread.AddItem(radioID, -1);
    } else {
        mainThread.AddItem(radioID, -1);
        SummonSurvivor(GenerateRarity(minimumRarity));
    }
}

void SummonSurvivorPopup::SummonSurvivor(int rarity) {
    MainThread& mainThread = MainThread::GetInstance();
    const SurvivorData recruit = SurvivorDB::GetInstance().MakeSurvivor(
        mainThread.GetNextSurvivorID(mainThread.GetCurrentRoomID()), rarity);
    mainThread.AddSurvivor(recruit);
    if (mainThread.IsNewSurvivorNotificationsEnabled()) {
        mainThread.AddNotification({.type = NotificationData::TYPE_NEW_UNIT_UNLOCKED,
                                    .icon = "iconSuccess",
                                    .portait = "basicRadioPhoto",
                                    .survivorData = recruit});
    }
    FindKeychainDolls(MiniEventYields::DOLLS_PER_SURVIVOR.at(static_cast<std::size_t>(rarity)));
    RedrawCamp();
    OnClose();
}

void SummonSurvivorPopup::OnDontShowNewSurvivors(int /*notificationType*/) {
    MainThread::GetInstance().SetNewSurvivorNotificationsEnabled(false);
}

}  // namespace ember
