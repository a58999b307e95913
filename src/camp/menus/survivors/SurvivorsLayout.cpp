// The survivors tab, its rows and its two popups.
#include "camp/menus/survivors/SummonSurvivorMenuItem.h"
#include "camp/menus/survivors/SummonSurvivorPopup.h"
#include "camp/menus/survivors/SurvivorDataPopup.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuItem.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

using namespace theme;

void UpgradeSurvivorMenuPanel::Build() {
    Object& header = BuildFrame("SURVIVORS", "iconSurvivors", "survivorPanelScrollRect");
    totalSurvivorsText =
        Text(header, "totalSurvivorsText", Between(-242, -4, -80, -30), STRONG.Colored(MIST).Left());

    Object& cap = Plate(header, "levelCap", {8, -1, 164, 58}, Surface::Well);
    Picture(cap, "icon", {-54, 0, 36, 36}, "iconLevelUp");
    Text(cap, "caption", {22, 13, 104, 20}, NOTE.Left(), "LEVEL CAP");
    maxSurvivorLevelText = Text(cap, "maxSurvivorLevelText", {22, -9, 104, 26},
                                STRONG.Colored(ResourceColors::LEVELUP_COLOR_NORMAL).Left());

    PushButton* multiplier = TextButton(header, "multiplierButton", {166, -1, 120, 60}, Tone::Slate, "x1",
                                        HANDLER(ToggleMultiplier));
    multiplierText = Named("multiplierText", multiplier->caption);
    BuildAdvice("iconFood",
                "Short of food? Keep tapping the city above. The violet bar under a button fills towards "
                "that survivor's next perk.");
}

void SurvivorFigures::BuildPortrait(Object& frame) {
    portraitFrame = &frame.AddLayer("portraitFrame").Add<Image>();
    portraitFace = &frame.AddLayer("portraitFace").Add<Image>();
    portraitHair = &frame.AddLayer("portraitHair").Add<Image>();
}

void SurvivorFigures::BuildIdentity(Object& parent, Box box, float nameSize, float textSize) {
    const float line = box.height / 2;
    const float levelWidth = textSize * 4;
    const float lowerY = box.y - line / 2;
    survivorNameText = Text(parent, "survivorNameText", {box.x, box.y + line / 2, box.width, line + 4},
                            STRONG.Sized(nameSize).Left());
    const IconText kind =
        Stat(parent, "classText", {box.x - levelWidth / 2, lowerY, box.width - levelWidth, line}, {},
             STRONG.Sized(textSize), "classIcon");
    classIcon = kind.icon;
    classText = kind.text;
    levelText = Text(parent, "levelText", {box.x + (box.width - levelWidth) / 2, lowerY, levelWidth, line},
                     STRONG.Sized(textSize).Right());
}

void SurvivorFigures::BuildYields(Object& parent, Box box, float textSize) {
    constexpr float PRODUCTION_SHARE = 0.58f;
    const float line = box.height / 2;
    const float left = box.x - box.width / 2;
    const float middle = left + box.width * PRODUCTION_SHARE;
    const float right = left + box.width;
    const auto upper = [&](float from, float to) { return Between(from, box.y + line, to, box.y); };
    const auto lower = [&](float from, float to) { return Between(from, box.y, to, box.y - line); };
    const TextStyle style = STRONG.Sized(textSize);

    foodText = Stat(parent, "foodText", upper(left, middle), "iconFood", style, "foodIcon").text;
    const IconText materials =
        HidableStat(parent, "materialText", lower(left, middle), "iconMaterial", style, "materialIcon");
    attackPowerText = Stat(parent, "attackPowerText", upper(middle, right), "iconAP",
                           style.Colored(ResourceColors::AP_COLOR_NORMAL), "attackPowerIcon")
                          .text;
    const IconText spying = HidableStat(parent, "spyPowerText", lower(middle, right), "iconSpy",
                                        style.Colored(ResourceColors::SP_COLOR_NORMAL), "spyPowerIcon");
    materialIcon = materials.icon;
    materialText = materials.text;
    spyPowerIcon = spying.icon;
    spyPowerText = spying.text;
}

void SurvivorFigures::BuildPerkBar(Object& parent, Box box) {
    perkBar = &parent.AddChild("perkBar", box);
    perkProgressBar = Bar(*perkBar, "perkProgressBar", {0, 0, box.width, box.height}, VIOLET);
}

void UpgradeSurvivorMenuItem::Build() {
    Object& row = GetObject();
    Object& detailsButton = row.AddChild("detailsButton", PICTURE);
    BuildPortrait(detailsButton);
    MakeInfoButton(detailsButton, HANDLER(OnShowDetails));

    Shade(row, 55, 2);
    bar = Strip(row, "bar", Between(TEXT_LEFT - 6, 2, TEXT_RIGHT + 2, 0), WHITE);
    BuildIdentity(row, Between(TEXT_LEFT, 54, TEXT_RIGHT - 4, 4), 22, 20);
    BuildYields(row, Between(TEXT_LEFT, -3, TEXT_RIGHT, -55), 20);

    BuildRow(row, "LEVEL UP", "iconFood", HANDLER(PurchaseUpgrade), {BUTTON.x, 9, BUTTON.width, 88});
    BuildPerkBar(row, {BUTTON.x, -45, BUTTON.width - 4, 14});

    Object& fader = Dress(row.AddLayer("fader"), Surface::Blank)->GetObject();
    fader.alpha = 0;
    faderTweenHandler = &fader.Add<TweenHandler>();
}

