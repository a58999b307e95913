/*
 * Lays out a popup card as a column of rows and fits its height to them. BuildCard makes the card
 * and the first three rows, subclasses append theirs with AddRow, and Arrange positions whatever
 * is visible. It runs before opening and on every Update, so a change of text, sprite or active
 * state needs no further call. BuildCard must come before Fill and Open.
 */
#include "ui/popups/MessagePopup.h"

#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float CARD_WIDTH = 568;
constexpr float TEXT_WIDTH = 512;
constexpr float TALLEST_DESC = 400;
constexpr float MARGIN = 26;
constexpr float GAP = 16;

/// Whether an object of the card has anything to show.
bool TakesRoom(const Object& object) {
    if (!object.IsActiveSelf()) return false;
    if (const auto* label = object.GetComponent<Label>()) return !label->text.empty();
    const auto* image = object.GetComponent<Image>();
    // An image without a sprite takes no room; an object with neither label nor image does.
    return !image || image->sprite;
}

}  // namespace

void MessagePopup::Fill(Message message) {
    popupTitle->text = std::move(message.title);
    popupIcon->sprite = std::move(message.icon);
    popupPortrait->sprite = std::move(message.portrait);
    // Each Fill resets the size, so a caller that wants another one must set it afterwards.
    popupPortrait->GetObject().size = {DEFAULT_PORTRAIT_WIDTH, DEFAULT_PORTRAIT_HEIGHT};
    popupSubtitle->text = std::move(message.subtitle);
    popupDesc->text = std::move(message.desc);
}

Object& MessagePopup::BuildCard() {
    using namespace theme;
    const Card card = PopupCard(GetObject(), {CARD_WIDTH, 0});
    card_ = card.plate;
    popupIcon = card.icon;
    popupTitle = card.title;
    popupPortrait = Picture(*card_, "popupPortrait", {0, 0, DEFAULT_PORTRAIT_WIDTH, DEFAULT_PORTRAIT_HEIGHT});
    popupSubtitle = Text(*card_, "popupSubtitle", {0, 0, TEXT_WIDTH, 52}, HEADING.Colored(GOLD).Cut());
    popupDesc = Text(*card_, "popupDesc", {0, 0, TEXT_WIDTH, 0}, BODY.Sized(24));
    rows_ = {{&popupPortrait->GetObject()}, {&popupSubtitle->GetObject()}, {&popupDesc->GetObject()}};
    return *card_;
}

void MessagePopup::AddRow(std::vector<Object*> row) {
    rows_.push_back(std::move(row));
}

void MessagePopup::Open() {
    // Arranged before opening, so the card does not appear with its old layout.
    Arrange();
    Popup::Open();
}

void MessagePopup::Update(float /*deltaTime*/) {
    Arrange();
}

void MessagePopup::FitDescription() {
    // Measures again only when the text has changed, as this runs on every Update.
    if (fittedDesc_ == popupDesc->text) return;
    fittedDesc_ = popupDesc->text;
    float& height = popupDesc->GetObject().size.y;
    // Gives the text its greatest height for measuring, then shrinks to fit: a measured 90.3
    // becomes 91 + 16 = 107.
    height = TALLEST_DESC;
    height = std::ceil(popupDesc->GetLayout().bounds.height) + GAP;
}

void MessagePopup::Arrange() {
    FitDescription();
    float depth = theme::CARD_HEADING_HEIGHT + MARGIN;
    // The row is a copy, so erasing hidden objects from it leaves rows_ whole for the time they
    // are shown again.
    for (std::vector<Object*> row : rows_) {
        std::erase_if(row, [](const Object* object) { return !TakesRoom(*object); });
        if (row.empty()) continue;
        // Finds the left edge of a centred row: two 240-wide buttons give 8 - 128 - 128 = -248, so
        // their centres fall at -128 and 128.
        float x = GAP / 2;
        for (const Object* object : row) x -= (object->size.x + GAP) / 2;
        for (Object* object : row) {
            object->anchor = {0.5f, 1};
            // The first visible object sets the row's height, and the others are centred on its
            // line.
            object->position = {x + object->size.x / 2, -depth - row[0]->size.y / 2};
            x += object->size.x + GAP;
        }
        depth += row[0]->size.y + GAP / 2;
    }
    // Swaps the last row's gap for the margin and rounds to an even height: depth 301 gives 319,
    // then 320.
    card_->size.y = 2 * std::round((depth + MARGIN - GAP / 2) / 2);
}

}  // namespace ember
