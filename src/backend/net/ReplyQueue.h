#pragma once

#include <deque>
#include <utility>

#include "platform/services/HttpClient.h"

namespace ember {

/// Replies that are ready and wait for a Poll.
class ReplyQueue {
public:
    void Add(HttpClient::Callback onDone, HttpResponse response) {
        replies_.emplace_back(std::move(onDone), std::move(response));
    }

    /// Calls back the replies that are here now. Those that the callbacks add wait for the next time.
    void Deliver() {
        for (int left = Size(); left > 0 && !replies_.empty(); --left) {
            const auto [onDone, response] = std::move(replies_.front());
            replies_.pop_front();
            if (onDone) onDone(response);
        }
    }

    int Size() const { return static_cast<int>(replies_.size()); }

private:
    std::deque<std::pair<HttpClient::Callback, HttpResponse>> replies_;
};

}  // namespace ember
