/*
 * Lays out the gem shop in code: a gems tab with two deal cards and a grid of packs, an items tab
 * with a row for each entry of SHOP_ITEMS, and the header and tab buttons above them.
 * BuyGemsPanel::Build creates both lists, fills them through BuildGemsTab and BuildItemsTab, then
 * adds the header. The random deal and the item rows dress their own cards, while the panel
 * dresses the special deal and the packs after spawning them. Stacking is worked out by hand from
 * y = 0 downwards, so ArrangeGemsTab has to follow any change in which deals are active.
 */
#include "data/NumberTexts.h"
#include "data/protocol/Shop.h"
#include "store/BuyGemsPanel.h"
#include "store/RandomDealGemsMenuItem.h"
#include "store/ShopGoods.h"
#include "store/ShopMenuItem.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

namespace {

/// The lists begin this far below the top of the screen, and their rows this much further down.
constexpr float HEADER_DEPTH = 265;
constexpr float GAP = 10;

constexpr float DEAL_HEIGHT = 240;
constexpr Vec2 PACK_SIZE{305, 276};
// Three rows of two, as many cells as PACK_PRICES has entries: 3 * (276 + 10) = 858. A seventh
// pack would need another row here and another price.
constexpr float PACKS_HEIGHT = 3 * (PACK_SIZE.y + GAP);
constexpr float ITEM_HEIGHT = 120;

/// Shown until the store has named its own.
constexpr const char* PACK_PRICES[] = {"$0.99", "$2.99", "$5.99", "$12.99", "$29.99", "$59.99"};
constexpr const char* SPECIAL_DEAL_PRICE = "$9.99";

/// The whole card takes the tap; this only looks like its button.
Label* PriceTag(Object& card, Box box, std::string price) {
    // The label is 20 narrower than the face, so that a long price keeps clear of the edges: 140
    // on a face of 160.
    return Text(ButtonFace(card, "priceTag", box, Tone::Green), "costText", {0, 2, box.width - 20, 44},
                CAPTION.Sized(32), std::move(price));
}

void MakeCard(Object& card, Box box, Action buy) {
    Dress(card.Place(box), Surface::Row);
    Tappable(card, std::move(buy));
}

// The parts of a deal card that change with the deal. The card's object holds them; these pointers
// only let the caller store them in its own fields. The price label is missing because DressDeal
// puts it straight into the deal's costText.
struct DealCard {
    Image* banner;
    Label* title;
    Label* desc;
    Label* countdown;
};

// `top` is the card's upper edge, while a Box is placed by its centre: a top of -10 gives a centre
// at y = -130. The price starts empty and is left to the caller.
DealCard DressDeal(BuyGemsMenuItem& deal, float top) {
    Object& card = deal.GetObject();
    MakeCard(card, {0, top - DEAL_HEIGHT / 2, ROW_WIDTH, DEAL_HEIGHT}, HANDLER_OF(&deal, OnBuy));
    Dress(card.AddLayer("rim"), Surface::Ring)->color = GOLD;
    deal.costText = PriceTag(card, {216, 3, 160, 96}, "");
    return {Picture(card, "banner", {-86, 3, 420, 140}),
            Text(card, "titleText", Between(-295, 112, 76, 76), HEADING.Colored(GOLD).Left()),
            Text(card, "descText", {0, -91, 590, 44}, STRONG.Sized(21).Left()),
            Text(card, "expiryCounterText", Between(80, 108, 296, 80), STRONG.Sized(20).Right())};
}

// Fills the grid from left to right and then down, with the columns on either side of x = 0. Index
// 3 is column 1 of row 1, so its centre is at x = 0.5 * 315 = 157.5 and y = -138 - 286 = -424. The
// index also picks the fallback price, so it must stay within PACK_PRICES.
void DressPack(BuyGemsMenuItem& pack, int index) {
    const int column = index % 2;
    const int row = index / 2;
    Object& card = pack.GetObject();
    MakeCard(card,
             {(static_cast<float>(column) - 0.5f) * (PACK_SIZE.x + GAP),
              -PACK_SIZE.y / 2 - static_cast<float>(row) * (PACK_SIZE.y + GAP), PACK_SIZE.x, PACK_SIZE.y},
             HANDLER_OF(&pack, OnBuy));
    Picture(card, "halo", {0, 16, 190, 190}, "halo")->color = Color{SKY.r, SKY.g, SKY.b, 0.4f};
    Picture(card, "picture", {0, 20, 160, 160}, Sprite::Numbered("gemPack", pack.itemID));
    Text(card, "amount", {0, 110, 280, 38}, TITLE.Sized(32),
         formatLongCurrency(protocol::GemsOfStoreItem(pack.itemID)) + " GEMS");
    pack.costText = PriceTag(card, {0, -94, 230, 64}, PACK_PRICES[index]);
}

}  // namespace

