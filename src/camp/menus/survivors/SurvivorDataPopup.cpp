#include "camp/menus/survivors/SurvivorDataPopup.h"

#include "camp/menus/CurrentCamp.h"
#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "platform/widgets/ScrollView.h"
#include "ui/popups/BasicConfirmPopupScript.h"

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
