#pragma once

#include <map>
#include <memory>

#include "backend/net/ReplyQueue.h"
#include "platform/services/HttpClient.h"

namespace ember {

/// HTTP through libcurl. The transfers run on a thread of their own, so that no handshake holds up a frame;
/// the callbacks never leave the main thread. Certificates are verified and redirects are not followed.
class CurlClient final : public HttpClient {
public:
    /// Whether requests to an address would be sent at all: https, or plain http to this machine.
    static bool Accepts(const std::string& url);

    CurlClient();
    ~CurlClient() override;

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;
    int InFlight() const override { return static_cast<int>(waiting_.size()) + ready_.Size(); }
    void WaitForReplies() override;

private:
    class Worker;

    void Collect(std::size_t atLeast);

    std::unique_ptr<Worker> worker_;
    /// By the number of their request.
    std::map<long, Callback> waiting_;
    ReplyQueue ready_;
    long sentCount_ = 0;
};

}  // namespace ember
