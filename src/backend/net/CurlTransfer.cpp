#include "backend/net/CurlTransfer.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace ember {
namespace {

constexpr std::size_t LONGEST_REPLY = 16 << 20;
constexpr long ROOM_FOR_HEADERS = 16 << 10;

/// Asks libcurl itself, so that what is checked is what it will connect to. Empty for a malformed address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return "";
    return Owned<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

bool CurlTransfer::IsAllowed(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

CurlTransfer::CurlTransfer(const HttpRequest& request)
    : headers_(curl_slist_append(nullptr, "Expect:")), easy_(curl_easy_init()) {
    CURL* const easy = Easy();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    // HTTP/2 has no room in its headers for the address of a cloud save.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    // Over TLS, libcurl 7.88 can stall halfway through a GET that does not fit this buffer.
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE,
                     static_cast<long>(request.url.size()) + ROOM_FOR_HEADERS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{HttpClient::TIMEOUT_SECONDS});
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    // A private server's own certificate authority can be named the way that other programs expect it.
    if (const char* const authorities = std::getenv("SSL_CERT_FILE"))
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
    if (result != CURLE_OK) return HttpResponse::Unreachable(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse::WithStatus(static_cast<int>(status), std::move(body_));
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& received = *static_cast<std::string*>(body);
    if (received.size() + count > LONGEST_REPLY) return 0;
    received.append(bytes, count);
    return count;
}

}  // namespace ember
