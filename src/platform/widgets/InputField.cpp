/*
 * Edits the text as UTF-32 letters and shows it through child labels, which Build must make before
 * any other method here runs. Typing and keys change `letters_` or `caret_`, then ShowLetters
 * renews the breaks, puts the caret on one, hands the label its UTF-8 and lets FitLine scroll it.
 * Caret positions are read back from the label's layout, so its text and size must be up to date
 * before they are asked for.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>
#include <optional>

#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Painter.h"
#include "platform/services/Device.h"

namespace ember {
namespace {

constexpr float PADDING = 14;
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_PERIOD = 1;
constexpr float PLACEHOLDER_ALPHA = 0.45f;
/// Wide enough for any text that a field holds on one line.
constexpr float UNBOUNDED = 1e6f;
/// Carets nearer than this stand at one place.
constexpr float SAME_PLACE = 0.5f;

}  // namespace

InputField::InputField(std::string placeholder, TextStyle style)
    : placeholderText_(std::move(placeholder)), style_(style.Plain()) {}

void InputField::Build() {
    const Vec2 size = GetObject().Size();
    const Box inside{0, 0, size.x - 2 * PADDING, size.y};
    placeholder_ = &GetObject().AddChild("placeholder", inside).Add<Label>(placeholderText_, style_);
    placeholder_->GetObject().alpha = PLACEHOLDER_ALPHA;
    // A scrolled line runs on under half the padding, to show that it goes on.
    line_ = &GetObject().AddChild("line", {0, 0, size.x - PADDING, size.y});
    line_->bClips = true;
    label_ = &line_->AddChild("text", inside).Add<Label>("", style_);
    label_->bCarets = true;
    scroll_ = PADDING / 2;
}

void InputField::OnTap() {
    // The caret goes to the end wherever the tap fell, so the line may have to scroll. A blink
    // time of 0 shows the caret at once.
    caret_ = letters_.size();
    FitLine();
    blink_ = 0;
}

void InputField::OnText(std::string_view utf8) {
    for (const char32_t letter : DecodeUtf8(utf8)) {
        // Control characters, line breaks among them, are dropped, which keeps the text on one
        // line. The limit counts code points, not the letters seen; what exceeds it is left out.
        if (letter >= ' ' && letters_.size() < characterLimit) letters_.insert(caret_++, 1, letter);
    }
    ShowLetters();
}

void InputField::OnKey(Key key) {
    Engine& engine = Engine::Current();
    switch (key) {
        case Key::Backspace: {
            const std::size_t from = BackspaceFrom(letters_, caret_);
            letters_.erase(from, caret_ - from);
            caret_ = from;
            break;
        }
        case Key::Delete:
            // Erases up to the next break, so a base letter goes together with its accents. A
            // caret before the end has a break after it, which keeps the index in range.
            if (caret_ < letters_.size()) letters_.erase(caret_, breaks_[CaretBreak() + 1] - caret_);
            break;
        case Key::Left: caret_ = Beside(true); break;
        case Key::Right: caret_ = Beside(false); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = letters_.size(); break;
        case Key::Enter: engine.GetInput().SetFocus(nullptr); break;
        case Key::Paste: OnText(engine.GetServices().device.ClipboardText()); break;
    }
    ShowLetters();
}

void InputField::ShowLetters() {
    // The breaks come first: the caret is looked up in them, and an edit has made the old ones
    // stale.
    breaks_ = LetterBreaks(letters_);
    // A letter typed may join the one after it into one (a second half of a flag).
    caret_ = *std::ranges::lower_bound(breaks_, caret_);
    label_->text = EncodeUtf8(letters_);
    placeholder_->SetActive(letters_.empty());
    FitLine();
    blink_ = 0;
}

void InputField::FitLine() {
    const Vec2 room = line_->Size();
    const float centred = room.x - PADDING;  // a text that fits is centred there, as the placeholder is
    const float width =
        Typeset(label_->text, style_, {UNBOUNDED, room.y}, Engine::Current().GetServices().graphics)
            .bounds.width;
    Object& text = label_->GetObject();
    if (width <= centred) {
        scroll_ = PADDING / 2;
        text.Place({0, 0, centred, room.y});
        return;
    }
    // For a field 300 wide, the line is 286 and a text up to 272 is centred. A longer one gets its
    // width plus 4, to leave room for the caret at its ends.
    const float length = width + 2 * CARET_WIDTH;
    text.size = {length, room.y};
    // Read only after the label has its new size, since the layout depends on it.
    const float caret = CaretOnLabel();
    // Moves the line just enough to bring the caret inside; a caret already in view leaves the
    // scroll as it was.
    scroll_ = std::clamp(scroll_, -caret, room.x - CARET_WIDTH - caret);
    // No room is left empty at either end, unless the whole line fits.
    scroll_ = length > room.x ? std::clamp(scroll_, room.x - length, 0.0f) : (room.x - length) / 2;
    // The position is that of the label's centre from the line's. With 286 of room and a length of
    // 400, a scroll of -114 gives -57, and the two right edges meet.
    text.position = {scroll_ + (length - room.x) / 2, 0};
}

std::size_t InputField::CaretBreak() const {
    return static_cast<std::size_t>(std::ranges::lower_bound(breaks_, caret_) - breaks_.begin());
}

float InputField::CaretOnLabel() {
    const TextLayout& layout = label_->GetLayout();
    const std::size_t at = CaretBreak();
    // Without a caret for this break, the nearer truth is an end of the text: its left for a caret
    // at 0, else its right.
    if (at < layout.carets.size()) return layout.carets[at];
    return layout.bounds.x + (caret_ == 0 ? 0 : layout.bounds.width);
}

std::size_t InputField::Beside(bool bLeft) {
    const std::vector<float>& carets = label_->GetLayout().carets;
    const std::size_t at = CaretBreak();
    // Without one caret for each break, the screen order is unknown, so the step follows the
    // text's order instead.
    if (carets.size() != breaks_.size()) {
        if (bLeft) return at > 0 ? breaks_[at - 1] : caret_;
        return at + 1 < breaks_.size() ? breaks_[at + 1] : caret_;
    }
    // The nearest on the screen; of two at one place, the nearer in the text.
    const auto distance = [&](std::size_t place) {
        return bLeft ? carets[at] - carets[place] : carets[place] - carets[at];
    };
    std::optional<std::size_t> nearest;
    for (std::size_t place = 0; place < carets.size(); ++place) {
        // Places on the wrong side have a negative distance, so this passes over them as well as
        // the caret's own.
        if (distance(place) < SAME_PLACE) continue;
        const auto apart = [&](std::size_t other) { return std::max(other, at) - std::min(other, at); };
        if (!nearest || distance(place) < distance(*nearest) - SAME_PLACE ||
            (distance(place) < distance(*nearest) + SAME_PLACE && apart(place) < apart(*nearest)))
            nearest = place;
    }
    return nearest ? breaks_[*nearest] : caret_;
}

void InputField::Update(float deltaTime) {
    blink_ = std::fmod(blink_ + deltaTime, BLINK_PERIOD);
}

void InputField::DrawOver(Painter& painter) {
    if (Engine::Current().GetInput().Focused() != this || blink_ > BLINK_PERIOD / 2) return;
    // From the line's left edge to its centre, where drawing has its origin: a line of 286, a
    // scroll of 7 and a caret at 100 give -36.
    const float x = scroll_ - line_->Size().x / 2 + CaretOnLabel();
    const float size = label_->GetLayout().fontSize;
    painter.Add({.color = style_.color}, {x - CARET_WIDTH / 2, -size / 2, CARET_WIDTH, size});
}

}  // namespace ember
