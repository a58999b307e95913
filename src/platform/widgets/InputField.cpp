#include "platform/widgets/InputField.h"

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

}  // namespace

InputField::InputField(std::string placeholder, TextStyle style)
    : placeholderText_(std::move(placeholder)), style_(style.Plain()) {}

void InputField::Build() {
    const Vec2 size = GetObject().Size();
    const Box inside{0, 0, size.x - 2 * PADDING, size.y};
    placeholder_ = &GetObject().AddChild("placeholder", inside).Add<Label>(placeholderText_, style_);
    placeholder_->GetObject().alpha = PLACEHOLDER_ALPHA;
    label_ = &GetObject().AddChild("text", inside).Add<Label>("", style_);
}

void InputField::OnTap() {
    caret_ = letters_.size();
    blink_ = 0;
}

void InputField::OnText(std::string_view utf8) {
    for (const char32_t letter : DecodeUtf8(utf8)) {
        if (letter >= ' ' && letters_.size() < characterLimit) letters_.insert(caret_++, 1, letter);
    }
    ShowLetters();
}

void InputField::OnKey(Key key) {
    Engine& engine = Engine::Current();
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) letters_.erase(--caret_, 1);
            break;
        case Key::Delete: letters_.erase(caret_, 1); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, letters_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = letters_.size(); break;
        case Key::Enter: engine.GetInput().SetFocus(nullptr); break;
        case Key::Paste: OnText(engine.GetServices().device.ClipboardText()); break;
    }
    ShowLetters();
}

void InputField::ShowLetters() {
    label_->text = EncodeUtf8(letters_);
    placeholder_->SetActive(letters_.empty());
    blink_ = 0;
}

void InputField::Update(float deltaTime) {
    blink_ = std::fmod(blink_ + deltaTime, BLINK_PERIOD);
}

void InputField::DrawOver(Painter& painter) {
    if (Engine::Current().GetInput().Focused() != this || blink_ > BLINK_PERIOD / 2) return;
    const TextLayout& layout = label_->GetLayout();
    float x = layout.bounds.x;
    if (const std::size_t before = std::min(caret_, layout.glyphs.size()); before > 0) {
        x = layout.glyphs[before - 1].pen.x + layout.glyphs[before - 1].advance;
    }
    painter.Add({.color = style_.color},
                {x - layout.box.x / 2, -layout.fontSize / 2, CARET_WIDTH, layout.fontSize});
}

}  // namespace ember
