#pragma once

#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class Label;
class TokenSceneScript;
class TweenHandler;

/// A pack's picture, with a ribbon for its name.
struct PackBanner {
    static constexpr Vec2 SIZE{600, 192};

    Image* banner = nullptr;
    Label* title = nullptr;

    static PackBanner Make(Object& parent, Vec2 centre, std::string_view titleName);
    static Sprite PictureOf(int packID);
};

/// One pack of the pack list.
class HeroPackButton : public Component {
public:
    TweenHandler* tweenHandler = nullptr;

    /// `entranceDelay` is its place in the list's entrance.
    HeroPackButton(TokenSceneScript& scene, int entranceDelay) : tokenScene(scene), delay(entranceDelay) {}

    void SetPack(int packID, const std::string& titlePrefix = "");
    int GetPackID() const { return heroPackID; }
    void Show();
    void OnTap();

private:
    void Build() override;

    TokenSceneScript& tokenScene;
    int delay;
    int heroPackID = 0;
    PackBanner banner_;
};

}  // namespace ember
