#pragma once

#include <map>
#include <vector>

#include "data/missions/QuestData.h"
#include "platform/Sprite.h"

namespace ember {

/// The kinds of mission, and the draw of those that the board offers.
class QuestDB {
public:
    std::map<int, QuestData> DATABASE;
    std::map<int, std::vector<int>> QUEST_RARITIES;

    QuestDB();
    static const QuestDB& GetInstance();

    /// Null for an unknown id.
    const QuestData* GetQuestData(int questID) const;
    /// A mission to offer. Any attack power of 0 or more gets one.
    const QuestData* RollForMonster(double attackPower) const;
    /// A mission of a rarity, or of a lower one when the draws are out of the player's reach.
    const QuestData* RollForMonster(double attackPower, int rarity) const;

    static Sprite GetMonsterPhoto(int questID);

private:
    void InitQuestRarities();
};

}  // namespace ember
