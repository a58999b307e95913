#include "server/DecryptedBytes.h"

#include <dlfcn.h>
#include <gnutls/gnutls.h>

#include <mutex>
#include <unordered_map>

namespace ember::server {
namespace {

/// The sessions being counted. It is never destroyed: a session may be read while the program ends.
struct Counted {
    std::mutex mutex;
    std::unordered_map<void*, std::atomic<std::uint64_t>*> counts;
};

Counted& Sessions() {
    static auto* counted = new Counted;
    return *counted;
}

}  // namespace

DecryptedBytes::DecryptedBytes(void* session) : session_(session) {
    Counted& counted = Sessions();
    const std::lock_guard lock(counted.mutex);
    counted.counts[session_] = &count_;
}

DecryptedBytes::~DecryptedBytes() {
    Counted& counted = Sessions();
    const std::lock_guard lock(counted.mutex);
    const auto found = counted.counts.find(session_);
    if (found != counted.counts.end() && found->second == &count_) counted.counts.erase(found);
}

}  // namespace ember::server

/// The web library reads what a client sends over TLS through this one call of the TLS library, and tells
/// nobody how much it has read. A program's own definition of a call comes before a shared library's, so
/// this one stands in front: it passes each call on to the TLS library's and counts what it gave.
extern "C" ssize_t gnutls_record_recv(gnutls_session_t session, void* data, size_t size) {
    using Receive = ssize_t (*)(gnutls_session_t, void*, size_t);
    static const auto receive = [] {
        void* found = dlvsym(RTLD_NEXT, "gnutls_record_recv", "GNUTLS_3_4");
        return reinterpret_cast<Receive>(found ? found : dlsym(RTLD_NEXT, "gnutls_record_recv"));
    }();
    if (!receive) return GNUTLS_E_INTERNAL_ERROR;
    const ssize_t count = receive(session, data, size);
    if (count > 0) {
        ember::server::Counted& counted = ember::server::Sessions();
        const std::lock_guard lock(counted.mutex);
        const auto found = counted.counts.find(session);
        if (found != counted.counts.end()) *found->second += static_cast<std::uint64_t>(count);
    }
    return count;
}
