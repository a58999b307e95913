/*
 * Builds the widgets of the title panel and its nickname popup, and stores the pointers that their
 * logic later follows. BuildTitle must therefore run before SetComingSoonData or Show. It goes
 * from the banner and the text plate down to the buttons, then attaches the slide-in handlers to
 * the finished objects and hides what Show and Refresh will reveal.
 */
#include "pvp/scaffold/EventTitle.h"
#include "pvp/scaffold/NewUsernamePopupScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void EventTitle::BuildTitle(Look look) {
    Object& panel = GetObject();
    panel.bStretch = true;

    titleBg = &Picture(panel, "titleBg", {0, 245, 600, 240}, std::move(look.banner))->GetObject();

    titleBar = &Plate(panel, "titleBar", Between(-300, 112, 300, -238));
    Text(*titleBar, "name", {0, 125, 560, 60}, TITLE.Sized(48).Colored(GOLD), std::move(look.name));
    Text(*titleBar, "pitch", {0, 4, 540, 164}, BODY.Sized(25), std::move(look.pitch));
    Object& clock = Plate(*titleBar, "clock", {0, -124, 564, 66}, Surface::Well);
    seasonEndsInText = Text(clock, "seasonEndsInText", {0, 0, 540, 40}, HEADING.Sized(27));

    PushButton* join =
        TextButton(panel, "joinButton", {0, -350, 380, 104}, Tone::Green, "JOIN NOW", HANDLER(OnJoin));
    join->caption->style.size = 42;
    joinButton = &join->GetObject();
    // This notice and the results button overlap the join button's place. Refresh shows them only
    // once the contest has ended, when the join button is hidden.
    rewardsText = Text(panel, "rewardsText", {0, -305, 560, 80}, STRONG.Sized(26).Outlined(),
                       "Everyone who took part finds the rewards for their rank in the inbox.");
    listMenuBar = &panel.AddChild("listMenuBar", {0, -420, 420, 92});
    TextButton(*listMenuBar, "rewardsButton", {0, 0, 420, 92}, Tone::Orange, "RANKS & REWARDS",
               std::move(look.showRewards), "iconRanks");

    newUsernamePopup = &panel.Spawn<NewUsernamePopupScript>("newUsernamePopup");

    titleBgTweenHandler = &titleBg->Add<TweenHandler>();
    titleBarTweenHandler = &titleBar->Add<TweenHandler>();
    joinButtonTweenHandler = &joinButton->Add<TweenHandler>();
    // The children are switched off on their own, so activating the panel reveals none of them. A
    // contest that is coming soon relies on this to keep the rewards out of sight.
    for (Object* hidden : {joinButton, &rewardsText->GetObject(), listMenuBar, &panel})
        hidden->SetActive(false);
}

void NewUsernamePopupScript::BuildContents() {
    Object& card = *PopupCard(GetObject(), {560, 440}, "PICK A NICKNAME", "iconEdit").plate;
    Text(card, "desc", {0, 86, 500, 72}, BODY,
         "Other camps will know you by this name.\nIt must be 4 to 12 characters long.");
    // OnValidateUsername and the join request both read the typed name through this pointer.
    usernameInput = Field(card, "usernameInput", {0, -12, 480, 76}, "Tap here to type");
    TextButton(card, "cancelButton", {-126, -146, 228, 80}, Tone::Slate, "NOT NOW", HANDLER(OnClose));
    TextButton(card, "submitButton", {126, -146, 228, 80}, Tone::Green, "JOIN", HANDLER(OnValidateUsername));
}

}  // namespace ember
