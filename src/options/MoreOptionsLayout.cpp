/*
 * Builds the scene of the options hub: a background, the hub itself, the panels that belong to it,
 * and the hub's scrolling list. EntryGrid is the cursor that Build moves down the canvas: Section
 * sets the columns and the cell height, and each entry after it takes the next cell, so the order
 * of calls is the order on screen. The grid's final height then sizes the canvas and the scroll
 * range.
 */
#include "options/MoreOptionsPanel.h"
#include "options/colony/SoftResetPanel.h"
#include "options/friends/FriendListPanel.h"
#include "options/friends/InviteFriendsPanel.h"
#include "options/inventions/TrophyPanel.h"
#include "options/loot/LootPanel.h"
#include "options/rewards/UnclaimedRewardPanel.h"
#include "options/settings/SettingsPanel.h"
#include "options/settings/TransferListPanel.h"

namespace ember {

using namespace theme;

namespace {

// Lies between neighboring cells and also below each row of cells.
constexpr float GAP = 8;

/// Lays the hub's entries out from the top down, in sections of equal cells.
class EntryGrid {
public:
    explicit EntryGrid(Object& canvas) : canvas_(canvas) {}

    // Covers what has been placed so far, including the gap below the last row.
    float Height() const { return depth_; }

    void Section(std::string heading, int columns, float cellHeight) {
        constexpr float HEADING_HEIGHT = 36;
        // The middle of the heading lies 20 below what is already placed, within the 36 that it
        // takes up.
        Text(canvas_, "heading", {0, -depth_ - 20, ROW_WIDTH - 16, 26}, STRONG.Sized(20).Left().Outlined(),
             std::move(heading));
        depth_ += HEADING_HEIGHT;
        columns_ = columns;
        // Starts a new row even if the section before left its last one partly filled.
        column_ = 0;
        // The cells and the gaps between them fill the row exactly. If it were 600 wide, two
        // columns would give 608 / 2 - 8 = 296 each, and 296 + 8 + 296 is 600 again.
        cell_ = {(ROW_WIDTH + GAP) / static_cast<float>(columns) - GAP, cellHeight};
    }

    /// An icon beside a title and a line about it.
    Object& Tile(Sprite icon, std::string title, std::string blurb, Action action) {
        // The tile is returned so that a badge can be hung on it.
        Object& tile = Card(std::move(action));
        Picture(Plate(tile, "well", {-100, 0, 84, 84}, Surface::Well), "icon", {0, 0, 64, 64},
                std::move(icon));
        Text(tile, "title", Between(-48, 44, 140, 10), HEADING.Sized(26).Left(), std::move(title));
        Text(tile, "blurb", Between(-48, 8, 146, -46), BODY.Sized(20).Colored(MIST).Left().Top(),
             std::move(blurb));
        return tile;
    }

    void Menu(Sprite icon, std::string caption, Action action) {
        MenuButton(canvas_, "entry", NextCell(), std::move(icon), std::move(caption), std::move(action));
    }

    void Link(Sprite icon, std::string caption, Action action) {
        TextButton(canvas_, "link", NextCell(), Tone::Slate, std::move(caption), std::move(action),
                   std::move(icon))
            ->caption->style.size = 21;
    }

    // The whole plate takes the tap, so what is put on it needs no handler.
    Object& Card(Action action) {
        Object& card = Plate(canvas_, "entry", NextCell(), Surface::Row);
        Tappable(card, std::move(action));
        return card;
    }

private:
    // The first cell of a row moves `depth_` past the entire row and its gap, and the others share
    // that depth. After a heading at the top `depth_` is 36; a cell of 115 makes it 159, and its
    // middle lies at 8 + 57.5 - 159 = -93.5, which is 57.5 below the heading. Across, two cells of
    // 296 in a width of 600 lie at -152 and 152.
    Box NextCell() {
        if (column_ == 0) depth_ += cell_.y + GAP;
        const float x = (cell_.x - ROW_WIDTH) / 2 + static_cast<float>(column_) * (cell_.x + GAP);
        column_ = (column_ + 1) % columns_;
        return {x, GAP + cell_.y / 2 - depth_, cell_.x, cell_.y};
    }

