#pragma once

#include <string>
#include <string_view>

#include "data/pvp/PvpTarget.h"

namespace ember {

class Json;

/// One duel: the opponent, what has been won and lost so far, and the two reports.
/// Every outcome is rolled here; the server is only told.
class PvpBattleData : public PvpTarget {
public:
    static constexpr const char* HEX_COLOR_AP = "99D9EA";
    static constexpr const char* HEX_COLOR_SP = "EEE246";
    static constexpr const char* HEX_COLOR_ATTACK = "FF0000";
    static constexpr const char* HEX_COLOR_CRIPPLE = "FFC300";

    int targetTier = 0;
    int pvpEventID = 0;
    double playerAP = 0;  ///< As when the duel was set up, like playerSP.
    double playerSP = 0;
    int playerTier = 0;
    int winsAgainstPlayer = 0;  ///< Attacks lost in this duel; the duel screen counts both kinds.

    // Fractions of the power they change. The "Start" ones come from the team's powers.
    double playerAPBuff = 0;
    double targetAPDebuff = 0;
    double targetAPDebuffStart = 0;
    double targetSPDebuff = 0;
    double targetSPDebuffStart = 0;
    bool bHeartbreak = false;

    std::string status;        ///< How the player's last action went.
    std::string targetStatus;  ///< What is known of the opponent.

    /// Sets up a duel. False, with nothing changed, when the record or the thresholds are malformed.
    bool SetData(std::string_view data, int seasonID, const Json& progressRanks);

    /// Writes both reports for the opening of the duel.
    void Recon();
    void ReconTarget();
    /// Tries to weaken the opponent's attack power; true on success.
    bool Cripple();
    /// True when the attack is won.
    bool Attack();

    /// The percentage that a successful cripple takes off the opponent's attack power.
    static double GetCripplePower(double playerSP, double targetSP);

private:
    struct Contest;

    Contest Fighters() const;
    Contest Spies() const;
    void RollForHeartbreak();
};

}  // namespace ember
