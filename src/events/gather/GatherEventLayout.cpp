/*
 * Builds the objects of the gather event's scene, its title and its exchange panel. The pointers
 * stored here are used by the classes' other methods without null checks, so building has to come
 * before any status or refresh. The exchange panel and the stamp for a finished event start hidden
 * and are switched on later.
 */
#include "events/EventWidgets.h"
#include "events/gather/GatherEventExchangePanelScript.h"
#include "events/gather/GatherEventSceneScript.h"
#include "events/gather/GatherEventTitleScript.h"
#include "ui/TweenHandler.h"

namespace ember {

using namespace theme;

void GatherEventSceneScript::Build() {
    Object& screen = GetObject();
    Background(screen, "gatherBackground");
    Object& header = *Header(screen, "QUEEN OF THE UNDEAD", HANDLER(OnBack)).bar;
    totalEventPointsText = Counter(header, "totalEventPointsText", HEADER_COUNTER, "iconEventPoints", GOLD);
    Object& totals = TotalsStrip(screen);
    // Gas takes the left half of the strip, which leaves the right one for the Fireworks.
    gas_.AddGas(totals, {-180, 0});
    totalEventItemsText =
        AddTotal(totals, Side::Right, "FIREWORKS", "totalEventItemsText", "iconFireworks").amount;

    exchangePanel = &screen.Spawn<GatherEventExchangePanelScript>("exchangePanel", *this);
    // The bar is a child of the exchange panel, though the scene keeps the buttons and handles
    // their taps. The tabs therefore show and hide with that panel, and it has to be spawned
    // first.
    Object& tabs = TabBar(exchangePanel->GetObject());
    exhangePanelButton =
        Tab(tabs, "exhangePanelButton", 0, 2, "iconFireworks", "EXCHANGE", HANDLER(OnGoToExchangePanel));
    progressionRewardsButton = Tab(tabs, "progressionRewardsButton", 1, 2, "iconRanks", "RANKS & REWARDS",
                                   HANDLER(OnShowProgressionRewards));

    titlePanel = &screen.Spawn<GatherEventTitleScript>("titlePanel", *this);
    // The list gets the area below the tabs, so they stay free to switch back.
    rewardsListPanels =
        &screen.Spawn<GatherEventRewardsListScript>("rewardsListPanels", *this, BELOW_TABS, SCREEN_BOTTOM);
}

void GatherEventTitleScript::Build() {
    BuildTitle(
        {.banner = "gatherBanner",
         .name = "THE FIREWORKS HUNT",
         .pitch = "The Queen's backpackers are hauling Fireworks through town. Stop them on event missions, "
                  "exchange what they carry for points, and climb the leaderboard.",
         .showRewards = HANDLER_OF(&gatherEventScene, OnShowProgressionRewards)});
    Picture(titleBg->AddChild("bossSpot", {-136, -8}), "bossObject", {0, 0, 156, 208}, "gatherEventBoss");

    eventOverImage = &Plate(*titleBg, "eventOverImage", {0, 0, 400, 84}, Surface::Panel);
    Text(*eventOverImage, "stamp", {0, 0, 370, 64}, TITLE.Sized(52).Colored(RED), "EVENT OVER");
    // Hidden until ShowEnded reports that the event is over.
    eventOverImage->SetActive(false);
}

void GatherEventExchangePanelScript::Build() {
    // The offer's area is 264 high: the card's 250 and 14 to spare.
    constexpr float OFFER_TOP = SCREEN_BOTTOM + OFFER_HEIGHT + 14;
    GetObject().bStretch = true;
    Object& window = UnderTabs(GetObject());

    // As large as the screen and centred on its origin, so the banner and the plate can use screen
    // coordinates. Both slide in as one object.
    Object& instructionObj = window.AddChild("instructionObj", {0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y});
    exchangePanelTimeLeftLabel =
        EventBanner(instructionObj, BELOW_TABS, "gatherBanner", "exchangePanelTimeLeftLabel");
    // The banner ends 250 below the tabs and the plate begins at 260, which leaves a gap of 10.
    // The plate also stops 10 above the offer. With tabs ending at 300, the banner spans 290 to 50
    // and the plate starts at 40.
    Instructions(
        instructionObj, BELOW_TABS - BANNER_HEIGHT - 20, OFFER_TOP + 10,
        {{"iconMissions", "HUNT THE BACKPACKERS",
          "Green event missions turn up now and then on the mission board. Each win brings Fireworks."},
         {"iconFireworks", "EXCHANGE YOUR FIREWORKS",
          "Each is worth one event point. Hand them in before time runs out: they do not keep for "
          "the next event."},
         {"iconGift", "COLLECT YOUR REWARDS",
          "Milestone rewards reach your inbox at once. The reward for your rank follows when the "
          "event is over."}});
    instructionObjTweenHandler = &instructionObj.Add<TweenHandler>();

    exchangeListScrollRect = List(window, "exchangeListScrollRect", Band(OFFER_TOP, SCREEN_BOTTOM));
    exchangeListScrollRect->SetContentHeight(OFFER_HEIGHT);
    // The content is measured downwards from its top, so a centre at -125 makes the card fill 0 to
    // -250 exactly.
    Object& canvas = exchangeListScrollRect->Content().AddChild("exchangeListCanvas", {0, -OFFER_HEIGHT / 2});
    const ExchangeOffer offer = DressAsOffer(canvas, HANDLER(OnExchangeItems));
    offer.itemImage->sprite = "iconFireworks";
    offer.pointsImage->sprite = "iconEventPoints";
    // The scene writes the amount through this pointer whenever it refreshes, so it must be set
    // before the first refresh.
    exchangeListTotalItemsText = offer.itemsHeld;
    exchangeNoticeBadge = Badge(offer.button->GetObject(), "exchangeNoticeBadge", {184, 38});
    exchangeListCanvasTweenHandler = &canvas.Add<TweenHandler>();
    SetActive(false);
}

}  // namespace ember
