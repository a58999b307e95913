// The perks that a survivor unlocks by levelling up.
#include "data/NotificationData.h"
#include "data/NumberTexts.h"
#include "data/Player.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using Perk = SurvivorData::Perk;

// clang-format off
constexpr Perk LEADER_PERKS[] = {
    {15, 1},    {50, 1},    {75, 0.5},  {100, 0.5}, {125, 1},   {150, 1},   {175, 1},   {200, 2},
    {225, 0.5}, {250, 0.5}, {300, 1},   {325, 1},   {350, 1},   {400, 2},   {425, 0.5}, {450, 1},
    {500, 2},   {550, 1},   {600, 2},   {650, 1},   {700, 2},   {750, 1},   {800, 2},   {850, 1},
    {900, 2},   {950, 1},   {1000, 2},  {1100, 1},  {1200, 2},  {1300, 1},  {1400, 2},  {1500, 1},
    {1750, 2},  {2000, 1},  {2250, 2},  {2500, 1},  {3000, 2},  {3500, 1},  {4000, 2},  {4500, 1},
    {5000, 2},
};

// In both ladders the levels must rise from rung to rung, because Recompute stops at the first one
// out of reach.
constexpr Perk SURVIVOR_PERKS[] = {
    {25, 1},    {50, 1},    {75, 1},    {100, 2},   {125, 0.5}, {150, 0.5}, {185, 0.5}, {200, 1},
    {225, 0.5}, {250, 0.5}, {300, 2},   {350, 1},   {375, 1},   {400, 1},   {425, 0.5}, {450, 1},
    {475, 1},   {500, 1},   {550, 0.5}, {600, 1},   {625, 1},   {700, 2},   {800, 1},   {900, 2},
    {1000, 1},  {1100, 2},  {1250, 1},  {1500, 2},  {1750, 1},  {2000, 2},  {2250, 1},  {2500, 2},
    {3000, 1},  {3500, 2},  {4000, 1},  {4500, 2},  {5000, 1},  {5500, 2},
};
// clang-format on

NotificationData PerkNotice(const SurvivorData& survivor, const Perk& perk) {
    // The level shown is the rung's and not the survivor's own, so a jump over several rungs gives
    // each notice its own level. A bonus of 0.5 is announced as 50%.
    return {.type = NotificationData::TYPE_PERK,
            .title = "NEW PERK UNLOCKED",
            .icon = "iconSuccess",
            .portait = "basicRadioPhoto",
            .subtitle = ToUpper(survivor.GetName()) + " LV." + std::to_string(perk.levelReq),
            .description = "Congrats! Gained a <color=#00FF00>+" +
                           formatLongCurrency(std::ceil(perk.bonus * 100)) +
                           "%</color> bonus multiplier to resources produced by this survivor!",
            .survivorData = survivor};
}

}  // namespace

std::span<const Perk> SurvivorData::GetPerks() const {
    if (IsLeader()) return LEADER_PERKS;
    return SURVIVOR_PERKS;
}

// The multiplier starts at 1 and bonuses are added to it. Recompute never takes a perk back, so
// this must run first when the level drops or the class, and with it the ladder, changes.
void SurvivorData::Reset() {
    perkBonus = 1;
    nextPerkToUnlock = 0;
    nextPerkLevelReq = NO_PERK;
    lastPerkLevelReq = 0;
}

// Picks up at the first locked rung, so a second call at the same level adds nothing. A leader at
// level 60, fresh from Reset, passes rungs 15 and 50: the multiplier becomes 3, the last
// requirement 50 and the next one 75.
void SurvivorData::Recompute(bool bShowNewPerks) {
    const std::span<const Perk> ladder = GetPerks();
    const std::span<const Perk> locked = ladder.subspan(nextPerkToUnlock);
    for (const Perk& perk : locked) {
        if (level < perk.levelReq) break;
        lastPerkLevelReq = perk.levelReq;
        perkBonus += perk.bonus;
        ++nextPerkToUnlock;
        if (bShowNewPerks && Player::Current().IsPerksUnlockedNotificationsEnabled()) {
            Player::Current().AddNotification(PerkNotice(*this, perk));
        }
    }
    // After the top rung the index equals the ladder's size, and there is no entry to read.
    nextPerkLevelReq = nextPerkToUnlock < std::ssize(ladder) ? ladder[nextPerkToUnlock].levelReq : NO_PERK;
}

}  // namespace ember
