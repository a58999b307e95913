/*
 * Fills one team position with a hero or with a vacant face. SetHeroID is the way in: the tile
 * first shows the hero's own figures, then the bonus text is replaced by one that counts team
 * powers and research. heroID remembers which face is up, so a tap opens that hero's popup or a
 * hint on assigning one.
 */
#include "heroes/roster/HeroTeamMemberItem.h"

#include "core/MainThread.h"
#include "data/heroes/HeroDB.h"
#include "data/techs/TechData.h"
#include "heroes/HeroDataPopup.h"
#include "heroes/roster/HeroSceneScript.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr Color BOOSTED_COLOR = Color::Rgb(0x00FF00);

/// How many members count towards the hero's alliance; none unless that is the hero's power.
std::optional<int> Allies(const HeroData& hero, const TeamData& team) {
    if (hero.powerID == HeroData::POWER_PLUS_PLUS_AP_GOOD_HEROES) return team.totalGoodHeroes;
    if (hero.powerID == HeroData::POWER_PLUS_PLUS_AP_EVIL_HEROES) return team.totalEvilHeroes;
    return std::nullopt;
}

}  // namespace

void HeroTeamMemberItem::Build() {
    tile_ = HeroTile(GetObject(), HANDLER(OnTap));
    // Lies on the same line of the tile as the attack bonus, at y -84, so SetHeroID hides it and
    // SetEmptyHero shows it.
    vacancy_ = theme::Text(GetObject(), "vacancy", {0, -84, 130, 28}, theme::NOTE.Sized(20), "VACANT");
}

void HeroTeamMemberItem::SetHeroID(int id) {
    if (id <= 0) return SetEmptyHero();
    heroID = id;
    tile_.ShowHero(id);
    vacancy_->SetActive(false);

    const TeamData& team = MainThread::GetInstance().GetTeamData();
    const HeroData& hero = HeroDB::GetInstance().GetHeroData(id);
    const HeroProgress progress = HeroProgress::Of(id);
    const bool bRallied = team.HasPower(HeroData::POWER_PLUS_TEAM_AP_PERCENT);
    const std::optional<int> allies = Allies(hero, team);

    // A base of 100 with a team share of 0.1 gives 110, three allies at 5 each make 125, and
    // research of 0.04 and 0.06 lifts that to 137.5. The allies' part is added after the team
    // share, so only research raises it.
    double bonus = progress.attackPower;
    if (bRallied) bonus *= 1 + team.GetPowerValue(HeroData::POWER_PLUS_TEAM_AP_PERCENT);
    if (allies) bonus += hero.GetPowerValue(progress.level) * *allies;
    bonus *= 1 + TechData::GetAdditiveBonus(TechData::TECH_TYPE_TEAM_AP_PLUS_1) +
             TechData::GetAdditiveBonus(TechData::TECH_TYPE_TEAM_AP_PLUS_2);
    tile_.apText->text = HeroProgress::BonusText(bonus);
    // Research alone leaves the text white.
    tile_.apText->style.color = bRallied || allies ? BOOSTED_COLOR : theme::WHITE;
}

void HeroTeamMemberItem::SetEmptyHero() {
    heroID = 0;
    tile_.ShowVacant();
    vacancy_->SetActive(true);
}

void HeroTeamMemberItem::OnTap() {
    AssetManager::PlayClickAltSFX();
    if (heroID > 0) return HeroDataPopup::Present(heroScene.GetObject(), heroID);
    BasicPopupScript::Tell(
        heroScene.GetObject(),
        {.title = "ASSIGN A HERO",
         .icon = "iconSuccess",
         .portrait = "startQuestPhoto",
         .subtitle = "SELECT A HERO BELOW",
         .desc =
             "Assign a hero to this team position to increase your <color=#99D9EA>ATTACK POWER</color>."});
}

}  // namespace ember
