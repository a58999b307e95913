/*
 * Builds the recruitment screen as a scrolling page with the hero for hire, the free friend points
 * and the hero packs, and then adds the details view, header and wallet strip outside that page.
 * The builders keep pointers to the labels and buttons that change later, and each pack registers
 * its token price with WatchPrice. Taps lead to handlers of TokenSceneScript, even those from the
 * hire panel, which reaches the scene through tokenScene. The list must exist before any pack is
 * built, because BuildPack spawns into its content.
 */
#include "data/heroes/HeroDB.h"
#include "data/protocol/Recruitment.h"
#include "heroes/recruitment/Currency.h"
#include "heroes/recruitment/HeroDetailsItem.h"
#include "heroes/recruitment/HeroForHirePanel.h"
#include "heroes/recruitment/PackDetailsScript.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

using namespace theme;

// With 7 sprites a second that live 0.9 seconds each, about six are alive at once (7 * 0.9 = 6.3).
const ParticleSystem::Recipe SHIMMER{.sprite = "glitter",
                                     .perSecond = 7,
                                     .lifetime = 0.9f,
                                     .velocity = {0, 14},
                                     .startSize = 12,
                                     .endSize = 34};

/// The price of one draw in the pack's own tokens, which is the first way to pay for it.
protocol::Reward TokenPrice(int packType) {
    // The table must hold an entry for packType, since the search result is dereferenced directly.
    // If a type has several entries, the first one in table order decides the price.
    return std::ranges::find(protocol::PACK_PAYMENTS, packType, &protocol::PackPayment::packType)->price;
}

}  // namespace

void TokenSceneScript::Build() {
    Object& screen = GetObject();
    Background(screen, "recruitBackground");

    // LIST_TOP lies WalletBar::HEIGHT below the header, so the list begins where the wallet strip
    // ends.
    packList = List(screen, "packList", Band(LIST_TOP, SCREEN_BOTTOM));
    Object& page = packList->Content();
    heroForHirePanel = &page.Spawn<HeroForHirePanel>("heroForHirePanel", *this);
    heroForHireTweenHandler = &heroForHirePanel->GetObject().Add<TweenHandler>();
    BuildFriends(page);

    Text(page, "packsCaption", {0, -568, 596, 36}, HEADING.Left().Outlined(), "HERO PACKS");
    for (const int packID : protocol::STANDING_PACKS) {
        BuildPack("pack" + std::to_string(packID), HeroDB::GetInstance().GetPackData(packID)->type)
            ->SetPack(packID);
        // Only the first pass gets here with a null pointer, so the limited pack takes the second
        // slot, at -690 - 200 = -890, and the next standing pack follows at -1090. Unlike the
        // standing packs, it is given no pack ID here.
        if (!limitedPack) limitedPack = BuildPack("limitedPack", HeroPackData::TYPE_SUPER);
    }
    Object& countdown = Plate(limitedPack->GetObject(), "countdown", {-174, 72, 240, 36}, Surface::Well);
    limitedPackExpiresText = Text(countdown, "limitedPackExpiresText", {0, 0, 224, 30}, STRONG.Sized(20));

    packDetails = &screen.Spawn<PackDetailsScript>("packDetails", *this);
    Header(screen, "RECRUIT HEROES", HANDLER(OnBack));
    wallet_ = &screen.Spawn<WalletBar>();
}

