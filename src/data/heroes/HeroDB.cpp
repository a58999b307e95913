#include "data/heroes/HeroDB.h"

#include <algorithm>

#include "data/MathLibrary.h"
#include "platform/Lookup.h"

namespace ember {

namespace {

constexpr int FIRST_HERO = 1;

/// The word that ends the name of a rarity's pictures.
std::string PictureSuffix(int rarity) {
    // A rarity below RARITY_COMMON is raised to it and so shares the Common pictures; RARITY_RARE
    // gives heroFrameRare in GetHeroFrame.
    return HeroDB::GetRarityName(std::max(rarity, HeroData::RARITY_COMMON));
}

}  // namespace

HeroDB::HeroDB() {
    // The order matters: AddToPack files a hero under the rarity read from DATABASE, and
    // InitHeroList walks the finished packs.
    AddHeroes();
    AddPacks();
    InitHeroList();
}

const HeroDB& HeroDB::GetInstance() {
    // Built on the first call, while other threads calling at that moment wait. The constructor
    // must not call GetInstance, since the object would still be under construction.
    static const HeroDB INSTANCE;
    return INSTANCE;
}

void HeroDB::AddToPack(int packID, int heroID) {
    PACK_HERO_RARITIES[packID][GetHeroData(heroID).rarity].push_back(heroID);
}

void HeroDB::InitHeroList() {
    // Rarity is the outer loop, so it outranks pack order. A hero found in several packs keeps the
    // first place, and one in none of the packIDList packs is left out.
    for (int rarity = HeroData::RARITY_LEGENDARY; rarity >= HeroData::RARITY_COMMON; --rarity) {
        for (int packID : packIDList) {
            for (int heroID : GetPackHeroes(packID, rarity)) {
                if (std::ranges::count(ALL_HERO_IDS, heroID) == 0) ALL_HERO_IDS.push_back(heroID);
            }
        }
    }
}

const HeroData& HeroDB::GetHeroData(int heroID) const {
    // Hero 1 must be in DATABASE, or at() throws for an unknown id.
    return DATABASE.at(HasHero(heroID) ? heroID : FIRST_HERO);
}

double HeroDB::GetPassivePowerValue(int powerID) const {
    double total = 0;
    for (int heroID : PASSIVE_HERO_IDS) {
        const HeroData& hero = GetHeroData(heroID);
        if (hero.powerID != powerID) continue;
        // A level of 0 counts as not owned and adds nothing.
        if (const int level = HeroData::GetOwnedLevel(heroID); level > 0) total += hero.GetPowerValue(level);
    }
    return total;
}

const HeroPackData* HeroDB::GetPackData(int packID) const {
    return FindIn(PACK_DATABASE, packID);
}

const std::vector<int>& HeroDB::GetPackHeroes(int packID, int rarity) const {
    // Static, so the reference returned for a miss stays valid after the call.
    static const std::vector<int> NOBODY;
    const auto* byRarity = FindIn(PACK_HERO_RARITIES, packID);
    const auto* heroes = byRarity ? FindIn(*byRarity, rarity) : nullptr;
    return heroes ? *heroes : NOBODY;
}

int HeroDB::RollForHero(int packID, int rarity) const {
    const std::vector<int>& heroes = GetPackHeroes(packID, rarity);
    if (heroes.empty()) return 0;
    if (heroes.size() == 1) return heroes.front();
    return MathLibrary::Pick(heroes);
}

std::string HeroDB::GetRarityName(int rarity) {
    switch (rarity) {
        case HeroData::RARITY_RESOURCE: return "Resource";
        case HeroData::RARITY_UNCOMMON: return "Uncommon";
        case HeroData::RARITY_RARE: return "Rare";
        case HeroData::RARITY_LEGENDARY: return "Legendary";
        default: return "Common";
    }
}

std::string HeroDB::GetAlignmentName(int alignment) {
    switch (alignment) {
        case HeroData::ALIGNMENT_GOOD: return "<color=#FFE04A>GOOD NATURED</color>";
        case HeroData::ALIGNMENT_EVIL: return "<color=#A54CFF>EVIL NATURED</color>";
        default: return "<color=#B37979>NEUTRAL NATURED</color>";
    }
}

Sprite HeroDB::GetHeroPortrait(int heroID) {
    // The number comes from the record found, not from the argument, so an unknown id shows the
    // first hero.
    return Sprite::Numbered("hero", GetInstance().GetHeroData(heroID).heroID);
}

Sprite HeroDB::GetHeroPortraitInvade(int heroID) {
    // An unknown id gets the first hero's ordinary portrait, not the large one.
    return GetInstance().HasHero(heroID) ? Sprite::Numbered("heroInvade", heroID)
                                         : GetHeroPortrait(FIRST_HERO);
}

Sprite HeroDB::GetHeroFrame(int rarity) {
    return Sprite("heroFrame" + PictureSuffix(rarity));
}

Sprite HeroDB::GetHeroLevelBg(int rarity) {
    return Sprite("heroFrameCircle" + PictureSuffix(rarity));
}

}  // namespace ember
