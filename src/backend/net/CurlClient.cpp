/*
 * Passes requests to one worker thread, which runs them through a libcurl multi handle, and brings
 * the replies back. Send numbers a request and keeps its callback under that number; the worker
 * files the reply under the same number, and Collect joins the two in the ready queue, which Poll
 * empties. The threads share the maps of requests and replies under one mutex, while running_ is
 * used by the worker thread.
 */
#include "backend/net/CurlClient.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "backend/net/CurlTransfer.h"

namespace ember {

/// Takes numbered requests and gives back numbered replies.
class CurlClient::Worker {
public:
    using Replies = std::map<long, HttpResponse>;

    Worker() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(long number, HttpRequest request) {
        const std::lock_guard lock(mutex_);
        requests_.emplace(number, std::move(request));
        // Without this the worker could sleep on for up to ten seconds before it saw the request.
        curl_multi_wakeup(multi_.get());
    }

    Replies Take(std::size_t atLeast) {
        std::unique_lock lock(mutex_);
        // With zero this does not wait for any reply, which keeps Poll from holding up a frame.
        replied_.wait(lock, [&] { return replies_.size() >= atLeast; });
        return std::exchange(replies_, {});
    }

private:
    struct Running {
        long number;
        std::unique_ptr<CurlTransfer> transfer;
    };
    static constexpr int LONGEST_SLEEP_MS = 10'000;

    void Run(const std::stop_token& stop) {
        // Cuts the sleep in curl_multi_poll short, so that stopping does not have to sit it out.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            StartRequests();
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* const news = curl_multi_info_read(multi_.get(), &count)) {
                if (news->msg == CURLMSG_DONE) Finish(news->easy_handle, news->data.result);
            }
            curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
        }
        for (const auto& [easy, running] : running_) curl_multi_remove_handle(multi_.get(), easy);
    }

    void StartRequests() {
        const std::lock_guard lock(mutex_);
        for (const auto& [number, request] : std::exchange(requests_, {})) {
            auto transfer = std::make_unique<CurlTransfer>(request);
            CURL* const easy = transfer->Easy();
            running_[easy] = {number, std::move(transfer)};
            curl_multi_add_handle(multi_.get(), easy);
        }
    }

    void Finish(CURL* easy, CURLcode result) {
        // Removing the handle invalidates curl's message about it, so the result comes in as a
        // copy.
        curl_multi_remove_handle(multi_.get(), easy);
        const Running done = std::move(running_.extract(easy).mapped());
        const std::lock_guard lock(mutex_);
        replies_[done.number] = done.transfer->Finish(result);
        replied_.notify_one();
    }

    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::map<CURL*, Running> running_;

    std::mutex mutex_;
    std::condition_variable replied_;
    std::map<long, HttpRequest> requests_;
    Replies replies_;

    // Declared last, so the thread starts once everything it uses exists, and is stopped and
    // joined before any of that is destroyed.
    std::jthread thread_;
};

bool CurlClient::Accepts(const std::string& url) {
    return CurlTransfer::IsAllowed(url);
}

CurlClient::CurlClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

CurlClient::~CurlClient() {
    // The worker must have ended before libcurl's global state is cleaned up.
    worker_.reset();
    curl_global_cleanup();
}

void CurlClient::Send(HttpRequest request, Callback onDone) {
    if (!Accepts(request.url)) {
        // Even a refusal goes through the queue, so the callback does not run inside Send.
        ready_.Add(std::move(onDone), HttpResponse::Unreachable("The address is malformed or not secure"));
        return;
    }
    waiting_[++sentCount_] = std::move(onDone);
    worker_->Add(sentCount_, std::move(request));
}

void CurlClient::Poll() {
    Collect(0);
    ready_.Deliver();
}

void CurlClient::WaitForReplies() {
    // Each waiting request gets one reply, so this number means all of them. Their callbacks still
    // wait for the next Poll.
    Collect(waiting_.size());
}

void CurlClient::Collect(std::size_t atLeast) {
    for (auto& [number, response] : worker_->Take(atLeast)) {
        ready_.Add(std::move(waiting_.extract(number).mapped()), std::move(response));
    }
}

}  // namespace ember