    Object& canvas_;
    float depth_ = 0;
    Vec2 cell_;
    int columns_ = 1;
    int column_ = 0;
};

// Puts the badge at the upper right corner of the tile's picture well, which ends at -58 and 42.
Object* Mark(std::string_view name, Object& tile) {
    return Badge(tile, name, {-64, 36});
}

}  // namespace

void MoreOptionsPanel::BuildScene(Object& scene) {
    Background(scene, "menuBackground");
    // Has to be spawned before the panels, because each of them is handed a reference to it.
    auto& hub = scene.Spawn<MoreOptionsPanel>("moreOptionsPanel");
    hub.lootPanel = &scene.Spawn<LootPanel>("lootPanel", hub);
    hub.trophyPanel = &scene.Spawn<TrophyPanel>("trophyPanel", hub);
    hub.softResetPanel = &scene.Spawn<SoftResetPanel>("softResetPanel", hub);
    hub.settingsPanel = &scene.Spawn<SettingsPanel>("settingsPanel", hub);
    hub.unclaimedRewardPanel = &scene.Spawn<UnclaimedRewardPanel>("unclaimedRewardPanel", hub);
    hub.inviteFriendsPanel = &scene.Spawn<InviteFriendsPanel>("inviteFriendsPanel", hub);
    hub.friendsListPanel = &scene.Spawn<FriendListPanel>("friendsListPanel", hub);
    hub.transferListPanel = &scene.Spawn<TransferListPanel>("transferListPanel", hub);
}

void MoreOptionsPanel::Build() {
    Object& screen = GetObject();
    screen.bStretch = true;
    container = List(screen, "container", Band(BELOW_HEADER, SCREEN_BOTTOM));
    scrollCanvas = &container->Content().AddChild("scrollCanvas");
    // The pivot is at the middle of the upper edge, so the canvas grows downward when its height
    // is set at the end.
    scrollCanvas->pivot = {0.5f, 1};
    scrollCanvasTweenHandler = &scrollCanvas->Add<TweenHandler>();
    Header(screen, "MORE OPTIONS", HANDLER(OnBack));

    // Needed only while building; the entries live on in the canvas.
    EntryGrid grid(*scrollCanvas);
    // clang-format off
    grid.Section("YOUR COLONY", 2, 115);
    grid.Tile("iconTech", "TECH RESEARCH", "Spend plans on each survivor class", HANDLER(OnShowTechs));
    // The badges are kept as members, so that they can be reached after the tiles are built.
    trophyNotice = Mark("trophyNotice",
        grid.Tile("iconInventions", "INVENTIONS", "Turn Chemical X into lasting bonuses", HANDLER(OnShowTrophies)));
    lootNotice = Mark("lootNotice",
        grid.Tile("iconLoot", "LOOT", "Tools and trinkets won on missions", HANDLER(OnShowLoot)));
    softResetNotice = Mark("softResetNotice",
        grid.Tile("iconColony", "NEW COLONY", "Start afresh and earn Chemical X", HANDLER(OnShowSoftReset)));

    grid.Section("REWARDS AND FRIENDS", 2, 115);
    unclaimedRewardNotice = Mark("unclaimedRewardNotice",
        grid.Tile("iconInbox", "INBOX", "Claim the prizes that wait for you", HANDLER(OnShowUnclaimedRewards)));
    grid.Tile("iconCalendar", "DAILY REWARDS", "A gift for every day you play", HANDLER(OnShowDailyRewards));
    grid.Tile("iconFriendPoints", "INVITE FRIENDS", "Swap codes for more friend points", HANDLER(OnShowInviteFriends));
    grid.Tile("iconFriends", "FRIENDS LIST", "See who stands with you", HANDLER(OnShowFriendsList));

    grid.Section("YOUR GAME", 3, 115);
    grid.Menu("iconSettings", "SETTINGS",      HANDLER(OnShowSettings));
    grid.Menu("iconTransfer", "TRANSFER SAVE", HANDLER(OnShowTransfersList));
    grid.Menu("iconCloud",    "RESTORE SAVE",  HANDLER(OnRestore));

    // Six links in three columns make two rows of 62, lower than the other cells as they hold just
    // an icon and a caption.
    grid.Section("HELP AND LINKS", 3, 62);
    grid.Link("iconMail",    "SUPPORT",    HANDLER(OnEmailSupport));
    grid.Link("iconHelp",    "FORUMS",     HANDLER(OnGoToForums));
    grid.Link("iconLock",    "PRIVACY",    HANDLER(OnPrivacy));
    grid.Link("iconInfo",    "CREDITS",    HANDLER(OnCredits));
    grid.Link("iconWeb",     "FOLLOW US",  HANDLER(OnFacebook));
    grid.Link("iconStar",    "MORE GAMES", HANDLER(OnMoreGames));
    // clang-format on

    grid.Section("ALSO BY US", 1, 100);
    Object& promotion = grid.Card(HANDLER(OnShowNewGame));
    // Picture and name are left without content here, since the promoted game can change; the
    // blurb is the same for each.
    newGameIcon = Picture(promotion, "newGameIcon", {-258, 0, 80, 80});
    newGameName_ = Text(promotion, "title", Between(-204, 40, 130, 2), HEADING.Colored(GOLD).Left());
    Text(promotion, "blurb", Between(-204, 0, 130, -32), BODY.Sized(20).Colored(MIST).Left(),
         "From the makers of Ember Hollow");
    // Only looks like a button: the tap belongs to the card around it.
    Text(ButtonFace(promotion, "tag", {222, 0, 152, 66}, Tone::Orange), "caption", {0, 2, 130, 40}, CAPTION,
         "TRY IT");

    // Has to follow the last entry, as the height grows with each row. The five sections take 282,
    // 282, 159, 176 and 144, which makes 1043.
    scrollCanvas->size = {SCREEN_SIZE.x, grid.Height()};
    container->SetContentHeight(grid.Height());
}

}  // namespace ember
