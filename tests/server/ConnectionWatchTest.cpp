#include <gtest/gtest.h>

#include "server/ConnectionWatch.h"
#include "server/HttpHost.h"
#include "server/NetworkAddress.h"

namespace ember::server {
namespace {

using Clock = ConnectionWatch::Clock;
using Link = ConnectionWatch::Link;
using std::chrono::seconds;

TEST(NetworkAddress, CountsAnIPv6HostByItsPrefixAndBelievesOnlyTheLastForwardedAddress) {
    const struct {
        const char* text;
        const char* share;
    } addresses[] = {
        {"127.0.0.7", "127.0.0.7"},
        {"::ffff:127.0.0.7", "127.0.0.7"},
        {"2001:db8:0:1::1", "2001:db8:0:1::/64"},
        {"2001:db8:0:1:ffff:ffff:ffff:ffff", "2001:db8:0:1::/64"},
        {"2001:db8:0:2::1", "2001:db8:0:2::/64"},
        {"::1", "::/64"},
    };
    for (const auto& each : addresses) {
        ASSERT_TRUE(NetworkAddress::Parse(each.text)) << each.text;
        EXPECT_EQ(NetworkAddress::Parse(each.text)->Share(), each.share) << each.text;
    }
    for (const char* wrong : {"", "127.0.0.7:80", "[::1]", "localhost", "127.0.0.7 "}) {
        EXPECT_FALSE(NetworkAddress::Parse(wrong)) << wrong;
    }

    const struct {
        const char* header;
        const char* share;
    } headers[] = {
        {"127.0.0.7", "127.0.0.7"},           {"127.0.0.8, 127.0.0.7", "127.0.0.7"},
        {"127.0.0.8,127.0.0.7", "127.0.0.7"}, {"anything, 2001:db8::5 ", "2001:db8::/64"},
        {"127.0.0.8, unknown", ""},           {"", ""},
    };
    for (const auto& each : headers) {
        const std::optional<NetworkAddress> last = LastForwarded(each.header);
        EXPECT_EQ(last ? last->Share() : "", each.share) << each.header;
    }
}

/// A link whose byte count the test sets, on a thread of its own.
struct Watched {
    Watched()
        : link(
              -1, worker, [this] { return Received(); }, start) {}

    std::uint64_t Received() {
        if (interleaved) std::exchange(interleaved, nullptr)();
        return received;
    }

    const Clock::time_point start = Clock::now();
    ConnectionWatch::Worker worker;
    std::uint64_t received = 0;
    /// Done while the watch counts the bytes, once.
    std::function<void()> interleaved;
    Link link;
};

TEST(ConnectionWatch, KeepsAnIdleConnectionThatReadAndAnsweredARequestWhileItWasChecked) {
    Watched watched;
    watched.received = 50;
    ASSERT_TRUE(watched.link.Read(50, watched.start));
    watched.link.Answered();
    ASSERT_EQ(watched.link.PhaseNow(), Link::WAITING);

    // It waits; the next request comes whole and is answered between the watch's look at its phase and its
    // look at the bytes.
    watched.interleaved = [&] {
        watched.received = 100;
        ASSERT_TRUE(watched.link.Read(50, watched.start + seconds(1)));
        watched.link.Answered();
    };
    ConnectionWatch::Check(watched.link, watched.start + seconds(1));
    EXPECT_EQ(watched.link.PhaseNow(), Link::WAITING) << "it is idle, for the library's 30 s";
    ConnectionWatch::Check(watched.link, watched.start + seconds(7));
    EXPECT_EQ(watched.link.PhaseNow(), Link::WAITING);
}

TEST(ConnectionWatch, TimesTheNextRequestFromItsFirstByteAndCountsOnlyTheClientsTime) {
    const auto afterSeconds = [](Watched& watched, int count) {
        ConnectionWatch::Check(watched.link, watched.start + seconds(count));
        return watched.link.PhaseNow();
    };

    // Ten bytes of the next request came with the end of this one, and nothing since.
    Watched pipelined;
    pipelined.received = 60;
    ASSERT_TRUE(pipelined.link.Read(50, pipelined.start));
    pipelined.link.Answered();
    EXPECT_EQ(afterSeconds(pipelined, 4), Link::READING);
    EXPECT_EQ(afterSeconds(pipelined, 6), Link::CUT) << "5 s from its first byte";
    EXPECT_FALSE(pipelined.link.Read(50, pipelined.start + seconds(6))) << "nothing is answered once cut";

    // Its thread answered others for 8 s of the 10 that it waited: not the client's time.
    Watched waiting;
    waiting.worker.Begin(waiting.start + seconds(1));
    EXPECT_EQ(afterSeconds(waiting, 6), Link::READING);
    waiting.worker.End(waiting.start + seconds(9));
    EXPECT_EQ(afterSeconds(waiting, 10), Link::READING);
    EXPECT_EQ(afterSeconds(waiting, 14), Link::CUT);

    // Once the request has come whole, the server's time is its own.
    Watched answering;
    ASSERT_TRUE(answering.link.Read(50, answering.start + seconds(1)));
    EXPECT_EQ(afterSeconds(answering, 40), Link::ANSWERING);
}

}  // namespace
}  // namespace ember::server
