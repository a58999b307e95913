/*
 * Draws the offers and takes one from a tap to a running mission. A tap stores the offer in the
 * current fields, and the popups that follow call back without arguments and read it from there.
 * Whether the start is plain or boosted by a video, it ends in StartCurrentQuest, which fills the
 * slot, takes the gas and drops the offer. The offers live in two parallel vectors, missions and
 * monster powers, which are always changed together.
 */
#include <algorithm>

#include "core/MainThread.h"
#include "data/missions/QuestDB.h"
#include "missions/ExploreScript.h"
#include "missions/rows/AvailableQuestMenuItem.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "store/ShopMenuItem.h"
#include "store/VideoAdHandler.h"
#include "ui/BGMManager.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

constexpr int TUTORIAL_QUEST_ID = 1;
constexpr double TUTORIAL_MONSTER_POWER = 100;

/// Each draw's monster, in percent of the player's attack power: two easy, two even and two hard.
constexpr struct {
    int least;
    int most;
} DRAWS[] = {{35, 65}, {35, 65}, {75, 120}, {75, 120}, {100, 250}, {100, 250}};

VideoAdHandler& Videos() {
    return *MainThread::GetInstance().GetVideoAdHandler();
}

bool IsVideoBoostOnOffer() {
    const MainThread& mainThread = MainThread::GetInstance();
    // A wait below 1 already counts as ready here, while the header announces the booster only at
    // 0.
    return !mainThread.IsTutorialMode() && mainThread.GetNextQuestBoosterIn() < 1 &&
           Videos().IsLoadedRewardedVideo() && !mainThread.IsSkipAllAdsEnabled();
}

}  // namespace

void ExploreScript::RegenerateMissions() {
    // The board has MAX_OFFERS rows, so an offer from a further draw would have no row to appear
    // in.
    static_assert(std::size(DRAWS) == MAX_OFFERS);
    const double now = MathLibrary::GetNowInSeconds();
    // After a draw at 1000 a call at 1180 still returns, and a later one draws. The time is
    // stamped before drawing, so a draw that yields few offers also waits out the full cooldown.
    if (*lastGeneratedAvailableQuests >= now - GENERATE_NEW_QUESTS_COOLDOWN) return;
    lastGeneratedAvailableQuests = now;
    availableQuestData->clear();
    availableQuestAttackPower->clear();

    const auto offer = [](const QuestData* quest, double monsterPower) {
        // A roll without a result or with a mission already on offer is dropped and not repeated,
        // so six draws can give fewer than six offers.
        if (!quest || std::ranges::count(*availableQuestData, quest) > 0) return;
        availableQuestData->push_back(quest);
        availableQuestAttackPower->push_back(monsterPower);
    };
    if (MainThread::GetInstance().IsTutorialMode()) {
        // The tutorial offers this one mission at a fixed monster power, whatever the player's own
        // power is.
        return offer(MainThread::GetQuestDB().GetQuestData(TUTORIAL_QUEST_ID), TUTORIAL_MONSTER_POWER);
    }
    for (const auto& draw : DRAWS) {
        // With an index of 200, a roll of 75 gives a monster of 150. The same estimate picks the
        // mission and is stored as its power.
        const double estimate = currentAttackPowerIndex * MathLibrary::Randomize(draw.least, draw.most) / 100;
        offer(AvailableQuestMenuItem::RollForMonster(estimate), estimate);
    }
}

double ExploreScript::GetNewMonstersIn() {
    const double due = *lastGeneratedAvailableQuests + GENERATE_NEW_QUESTS_COOLDOWN;
    // With a draw at 1000, this gives 120 at 1060 and stays at 0 from 1180 on.
    return std::max(0.0, due - MathLibrary::GetNowInSeconds());
}

