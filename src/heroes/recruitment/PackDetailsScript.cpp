/*
 * Fills the details page of one pack: its banner, the purchase options for its type and three
 * groups of prize tiles. Init() takes the tiles from their pool once, and SetPackID() afterwards
 * only changes what they show. Show() slides the page in and has it scrolled back to the top.
 */
#include "heroes/recruitment/PackDetailsScript.h"

#include <span>

#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Recruitment.h"
#include "data/survivors/SurvivorData.h"
#include "heroes/recruitment/HeroDetailsItem.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr Color BAR_COLOR_RESOURCE = Color::Rgb(0x004509);
constexpr Color BAR_COLOR_COMMON = Color::Rgb(0x424242);
constexpr Color BAR_COLOR_UNCOMMON = Color::Rgb(0x005E5E);
constexpr Color BAR_COLOR_RARE = Color::Rgb(0x6F4B00);
constexpr Color BAR_COLOR_LEGENDARY = Color::Rgb(0x391A39);

// clang-format off
/// By rarity.
constexpr struct { const char* title; Color bar; Color text; } BAR_LOOKS[] = {
    {"FREE RESOURCES",   BAR_COLOR_RESOURCE,  Color::Rgb(0x00FF00)},
    {"COMMON HEROES",    BAR_COLOR_COMMON,    SurvivorData::NAME_COLOR_COMMON},
    {"UNCOMMON HEROES",  BAR_COLOR_UNCOMMON,  SurvivorData::NAME_COLOR_UNCOMMON},
    {"RARE HEROES",      BAR_COLOR_RARE,      SurvivorData::NAME_COLOR_RARE},
    {"LEGENDARY HEROES", BAR_COLOR_LEGENDARY, SurvivorData::NAME_COLOR_HEROIC},
};
// clang-format on

/// By the pack's type.
constexpr int BEST_RARITIES[] = {HeroData::RARITY_UNCOMMON, HeroData::RARITY_RARE,
                                 HeroData::RARITY_LEGENDARY};

// Tiles stand 250 apart across and 245 down, so frames of 230 leave gaps of 20 and 15.
constexpr float PORTRAIT_SIDE = 190;
constexpr float FRAME_SIDE = 230;
constexpr float RESET_SCROLL_DELAY = 0.05f;

}  // namespace

void PackDetailsScript::Init() {
    // The flag is raised before the work starts because SetPackID() at the end calls Init() again;
    // that inner call returns here instead of recursing.
    if (std::exchange(bInit, true)) return;
    HeroDetailsItem::InitPool();
    for (std::size_t group = 0; group < GROUPS; ++group) {
        // The groups start at -575, -1125 and -1675, and the second row of each lies 245 lower.
        // Three groups of two by two use up the pool of 12.
        const float top = START_Y + INTERVAL_NEXT * static_cast<float>(group);
        for (const float y : {top, top + INTERVAL_Y}) {
            for (const float x : {START_X, START_X + INTERVAL_X}) {
                HeroDetailsItem& tile = HeroDetailsItem::Take(scrollView_->Content(), {x, y});
                tile.parentStage = &tokenScene.GetObject();
                tile.SetSize(PORTRAIT_SIDE, PORTRAIT_SIDE, FRAME_SIDE, FRAME_SIDE);
                // The order is left to right, then down, then on to the next group. FillGroup()
                // depends on it to find tile i of a group at group * GROUP_SIZE + i.
                heroPortraits.emplace_back(&tile);
            }
        }
    }
    SetPackID(0);
}

void PackDetailsScript::SetPackID(int id) {
    Init();
    packID = id;
    const HeroPackData* pack = HeroDB::GetInstance().GetPackData(id);
    if (!pack) return;
    banner_.title->text = ToUpper(pack->packName);
    banner_.banner->sprite = PackBanner::PictureOf(id);
    fpOptions->SetActive(pack->type == HeroPackData::TYPE_FP);
    eliteOptions->SetActive(pack->type == HeroPackData::TYPE_ELITE);
    superOptions->SetActive(pack->type == HeroPackData::TYPE_SUPER);

    // Each group is one rarity below the one before. A pack whose best is uncommon goes on to
    // common and ends with the free resources; one whose best is legendary ends with uncommon.
    const int best = RowOrFirst(BEST_RARITIES, pack->type);
    FillGroup(0, best, " [" + pack->odds1 + "]");
    FillGroup(1, best - 1, " [" + pack->odds2 + "]");
    FillGroup(2, best - 2, "");
}

void PackDetailsScript::FillGroup(std::size_t group, int rarity, const std::string& odds) {
    const auto& look = RowOrFirst(BAR_LOOKS, rarity);
    bars_[group].ground->color = look.bar;
    bars_[group].label->text = look.title + odds;
    bars_[group].label->style.color = look.text;

    std::span<const int> ids = HeroDB::GetInstance().GetPackHeroes(packID, rarity);
    // Free resources are the same for every pack, so their IDs come from the protocol and not from
    // the pack's heroes.
    if (rarity == HeroData::RARITY_RESOURCE) ids = protocol::PACK_RESOURCES;
    // A group has four tiles, so IDs past the fourth are not shown.
    for (std::size_t i = 0; i < std::min(GROUP_SIZE, ids.size()); ++i)
        heroPortraits[group * GROUP_SIZE + i]->SetHeroID(ids[i]);
}

void PackDetailsScript::Show() {
    SlideIn(*tweenHandler, {.offset = {0, -200}, .fadeSeconds = 0.25f});
    Invoke(RESET_SCROLL_DELAY, Bind(this, &PackDetailsScript::ResetScroll));
}

void PackDetailsScript::ResetScroll() {
    scrollView_->ScrollToTop();
}

}  // namespace ember