void SummonSurvivorMenuItem::Build() {
    BuildOffer(GetObject(), "iconRadio", "RECRUIT A SURVIVOR");
    BuildExplanation(GetObject(), "description",
                     "There is room in camp. Make a radio call and see who answers.");
    BuildRow(GetObject(), "CALL", {}, HANDLER(PurchaseUpgrade));
}

void SummonSurvivorPopup::BuildContents() {
    // clang-format off
    const struct {
        const char* title;
        const char* promise;
        const char* photo;
        Color color;
        const char* totalName;
        const char* buttonName;
        Action use;
    } radios[] = {
        {"BASIC RADIO",  "Anyone may answer.",  "basicRadioPhoto",  SurvivorData::RARITY_COLOR_COMMON,
         "totalCommonRadioText",   "useCommonRadioButton",   HANDLER(UseCommonRadio)},
        {"BLUE RADIO",   "Uncommon or better.", "blueRadioPhoto",   SurvivorData::RARITY_COLOR_UNCOMMON,
         "totalUncommonRadioText", "useUncommonRadioButton", HANDLER(UseUncommonRadio)},
        {"GOLDEN RADIO", "Rare or better.",     "goldenRadioPhoto", SurvivorData::RARITY_COLOR_RARE,
         "totalRareRadioText",     "useRareRadioButton",     HANDLER(UseRareRadio)},
        {"SUPER RADIO",  "Always heroic.",      "superRadioPhoto",  SurvivorData::RARITY_COLOR_HEROIC,
         "totalHeroicRadioText",   "useHeroicRadioButton",   HANDLER(UseHeroicRadio)},
    };
    // clang-format on

    Object& card = *PopupCard(GetObject(), {572, 732}, "RADIO CALLS", "iconRadio").plate;
    CloseButton(card, {243, 328}, HANDLER(OnClose));
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        const auto& radio = radios[i];
        Object& row = Plate(card, "radio", {0, 212 - 134 * static_cast<float>(i), 540, 126}, Surface::Row);
        Picture(row, "photo", {-208, 0, 104, 104}, radio.photo);
        Text(row, "title", Between(-142, 52, 104, 18), HEADING.Sized(26).Colored(radio.color).Left(),
             radio.title);
        Text(row, "promise", Between(-142, 16, 104, -12), BODY.Sized(20).Left(), radio.promise);
        radios_[i].total = Text(row, radio.totalName, Between(-142, -18, 104, -48), STRONG.Left());
        radios_[i].button =
            TextButton(row, radio.buttonName, {186, 0, 140, 84}, enabledButtonImage, "CALL", radio.use);
    }
    Text(card, "hint", {0, -308, 520, 60}, BODY.Sized(20).Colored(MIST),
         "Missions turn up more radios, and the shop sells them.");
}

void SurvivorDataPopup::BuildContents() {
    Object& card = *PopupCard(GetObject(), {588, 880}, "SURVIVOR", "iconSurvivor").plate;

    BuildPortrait(card.AddChild("portrait", {-190, 262, 168, 168}));
    BuildIdentity(card, Between(-92, 346, 274, 278), 28, 22);
    BuildYields(card, Between(-92, 270, 274, 206), 22);
    BuildPerkBar(card, Between(-92, 196, 274, 178));

    Object& well = Plate(card, "ladder", Between(-274, 162, 274, -330), Surface::Well);
    scrollRect = List(well, "scrollRect", {0, 0, 536, 476});
    statsBreakdownText =
        Text(scrollRect->Content(), "statsBreakdownText", {0, -8, 496, 0}, BODY.Left().Top());
    statsBreakdownText->GetObject().pivot = {0.5f, 1};

    exileButton = &TextButton(card, "exileButton", {-140, -384, 240, 76}, Tone::Red, "EXILE",
                              HANDLER(OnExile), "iconExile")
                       ->GetObject();
    okayButton_ = &TextButton(card, "okayButton", {140, -384, 240, 76}, Tone::Green, "OKAY", HANDLER(OnClose))
                       ->GetObject();
}

void SurvivorDataPopup::Arrange() {
    constexpr float LINE_HEIGHT = 28;
    const float height =
        LINE_HEIGHT * static_cast<float>(std::ranges::count(statsBreakdownText->text, '\n') + 1);
    statsBreakdownText->GetObject().size.y = height;
    scrollRect->SetContentHeight(height);
    okayButton_->position.x = exileButton->IsActiveSelf() ? -exileButton->position.x : 0;
}

}  // namespace ember
