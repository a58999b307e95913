#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/GasAndTokens.h"
#include "data/heroes/TeamData.h"
#include "heroes/HeroBadge.h"
#include "platform/PerRun.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class HeroAssignPopup;
class HeroSelectItem;
class HeroTeamMemberItem;
class PushButton;
class ScrollView;
class ServerReply;
class TweenHandler;

/// The roster: the heroes that the player owns, and the team that is picked from them.
class HeroSceneScript : public Component {
public:
    // The grid.
    static constexpr int COLUMNS = 4;
    static constexpr float START_X = -231;
    static constexpr float INTERVAL_X = 154;
    static constexpr float START_Y = -480;
    static constexpr float INTERVAL_Y = -228;

    /// The server's record of experience has been merged in this run.
    static inline PerRun<bool> IS_HEROES_SYNCED;

    /// Holds back the assign flow, after the opening and after each assignment.
    TapGuard backCounter;

    void Refresh();
    void ShowAssignOptions(int heroID, const std::string& heroName);

    void SetToTeamLeader() { AssignTo(LEADER); }
    void SetToLtCaptain() { AssignTo(2); }
    void SetToPointMan() { AssignTo(3); }
    void SetToRearGuard() { AssignTo(4); }
    void OnBackAssignOptions();
    void OnBack();

private:
    static constexpr int LEADER = 1;

    /// A position of the team: its tile, and its button among the assign options.
    struct Position {
        HeroTeamMemberItem* member = nullptr;
        PushButton* assignButton = nullptr;
        HeroBadge holder;
    };

    static Vec2 GridPlace(int index);
    static void OnSyncHeroXPSuccess(const ServerReply& reply);

    void Build() override;
    void BuildTeam(Object& page);
    void BuildAssignOptions();
    void BuildHints();
    void Start() override;
    void Update(float deltaTime) override;

    void FillGrid();
    /// A position opens once the player has as many heroes as its number.
    bool IsOpen(int position) const;
    void AssignTo(int position);
    void SwapPrevPosition(int prevHeroID);
    void PointToTheWayOut();
    void HideAssignOptions();
    void DisableAssignOptions();
    void SyncHeroXP();

    HeroAssignPopup* heroAssignPopup = nullptr;
    ScrollView* scrollList = nullptr;
    Object* heroListCanvas = nullptr;
    Object* assignOptions = nullptr;
    Label* assignHeroNameText = nullptr;
    Label* totalAttackPowerText = nullptr;
    Label* totalSpyPowerText = nullptr;
    Object* handPointer4 = nullptr;
    TweenHandler* scrollListTweenHandler = nullptr;
    TweenHandler* assignOptionsTweenHandler = nullptr;
    TweenHandler* assignOptionsContainerTweenHandler = nullptr;
    GasAndTokens gasAndTokens_;
    std::array<Position, TeamData::POSITIONS> positions_;
    /// What leads a player without a leader to assigning one.
    std::vector<Object*> hints_;
    Object* footnote_ = nullptr;

    std::vector<Handle<HeroSelectItem>> heroSelectItems;
    int assignHeroID = 0;
    Ticker refreshCounter;
};

}  // namespace ember
