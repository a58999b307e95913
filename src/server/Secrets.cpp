/*
 * Derives tokens and digests from one keyed hash, whose key lives in the database. The constructor
 * must start libsodium before it draws a key, and it creates that key only if none exists. TokenOf
 * spells the hash in the readable alphabet, Digest writes it as hex, and Matches recomputes a
 * digest to compare it. Replacing the key would change every token and make the stored digests
 * match nothing.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/Strings.h"
#include "server/state/Database.h"

namespace ember::server {
namespace {

constexpr std::string_view ALPHABET = "abcdefghijkmnpqrstuvwxyz23456789";
constexpr std::size_t KEY_LENGTH = crypto_generichash_KEYBYTES_MAX;

// The alphabet has 32 characters, which divides 256 evenly, so random bytes give each character
// equally often. Byte 33 becomes character 1, a 'b'.
std::string Spell(std::string bytes) {
    for (char& byte : bytes) byte = ALPHABET[static_cast<unsigned char>(byte) % ALPHABET.size()];
    return bytes;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Secrets::Secrets(Database& db) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    // Written only the first time, so that a database that can only be read serves as well.
    if (!db.Exists("SELECT 1 FROM hash_key"))
        db.Run("INSERT INTO hash_key VALUES (1, ?)", RandomCode(KEY_LENGTH));
    if (Rows row = db.Query("SELECT key FROM hash_key"); row.Next()) key_ = row.Text(0);
    if (key_.size() != KEY_LENGTH) throw std::runtime_error("the database's key is damaged");
}

std::string Secrets::TokenOf(std::string_view deviceID) const {
    return Spell(Hash("issue", deviceID));
}

std::string Secrets::Digest(std::string_view purpose, std::string_view secret) const {
    return ToHex(Hash(purpose, secret));
}

bool Secrets::Matches(std::string_view digest, std::string_view purpose, std::string_view secret) const {
    const std::string offered = Digest(purpose, secret);
    // The lengths are compared first because sodium_memcmp reads digest.size() bytes from both
    // texts.
    return offered.size() == digest.size() &&
           sodium_memcmp(offered.data(), digest.data(), digest.size()) == 0;
}

std::string Secrets::RandomCode(std::size_t length) {
    std::string bytes(length, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return Spell(std::move(bytes));
}

std::string Secrets::Hash(std::string_view purpose, std::string_view secret) const {
    // The purpose is part of the hashed message, so a token and a code with the same text get
    // different digests.
    const std::string message = std::string(purpose).append(":").append(secret);
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(), Bytes(message),
                       message.size(), Bytes(key_), key_.size());
    return hash;
}

}  // namespace ember::server
