#pragma once

#include "data/pvp/PvpBattleData.h"
#include "platform/PerRun.h"
#include "pvp/PvpTopBar.h"
#include "ui/Ticker.h"

namespace ember {

class DuelResultsPanel;
class DuelSide;
struct DuelResult;

/// The fight against one camp. Each action is rolled on the device and then reported to the server, which
/// takes the tokens and awards the points.
class DuelSceneScript : public Component {
public:
    /// The lobby fills it before it loads this scene.
    static PvpBattleData& GetPvpBattleData() { return *PVP_BATTLE_DATA; }

    void OnAttack();
    void OnCripple();
    void OnContinue();
    void OnFlee() { OnBack(); }
    void OnBack();

private:
    struct Move;

    void Build() override;
    void BuildButtons();
    void Start() override;
    void Update(float deltaTime) override;

    void Refresh();
    void ShowReports();
    void Play(const Move& move);
    void ShowResult(const DuelResult& result);
    void ConfirmTokenRefill();
    void PurchaseTokenRefill();

    static inline PerRun<PvpBattleData> PVP_BATTLE_DATA;

    PvpTopBar topBar_;
    DuelSide* player_ = nullptr;
    DuelSide* target_ = nullptr;
    Object* crippleButton = nullptr;
    Object* attackButton = nullptr;
    Object* fleeButton = nullptr;
    Object* returnButton = nullptr;
    Object* retreatButton = nullptr;
    DuelResultsPanel* duelActionResultsPanel = nullptr;

    TapGuard backCounter{1};
    Ticker refreshCounter;
    bool bSubmitting = false;
};

}  // namespace ember
