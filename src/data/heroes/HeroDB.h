#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/heroes/HeroData.h"
#include "data/heroes/HeroPackData.h"
#include "platform/Sprite.h"

namespace ember {

/// The roster, the packs and the monthly calendar. It never changes, so the server's threads may share it.
class HeroDB {
public:
    /// The heroes whose power works as long as they are owned, in the team or not.
    static constexpr std::array PASSIVE_HERO_IDS = {1,  2,  3,  4,  6,  7,  9,  10, 11, 12, 15, 17, 18,
                                                    19, 20, 21, 22, 23, 25, 36, 37, 38, 40, 41, 42, 45,
                                                    47, 48, 49, 51, 54, 56, 58, 60, 62, 64, 66, 67, 68};

    /// The packs that set the roster's display order.
    static constexpr std::array packIDList = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 100, 101};

    std::map<int, HeroData> DATABASE;
    std::map<int, HeroPackData> PACK_DATABASE;
    std::map<int, std::map<int, std::vector<int>>> PACK_HERO_RARITIES;  ///< By pack, then by rarity.
    std::vector<int> ALL_HERO_IDS;

    static const HeroDB& GetInstance();

    bool HasHero(int heroID) const { return DATABASE.contains(heroID); }
    /// An unknown id reads as the first hero.
    const HeroData& GetHeroData(int heroID) const;
    /// In display order, legendary heroes first.
    const std::vector<int>& GetAllHeroIDs() const { return ALL_HERO_IDS; }
    /// The sum of one power over the passive heroes that the player owns.
    double GetPassivePowerValue(int powerID) const;

    /// Null for an unknown pack.
    const HeroPackData* GetPackData(int packID) const;
    /// Empty for an unknown pack, or a rarity that the pack lacks.
    const std::vector<int>& GetPackHeroes(int packID, int rarity) const;
    /// One of GetPackHeroes, by the game's generator; 0 when there are none.
    int RollForHero(int packID, int rarity) const;

    static std::string GetRarityName(int rarity);
    static std::string GetAlignmentName(int alignment);
    static Sprite GetHeroPortrait(int heroID);
    /// The large picture of the hero card, the camp and the duel.
    static Sprite GetHeroPortraitInvade(int heroID);
    static Sprite GetHeroFrame(int rarity);
    static Sprite GetHeroLevelBg(int rarity);

    // The calendar. Months run from 1 to 12; any other has pack -1, empty texts and no notice picture.
    static int GetLimitedPackID(int month);
    static std::string GetPvpEventName(int month);
    static std::string GetPvpEventDesc(int month, int year);
    static Sprite GetPvpEventIcon(int month);
    static Sprite GetPvpEventNotice(int month);
    /// Only the limited packs have one.
    static Sprite GetHeroBannerSprite(int packID);

private:
    HeroDB();

    void AddHeroes();
    void AddPacks();
    void AddToPack(int packID, int heroID);
    void InitHeroList();
};

}  // namespace ember
