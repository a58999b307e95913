/*
 * Lays out the tech research screen and the nodes of its tree. The TREE table alone decides where
 * a tech stands: NodePosition turns its cell into a point, and LineTo turns two such points into
 * the bars between a tech and its prerequisite. BuildTree uses them for the lasting tracks and
 * sockets, and each node's own Build uses them again for the parts that change, so the two sets
 * match. The BELOW_ heights stack the tabs, the dropdown, the details and the tree downwards from
 * the header, with y falling on the way.
 */
#include <cmath>

#include "data/techs/TechDB.h"
#include "options/tech/TechClass.h"
#include "options/tech/TechMenuItemScript.h"
#include "options/tech/TechMenuPanelScript.h"
#include "ui/TweenHandler.h"
#include "ui/controls/CustomDropdown.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

namespace {

// Each height builds on the one before, so a change to one band moves all that lies beneath it.
constexpr float BELOW_TABS = BELOW_HEADER - 96;
constexpr float BELOW_SELECTOR = BELOW_TABS - 70;
constexpr float BELOW_DETAILS = BELOW_SELECTOR - 218;

constexpr Vec2 NODE_SIZE{200, 162};
constexpr Vec2 NODE_GAP{8, 36};
constexpr float TREE_MARGIN = 18;
constexpr float BAR_WIDTH = 12;
/// How far from the middle of its prerequisite a branch to the side sets out.
constexpr float BRANCH_OFFSET = 50;

// Has to match TREE, which holds each index from 1 to 14 once.
constexpr int TECH_COUNT = 14;
/// The techs' indexes where they stand; 0 is a free place.
// clang-format off
constexpr int TREE[][3] = {
    { 0,  1,  0},
    { 2,  4,  0},
    {14,  0,  5},
    { 3,  8,  6},
    {11,  9,  7},
    { 0, 12, 10},
    { 0, 13,  0},
};
// clang-format on

Vec2 NodePosition(int techIndex) {
    // The middle of the first row: -18 - 81 = -99. Each further row lies 198 lower, and the
    // columns stand at -208, 0 and 208, so tech 14, in the third row at the left, gets (-208,
    // -495).
    Vec2 centre{0, -TREE_MARGIN - NODE_SIZE.y / 2};
    for (const auto& row : TREE) {
        centre.x = -NODE_SIZE.x - NODE_GAP.x;
        for (const int index : row) {
            if (index == techIndex) return centre;
            centre.x += NODE_SIZE.x + NODE_GAP.x;
        }
        centre.y -= NODE_SIZE.y + NODE_GAP.y;
    }
    // An index that is not in TREE ends up here, past the last column and below the last row.
    return centre;
}

/// The line to a node from its prerequisite, as seen from the node. The stretches are translucent, so they
/// meet without overlapping.
std::vector<Box> LineTo(int techIndex) {
    const int reqIndex = TechDB::GetInstance().GetTechData(techIndex)->techReqID;
    // A tech without a prerequisite has no line. Going on would also look up 0, which NodePosition
    // would find at the first free place.
    if (reqIndex == 0) return {};
    const Vec2 from = NodePosition(reqIndex) - NodePosition(techIndex);
    constexpr float HALF = BAR_WIDTH / 2;
    // The lower edge of the prerequisite, while `bottom` is the upper edge of this node. For a
    // prerequisite one row up these are 198 - 81 = 117 and 81, which leaves the gap of 36 to
    // bridge.
    const float top = from.y - NODE_SIZE.y / 2;
    const float bottom = NODE_SIZE.y / 2;
    // Same column: one straight bar is enough. The exact comparison works because both x values
    // come from the same sums in NodePosition.
    if (from.x == 0) return {Between(-HALF, top, HALF, bottom)};

    // Moves from the prerequisite's middle towards this node, whichever side it is on: 208 becomes
    // 158, and -208 becomes -158.
    const float x = from.x - std::copysign(BRANCH_OFFSET, from.x);
    const float bend = bottom + NODE_GAP.y / 2;
    // From the node upwards: a short upright, the crossbar, and the upright to the prerequisite.
    // With x = 158 and the bend at 99, they cover 81 to 93, 93 to 105 and 105 to 117 in height,
    // and the crossbar runs from -6 to 164, so that both corners are filled.
    return {Between(-HALF, bend - HALF, HALF, bottom),
            Between(std::min(x, 0.0f) - HALF, bend + HALF, std::max(x, 0.0f) + HALF, bend - HALF),
            Between(x - HALF, top, x + HALF, bend + HALF)};
}

}  // namespace

