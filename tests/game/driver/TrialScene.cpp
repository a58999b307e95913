/*
 * Builds one scene that holds text, pictures, an animation, particles, a scrolling list and
 * buttons calling the store, adverts, HTTP and settings services. Build creates the widgets and
 * keeps pointers to the status label and the input field, while Start connects the store's
 * callbacks. Button handlers report through Say, directly or once a service has answered, and so
 * do pauses, so a driver can follow the outcome on the label or in the settings.
 */
#include "game/driver/TrialScene.h"

#include "platform/scene/Engine.h"
#include "platform/services/Adverts.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Settings.h"
#include "platform/services/Store.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

// Start registers this id with the store and OpenStore buys it, so both have to use the same one.
constexpr const char* PRODUCT = "test.gems70";
constexpr int ROWS = 30;
constexpr float ROW_HEIGHT = 90;

class TrialScript final : public Component {
    void Build() override {
        Object& screen = GetObject();
        Strip(screen, "ground", Band(SCREEN_TOP, SCREEN_BOTTOM), PANEL);
        status_ = Text(screen, "statusText", {0, 530, 600, 50}, TITLE, "Ready");
        Text(screen, "story", {0, 460, 600, 80}, BODY,
             "A \"long\" text in <color=#F2792B>orange</color>, <color=cyan>cyan</color> and Ünïcödé,\nwhich "
             "wraps: Åj 7/9 #1");
        BuildPictures(screen.AddChild("pictures", {0, 340}));
        Bar(screen, "bar", {0, 250, 600, 24}, SKY)->fillAmount = 0.4F;
        Text(screen, "barText", {0, 250, 600, 24}, NOTE.Colored(WHITE).Outlined(), "7/9");
        field_ = Field(screen, "nameField", {-100, 190, 400, 64}, "Your name");
        TextButton(screen, "nameButton", {210, 190, 180, 64}, Tone::Green, "KEEP", HANDLER(KeepName));
        TextButton(screen, "storeButton", {-210, 110, 190, 70}, Tone::Orange, "STORE", HANDLER(OpenStore));
        TextButton(screen, "advertButton", {0, 110, 190, 70}, Tone::Gold, "WATCH", HANDLER(WatchAdvert));
        TextButton(screen, "serverButton", {210, 110, 190, 70}, Tone::Slate, "ASK", HANDLER(AskServer));
        BuildList(*List(screen, "list", Band(60, SCREEN_BOTTOM)));
        Plate(screen, "footer", Band(SCREEN_BOTTOM + 100, SCREEN_BOTTOM), Surface::Paper);
    }

    static void BuildPictures(Object& row) {
        Picture(row, "plain", {-250, 0, 120, 120}, "buildingMainBuilding");
        // A horizontal scale of -1 flips the sprite left to right, so it can be compared with the
        // plain one beside it.
        Picture(row, "mirrored", {-130, 0, 120, 120}, "buildingMainBuilding")->GetObject().scale = {-1, 1};
        Picture(row, "tinted", {-30, 0, 70, 70}, "iconGem")->color = RED.WithAlpha(0.7F);
        Picture(row, "tiled", {80, 0, 120, 120}, "iconFood")->mode = Image::Mode::Tiled;
        Object& spinner = Picture(row, "spinner", {200, 0, 80, 80}, "iconAP")->GetObject();
        Text(spinner, "spinnerText", {0, 0, 80, 30}, STRONG.Outlined(), "turn");
        Animator& animator = spinner.Add<Animator>();
        // Over one loop of 4 the angle runs from 20 to 20 + 4 * 90 = 380, a full turn, so the
        // restart shows no jump.
        animator.AddState("Spin", 4, Animator::Repeat::Loop,
                          [&spinner](float time) { spinner.rotation = 20 + time * 90; });
        animator.Play("Spin");
        row.AddChild("sparks", {280, -40, 20, 20})
            .Add<ParticleSystem>(ParticleSystem::Recipe{
                .sprite = "iconGem", .perSecond = 8, .velocity = {0, 90}, .spread = {20, 20}, .endSize = 30});
    }

    void BuildList(ScrollView& list) {
        for (int number = 0; number < ROWS; ++number) {
            Object& row = Row(list.Content().AddChild("TrialRow"), ROW_HEIGHT - 6);
            // Puts the row's centre half a row below its top edge: row 0 at -45, row 1 at -135,
            // row 29 at -2655. The row is only 84 high, which leaves a gap of 6 to the next.
            row.position.y = -ROW_HEIGHT * (static_cast<float>(number) + 0.5F);
            Text(row, "rowText", {-100, 0, 380, 40}, STRONG.Left(), "Row " + std::to_string(number));
            TextButton(row, "pickButton", {220, 0, 150, 64}, Tone::Green, "PICK", HANDLER(Pick, number));
        }
        // Counts one row more than there are, 90 * 31 = 2790, which leaves free space below the
        // last row.
        list.SetContentHeight(ROW_HEIGHT * (ROWS + 1));
    }

    void Start() override {
        const auto onPurchased = [this](const StorePurchase& purchase) {
            Say(purchase.receipt);
            // Completion depends on a setting, so a purchase can also be left uncompleted; its
            // receipt has been shown by then in both cases.
            if (services_.settings.Get("complete")) services_.store.CompletePurchase(purchase);
        };
        const auto onFailed = [this](const std::string&, PurchaseFailure reason) { Say(NameOf(reason)); };
        services_.store.Initialize(
            {{PRODUCT}}, {.onPurchased = Bind(this, onPurchased), .onPurchaseFailed = Bind(this, onFailed)});
    }
    void OnApplicationPause(bool bPaused) override {
        // The first pause reads "Pause 1". Resuming appends to whatever the label says by then, so
        // it gives "Pause 1, resumed" if nothing else was reported in between.
        Say(bPaused ? "Pause " + std::to_string(++pauses_) : status_->text + ", resumed");
    }
    void OnApplicationQuit() override { services_.settings.Set("quit", "in order"); }

    void Pick(int number) { Say("Picked " + std::to_string(number)); }
    void KeepName() {
        // Set before Say, whose Flush then covers the name as well.
        services_.settings.Set("name", field_->GetText());
        Say("Kept");
    }
    void OpenStore() { services_.store.BeginPurchase(PRODUCT); }
    void WatchAdvert() {
        services_.adverts.Show("trial", Bind(this, [this](AdvertResult result) {
                                   // Every result other than Finished is reported as skipped.
                                   Say(result == AdvertResult::Finished ? "Watched" : "Skipped");
                               }));
    }
    void AskServer() {
        services_.http.Get(
            services_.hostUrl + "/check.php?uid=trial-device&p=2&",
            Bind(this, [this](const HttpResponse& reply) { Say(reply.IsOk() ? reply.body : reply.error); }));
    }
    // Needs the label, which is null until Build has run. The flush on every call means that the
    // stored status does not lag behind the one on screen.
    void Say(const std::string& status) {
        status_->text = status;
        services_.settings.Set("status", status);
        services_.settings.Flush();
    }

    // Taken while the component is being constructed, so an engine must be current by then.
    const Services& services_ = Engine::Current().GetServices();
    Label* status_ = nullptr;
    InputField* field_ = nullptr;
    int pauses_ = 0;
};

}  // namespace

void RegisterTrialScene(Engine& engine) {
    // Registered first, because LoadScene looks the scene up by this same name.
    engine.RegisterScene<TrialScript>("TrialScene");
    engine.LoadScene("TrialScene");
}

}  // namespace ember
