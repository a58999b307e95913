#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace ember::server {

/// Closes the connections that are too slow to send their requests, and those of an address beyond its
/// share. The library's own timer counts only silence, which a byte now and then keeps away, and it never
/// starts before a TLS handshake. Only the client's time counts: not the time that the server takes to answer
/// this request or, on the same thread, another.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// One of the host's threads. It reads the requests of its connections in turn, and none of them while
    /// it answers one.
    class Worker {
    public:
        void Begin(Clock::time_point now);
        void End(Clock::time_point now);
        /// How long it had answered by then, all told.
        Clock::duration BusyAt(Clock::time_point now) const;

    private:
        mutable std::mutex mutex_;
        std::optional<Clock::time_point> since_;
        Clock::duration total_{};
    };

    /// A connection, from its start to its end. Its own thread moves it on when a request has come whole and
    /// when it is answered, and the watch when the next request begins or the link is cut; each step is taken
    /// only from the state that it was decided on.
    class Link {
    public:
        enum Phase : std::uint64_t { READING, ANSWERING, WAITING, CUT };
        /// The bytes of its requests that have come so far, and so what follows the end of one begins the
        /// next.
        using Counter = std::function<std::uint64_t()>;

        Link(int socket, Worker& worker, Counter received, Clock::time_point now);

        /// Its request has come whole, `size` bytes of it. False when it has been cut already.
        bool Read(std::uint64_t size, Clock::time_point now);
        /// It has answered, and the next request may come, or has begun already.
        void Answered();
        Phase PhaseNow() const;

        /// Cuts it at once.
        void Cut();

        Worker& worker;

    private:
        friend class ConnectionWatch;
        static constexpr std::uint64_t PHASES = 4;
        /// A request answered, and in it, whether the one now read began with it.
        static constexpr std::uint64_t BEGUN = 4;
        static constexpr std::uint64_t NEXT = 8;

        /// From `state`; false when the link has moved on since.
        bool Move(std::uint64_t& state, Phase to, bool bBegun = false);

        int socket_;
        Counter received_;
        /// The phase, and the number of requests answered, which tells two waits apart.
        std::atomic<std::uint64_t> state_ = READING;
        /// Where the request now read begins, in the count of bytes received.
        std::atomic<std::uint64_t> bytesBefore_ = 0;

        // The thread's own, read by the watch when the next request began with the end of one.
        std::uint64_t consumed_ = 0;
        std::uint64_t bytesAtRead_ = 0;
        std::atomic<Clock::rep> readAt_ = 0;
        std::atomic<Clock::rep> readBusy_ = 0;

        // The watch's own.
        Clock::time_point since_;
        Clock::duration sinceBusy_;

        std::string share_;
    };

    ConnectionWatch();
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// On the thread that serves the connection. `share` names the address it counts towards, or is empty
    /// for a front; beyond the address's share, the link is cut at once.
    Link* Open(int socket, Link::Counter received, std::string share);
    void Close(Link* link);

    /// What has reached a plain connection's socket, counted by the system whether or not the library has
    /// read it yet.
    static Link::Counter OnTheWire(int socket);

    /// Cuts the link if its request is late by `now`.
    static void Check(Link& link, Clock::time_point now);

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any tick_;
    std::unordered_map<Link*, std::unique_ptr<Link>> links_;
    std::unordered_map<std::thread::id, std::unique_ptr<Worker>> workers_;
    std::unordered_map<std::string, int> shares_;
    std::jthread thread_;
};

}  // namespace ember::server
