/*
 * Builds the friends list and the invitations on one shared frame. Each Build calls
 * BuildFriendsFrame first, which makes the canvas, description and footer that the rest hangs on.
 * The list's sheet stays empty until the reply arrives and FitList adds the rows, while the
 * invitations get their two cards at once.
 */
#include "heroes/recruitment/WalletBar.h"
#include "options/InfoCard.h"
#include "options/friends/FriendListPanel.h"
#include "options/friends/InviteFriendsPanel.h"

namespace ember {

using namespace theme;

namespace {

constexpr float DESCRIPTION_HEIGHT = WalletBar::HEIGHT + 124;
// These frames keep a canvasDepth of 0, so canvas positions count from the top of the screen. The
// first card has to clear the title bar and the description, plus a gap of 12.
constexpr float FIRST_TOP = HEADER_HEIGHT + DESCRIPTION_HEIGHT + 12;
constexpr float NAMES_MARGIN = 16;
/// At this size a line is FriendListPanel::INTERVAL_Y high.
constexpr float NAME_SIZE = 27.35f;

}  // namespace

void FriendsPanel::BuildFriendsFrame(std::string title, std::string otherCaption, Sprite otherIcon,
                                     Action goToOther) {
    BuildFrame(std::move(title), {.description = DESCRIPTION_HEIGHT, .footer = 112});
    // Hangs on the panel and not on descriptionObj, so hiding the description during the first
    // request leaves the balances alone.
    wallet_ = &GetObject().Spawn<WalletBar>();
    Picture(*descriptionObj, "picture", {-256, -41, 100, 100}, "fpPhoto");
    totalFriendsText =
        Text(*descriptionObj, "totalFriendsText", Between(-190, 8, 304, -34), TITLE.Left().Plain());
    Text(*descriptionObj, "about", Between(-190, -36, 304, -92), BODY.Sized(22).Colored(MIST).Left().Top(),
         "Every friend adds to the free friend points that you collect. They buy hero packs.");
    TextButton(*footer, "otherButton", {0, -1, 420, 84}, Tone::Orange, std::move(otherCaption),
               std::move(goToOther), std::move(otherIcon));
}

void FriendListPanel::Build() {
    BuildFriendsFrame("FRIENDS LIST", "INVITE FRIENDS", "iconFriendPoints", HANDLER(OnGoToInviteFriends));
    Object& sheet = Plate(*scrollCanvas, "sheet", {0, -FIRST_TOP, ROW_WIDTH, 0}, Surface::Row);
    // With its pivot at the top, the sheet grows downwards when FitList sets its height.
    sheet.pivot = {0.5f, 1};
    lines_ = &sheet.AddChild("lines", {0, -NAMES_MARGIN, 0, 0});
    friendUsernamesText = &sheet.AddChild("friendUsernamesText", {20, -NAMES_MARGIN, 0, 0});
    // The note is active from the start, but ShowUI keeps the whole list hidden until the reply is
    // in, and FitList has decided on the note by then.
    emptyNote_ = AddEmptyNote(
        "iconFriends", "NO FRIENDS YET",
        "Nobody survives alone. Swap friend codes with other players, and their names will stand here.");
}

// Adds rows without removing earlier ones, so it must run once for each panel. That holds because
// FriendsPanel stops asking the server after the first success.
void FriendListPanel::FitList(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The centre of the row: -16 for the first name, -48 for the second.
        const float y = -INTERVAL_Y * (static_cast<float>(i) + 0.5f);
        if (i % 2 == 0) Strip(*lines_, "stripe", {0, y, ROW_WIDTH - 16, INTERVAL_Y}, PANEL);
        Picture(*lines_, "bullet", {-284, y, 26, 26}, "iconFriendPoints");
        Text(*friendUsernamesText, "name", {0, y, 564, INTERVAL_Y},
             HEADING.Sized(NAME_SIZE).Left().Plain().Cut().Clipped(), names[i]);
    }
    // Three names give 96. The sheet adds a margin of 16 above and below and becomes 128 high, and
    // the canvas becomes 96 + 500 = 596, from which SetListHeight takes listDepth_ to get the
    // scrolling height.
    const float height = INTERVAL_Y * static_cast<float>(names.size());
    // Without names the sheet folds away, and the note says why.
    friendUsernamesText->Parent()->size.y = names.empty() ? 0 : height + 2 * NAMES_MARGIN;
    emptyNote_->SetActive(names.empty());
    SetListHeight(height + SCROLL_PADDING);
}

void InviteFriendsPanel::Build() {
    BuildFriendsFrame("INVITE FRIENDS", "FRIENDS LIST", "iconFriends", HANDLER(OnGoToFriendsList));
    Object& own = InfoCard{"iconFriendPoints", "YOUR FRIEND CODE",
                           "Give this code to other players. When they add it, you become friends.", 136}
                      .AddTo(*scrollCanvas, FIRST_TOP);
    friendCodeText = Text(Plate(own, "well", {0, 8, InfoCard::INNER_WIDTH, 110}, Surface::Well),
                          "friendCodeText", {0, 0, 540, 80}, TITLE.Sized(54).Plain());

    // Placed 344 below the start of the first card, so a taller first card needs a larger offset
    // here.
    Object& add = InfoCard{"iconFriends", "ADD A FRIEND",
                           "Has another player given you a code? Type its eight characters here.", 184}
                      .AddTo(*scrollCanvas, FIRST_TOP + 344);
    enterFriendCodeInput =
        Field(add, "enterFriendCodeInput", {0, 56, InfoCard::INNER_WIDTH, 72}, "Enter a friend code");
    TextButton(add, "addFriendButton", {0, -33, InfoCard::INNER_WIDTH, 80}, Tone::Green, "ADD FRIEND",
               HANDLER(OnAddFriend));
}

}  // namespace ember
