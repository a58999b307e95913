/*
 * Builds the widgets of the mini event screen and of its milestone markers, and leaves most of
 * their contents to be filled in later. Build makes what is common to all kinds, while the how-to
 * panel is added by ShowExchangePanel, when the kind is looked up. The progress card and both
 * outcome panels start hidden until the status has arrived. Refresh and ShowExchangePanel write
 * through the pointers stored here, so Build has to run before them.
 */
#include <algorithm>

#include "data/NumberTexts.h"
#include "events/EventWidgets.h"
#include "events/mini/MiniEventKind.h"
#include "events/mini/MiniEventPointMarkerScript.h"
#include "events/mini/MiniEventSceneScript.h"
#include "platform/widgets/Animator.h"

namespace ember {

using namespace theme;

namespace {

// The middle of both outcome panels: half a panel's height plus a margin of 14 above the screen's
// bottom. They share it because one takes the other's place.
constexpr float OUTCOME_Y = SCREEN_BOTTOM + 14 + OFFER_HEIGHT / 2;

}  // namespace

void MiniEventSceneScript::Build() {
    Object& screen = GetObject();
    tiledBg = Named("tiledBg", Background(screen, "miniEventBackground"));
    const TitleBar header = Header(screen, "MINI-EVENT", HANDLER(OnBack));
    // The title is kept because ShowExchangePanel replaces it with the title of the kind.
    eventNameText = Named("eventNameText", header.title);
    totalGemsText = Counter(*header.bar, "totalGemsText", HEADER_COUNTER, "iconGem");

    Object& totals = TotalsStrip(screen);
    const Total points =
        AddTotal(totals, Side::Left, "POINTS", "totalEventPointsText", "iconEventPoints", "topBarPointsIcon");
    topBarPointsIcon = points.icon;
    totalEventPointsText = points.amount;
    totalEventPointsText->style.color = GOLD;
    const Total items =
        AddTotal(totals, Side::Right, "ITEMS", "totalEventItemsText", "iconGift", "topBarEventItemIcon");
    // The caption is kept too: "ITEMS" stands only until the name of the kind's item is known.
    itemNameText_ = items.caption;
    topBarEventItemIcon = items.icon;
    totalEventItemsText = items.amount;

    exchangePanelTimeLeftLabel =
        EventBanner(screen, BELOW_TOTALS, "miniEventBanner", "exchangePanelTimeLeftLabel");
    BuildProgressBar();
    BuildOutcomes();
}

void MiniEventSceneScript::BuildProgressBar() {
    constexpr Box BAR{0, -48, 560, 26};
    constexpr float INTRO_SECONDS = 1;
    Object& card = Plate(GetObject(), "progressBarAnimator", Between(-300, 174, 300, -56));
    pointsBarProgress = Bar(card, "pointsBarProgress", BAR, GOLD);
    // Object names count from 1, while the milestones and the reward keys count from 0.
    for (std::size_t i = 0; i < pointMarkers_.size(); ++i) {
        const int points = protocol::MINI_EVENT_MILESTONES[i];
        pointMarkers_[i] =
            &card.Spawn<MiniEventPointMarkerScript>("pointMarker" + std::to_string(i + 1), points);
        // The bar is centred on x 0, so half is taken off the milestone's share. With 6000 points
        // to the bar, a milestone at 3000 would stand at 0 and one at 4500 at 560 * 0.25 = 140.
        // The same scale is used for the fill, which keeps the two in line.
        pointMarkers_[i]->GetObject().position.x =
            BAR.width * (static_cast<float>(points) / BAR_POINTS - 0.5f);
    }

    // The card fades in during the first 0.2 seconds, and the bar grows during the other 0.8. The
    // share is asked for in every frame, so the animation ends at the current points.
    progressBarAnimator = &card.Add<Animator>();
    progressBarAnimator->AddState(
        "progressBarIntro", INTRO_SECONDS, Animator::Repeat::Once, [this](float time) {
            pointsBarProgress->fillAmount = BarShare() * Animator::Progress(time, 0.2f, INTRO_SECONDS);
            progressBarAnimator->GetObject().alpha = Animator::Progress(time, 0, 0.2f);
        });
    // OnStatus shows the card just before it plays the intro.
    card.SetActive(false);
}

void MiniEventSceneScript::BuildKindPanel(const MiniEventKind& kind) {
    Object& panel = Plate(GetObject(), kind.panelName, Between(-300, -66, 300, -294));
    Picture(panel, "photo", {-230, 46, 108, 108}, kind.photo);
    Text(panel, "title", Between(-160, 100, 284, 66), HEADING.Sized(25).Left().Colored(GOLD),
         "HOW TO COLLECT");
    Text(panel, "text", Between(-160, 62, 284, -10), BODY.Sized(22).Left().Top(), kind.howTo);

    constexpr float WIDTH = 576;
    // Counts the deeds before the first null and divides the width among them. Four deeds give a
    // pitch of 144 and centres at -216, -72, 72 and 216; two give 288, with centres at -144 and
    // 144. Cells are 8 narrower than the pitch, which leaves the gap between them.
    const auto count = static_cast<std::size_t>(std::ranges::find(kind.deeds, nullptr) - kind.deeds.begin());
    const float pitch = WIDTH / static_cast<float>(count);
    float x = (pitch - WIDTH) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        Object& cell = Plate(panel, "yield", {x, -59, pitch - 8, 80}, Surface::Well);
        Text(cell, "deed", {0, 20, pitch - 20, 24}, STRONG.Sized(20).Colored(MIST), kind.deeds[i]);
        Stat(cell, "items", {6, -13, 104, 34}, kind.itemIcon, STRONG.Sized(26)).text->text =
            formatLongCurrency(kind.yields[i]);
        x += pitch;
    }
}

