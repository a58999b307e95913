#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ExploreView.h"
#include "core/GasAndTokens.h"
#include "core/PlayerState.h"
#include "core/SeasonClock.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class ActiveQuestMenuItem;
class AvailableQuestMenuItem;
class PushButton;
class QuestSuccessPopupScript;
class ScrollView;
class ServerReply;
class TweenHandler;
struct QuestData;

/// The mission board: the five slots, and the offers that can fill an empty one.
class ExploreScript : public Component, public ExploreView {
public:
    /// Seconds between two draws of offers.
    static constexpr int GENERATE_NEW_QUESTS_COOLDOWN = 180;
    /// Percentage points for watching a video.
    static constexpr int SUCCESS_RATE_BOOST = 20;
    /// In percent. A mission with worse odds is refused.
    static constexpr int LEAST_SUCCESS_CHANCE = 20;

    enum State { STATE_INIT, STATE_CURRENT_QUESTS, STATE_AVAILABLE_QUESTS };

    /// For the camp's badge: a mission is over, or every slot is idle.
    static bool HasQuestsNotice();
    static bool HasQuestsOver();

    // ---- ExploreScript.cpp

    void ShowCurrentQuests();
    void ShowAvailableQuests(int questNumberID);
    void Refresh();
    void OnBack();
    void GoToRooms();
    void GoToPvpList();

    // ---- ExploreScriptOffers.cpp

    /// Draws new offers, if they are due.
    void RegenerateMissions();
    static double GetNewMonstersIn();
    static void RemoveFromAvailableQuests(int questID);

    /// An offer was tapped: refuses it, or asks whether and how to start it.
    void OnShowBoostSuccessPopup(int questID, double monsterPower, int successChance, double energyCost,
                                 const std::string& questName, double monsterLevel);
    void OnNormalStartQuest();
    void OnShowBoostVideo();
    void OnBoostedStartQuest();
    void OnAdFailed();
    void PurchaseGasRefill();

    // ---- ExploreScriptClaims.cpp

    void ClaimQuest(int questNumberID);
    /// Asks the server whether a win has earned moves on the quest map.
    void CheckForMoveTokens();

private:
    static constexpr std::size_t MAX_OFFERS = 6;

    /// The slot list or the offer list: a heading and a column of rows, which scroll together.
    struct ListView {
        ScrollView* scrollRect = nullptr;
        Object* canvas = nullptr;
        TweenHandler* instructionsTweenHandler = nullptr;
        TweenHandler* canvasTweenHandler = nullptr;

        ListView() = default;
        ListView(ScrollView& list, std::string_view canvasName, Object& instructions);

        static Vec2 RowPosition(std::size_t index);
        void SetRowCount(std::size_t count) const;
    };

    void Build() override;
    void BuildHeader();
    void BuildPvpBar();
    void BuildTutorial();

    void Start() override;
    void Update(float deltaTime) override;
    void Init();
    void Cleanup();
    void SwitchList(const ListView& shown, const ListView& hidden);
    void ShowTutorial(bool bShown);
    void RefreshHeader();
    void RefreshOffers();

    void RefuseForGas();
    void OfferVideoBoost();
    void StartCurrentQuest(int successChance);
    void RewardQuest(const ActiveQuestData& quest);
    static void OnCheckForMoveTokensSuccess(const ServerReply& reply);

    // The offers outlast a visit, and are never saved. Each has the monster power that it was drawn for.
    static inline PerRun<std::vector<const QuestData*>> availableQuestData;
    static inline PerRun<std::vector<double>> availableQuestAttackPower;
    static inline PerRun<double> LAST_MOVE_TOKENS_CHECK{0.0};

    State state = STATE_INIT;
    /// The player's attack power when the visit began, from which offers are scaled.
    double currentAttackPowerIndex = 100;
    TapGuard backCounter;
    Ticker refreshCounter;
    bool bSubmitting = false;

    // The slot being filled, and the offer being started in it.
    int currentQuestNumberID = 0;
    int currentQuestID = 0;
    double currentMonsterPower = 0;
    int currentSuccessChance = 0;
    double currentEnergyCost = 0;

    ListView currentList_;
    ListView availableList_;
    std::array<Handle<ActiveQuestMenuItem>, PlayerState::QUEST_SLOTS> activeQuests;
    std::array<Handle<AvailableQuestMenuItem>, MAX_OFFERS> availableQuests;
    QuestSuccessPopupScript* questSuccessPopup = nullptr;

    GasAndTokens gasAndTokens_;
    SeasonClock seasonClock_;
    Label* nextQuestBoosterCounterText = nullptr;
    Label* monsterRespawnCounterText = nullptr;
    Label* totalAttackPowerText = nullptr;
    Label* totalGemsText = nullptr;
    Label* totalRedPlansText = nullptr;
    Label* totalBluePlansText = nullptr;
    Label* totalGreenPlansText = nullptr;
    Label* totalPinkPlansText = nullptr;
    Label* totalTealPlansText = nullptr;
    Object* noOffers_ = nullptr;
    PushButton* pvpButton_ = nullptr;  ///< grey while the tutorial keeps the player here

    Object* miniNarratorTalk = nullptr;
    Object* handPointer1 = nullptr;
    Object* handPointer2 = nullptr;
};

}  // namespace ember
