#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/widgets/Button.h"
#include "pvp/scaffold/PanelClock.h"

namespace ember {

class EventScene;
class Label;
class NewUsernamePopupScript;
class ServerReply;
class ServerRequest;
class TweenHandler;

/// The title panel of a contest that has to be joined: its countdown, its join button and, after its end, the
/// way to the results. It covers its scene, keeps clear of the top 180 units, and starts hidden.
class EventTitle : public Component {
public:
    /// The times are the server's, `systemTime` being its present.
    void SetData(std::string nickname, int id, double systemTime, double dateStart, double duration);
    void SetComingSoonData();
    void Show();

    void OnJoin();
    /// The nickname popup has accepted what was typed.
    void OnSubmitUsername() { OnJoinWithUsername(); }

protected:
    struct Contest {
        const char* joinEndpoint;
        const char* idKey;
        const char* refusal;      ///< the subtitle of a join that failed
        const char* joinProblem;  ///< its text, when the server gives none
        // The clock line. The first two are followed by a blank and the time.
        const char* startsIn;
        const char* endsIn;
        const char* hasEnded;
    };

    struct Look {
        Sprite banner;  ///< 600 x 240
        std::string name;
        std::string pitch;  ///< a few lines on how it is played
        Action showRewards;
    };

    EventTitle(EventScene& scene, Contest contest) : scene_(scene), contest_(contest) {}

    /// For the subclass's Build, which may then add pictures to `titleBg` (the banner).
    void BuildTitle(Look look);
    /// Hands the contest's dates, in game time, to the controller.
    virtual void OnDatesKnown(int id, double localStart, double duration) = 0;
    /// Runs with every step of the clock, for whatever else changes at the end.
    virtual void ShowEnded(bool /*bEnded*/) {}

    Object* titleBg = nullptr;
    Object* titleBar = nullptr;

private:
    void Update(float deltaTime) override;
    void Refresh();

    void OnJoinWithNoUsername();
    void OnJoinWithUsername();
    ServerRequest JoinRequest() const;
    void SendJoin(ServerRequest request);
    void OnJoinSuccess(const ServerReply& reply);

    EventScene& scene_;
    Contest contest_;

    Object* joinButton = nullptr;
    Label* seasonEndsInText = nullptr;
    Label* rewardsText = nullptr;
    Object* listMenuBar = nullptr;
    NewUsernamePopupScript* newUsernamePopup = nullptr;
    TweenHandler* titleBgTweenHandler = nullptr;
    TweenHandler* titleBarTweenHandler = nullptr;
    TweenHandler* joinButtonTweenHandler = nullptr;

    int eventID_ = 0;
    std::string username;
    double localDateStart = 0;
    double localDateEnd = 0;
    PanelClock clock_;
    bool bComingSoon = false;
    bool bSubmitting = false;
};

}  // namespace ember
