#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember::server {

class Database;

/// Tokens and the digests that stand for secrets in the database, all under a key made with the database.
/// A token follows from its device's identifier, so it is the same at every start, yet neither is stored.
class Secrets {
public:
    explicit Secrets(Database& db);

    std::string TokenOf(std::string_view deviceID) const;

    /// `purpose` keeps the digests of one text for different uses apart.
    std::string Digest(std::string_view purpose, std::string_view secret) const;
    /// Takes as long whichever character differs.
    bool Matches(std::string_view digest, std::string_view purpose, std::string_view secret) const;

    /// Lower-case letters and digits that are hard to mistake for each other.
    static std::string RandomCode(std::size_t length);

private:
    std::string Hash(std::string_view purpose, std::string_view secret) const;

    std::string key_;
};

}  // namespace ember::server
