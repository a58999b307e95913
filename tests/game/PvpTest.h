#pragma once

#include "GameTest.h"
#include "core/MainThread.h"
#include "data/pvp/PvpTarget.h"

namespace ember {

/// Plays the lobby and the duel.
class PvpTest : public GameTest {
protected:
    using Strings = std::vector<std::string>;

    // Attack and spy powers against which every roll is certain.
    static constexpr const char* FEEBLE = "0:0";
    static constexpr const char* MIGHTY = "1E+30:1E+30";

    static MainThread& Game() { return MainThread::GetInstance(); }

    void StartEarlyGame() {
        Sample(SampleSave::Early);
        StartInCamp();
    }

    /// Taps, and waits until the overlay and the back guards are down.
    void Press(const std::string& selector) {
        Tap(selector);
        Wait(1.5);
    }

    void OpenLobby() {
        Wait(1);
        Press("GoToQuests");
        Press("GoToPvpList");
    }

    void JoinSeason() {
        OpenLobby();
        Press("OnJoin");
        Tap("usernameInput");
        Type("Ember");
        Press("OnValidateUsername");
    }

    /// Joins, and opens a duel against a camp of the given powers. The server knows it as its first target.
    void StartDuel(const std::string& powers) {
        Amend("pvp_status.php", [powers](Json& status) {
            const auto first = PvpTarget::Parse(Json::Parse(status["t"].Text()).At(0).Text());
            if (!first) return;
            status.Set(
                "t",
                ListOf({powers + ":16:3:0:0:7:2:0:0:Rivals:200:" + std::to_string(first->winsAgainstTarget) +
                        ":" + std::to_string(first->targetUserID)}));
        });
        JoinSeason();
        Press("OnRecon");
    }

    /// Closes the popup, and gives its title, subtitle and text.
    Strings ReadPopup() {
        WaitFor("BasicPopupScript", 5);
        Wait(0.6);
        Strings texts;
        for (const char* part : {"popupTitle", "popupSubtitle", "popupDesc"})
            texts.push_back(Text(std::string("BasicPopupScript/") + part));
        Press("BasicPopupScript/OnClose");
        return texts;
    }

    /// Lets the server answer, and changes its reply on the way.
    void Amend(const std::string& endpoint, std::function<void(Json&)> change) {
        Respond(endpoint, [change = std::move(change)](const SentRequest&, const auto& real) {
            HttpResponse response = real();
            Json reply = Json::Parse(response.body);
            change(reply);
            response.body = reply.ToString();
            return response;
        });
    }

    /// The members "r0", "r1", ... as the text that a reply carries.
    static std::string ListOf(const Strings& records) {
        Json list = Json::Object();
        for (const std::string& record : records) list.Set("r" + std::to_string(list.Count()), record);
        return list.ToString();
    }
};

}  // namespace ember
