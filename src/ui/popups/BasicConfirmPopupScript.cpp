/*
 * Builds a question popup with two or three buttons and an optional balance, and stores an answer
 * callback for each button. Ask is the usual way in: it takes a popup from the pool, fills it,
 * sets the captions and calls Show, which stores the callbacks and opens the card. The base class
 * lays out the rows and skips hidden objects, so showing or hiding one is enough to change the
 * layout.
 */
#include "ui/popups/BasicConfirmPopupScript.h"

#include "ui/theme/Theme.h"

namespace ember {

void BasicConfirmPopupScript::BuildContents() {
    using namespace theme;
    Object& card = BuildCard();

    currencyContainer = &card.AddChild("currencyContainer", {0, 0, 200, 62});
    // The well is 50 high in a container of 62 and sits 6 above its centre, so the tops meet and
    // 12 units stay free below.
    Object& well = Plate(*currencyContainer, "well", {0, 6, 200, 50}, Surface::Well);
    const IconText balance = Stat(well, "currencyText", {0, 0, 176, 36}, {}, HEADING, "currencyIcon");
    currencyIcon = balance.icon;
    currencyText = balance.text;
    currencyText->style.align = Align::Centre;

    const Box box{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};
    PushButton* confirm = TextButton(card, "confirmButton", box, Tone::Green, "OKAY", HANDLER(OnConfirm));
    PushButton* decline = TextButton(card, "declineButton", box, Tone::Slate, "BACK", HANDLER(OnDecline));
    PushButton* cancel =
        TextButton(card, "cancelButton", {0, 0, BUTTON_WIDTH, 62}, Tone::Red, "CANCEL", HANDLER(OnCancel));
    confirmButtonText = Named("confirmButtonText", confirm->caption);
    confirmButtonText->GetObject().size.y -= 8;  // keeps a caption of two lines off the rim
    declineButtonText = Named("declineButtonText", decline->caption);
    cancelButtonText = Named("cancelButtonText", cancel->caption);
    cancelButton = &cancel->GetObject();
    // A caption of two lines shrinks, and so keeps clear of its button's edges.
    for (Label* caption : {confirmButtonText, declineButtonText}) caption->GetObject().size.y = 56;

    // Rows stack in the order they are added, and objects run from left to right, so decline
    // stands left of confirm.
    AddRow({currencyContainer});
    AddRow({&decline->GetObject(), &confirm->GetObject()});
    AddRow({cancelButton});
}

void BasicConfirmPopupScript::OnHandOut() {
    // A reused popup may still have its third button hidden or its balance showing from the last
    // question.
    cancelButton->SetActive(true);
    currencyContainer->SetActive(false);
}

BasicConfirmPopupScript& BasicConfirmPopupScript::Ask(Object& parent, Message message, Answer confirm,
                                                      Answer decline, Answer cancel) {
    BasicConfirmPopupScript& popup = Take(parent);
    popup.Fill(std::move(message));
    popup.confirmButtonText->text = std::move(confirm.caption);
    popup.declineButtonText->text = std::move(decline.caption);
    popup.cancelButton->SetActive(!cancel.caption.empty());
    if (!cancel.caption.empty()) popup.cancelButtonText->text = std::move(cancel.caption);
    // Comes last, because it opens the popup and the card is arranged from the texts set above.
    popup.Show(std::move(confirm.callback), std::move(decline.callback), std::move(cancel.callback));
    return popup;
}

void BasicConfirmPopupScript::ShowCurrency(Sprite icon, std::string amount) {
    // This may follow Ask: the base class arranges the card on every Update, so the new row finds
    // its place.
    currencyContainer->SetActive(true);
    currencyIcon->sprite = std::move(icon);
    currencyText->text = std::move(amount);
}

void BasicConfirmPopupScript::Show(BasicConfirmPopupCallback onConfirm, BasicConfirmPopupCallback onDecline,
                                   BasicConfirmPopupCallback onCancel) {
    // All three are replaced, so an omitted answer becomes empty and no callback of an earlier
    // question survives.
    onConfirmCallback = std::move(onConfirm);
    onDeclineCallback = std::move(onDecline);
    onCancelCallback = std::move(onCancel);
    Open();
}

}  // namespace ember
