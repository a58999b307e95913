#include "ui/theme/PushButton.h"

#include "platform/scene/Object.h"
#include "platform/widgets/Image.h"

namespace ember {
namespace {

constexpr float FACE_BORDER = 22;

}  // namespace

PushButton::PushButton(Tone tone, Action buttonAction) : Button(std::move(buttonAction)), firstTone_(tone) {}

void PushButton::Build() {
    face = &GetObject().Add<Image>(Sprite(), Image::Mode::Sliced);
    face->border = FACE_BORDER;
    SetTone(firstTone_);
}

void PushButton::SetTone(Tone tone) {
    static constexpr const char* FACES[] = {"buttonGreen", "buttonOrange", "buttonGrey", "buttonRed",
                                            "buttonSlate", "buttonGold",   "buttonBlue", "buttonDark"};
    face->sprite = FACES[static_cast<int>(tone)];
}

}  // namespace ember
