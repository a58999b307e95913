#include "camp/menus/survivors/SurvivorDataPopup.h"

#include "camp/menus/CurrentCamp.h"
#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "platform/widgets/ScrollView.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

std::string LadderOf(const SurvivorData& survivor) {
    const char* const benefit = survivor.IsLeader() ? "% Food per tap." : "% Food/Materials per min.";
    std::string ladder = "Perk Bonuses:\n\n";
    for (const SurvivorData::Perk& perk : survivor.GetPerks()) {
        const std::string line =
            "Lv." + std::to_string(perk.levelReq) + ": +" + NumberText(perk.bonus * 100) + benefit;
        ladder += perk.levelReq <= survivor.level ? "<color=#00FF00>" + line + "</color>\n" : line + "\n";
    }
    return ladder;
}

}  // namespace

void SurvivorDataPopup::SetData(const SurvivorData& survivorData) {
    survivorID_ = survivorData.survivorID;
    ShowSurvivor(survivorData);
    exileButton->SetActive(!survivorData.IsLeader());
    statsBreakdownText->text = LadderOf(survivorData);
    Arrange();
}

void SurvivorDataPopup::Show() {
    Open();
    ResetScrollRect();
}

void SurvivorDataPopup::ResetScrollRect() {
    scrollRect->ScrollToTop();
}

void SurvivorDataPopup::OnExile() {
    AssetManager::PlayClickAltSFX();
    // While the tutorial runs there is no other way to recruit than the radios it gives, nor income but the
    // survivors' own, so an exile could leave it with no way to its end.
    if (MainThread::GetInstance().IsTutorialMode()) {
        BasicPopupScript::Tell(*GetObject().Parent(),
                               {.title = "EXILE SURVIVOR",
                                .icon = "iconFood",
                                .portrait = "failQuestPhoto",
                                .subtitle = "NOT WHILE WE'RE STARTING OUT!",
                                .desc = "Every pair of hands counts while the camp gets on its feet. Finish "
                                        "Calysta's lessons first, then you can send survivors away."});
        return;
    }
    BasicConfirmPopupScript::Ask(*GetObject().Parent(),
                                 {.title = "EXILE SURVIVOR",
                                  .icon = "iconFood",
                                  .portrait = "failQuestPhoto",
                                  .subtitle = "REALLY EXILE THIS SURVIVOR?",
                                  .desc = "Are you sure you want to exile this survivor? This survivor will "
                                          "leave camp, never to return..."},
                                 {"EXILE", Bind(this, &SurvivorDataPopup::OnConfirmExile)}, {"CANCEL"});
}

void SurvivorDataPopup::OnConfirmExile() {
    MainThread& mainThread = MainThread::GetInstance();
    if (const SurvivorData* survivor = mainThread.GetSurvivorData(survivorID_))
        mainThread.RemoveSurvivor(*survivor);
    RedrawCamp();
    OnClose();
}

}  // namespace ember
