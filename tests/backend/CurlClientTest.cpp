/*
 * Tests CurlClient against a real socket on loopback. A test sends a request, lets Serve accept
 * and answer it, then calls LastReply, which has the callback put the response into `replies`.
 * Serve blocks the test's own thread, so the client has to send its request while nothing polls
 * it.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "backend/net/CurlClient.h"

namespace ember {
namespace {

using testing::HasSubstr;

/// Listens on loopback, and answers only when told to.
class Listener {
public:
    Listener() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(socket_, 4);
        // The address was bound with port 0, which lets the system pick a free one; this reads
        // back which it was, for the url.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~Listener() { close(socket_); }

    /// Reads one request up to the given ending, answers it and returns it.
    std::string Serve(const std::string& reply, const std::string& ending = "\r\n\r\n") const {
        const int peer = accept(socket_, nullptr, nullptr);
        std::string request;
        char buffer[4096];
        // A request can come in pieces, and a long one exceeds the buffer. A closed or failed
        // connection ends the loop too, so the result may lack the ending.
        while (!request.ends_with(ending)) {
            const ssize_t count = read(peer, buffer, sizeof buffer);
            if (count <= 0) break;
            request.append(buffer, static_cast<std::size_t>(count));
        }
        EXPECT_EQ(write(peer, reply.data(), reply.size()), std::ssize(reply));
        close(peer);
        return request;
    }

    std::string url;

private:
    int socket_;
};

class Curl : public testing::Test {
protected:
    HttpClient::Callback Keep() {
        return [this](const HttpResponse& response) { replies.push_back(response); };
    }
    HttpResponse LastReply() {
        client.WaitForReplies();
        // The callbacks run in Poll, on this thread, once the transfers are done. With no reply at
        // all, the index below wraps round and at() throws, which fails the test.
        client.Poll();
        EXPECT_EQ(client.InFlight(), 0);
        return replies.at(replies.size() - 1);
    }

    Listener server;
    CurlClient client;
    std::vector<HttpResponse> replies;
};

TEST_F(Curl, SendsALongAddressWithoutBlockingAndRepliesFromPoll) {
    const std::string path = "/save.php?d=" + std::string(300'000, 'x');
    client.Get(server.url + path, Keep());
    // Nothing answers before Serve is called below, so the test would hang here if Get or Poll
    // waited for the reply.
    client.Poll();
    EXPECT_EQ(client.InFlight(), 1);
    EXPECT_TRUE(
        server.Serve("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}").starts_with("GET " + path + " "));
    client.WaitForReplies();
    // The transfer is over, but its callback must not have run before the next Poll.
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(LastReply().IsOk());
    EXPECT_EQ(LastReply().body, "{}");
}

TEST_F(Curl, PostsAFormAndPassesOnTheBodyOfAnError) {
    client.Post(server.url + "/x.php", "a=1&end", Keep());
    // The form's own tail is the ending here, since the default one would stop at the blank line
    // before the body.
    const std::string request = server.Serve("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nsore", "a=1&end");
    EXPECT_THAT(request, HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_FALSE(LastReply().IsOk());
    EXPECT_EQ(LastReply().body, "sore");
}

TEST_F(Curl, ACutOffReplyOrADeadServerFailsWithoutNamingTheAddress) {
    client.Get(server.url + "/load.php?t=secret", Keep());
    // Promises 50 bytes, sends 6 and closes the connection.
    server.Serve("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"half");
    EXPECT_FALSE(LastReply().IsOk());
    // The temporary listener is destroyed at the end of this statement, which leaves a url whose
    // port no longer listens.
    const std::string dead = Listener().url;
    client.Get(dead + "/load.php?t=secret", Keep());
    EXPECT_EQ(LastReply().status, 0);
    for (const HttpResponse& reply : replies) EXPECT_THAT(reply.error, testing::Not(HasSubstr("secret")));
}

TEST_F(Curl, PlainHttpGoesOnlyToThisMachine) {
    for (const char* url :
         {"https://example.com/emho", "http://localhost:1/", "http://127.3.2.1/", "http://[::1]:80/"}) {
        EXPECT_TRUE(CurlClient::Accepts(url)) << url;
    }
    // Only the real host counts: in the second url the loopback address merely begins a longer
    // host name, and in the third it is the user name before the @.
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/",
                            "http://127.0.0.1@example.com/", "file:///etc/passwd", "127.0.0.1/emho", ""}) {
        EXPECT_FALSE(CurlClient::Accepts(url)) << url;
    }
    // A refused address is still answered through the callback, with an error.
    client.Get("file:///etc/passwd", Keep());
    EXPECT_THAT(LastReply().error, HasSubstr("not secure"));
}

}  // namespace
}  // namespace ember