void ExploreScript::RemoveFromAvailableQuests(int questID) {
    const auto found = std::ranges::find(*availableQuestData, questID, &QuestData::questID);
    if (found == availableQuestData->end()) return;  // Tapped just as a new draw replaced it.
    // Worked out before erasing, which invalidates the iterator. The index then serves for both
    // vectors and keeps them in step.
    const auto index = found - availableQuestData->begin();
    availableQuestAttackPower->erase(availableQuestAttackPower->begin() + index);
    availableQuestData->erase(found);
}

void ExploreScript::OnShowBoostSuccessPopup(int questID, double monsterPower, int successChance,
                                            double energyCost, const std::string& questName,
                                            double monsterLevel) {
    // Stored before any popup opens, because the answer arrives later and the callbacks carry no
    // offer of their own.
    currentQuestID = questID;
    currentEnergyCost = energyCost;
    currentMonsterPower = monsterPower;
    currentSuccessChance = successChance;

    // The odds are tested before the gas, so nobody is asked to buy gas for a mission that would
    // be refused. A chance of 20 passes and 19 does not. The popup spells out the 20%, so it has
    // to change along with the constant.
    if (successChance < LEAST_SUCCESS_CHANCE) {
        AssetManager::PlayClickAltSFX();
        BasicPopupScript::Tell(
            GetObject(), {"SURVIVORS TOO WEAK", "iconAP", "failQuestPhoto", "LEVEL UP YOUR SURVIVORS",
                          "You need at least <color=#00FF00>20% SUCCESS</color> to take on this mission!"});
        return;
    }
    // A cost equal to the gas in hand is accepted.
    if (energyCost > MainThread::GetInstance().GetEnergy()) return RefuseForGas();

    AssetManager::PlayClickSFX();
    if (IsVideoBoostOnOffer()) return OfferVideoBoost();
    BasicConfirmPopupScript::Ask(GetObject(),
                                 {"MISSION PREPARATIONS", "iconGas", "startQuestPhoto",
                                  ToUpper(questName + " LV. " + NumberText(monsterLevel)),
                                  "Spend <color=#FF00FF>" + NumberText(energyCost) +
                                      " GAS</color> to send some survivors to this mission?"},
                                 {"OKAY", Bind(this, &ExploreScript::OnNormalStartQuest)}, {"CANCEL"});
}

void ExploreScript::RefuseForGas() {
    AssetManager::PlayClickAltSFX();
    // The refill is only proposed to a player who can pay for it. The check asks the shop for the
    // price, but the text below spells it out, so a new price has to be entered there too.
    if (MainThread::GetInstance().GetGems() < ShopMenuItem::GetCost(ShopMenuItem::SHOP_ITEM_30_GAS_REFILL)) {
        MainThread::ShowNotificationPopup(
            {NotificationData::TYPE_ERROR, "NOT ENOUGH GAS!", "iconGas", "failQuestPhoto",
             "YOU DON'T HAVE ENOUGH GAS", "Try again later. You will replenish gas over time..."},
            GetObject());
        return;
    }
    BasicConfirmPopupScript::Ask(
        GetObject(),
        {"OUT OF GAS", "iconGas", "gasPhoto", "PURCHASE A GAS REFILL?",
         "You are out of Gas. Would you like to spend <color=#FF00FF>25 GEMS</color> to refill your gas?"},
        {"REFILL", Bind(this, &ExploreScript::PurchaseGasRefill)}, {"DECLINE"});
}

void ExploreScript::PurchaseGasRefill() {
    ShopMenuItem::Buy(ShopMenuItem::SHOP_ITEM_30_GAS_REFILL, this, bSubmitting, [this] { OnBack(); });
}

