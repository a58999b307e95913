#pragma once

#include <atomic>
#include <cstdint>

namespace ember::server {

/// The bytes that the web library has read out of one TLS session once decrypted: those of its requests, as
/// the bytes on the wire are for a plain connection. It counts from its making to its end.
class DecryptedBytes {
public:
    /// `session` is the TLS library's session of a connection, as the web library tells it.
    explicit DecryptedBytes(void* session);
    ~DecryptedBytes();
    DecryptedBytes(const DecryptedBytes&) = delete;
    DecryptedBytes& operator=(const DecryptedBytes&) = delete;

    std::uint64_t Count() const { return count_; }

private:
    void* session_;
    std::atomic<std::uint64_t> count_ = 0;
};

}  // namespace ember::server