void TechMenuPanelScript::Build() {
    Object& screen = GetObject();
    tiledBg = Named("tiledBg", Background(screen, "techBackground"));
    BuildTree();
    BuildDetails();
    Strip(screen, "classBar", Band(BELOW_HEADER, BELOW_SELECTOR), PANEL)->GetObject().blocking =
        Object::Blocking::Rectangle;
    BuildTabs();
    Header(screen, "TECH RESEARCH", HANDLER(GoToMoreOptions));
    classTypeDropdown =
        &screen.AddChild("classTypeDropdown", {0, BELOW_TABS - 32, ROW_WIDTH, 60}).Add<CustomDropdown>();
}

void TechMenuPanelScript::BuildTabs() {
    const struct {
        const char* total;
        Action select;
    } TABS[] = {{"totalTealPlansText", HANDLER(SetClassTypeLeader)},
                {"totalGreenPlansText", HANDLER(SetClassTypeHarvester)},
                {"totalBluePlansText", HANDLER(SetClassTypeBuilder)},
                {"totalRedPlansText", HANDLER(SetClassTypeGuardian)},
                {"totalPinkPlansText", HANDLER(SetClassTypeScavenger)}};
    // Tab i takes its icon from TECH_CLASSES[i] and its action from TABS[i], so both tables must
    // list the classes in the same order.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // The middles run from -250 in steps of 125, which leaves 5 between tabs that are 120
        // wide.
        const Box box{125 * static_cast<float>(i) - 250, BELOW_HEADER - 49, 120, 86};
        tabs_[i] = MenuButton(GetObject(), "classTab", box, TECH_CLASSES[i].planIcon, "", TABS[i].select);
        Named(TABS[i].total, tabs_[i]->caption);
    }
}

void TechMenuPanelScript::BuildTree() {
    tree_ = List(GetObject(), "scrollCanvas", Band(BELOW_DETAILS, SCREEN_BOTTOM));
    scrollCanvasTweenHandler = &tree_->GetObject().Add<TweenHandler>();
    // The last row has no gap beneath it, so one is taken off: 7 * 198 - 36 + 2 * 18 = 1386.
    tree_->SetContentHeight(std::size(TREE) * (NODE_SIZE.y + NODE_GAP.y) - NODE_GAP.y + 2 * TREE_MARGIN);

    // A locked node fades with its line. These stay, so that the shape of the tree is always plain.
    Object& grounds = tree_->Content().AddChild("grounds");
    for (int index = 1; index <= TECH_COUNT; ++index) {
        const Vec2 at = NodePosition(index);
        // LineTo measures from the node, but the grounds span the whole tree, so the node's
        // position is added.
        for (const Box& line : LineTo(index))
            Strip(grounds, "track", {at.x + line.x, at.y + line.y, line.width, line.height}, SLATE);
        Plate(grounds, "socket", {at.x, at.y, NODE_SIZE.x, NODE_SIZE.y}, Surface::Well);
        // Pushed in order of index, so tech 1 is at place 0 of techTreeItems.
        techTreeItems.push_back(
            &tree_->Content().Spawn<TechMenuItemScript>(ClassName<TechMenuItemScript>(), *this, index));
    }
}

