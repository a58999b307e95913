/*
 * Builds the details page from top to bottom: the banner, a strip of purchase buttons for each
 * pack type, and a plate with a title bar for each prize group. The plates are placed from the
 * same constants as the tiles of Init(), so the two move together. Each button is handed to
 * TokenSceneScript::WatchPrice(), and Refresh() there keeps it in step with the player's balance.
 */
#include "data/protocol/Recruitment.h"
#include "heroes/recruitment/Currency.h"
#include "heroes/recruitment/PackDetailsScript.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void PackDetailsScript::Build() {
    Object& view = GetObject().Place(Band(TokenSceneScript::LIST_TOP, SCREEN_BOTTOM));
    tweenHandler = &view.Add<TweenHandler>();
    scrollView_ = List(view, "scrollView", {0, 0, view.size.x, view.size.y});
    // The last plate ends at -2044, which leaves 20 below it. A change to the group spacing needs
    // a new height here.
    scrollView_->SetContentHeight(2064);
    Object& page = scrollView_->Content();

    banner_ = PackBanner::Make(page, {0, -110}, "packNameLabel");
    Plate(page, "offers", Between(-300, -214, 300, -388));
    Text(page, "offersCaption", {0, -240, 560, 30}, NOTE.Sized(20),
         "EACH DRAW GIVES ONE OF THE PRIZES BELOW. TAP ONE TO SEE IT.");
    // All three strips lie on the same spot; SetPackID() activates the one that fits the pack's
    // type.
    fpOptions =
        BuildOptions("fpOptions", {{"fp100", HANDLER_OF(&tokenScene, OnRedeemFP1), "fp1NoticeBadge"},
                                   {"fp500", HANDLER_OF(&tokenScene, OnRedeemFP6), "fp6NoticeBadge"}});
    eliteOptions = BuildOptions("eliteOptions",
                                {{"et100", HANDLER_OF(&tokenScene, OnRedeemElite1), "eliteToken1NoticeBadge"},
                                 {"ge50", HANDLER_OF(&tokenScene, OnPurchaseElite1)},
                                 {"ge250", HANDLER_OF(&tokenScene, OnPurchaseElite6)}});
    superOptions = BuildOptions("superOptions",
                                {{"st100", HANDLER_OF(&tokenScene, OnRedeemSuper1), "superToken1NoticeBadge"},
                                 {"ge100", HANDLER_OF(&tokenScene, OnPurchaseSuper1)},
                                 {"ge500", HANDLER_OF(&tokenScene, OnPurchaseSuper6)}});

    for (std::size_t group = 0; group < GROUPS; ++group) {
        const std::string number = std::to_string(group + 1);
        // Gives tops of -400, -950 and -1500. A plate is 544 high, so 6 remain free before the
        // next.
        const float top = START_Y + 175 + INTERVAL_NEXT * static_cast<float>(group);
        Plate(page, "group", Between(-300, top, 300, top - 544));
        Object& bar = page.AddChild("rarityLabelBg" + number, Between(-294, top - 6, 294, top - 52));
        // Colour and title are left to FillGroup(), since they change with the pack.
        bars_[group] = {Dress(bar, Surface::Blank),
                        Text(bar, "rarityLabel" + number, {0, 0, 560, 40}, CAPTION)};
    }
    SetActive(false);
}

Object* PackDetailsScript::BuildOptions(std::string_view name, const std::vector<Offer>& offers) {
    constexpr float WIDTH = 576;
    constexpr float HEIGHT = 108;
    Object& options = scrollView_->Content().AddChild(name, {0, -318, WIDTH, HEIGHT});
    // The buttons share the width evenly around the middle. Three offers have a pitch of 192 and
    // stand at -192, 0 and 192; two have a pitch of 288 and stand at -144 and 144.
    const float pitch = WIDTH / static_cast<float>(offers.size());
    float x = (pitch - WIDTH) / 2;
    for (const Offer& offer : offers) {
        // Each payment code in Build() must be one that FindPackPayment() knows, as the result is
        // dereferenced untested.
        const protocol::PackPayment& payment = *protocol::FindPackPayment(offer.paymentCode);
        const std::string caption = payment.draws == 1 ? "1 DRAW" : std::to_string(payment.draws) + " DRAWS";
        PushButton* button = PriceButton(options, "purchaseButton", {x, 0, pitch - 10, HEIGHT}, Tone::Green,
                                         caption, Currency::Of(payment.price.code).icon, offer.action);
        button->detail->text = std::to_string(payment.price.quantity);
        Object* badge =
            offer.badgeName ? Badge(button->GetObject(), offer.badgeName, {pitch / 2 - 16, 44}) : nullptr;
        tokenScene.WatchPrice(payment.price, badge, button);
        x += pitch;
    }
    return &options;
}

}  // namespace ember