void BuyGemsPanel::Build() {
    Object& screen = GetObject();
    Background(screen, "shopBackground");
    const Box below = Band(SCREEN_TOP - HEADER_DEPTH, SCREEN_BOTTOM);
    buyGemsList = List(screen, "buyGemsList", below);
    buyItemsList = List(screen, "buyItemsList", below);
    // Added once the list stands in its place, because a TweenHandler takes the position it finds
    // as its home.
    buyGemsListTweenHandler = &buyGemsList->GetObject().Add<TweenHandler>();
    buyItemsListTweenHandler = &buyItemsList->GetObject().Add<TweenHandler>();
    BuildGemsTab();
    BuildItemsTab();

    const TitleBar header = Header(screen, "GEM SHOP", HANDLER(OnBack));
    gemsText = Counter(*header.bar, "gemsText", {220, 1, 180, 54}, "iconGem");
    // Fills the space between the header and the lists. Its lower edge is the upper edge of
    // `below`, so HEADER_DEPTH moves both together.
    const Box bar = Band(BELOW_HEADER, SCREEN_TOP - HEADER_DEPTH);
    Object& tabs = Strip(screen, "tabs", bar, PANEL)->GetObject();
    // Centred 1.5 above the bar's lower edge, so that the whole line of 3 lies inside the bar.
    Strip(tabs, "edge", {0, 1.5f - bar.height / 2, bar.width, 3}, INK);
    gasAndTokens.AddStrip(tabs, bar.height / 2);
    buyGemsButton = TextButton(tabs, "buyGemsButton", {-157, -25, 305, 92}, Tone::Orange, "BUY GEMS",
                               HANDLER(ShowBuyGemsUI), "iconGem");
    buyItemsButton = TextButton(tabs, "buyItemsButton", {157, -25, 305, 92}, Tone::Slate, "BUY ITEMS",
                                HANDLER(ShowBuyItemsUI), "iconGift");
}

void BuyGemsPanel::BuildGemsTab() {
    Object& content = buyGemsList->Content();
    specialDealButton =
        &content.Spawn<BuyGemsMenuItem>("specialDealButton", *this, IapData::FIRST_SPECIAL_DEAL);
    const DealCard special = DressDeal(*specialDealButton, -GAP);
    specialDealButton->costText->text = SPECIAL_DEAL_PRICE;
    specialDealButtonImage = Named("specialDealButtonImage", special.banner);
    specialDealButtonTitle = Named("specialDealButtonTitle", special.title);
    specialDealButtonDesc = Named("specialDealButtonDesc", special.desc);
    specialDealExpireCounter = Named("specialDealExpireCounter", special.countdown);

    // The container is what ArrangeGemsTab moves. The card inside keeps its top at the container's
    // origin, so its own position never has to change.
    randomDealButtonContainer = &content.AddChild("randomDealButtonContainer");
    randomDealButton = &randomDealButtonContainer->Spawn<RandomDealGemsMenuItem>(
        "randomDealButton", *this, RandomDealGemsMenuItem::NO_DEAL);

    buyGemButtonsContainer = &content.AddChild("buyGemButtonsContainer");
    // Counts through the ids, so the pack ids must be consecutive and in the order of PACK_PRICES.
    for (int itemID = IapData::ITEM_GEMS_70; itemID <= IapData::ITEM_GEMS_6000; ++itemID) {
        gemPacks_.push_back(&buyGemButtonsContainer->Spawn<BuyGemsMenuItem>(
            "buyItem" + std::to_string(itemID), *this, itemID));
        DressPack(*gemPacks_.back(), itemID - IapData::ITEM_GEMS_70);
    }
}

// Closes the gap that an inactive deal would leave. With both deals active y goes from -10 to -260
// and then -510, and the content is 858 + 510 = 1368 high; with neither, the packs start at -10
// and the height is 868.
void BuyGemsPanel::ArrangeGemsTab() {
    float y = -GAP;
    if (specialDealButton->GetObject().IsActiveSelf()) y -= DEAL_HEIGHT + GAP;
    randomDealButtonContainer->position = {0, y};
    if (randomDealButton->GetObject().IsActiveSelf()) y -= DEAL_HEIGHT + GAP;
    buyGemButtonsContainer->position = {0, y};
    buyGemsList->SetContentHeight(PACKS_HEIGHT - y);
}

void BuyGemsPanel::BuildItemsTab() {
    float depth = GAP;
    for (const protocol::ShopItem& item : protocol::SHOP_ITEMS) {
        auto& row = buyItemsList->Content().Spawn<ShopMenuItem>(ClassName<ShopMenuItem>(), *this, item.id);
        // Set after the spawn, since the row's own Build places its card at y = 0. The first row
        // is centred at -10 - 60 = -70 and the next one 130 lower.
        row.GetObject().position.y = -depth - ITEM_HEIGHT / 2;
        depth += ITEM_HEIGHT + GAP;
    }
    buyItemsList->SetContentHeight(depth);
}

void RandomDealGemsMenuItem::Build() {
    const DealCard card = DressDeal(*this, 0);
    banner = card.banner;
    titleText = card.title;
    descText = card.desc;
    expiryCounterText = card.countdown;
}

void ShopMenuItem::Build() {
    // Used without a null check, so each id in SHOP_ITEMS needs an entry in ShopGoods too.
    const ShopGoods& goods = *ShopGoods::Find(shopItemID);
    Object& row = GetObject();
    MakeCard(row, {0, 0, ROW_WIDTH, ITEM_HEIGHT}, HANDLER(OnBuy));
    Picture(row, "photo", {-250, 0, 100, 100}, goods.photo);
    Text(row, "name", Between(-186, 50, 136, 12), HEADING.Left(), goods.name);
    Text(row, "blurb", Between(-186, 8, 136, -50), BODY.Sized(21).Colored(MIST).Left().Top(), goods.Blurb());
    Object& tag = ButtonFace(row, "priceTag", {222, 0, 152, 84}, Tone::Green);
    costText = Stat(tag, "costText", {0, 2, 116, 42}, "iconGem", CAPTION.Sized(32)).text;
    costText->style.align = Align::Centre;
    costText->text = std::to_string(GetCost(shopItemID));
}

}  // namespace ember
