/*
 * Fills one target row and passes its tap on to the list.
 */
#include "pvp/lobby/PvpTargetItem.h"

#include "data/protocol/Duels.h"
#include "data/pvp/PvpTarget.h"
#include "pvp/lobby/PvpTargetListScript.h"

namespace ember {

bool PvpTargetItem::SetData(const std::string& record, const Json& progressRanks) {
    const std::optional<PvpTarget> target = PvpTarget::Parse(record);
    if (!target) return false;

    // The raw record is kept because Recon hands it to the duel, which reads it for itself.
    data = record;
    ShowCamp(*target, target->targetUsername, progressRanks);
    const bool bDefeated = target->winsAgainstTarget >= protocol::WINS_FOR_VICTORY;
    reconButton->SetActive(!bDefeated);
    defeatedMark_->SetActive(bDefeated);
    return true;
}

void PvpTargetItem::OnRecon() {
    // Whoever takes the row from the pool must set targetList first.
    targetList->Recon(data);
}

}  // namespace ember
