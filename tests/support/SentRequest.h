#pragma once

#include <string>
#include <vector>

#include "platform/Url.h"
#include "platform/services/HttpClient.h"

namespace ember {

/// A request that the game sent, taken apart for a test to look at.
struct SentRequest : HttpRequest {
    std::string endpoint;
    Url::Parameters parameters;

    explicit SentRequest(const HttpRequest& request)
        : HttpRequest(request),
          endpoint(Url::EndpointOf(url)),
          parameters(Url::ParseQuery(form ? *form : Url::QueryOf(url))) {}

    /// A parameter's value; empty when it was not sent.
    std::string operator[](const std::string& name) const {
        for (const auto& [key, value] : parameters) {
            if (key == name) return value;
        }
        return "";
    }
};

inline std::vector<SentRequest> RequestsTo(std::vector<SentRequest> requests, const std::string& endpoint) {
    std::erase_if(requests, [&](const SentRequest& request) { return request.endpoint != endpoint; });
    return requests;
}

}  // namespace ember
