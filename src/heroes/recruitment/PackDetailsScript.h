#pragma once

#include <array>
#include <vector>

#include "heroes/recruitment/HeroPackButton.h"
#include "platform/widgets/Button.h"

namespace ember {

class HeroDetailsItem;
class ScrollView;

/// What a pack can give, in three groups from the rarest down, and the ways to buy it.
class PackDetailsScript : public Component {
public:
    // The tiles: two by two in each group.
    static constexpr float START_X = -125;
    static constexpr float START_Y = -575;
    static constexpr float INTERVAL_X = 250;
    static constexpr float INTERVAL_Y = -245;
    static constexpr float INTERVAL_NEXT = -550;

    explicit PackDetailsScript(TokenSceneScript& scene) : tokenScene(scene) {}

    /// Takes the tiles, once.
    void Init();
    void SetPackID(int id);
    int GetPackID() const { return packID; }
    void Show();
    void ResetScroll();

private:
    static constexpr std::size_t GROUPS = 3;
    static constexpr std::size_t GROUP_SIZE = 4;

    struct RarityBar {
        Image* ground = nullptr;
        Label* label = nullptr;
    };

    /// A purchase button. One that takes tokens has a badge.
    struct Offer {
        const char* paymentCode;
        Action action;
        const char* badgeName = nullptr;
    };

    void Build() override;
    Object* BuildOptions(std::string_view name, const std::vector<Offer>& offers);
    void FillGroup(std::size_t group, int rarity, const std::string& odds);

    TokenSceneScript& tokenScene;
    Object* fpOptions = nullptr;
    Object* eliteOptions = nullptr;
    Object* superOptions = nullptr;
    TweenHandler* tweenHandler = nullptr;
    ScrollView* scrollView_ = nullptr;
    PackBanner banner_;
    std::array<RarityBar, GROUPS> bars_;

    std::vector<Handle<HeroDetailsItem>> heroPortraits;
    bool bInit = false;
    int packID = 0;
};

}  // namespace ember