// Both panels are built whatever the state, and ShowExchangePanel then turns on exactly one of
// them.
void MiniEventSceneScript::BuildOutcomes() {
    ongoingEventPanel = &GetObject().AddChild("ongoingEventPanel", {0, OUTCOME_Y});
    const ExchangeOffer offer = DressAsOffer(*ongoingEventPanel, HANDLER(OnExchangeItems));
    eventItemImage = offer.itemImage;
    offerPointsImage_ = offer.pointsImage;
    exchangeListTotalItemsText = offer.itemsHeld;
    ongoingEventPanel->SetActive(false);

    completedEventPanel =
        &Plate(GetObject(), "completedEventPanel", {0, OUTCOME_Y, 600, OFFER_HEIGHT}, Surface::Row);
    Picture(*completedEventPanel, "trophy", {-200, 0, 160, 160}, "iconTrophy");
    Text(*completedEventPanel, "title", Between(-104, 86, 284, 36), TITLE.Sized(38).Left().Colored(GOLD),
         "EVENT COMPLETE!");
    Text(*completedEventPanel, "text", Between(-104, 28, 284, -100), BODY.Left().Top(),
         "All three rewards have been sent to your inbox. A new mini-event begins when this one ends.");
    completedEventPanel->SetActive(false);
}

// The points come from the constructor, so their text can be set here. The reward, its quantity
// and the points icon wait for SetData, and the check mark for SetIsRedeemed.
void MiniEventPointMarkerScript::Build() {
    Object& marker = GetObject();
    marker.size = {124, 220};
    Strip(marker, "post", {0, -40, 4, 46}, CREAM);
    reward_ = HeroBadge(marker, {0, 30}, 104);
    rewardName_ = Text(marker, "rewardName", {0, 96, 132, 26}, BODY.Sized(20));
    qtyText = Text(marker, "qtyText", {0, -2, 84, 30}, HEADING.Sized(26).Colored(WHITE).Outlined().Right());
    checkMark = Picture(marker, "checkMark", {48, 58, 48, 48}, "iconCheck");
    const IconText goal = Stat(marker, "points", {4, -86, 104, 32}, {}, STRONG.Sized(24), "pointsIcon");
    goal.text->text = formatLongCurrency(points_);
    pointsIcon = goal.icon;
}

}  // namespace ember
