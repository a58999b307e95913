#pragma once

#include <curl/curl.h>

#include <string>

#include "backend/system/Owned.h"
#include "platform/services/HttpClient.h"

namespace ember {

/// One request as libcurl sees it, and the reply as it grows.
class CurlTransfer {
public:
    /// True for an https address, and for a plain http one only on this machine: addresses hold the token.
    static bool IsAllowed(const std::string& url);

    explicit CurlTransfer(const HttpRequest& request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return easy_.get(); }
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* body);

    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_;
    std::string body_;
};

}  // namespace ember
