#pragma once

#include "game/GameTest.h"

namespace ember {

/// A young game, and the way from its camp to the options hub's panels.
class HubTest : public GameTest {
protected:
    using Words = std::vector<std::string>;

    /// A reply that is no good, and the title, subtitle and text of the notice that it earns.
    struct Failure {
        HttpResponse response;
        Words notice;
    };

    void StartInHub() {
        Sample(SampleSave::Early);
        StartInCamp();
        Open("GoToMoreOptions");
    }

    /// Taps, and waits for what that opens to settle.
    void Open(const std::string& selector) {
        Tap(selector);
        Wait(1);
    }

    /// Reads the title, subtitle and text of the popup that is open, and closes it.
    Words TakeNotice() {
        const Words words = {Text("popupTitle"), Text("popupSubtitle"), Text("popupDesc")};
        Open("BasicPopupScript/OnClose");
        return words;
    }

    static HttpResponse HttpError(std::string body = "") {
        return HttpResponse::WithStatus(500, std::move(body));
    }
    static Words Unavailable(const char* text) { return {"CONNECTION ERROR", "SERVER IS UNAVAILABLE", text}; }
    static Words Refused(const char* title, const char* text) { return {title, "THERE WAS AN ERROR", text}; }
};

}  // namespace ember
