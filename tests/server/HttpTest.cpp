#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "backend/net/CurlClient.h"
#include "server/HttpHost.h"
#include "server/ServerTest.h"
#include "support/ServerProcess.h"

namespace ember::server {
namespace {

/// Through the game's own client. Status 0 when no answer came.
Reply Fetch(std::string url, std::optional<std::string> form = {}) {
    Reply reply;
    CurlClient http;
    http.Send({std::move(url), std::move(form)}, [&](const HttpResponse& response) {
        reply = {response.status, response.body};
    });
    http.WaitForReplies();
    http.Poll();
    return reply;
}

Client::Transport Over(const std::string& baseUrl) {
    return [=](const std::string& endpoint, const std::string& query) {
        return Fetch(baseUrl + "/" + endpoint + "?" + query);
    };
}

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

class Http : public ServerTest {
protected:
    static void FightBefriendAndTransfer(const Client::Transport& transport) {
        Client ann(transport, "ann");
        Client bob(transport, "bob");
        ann.JoinSeason("Ann & Zoë+");
        bob.JoinSeason("Bobby", 1200);
        for (int win = 0; win < 3; ++win) ann.Ask("pvp_attack.php", ann.Report(std::stoi(bob.id), true));
        bob.Ask("pvp_cripple.php", bob.Report(std::stoi(ann.id), true));
        EXPECT_EQ(ann.Targets().at(0).winsAgainstTarget, 3);
        EXPECT_EQ(bob.Targets().at(0).points, 100);

        EXPECT_EQ(bob.Ask("friends.php", {{"fc", ann.Ask("friends.php")["fc"].Text()}})["u"].Text(),
                  "Ann & Zoë+");
        EXPECT_EQ(ann.Ask("friends_list.php")["r0"].Text(), "Bobby");

        // Every colon travels as three characters, which makes an address of 330 kB.
        const std::string save = Json::Object().Set("sd0", std::string(110'000, ':')).ToString();
        ann.Ask("save.php", {{"d", save}});
        ann.Buy("gems200");
        bob.Ask("retrieve.php", {{"rc", ann.RetrievalCode()}, {"c", "retrieve"}});
        EXPECT_TRUE(bob.Send("load.php").body == save);
        EXPECT_EQ(bob.Wallet()["g"].AsInt(), 200);
    }

    const HttpHost::Options anyPort{.listen = "127.0.0.1:0"};
};

TEST_F(Http, TwoPlayersFightBefriendAndTransfer) {
    const HttpHost host(*server, anyPort);
    FightBefriendAndTransfer(Over(host.BaseUrl()));
}

TEST_F(Http, TheSameOverHttps) {
    const std::string certificate = folder.File("certificate.pem");
    const std::string key = folder.File("key.pem");
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const HttpHost host(*server, {anyPort.listen, ReadFile(certificate), ReadFile(key)});
    ASSERT_THAT(host.BaseUrl(), testing::StartsWith("https://"));
    EXPECT_EQ(Fetch(host.BaseUrl() + "/check.php?uid=a&p=2&").status, 0)
        << "an unknown certificate is refused";
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    FightBefriendAndTransfer(Over(host.BaseUrl()));
    unsetenv("SSL_CERT_FILE");
    EXPECT_THROW(HttpHost(*server, {anyPort.listen, ReadFile(certificate), "no key"}), std::runtime_error);
}

TEST_F(Http, AnswersNothingButItsEndpoints) {
    const HttpHost host(*server, anyPort);
    const std::string origin = host.BaseUrl().substr(0, host.BaseUrl().rfind('/'));
    for (const char* path : {"/", "/emho", "/emho/", "/emho/nothing.php", "/check.php", "/emhox/check.php",
                             "/emho/a/check.php", "/emho/check.php%00x"}) {
        EXPECT_EQ(Fetch(origin + path + "?uid=a&p=2").status, HTTP_NOT_FOUND) << path;
    }
    EXPECT_EQ(Fetch(origin + "/emho/check.php?uid=a&p=2", "a=form").status, HTTP_METHOD_NOT_ALLOWED);
    EXPECT_THAT(Fetch(origin + "/emho/ping.php").body, testing::HasSubstr("could not be verified"));
}

TEST_F(Http, SaysSoWhenItCannotListen) {
    const HttpHost first(*server, anyPort);
    const std::string taken = first.BaseUrl().substr(
        std::string("http://").size(), first.BaseUrl().size() - std::string("http:///emho").size());
    for (const std::string& listen :
         {taken, std::string("8080"), std::string("127.0.0.1:70000"), std::string("127.0.0.1:x")}) {
        EXPECT_THROW(HttpHost(*server, {listen}), std::runtime_error) << listen;
    }
}

TEST_F(Http, TheProgramKeepsWhatItAnsweredThroughAKillAndEndsCleanlyOnSigterm) {
    const std::string database = folder.File("hosted.db");
    ServerProcess first(database);
    Client(Over(first.baseUrl), "ann").Buy("gems200");
    first.Stop(SIGKILL);

    ServerProcess second(database);
    EXPECT_EQ(Client(Over(second.baseUrl), "ann").Wallet()["g"].AsInt(), 200);
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace ember::server