void TechMenuPanelScript::BuildDetails() {
    // Starts 14 above its band and so reaches under the class bar, which Build adds afterwards.
    Object& box = Plate(GetObject(), "descriptionObj", Band(BELOW_SELECTOR + 14, BELOW_DETAILS));
    descriptionTweenHandler = &box.Add<TweenHandler>();

    // The box's middle lies 7 above that of the part left in view, because of those 14; -7 makes
    // up for it. showDetailsObj takes the very same place, so only one of the two should show at a
    // time.
    emptyDetailsObj = &box.AddChild("emptyDetailsObj", {0, -7, ROW_WIDTH, 200});
    Picture(*emptyDetailsObj, "icon", {-226, 0, 130, 130}, "iconTech");
    Text(*emptyDetailsObj, "title", Between(-140, 72, 300, 30), HEADING.Colored(GOLD).Left(),
         "CHOOSE A TECH BELOW");
    Text(*emptyDetailsObj, "hint", Between(-140, 24, 300, -80), BODY.Left().Top(),
         "Spend the Tech Plans found on missions on lasting bonuses. Each tech opens the ones beneath it.");

    Object& details = *(showDetailsObj = &box.AddChild("showDetailsObj", {0, -7, ROW_WIDTH, 200}));
    detailsTechNameText =
        Text(details, "detailsTechNameText", Between(-300, 100, 300, 64), HEADING.Colored(SKY).Left());
    detailsLevelText =
        Text(details, "detailsLevelText", Between(-300, 64, 120, 36), STRONG.Colored(GOLD).Left());
    detailsDescription =
        Text(details, "detailsDescription", Between(-300, 34, 120, -26), BODY.Sized(21).Left());
    detailsScopeText = Text(details, "detailsScopeText", Between(-300, -28, 120, -54),
                            STRONG.Sized(20).Colored(MIST).Left());
    const IconText power = Stat(details, "detailsPowerText", Between(-300, -60, 300, -94), {},
                                STRONG.Sized(24), "detailsPowerIcon");
    detailsPowerIcon = power.icon;
    detailsPowerText = power.text;
    detailsUpgradeButton = PriceButton(details, "detailsUpgradeButton", {218, 0, 168, 100}, Tone::Green,
                                       "RESEARCH", {}, HANDLER(OnUpgrade));
    detailsCostText = Named("detailsCostText", detailsUpgradeButton->detail);
    detailsCostIcon = Named("detailsCostIcon", detailsUpgradeButton->icon);
    detailsNoticeBadge = Badge(details, "detailsNoticeBadge", {294, 44});
}

void TechMenuItemScript::Build() {
    Object& node = GetObject();
    node.tag = "TechMenuItem";
    node.position = NodePosition(techIndex);
    node.size = NODE_SIZE;
    // The whole node takes the tap.
    Tappable(node, HANDLER(OnShowDetails))->bGives = false;

    // What is added to this layer fades along with it; what is added to the node itself does not.
    face_ = &node.AddLayer("face");
    // No offset is needed here, as the layer belongs to the node that the lines are measured from.
    // The bars therefore cover the tracks that BuildTree laid.
    for (const Box& line : LineTo(techIndex)) reqBar.push_back(Strip(*face_, "reqBar", line, WHITE));
    itemBg = Dress(face_->AddLayer("itemBg"), Surface::Well);
    scopeText = Text(*face_, "scopeText", Between(-92, 24, 92, -2), NOTE.Colored(CREAM));
    const IconText power =
        Stat(*face_, "powerText", Between(-88, -6, 92, -34), {}, STRONG.Sized(20), "powerIcon");
    powerIcon = power.icon;
    powerText = power.text;
    const IconText cost =
        Stat(*face_, "costText", Between(-88, -42, 10, -70), {}, STRONG.Sized(20), "costIcon");
    costIcon = cost.icon;
    costText = cost.text;
    levelText = Text(*face_, "levelText", Between(10, -42, 90, -70), STRONG.Sized(20).Colored(GOLD).Right());

    // These never fade: a locked name is grey already, and at half strength it could not be read.
    techNameText = Text(node, "techNameText", Between(-90, 74, 90, 24), STRONG.Sized(20));
    lock_ = Picture(node, "lock", {74, -54, 34, 34}, "iconLock");
    selection_ = Dress(node.AddLayer("selection"), Surface::Ring);
    selection_->color = GOLD;
    noticeBadge = Badge(node, "noticeBadge", {90, 76});
}

}  // namespace ember