void TokenSceneScript::BuildFriends(Object& page) {
    Object& panel = Plate(page, "friendsPanel", Between(-300, -312, 300, -538));
    Picture(panel, "picture", {-228, 42, 112, 112}, "fpPhoto");
    Text(panel, "heading", Between(-156, 88, 90, 46), HEADING.Left(), "FREE FRIEND POINTS");
    numOfFriendsText = Stat(panel, "numOfFriendsText", Between(-156, 36, 90, 2), "iconFriends").text;
    numOfFriendsText->text = "FRIENDS";

    fpCollectButton = PriceButton(panel, "fpCollectButton", {192, 42, 188, 104}, Tone::Green, "COLLECT",
                                  "iconFriendPoints", HANDLER(OnFPCollect));
    // The button's own detail label doubles as the timer text, so there is no separate object to
    // place or hide.
    fpCollectTimerText = Named("fpCollectTimerText", fpCollectButton->detail);
    fpCollectShimmer = &fpCollectButton->GetObject().AddLayer("fpCollectShimmer");
    fpCollectShimmer->Add<ParticleSystem>(SHIMMER);

    // Both buttons below fill this same box, so only one of them should be active at a time.
    constexpr Box INVITATION{0, -62, 572, 72};
    inviteFriendsButton =
        TextButton(panel, "inviteFriendsButton", INVITATION, Tone::Orange, "INVITE FRIENDS TO EARN MORE",
                   HANDLER(OnGoToInviteFriends), "iconFriends");
    reviewButton = TextButton(panel, "reviewButton", INVITATION, Tone::Orange, "HAVING FUN? LEAVE A REVIEW",
                              HANDLER(OnLeaveReview), "iconStar");
}

HeroPackButton* TokenSceneScript::BuildPack(const std::string& name, int packType) {
    // The size is read before the new pack is appended, so it serves as the pack's index and,
    // below, as its slot from the top.
    auto& pack = packList->Content().Spawn<HeroPackButton>(name, *this, static_cast<int>(packs_.size()));
    Object& button = pack.GetObject();
    button.position.y = FIRST_PACK_Y + PACK_INTERVAL * static_cast<float>(packs_.size());
    const protocol::Reward price = TokenPrice(packType);
    Counter(button, "price", {246, -71, 98, 40}, Currency::Of(price.code).icon)->text =
        std::to_string(price.quantity);
    // No button is passed, so the price watch drives the badge alone.
    WatchPrice(price, Badge(button, name + "NoticeBadge", {282, 78}));
    return packs_.emplace_back(&pack);
}

void HeroForHirePanel::Build() {
    // The panel ends at -302 and the friends panel starts at -312. These offsets are fixed, so a
    // change of height here means moving everything below it on the page.
    Object& panel = GetObject().Place(Between(-300, -14, 300, -302));
    PopupCard(panel, panel.size, "HERO FOR HIRE", "iconHeroes");
    heroForHireNotice = Badge(panel, "heroForHireNotice", {282, 126});

    heroForHirePortrait = &panel.Spawn<HeroDetailsItem>("heroForHirePortrait");
    heroForHirePortrait->GetObject().position = {-192, -36};
    heroForHirePortrait->SetSize(152, 152, 184, 184);

    heroName_ = Text(panel, "heroName", Between(-82, 62, 286, 20), TITLE.Left());
    heroKind_ = Text(panel, "heroKind", Between(-82, 19, 286, -9), BODY.Colored(MIST).Left());
    copiesLeftText = Text(panel, "copiesLeftText", Between(-82, -40, 92, -72), STRONG.Left());
    heroForHireTimeLeftText =
        Text(panel, "heroForHireTimeLeftText", Between(-82, -76, 92, -108), NOTE.Sized(20).Left());

    // The hire button and the sold-out plate share this box, as one takes the place of the other.
    constexpr Box DEAL{192, -74, 188, 104};
    heroForHireBuyButton = PriceButton(panel, "heroForHireBuyButton", DEAL, Tone::Green, "HIRE", "iconGem",
                                       HANDLER_OF(&tokenScene, OnPurchaseHeroForHire));
    heroForHireCostText = Named("heroForHireCostText", heroForHireBuyButton->detail);
    heroForHireSoldOut = &Plate(panel, "heroForHireSoldOut", DEAL, Surface::Well);
    Text(*heroForHireSoldOut, "caption", {0, 0, 170, 50}, TITLE.Colored(RED), "SOLD OUT");
}

}  // namespace ember
