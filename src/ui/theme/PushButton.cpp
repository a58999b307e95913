/*
 * Gives a button its coloured face: the constructor only stores the tone, Build makes the sliced
 * image from it, and SetTone then swaps that image's sprite, so it needs Build to have run.
 */
#include "ui/theme/PushButton.h"

#include "platform/scene/Object.h"
#include "platform/widgets/Image.h"

namespace ember {
namespace {

constexpr float FACE_BORDER = 22;

}  // namespace

Sprite PushButton::FaceOf(Tone tone) {
    // The tone's value is the index, so the order must match the enum: Tone::Red is 3 and picks
    // buttonRed.
    static constexpr const char* FACES[] = {"buttonGreen", "buttonOrange", "buttonGrey", "buttonRed",
                                            "buttonSlate", "buttonGold",   "buttonBlue", "buttonDark"};
    return FACES[static_cast<int>(tone)];
}

PushButton::PushButton(Tone tone, Action buttonAction) : Button(std::move(buttonAction)), firstTone_(tone) {}

Image* PushButton::AddFace(Object& object, Tone tone) {
    Image& image = object.Add<Image>(FaceOf(tone), Image::Mode::Sliced);
    image.border = FACE_BORDER;
    return &image;
}

void PushButton::Build() {
    face = AddFace(GetObject(), firstTone_);
}

void PushButton::SetTone(Tone tone) {
    face->sprite = FaceOf(tone);
}

}  // namespace ember
