/*
 * Times how long clients take to send their requests and shuts down the sockets of those that are
 * late. The thread serving a connection calls Open, then Read and Answered for each request, and
 * Close at the end; meanwhile a separate thread goes over the links with Check. `mutex_` guards
 * the maps, while the two threads agree on a link's phase through compare-and-exchange on
 * `state_`. No step leads out of CUT.
 */
#include "server/ConnectionWatch.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include "platform/services/HttpClient.h"
#include "server/HttpHost.h"

namespace ember::server {
namespace {

/// Past its grace, a request must have come at 64 kbit/s, a poor mobile link, and so a cloud save of 400 kB
/// has 55 s. None has longer than the game waits for its answer.
constexpr double SLOWEST_BYTES_A_SECOND = 8'000;
constexpr double LONGEST_REQUEST_SECONDS = HttpClient::TIMEOUT_SECONDS;
// A late link may outstay its allowance by about this long before a round finds it.
constexpr std::chrono::milliseconds WATCH_INTERVAL{250};

using Seconds = std::chrono::duration<double>;

}  // namespace

void ConnectionWatch::Worker::Begin(Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    since_ = now;
}

void ConnectionWatch::Worker::End(Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    if (since_) total_ += now - *std::exchange(since_, std::nullopt);
}

ConnectionWatch::Clock::duration ConnectionWatch::Worker::BusyAt(Clock::time_point now) const {
    const std::lock_guard lock(mutex_);
    // `now` may be older than the start, since the watch reads the clock once for a whole round;
    // the comparison keeps the span from going negative.
    return total_ + (since_ && now > *since_ ? now - *since_ : Clock::duration{});
}

ConnectionWatch::Link::Link(int socket, Worker& worker, Counter received, Clock::time_point now)
    : worker(worker),
      socket_(socket),
      received_(std::move(received)),
      since_(now),
      sinceBusy_(worker.BusyAt(now)) {}

bool ConnectionWatch::Link::Move(std::uint64_t& state, Phase to, bool bBegun) {
    // The count above the low three bits is kept: 10, one request answered and WAITING, moves to 8
    // for READING. A failed exchange puts the present value in `state`, which the loop in Read
    // then tests again.
    const std::uint64_t moved = state / NEXT * NEXT + to + (bBegun ? BEGUN : 0);
    return state_.compare_exchange_strong(state, moved);
}

bool ConnectionWatch::Link::Read(std::uint64_t size, Clock::time_point now) {
    consumed_ += size;
    // These are stored before the phase changes, so that a watch that sees BEGUN later also finds
    // the time that goes with it.
    bytesAtRead_ = received_();
    readAt_ = now.time_since_epoch().count();
    readBusy_ = worker.BusyAt(now).count();
    for (std::uint64_t state = state_; state % PHASES != CUT;) {
        if (Move(state, ANSWERING)) return true;
    }
    return false;
}

void ConnectionWatch::Link::Answered() {
    // The bytes that had come when the request was whole, beyond its own, are the next one's first, and its
    // time runs from then.
    const bool bBegun = bytesAtRead_ > consumed_;
    // With 500 bytes consumed and 620 received, 120 belong to the next request, and state 1
    // becomes 12, READING with BEGUN. Without extra bytes it becomes 10, WAITING.
    bytesBefore_ = consumed_;
    for (std::uint64_t state = state_; state % PHASES != CUT;) {
        const std::uint64_t moved = (state / NEXT + 1) * NEXT + (bBegun ? READING + BEGUN : WAITING);
        if (state_.compare_exchange_strong(state, moved)) return;
    }
}

ConnectionWatch::Link::Phase ConnectionWatch::Link::PhaseNow() const {
    return static_cast<Phase>(state_ % PHASES);
}

void ConnectionWatch::Link::Cut() {
    // The library finds the connection ended and closes it, and it tells of that before it lets the socket
    // go, so that the number cannot be another connection's by now.
    state_ = CUT;
    shutdown(socket_, SHUT_RDWR);
}

void ConnectionWatch::Check(Link& link, Clock::time_point now) {
    // Loaded before the byte counts: if the link moves on meanwhile, the exchange in Move fails
    // and a verdict on mixed figures is dropped.
    std::uint64_t state = link.state_;
    const auto phase = static_cast<Link::Phase>(state % Link::PHASES);
    if (phase == Link::ANSWERING || phase == Link::CUT) return;
    const std::uint64_t before = link.bytesBefore_;
    const std::uint64_t received = link.received_();
    // Between requests, the library's own timer ends a silent connection.
    if (phase == Link::WAITING) {
        if (received > before && link.Move(state, Link::READING)) {
            link.since_ = now;
            link.sinceBusy_ = link.worker.BusyAt(now);
        }
        return;
    }
    const bool bBegun = (state & Link::BEGUN) != 0;
    const Clock::time_point since =
        bBegun ? Clock::time_point(Clock::duration(link.readAt_.load())) : link.since_;
    const Clock::duration busy = bBegun ? Clock::duration(link.readBusy_.load()) : link.sinceBusy_;
    // A request begun 30 s ago, on a thread that has since spent 12 s answering, has used 18 s.
    const double spent = Seconds(now - since).count() - Seconds(link.worker.BusyAt(now) - busy).count();
    // Each 8,000 bytes add a second to the grace. A count below the start, such as the 0 of a
    // failed query, is taken as no bytes, since the unsigned difference would wrap to a huge one.
    const double allowed =
        std::min(HttpHost::GRACE_SECONDS +
                     static_cast<double>(received > before ? received - before : 0) / SLOWEST_BYTES_A_SECOND,
                 LONGEST_REQUEST_SECONDS);
    if (spent > allowed && link.Move(state, Link::CUT)) shutdown(link.socket_, SHUT_RDWR);
}

ConnectionWatch::ConnectionWatch() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

ConnectionWatch::~ConnectionWatch() {
    thread_.request_stop();
    thread_.join();
}

ConnectionWatch::Link::Counter ConnectionWatch::OnTheWire(int socket) {
    return [socket] {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::uint64_t{0};
        return std::uint64_t{info.tcpi_bytes_received};
    };
}

ConnectionWatch::Link* ConnectionWatch::Open(int socket, Link::Counter received, std::string share) {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<Worker>& worker = workers_[std::this_thread::get_id()];
    if (!worker) worker = std::make_unique<Worker>();
    auto link = std::make_unique<Link>(socket, *worker, std::move(received), Clock::now());
    // A link cut here still counts towards its share, so it needs its Close like the others.
    if (!share.empty() && ++shares_[share] > HttpHost::CONNECTIONS_PER_ADDRESS) link->Cut();
    link->share_ = std::move(share);
    return links_.emplace(link.get(), std::move(link)).first->first;
}

void ConnectionWatch::Close(Link* link) {
    // Run holds the same lock while it checks, so a link is not destroyed in the middle of a
    // round.
    const std::lock_guard lock(mutex_);
    if (!link->share_.empty() && --shares_[link->share_] == 0) shares_.erase(link->share_);
    links_.erase(link);
}

void ConnectionWatch::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait gives up the lock, which lets Open and Close in between rounds, and a stop request
    // ends it without waiting out the interval.
    while (!tick_.wait_for(lock, stop, WATCH_INTERVAL, [&] { return stop.stop_requested(); })) {
        const Clock::time_point now = Clock::now();
        for (const auto& [key, link] : links_) Check(*link, now);
    }
}

}  // namespace ember::server
