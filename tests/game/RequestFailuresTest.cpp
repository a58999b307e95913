/*
 * Runs the requests of the missions and the recruitment screen through each kind of failed reply,
 * and checks that the player is told the right thing, gains nothing and can try again. A table
 * gives each request its way in, its trigger and the notices it expects; ResponseFor supplies the
 * reply, and Holdings is compared before and after. Each round starts and ends in the camp, so the
 * rounds don't depend on where the last one stopped.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "core/MainThread.h"
#include "game/GameTest.h"

namespace ember {
namespace {

/// The ways in which a reply can come to nothing, in the order of each request's expectations.
enum Failure { UNREACHABLE, BLANK, NOT_JSON, INCOMPLETE, REFUSED, HTTP_REFUSED, HTTP_NOT_JSON, ALMOST_WHOLE };
// Holds only while ALMOST_WHOLE is the last of the enum. A new failure also needs an entry in each
// list of subtitles, since a missing one becomes null and then reads as "no notice".
constexpr int FAILURES = ALMOST_WHOLE + 1;

// The last kind differs from request to request, so it leaves the switch and uses the text that
// the caller passes in.
HttpResponse ResponseFor(Failure failure, const char* almostWhole) {
    switch (failure) {
        case UNREACHABLE: return HttpResponse::Unreachable();
        case BLANK: return HttpResponse::Ok(" \n");
        case NOT_JSON: return HttpResponse::Ok("<html>");
        case INCOMPLETE: return HttpResponse::Ok("{}");
        case REFUSED: return HttpResponse::Ok(R"({"error":"No."})");
        case HTTP_REFUSED: return HttpResponse::WithStatus(500, R"({"error":"No."})");
        case HTTP_NOT_JSON: return HttpResponse::WithStatus(502, "<html>");
        case ALMOST_WHOLE: break;
    }
    return HttpResponse::Ok(almostWhole);
}

// Puts the hire offer at 3 copies bought (700 gems) and the friend-point collect within reach.
constexpr const char* VIEW = R"({"hid":"17", "c":"3", "sl":"60", "g":"700", "et":"100", "st":"100",
    "fp":"499", "nof":"12", "fplr":"0", "fpt":"10", "syt":"1000"})";

// Starts from the early save, whose balances are then replaced by those of VIEW.
class RequestFailuresTest : public GameTest {
protected:
    RequestFailuresTest() { Sample(SampleSave::Early); }

    static MainThread& Game() { return MainThread::GetInstance(); }

    /// Everything that a reply could grant.
    static auto Holdings() {
        // The tuple holds copies, so a snapshot stays as it was while the game goes on. A new kind
        // of holding is watched only once it is added here.
        const MainThread& game = Game();
        return std::tuple(game.gems, game.fp, game.eliteTokens, game.superTokens, game.energy,
                          game.heroForHireID, game.heroForHireCopiesBought, game.localFPLastRedeem,
                          game.nextFPCollectTimeout, game.itemData, game.heroXpLevels, game.boosterTimeEnd);
    }

    void Press(const std::string& selector) {
        Tap(selector);
        Wait(1.5);
    }
    void BackToCamp() {
        // Gives up after three steps instead of looping forever; the caller has to check where it
        // ended.
        for (int step = 0; step < 3 && Scene() != "RoomScene"; ++step) Press("OnBack");
    }
};

// Seven requests times eight failures make 56 rounds in one running game, so a guard or popup left
// behind by one round shows up in the next.
TEST_F(RequestFailuresTest, EveryRequestOfTheMissionsAndHeroesFailsWhole) {
    constexpr const char* UNAVAILABLE = "SERVER IS UNAVAILABLE";
    constexpr const char* UNSUCCESSFUL = "PURCHASE UNSUCCESSFUL";
    constexpr const char* ERROR = "THERE WAS AN ERROR";
    constexpr const char* NOTHING = nullptr;
    // Filled with null pointers, which stand for failures that pass without a notice.
    constexpr std::array<const char*, FAILURES> SILENT{};
    // Follows the order of Failure: both refusals name the purchase, replies that are no JSON stay
    // silent, and the rest say that the server is unavailable.
    constexpr std::array<const char*, FAILURES> PURCHASE{UNAVAILABLE,  UNAVAILABLE,  NOTHING, UNAVAILABLE,
                                                         UNSUCCESSFUL, UNSUCCESSFUL, NOTHING, UNAVAILABLE};

    const auto openRecruitment = [&] { Press("GoToTokens"); };
    const struct {
        const char* endpoint;
        const char* command;      ///< the `c` that tells the hire offer's two requests apart
        const char* almostWhole;  ///< a reply that is whole but for one member
        const char* title;
        std::array<const char*, FAILURES> subtitles;  ///< of the notice, by failure
        std::function<void()> open;
        std::function<void()> send;
        bool bGrantsNothingElse;  ///< nothing else that the player holds changes meanwhile
    } requests[] = {
        {"shop.php",
         "",
         R"({"g":"lots"})",
         "CONNECTION ERROR",
         {UNAVAILABLE, UNAVAILABLE, UNAVAILABLE, UNAVAILABLE, ERROR, ERROR, UNAVAILABLE, UNAVAILABLE},
         [&] {
             Press("GoToQuests");
             Press("OnExplore");
             // With gems in hand and no energy, the tap on a quest leads to the offer of a refill,
             // whose button sends the request.
             Game().SetGems(25);
             Game().AddEnergy(-Game().GetEnergy());
         },
         [&] {
             Press("AvailableQuestMenuItem");
             Press("REFILL");
         },
         true},
        {"qme_mission.php", "", R"({"mtf":"lots"})", "", SILENT,
         [&] {
             Away(600);  // the checks' spacing
             CloseNotices();
             // Started anew in each round, because the claim uses it up. An end time of 1 is long
             // past, so it can be claimed at once, and a chance of 100 makes it succeed. The claim
             // pays out by itself, which is why this row does not compare the holdings.
             Game().StartQuest(0, {.questID = 1, .attackPower = 100, .successChance = 100, .timeEnd = 1});
             Press("GoToQuests");
         },
         [&] {
             Press("OnClaim");
             Press("questSuccessPopup/OnClose");
         },
         false},
        {"hero_xp.php", "", R"({"r":"{\"r0\":\"broken\"}"})", "", SILENT, [] {}, [&] { Press("GoToHeroes"); },
         true},
        {"hero_for_hire.php", "view", R"({"hid":"17", "c":"3", "sl":"60", "g":"700", "et":"100", "st":"100",
             "fp":"499", "nof":"12", "fplr":"0", "fpt":"10", "syt":"lots"})",
         "", SILENT, [] {}, openRecruitment, true},
        {"hero_for_hire.php", "buy",
         R"({"hid":"17", "c":"4", "sl":"60", "g":"0", "et":"0", "st":"0", "fp":"lots"})", "PURCHASE ERROR",
         PURCHASE, openRecruitment, [&] { Press("OnPurchaseHeroForHire"); }, true},
        {"tokens.php", "", R"({"g":"1", "et":"1", "st":"1", "fp":"1", "rid":"-3", "hid":"5:6", "xp":"1"})",
         "PURCHASE ERROR", PURCHASE,
         [&] {
             openRecruitment();
             Press("pack0");
         },
         [&] { Press("OnRedeemFP1"); }, true},
        {"fp_collect.php",
         "",
         R"({"fp":"1", "fpe":"1", "fplr":"1", "fpt":"1", "syt":"lots"})",
         "FP COLLECT ERROR",
         {UNAVAILABLE, UNAVAILABLE, NOTHING, UNAVAILABLE, ERROR, ERROR, NOTHING, UNAVAILABLE},
         openRecruitment,
         [&] { Press("OnFPCollect"); },
         true},
    };

    SetTime("2026-03-22T12:00:00");  // the quest map is open, and asks for move tokens
    // Set before the start, so that the first reading of the view already finds the offer within
    // reach.
    Reply("hero_for_hire.php", VIEW);
    StartInCamp();
    for (const auto& request : requests) {
        // Two rows share hero_for_hire.php and are told apart by "c"; an empty command accepts any
        // request to the endpoint.
        const auto isTheRequest = [&](const SentRequest& sent) {
            return sent.endpoint == request.endpoint &&
                   (request.command[0] == 0 || sent["c"] == request.command);
        };
        for (int failure = 0; failure < FAILURES; ++failure) {
            SCOPED_TRACE(std::string(request.endpoint) + " " + request.command + ", failure " +
                         std::to_string(failure));
            const HttpResponse response = ResponseFor(static_cast<Failure>(failure), request.almostWhole);
            // The reply is copied into the handler, but the row and isTheRequest are only referred
            // to, so the handler is replaced at the end of the round.
            Respond(request.endpoint, [&, response](const SentRequest& sent, const auto& real) {
                if (isTheRequest(sent)) return response;
                // The other request of the shared endpoint still gets a whole view; without it the
                // purchase row could not open its screen properly.
                return request.command[0] != 0 ? HttpResponse::Ok(VIEW) : real();
            });
            request.open();
            // Taken after the way in, which may itself set gems and energy. The requests are
            // cleared at the same point, so that only those of the trigger are counted.
            const auto before = Holdings();
            Requests().clear();
            request.send();

            // A guard still set from the round before would give 0 here, and a repeated request 2.
            EXPECT_EQ(std::ranges::count_if(Requests(), isTheRequest), 1) << "a guard was left set";
            EXPECT_FALSE(Exists("loadingScreen"));
            if (const char* subtitle = request.subtitles[static_cast<std::size_t>(failure)]) {
                EXPECT_TRUE(Exists(std::string("popupContainer/") + request.title));
                EXPECT_TRUE(Exists(std::string("popupContainer/") + subtitle));
            } else {
                // Without an expected subtitle there must be no popup to close.
                EXPECT_FALSE(Exists("popupContainer/OnClose"));
            }
            if (request.bGrantsNothingElse) {
                EXPECT_EQ(Holdings(), before);
            }
            // The mission's broken reply has "lots" as its number of move tokens, which must not
            // be announced as a find.
            EXPECT_FALSE(Exists("GOT MOVE TOKENS"));
            CloseNotices();
            BackToCamp();
            // Ends the test if the way back failed, since the next round sets out from the camp
            // and would only add misleading errors.
            ASSERT_EQ(Scene(), "RoomScene");
            // The shared endpoint goes back to VIEW and not to the server's own answer, so the
            // following rows find the same offer.
            if (request.command[0] == 0) {
                ReplyNormally(request.endpoint);
            } else {
                Reply("hero_for_hire.php", VIEW);
            }
        }
    }
}

}  // namespace
}  // namespace ember