void ExploreScript::OfferVideoBoost() {
    // A chance of 45 is shown as 45% => 65%. OnBoostedStartQuest adds the same constant, so the
    // promise and the result match.
    BasicConfirmPopupScript::Ask(
        GetObject(),
        {"MISSION PREPARATIONS", "iconGas", "questBoosterPhoto", "VIDEO BOOSTER AVAILABLE!",
         "Watch a short video, and you'll increase your success rate!\n<color=#FF0000>" +
             NumberText(currentSuccessChance) + "%</color> => <color=#00FF00>" +
             NumberText(currentSuccessChance + SUCCESS_RATE_BOOST) + "%</color>"},
        {"WATCH\nVIDEO", Bind(this, &ExploreScript::OnShowBoostVideo)},
        {"NORMAL\nSTART", Bind(this, &ExploreScript::OnNormalStartQuest)}, {"CANCEL"});
}

void ExploreScript::OnNormalStartQuest() {
    AssetManager::PlayBuySFX();
    StartCurrentQuest(currentSuccessChance);

    MainThread& mainThread = MainThread::GetInstance();
    // The narrator doubles as the mark that the advice is still due. ShowTutorial hides it, so a
    // second start in the same visit does not repeat the notification.
    if (!mainThread.IsTutorialMode() || !miniNarratorTalk->IsActiveSelf()) return;
    ShowTutorial(false);
    mainThread.AddNotification({NotificationData::TYPE_HELP, "MISSIONS TAKE TIME", "iconAP", "failQuestPhoto",
                                "COME BACK HERE LATER",
                                "Missions require time to complete. Come back later when the mission is over "
                                "to claim your rewards!"});
}

void ExploreScript::OnShowBoostVideo() {
    AssetManager::PlayBuySFX();
    // Each way on from here, boosted start or failed video, has to unpause the music again.
    BGMManager::GetInstance().Pause();
    // The player has said yes: a video that is no longer ready does not cost them the boost.
    if (!Videos().IsLoadedRewardedVideo()) return OnBoostedStartQuest();
    Videos().ShowRewardedVideo(Bind(this, &ExploreScript::OnBoostedStartQuest),
                               Bind(this, &ExploreScript::OnAdFailed));
}

void ExploreScript::OnBoostedStartQuest() {
    BGMManager::GetInstance().Unpause();
    MainThread& mainThread = MainThread::GetInstance();
    // The slot may have been filled by the time the video ends. Returning here keeps the running
    // mission and spends neither booster nor gas, and the music has already been resumed above.
    if (mainThread.GetActiveQuest(currentQuestNumberID)) return;
    Videos().Clear();
    // Puts the use of the booster and the start of the mission into one save. StartCurrentQuest
    // opens a SaveAsOne inside this one, so nested calls have to keep working.
    mainThread.SaveAsOne([&] {
        mainThread.UseQuestBooster();
        StartCurrentQuest(currentSuccessChance + SUCCESS_RATE_BOOST);
    });
}

void ExploreScript::OnAdFailed() {
    BGMManager::GetInstance().Unpause();
    Videos().Clear();
    // Nothing has been spent at this point and the offer is still listed, so the player can pick
    // it again.
    ShowCurrentQuests();
}

// Does not check gas or odds itself: OnShowBoostSuccessPopup has done so before asking. The chance
// passed in is the final one, with any boost already added.
void ExploreScript::StartCurrentQuest(int successChance) {
    MainThread& mainThread = MainThread::GetInstance();
    const double duration = MainThread::GetQuestDB().GetQuestData(currentQuestID)->duration;
    mainThread.SaveAsOne([&] {
        // The end is stored as a point in time, so a duration of 300 started at 1000 is over at
        // 1300, whether the board is open or not.
        mainThread.StartQuest(currentQuestNumberID, {.questID = currentQuestID,
                                                     .attackPower = currentMonsterPower,
                                                     .successChance = successChance,
                                                     .timeEnd = MathLibrary::GetNowInSeconds() + duration});
        mainThread.AddEnergy(-currentEnergyCost);
    });
    RemoveFromAvailableQuests(currentQuestID);
    // Comes last, so that its refresh already sees the filled slot and the shortened list of
    // offers.
    ShowCurrentQuests();
}

}  // namespace ember
