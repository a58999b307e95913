#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {

struct HttpRequest {
    std::string url;
    /// The encoded fields of a form POST. A request without them is a GET.
    std::optional<std::string> form;
};

struct HttpResponse {
    /// The HTTP status, or 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why the request failed. It never holds the address.
    std::string error;

    bool IsOk() const { return status >= 200 && status < 300; }

    static HttpResponse Ok(std::string text) { return {200, std::move(text), ""}; }
    static HttpResponse Unreachable(std::string why = "Cannot reach the server") {
        return {0, "", std::move(why)};
    }
    static HttpResponse WithStatus(int code, std::string text) {
        HttpResponse response{code, std::move(text), ""};
        if (!response.IsOk()) response.error = "HTTP status " + std::to_string(code);
        return response;
    }
};

/// Sends requests without blocking. Each is answered exactly once, from Poll, never from the call that sent
/// it.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr int TIMEOUT_SECONDS = 60;

    virtual ~HttpClient() = default;

    void Get(std::string url, Callback onDone) { Send({std::move(url), std::nullopt}, std::move(onDone)); }
    void Post(std::string url, std::string form, Callback onDone) {
        Send({std::move(url), std::move(form)}, std::move(onDone));
    }

    virtual void Send(HttpRequest request, Callback onDone) = 0;
    /// Calls back the requests that have finished; the frame loop does so once a frame.
    /// If a callback throws, the remaining replies wait for the next Poll.
    virtual void Poll() = 0;
    /// How many requests have not been called back yet.
    virtual int InFlight() const = 0;
    /// Blocks until every request in flight has its reply ready for the next Poll.
    virtual void WaitForReplies() {}
};

}  // namespace ember
