/*
 * Shows a practice advert on the system layer and reports whether it was watched or skipped. Show
 * spawns the card or reuses the active one; the timer and the skip button both finish in End.
 */
#include "app/standins/StandInAdverts.h"

#include "app/standins/SystemDialog.h"
#include "platform/Numbers.h"
#include "platform/scene/Engine.h"
#include "ui/theme/Theme.h"

namespace ember {

class AdvertCard final : public SystemDialog {
public:
    // Set by Show after the card is spawned, and replaced when a later call reuses the card.
    Adverts::Callback onResult;

private:
    static constexpr float SECONDS = 5;

    void Build() override {
        using namespace theme;
        Object& card = BuildCard(680, "ADVERT", "iconBooster");
        Picture(card, "advertPicture", {0, 120, 240, 240}, "coffeeBoosterPhoto");
        Text(card, "advertSlogan", {0, -40, 480, 50}, HEADING.Colored(GOLD), "HOLLOW ROAST COFFEE");
        Text(card, "advertText", {0, -88, 480, 44}, BODY,
             "Strong enough to wake the dead. Sorry about that.");
        progress_ = Bar(card, "advertProgress", {0, -146, 460, 22}, ORANGE);
        countdown_ = Text(card, "advertCountdown", {0, -184, 480, 32}, STRONG.Colored(MIST));
        TextButton(card, "skipButton", {0, -266, 230, 80}, Tone::Slate, "SKIP", HANDLER(SkipAdvert));
        // Fills in the bar and countdown at once, so the card does not wait for its first Update.
        ShowProgress();
        Invoke(SECONDS, Bind(this, [this] { End(AdvertResult::Finished); }));
    }
    void Update(float deltaTime) override {
        // Held at the full time, so the bar stops at 1 and the countdown never goes below 0.
        shown_ = std::min(shown_ + deltaTime, SECONDS);
        ShowProgress();
    }
    void ShowProgress() {
        progress_->fillAmount = shown_ / SECONDS;
        // Rounds up: after 1.2 seconds, 3.8 remain and the text says 4.
        countdown_->text = "Your reward comes in " + std::to_string(ToInt(std::ceil(SECONDS - shown_)));
    }
    void SkipAdvert() { End(AdvertResult::Skipped); }
    void End(AdvertResult result) {
        // Both the timer and the button lead here, and a result goes out only if Close reports
        // true.
        if (Close() && onResult) onResult(result);
    }

    Image* progress_ = nullptr;
    Label* countdown_ = nullptr;
    float shown_ = 0;
};

void StandInAdverts::Show(const std::string& /*placement*/, Callback onResult) {
    // A card that is gone or no longer active is not reused.
    if (!card_ || !card_->IsActive()) card_ = &Engine::Current().SystemLayer().Spawn<AdvertCard>();
    card_->onResult = std::move(onResult);
}

}  // namespace ember
