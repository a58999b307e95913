/*
 * Opens accounts for devices, proves who is asking, and stores and returns cloud saves.
 * CheckAccount derives the token from the device's identifier and finds or creates the row that
 * holds only digests of the device, token and retrieval code. Later requests send the id and
 * token, which SignIn checks against that row. Save accepts a document only after IsSaveDocument
 * has passed it, because Load returns the stored text as the whole reply body, with nothing around
 * it.
 */
#include "data/protocol/Accounts.h"

#include <charconv>
#include <optional>

#include "data/protocol/Duels.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

constexpr std::size_t MAX_DEVICE_ID = 256;
constexpr std::size_t MAX_SAVE = 1 << 20;

// What the digests in an account's row are of.
constexpr std::string_view DEVICE = "device";
constexpr std::string_view TOKEN = "token";
constexpr std::string_view CODE = "code";

// Draws again until no account has the code, so a collision costs another query and not a failed
// insert.
std::string UnusedFriendCode(Database& db) {
    for (;;) {
        std::string code = Secrets::RandomCode(protocol::FRIEND_CODE_LENGTH);
        if (!db.Exists("SELECT 1 FROM accounts WHERE friend_code = ?", code)) return code;
    }
}

// A known device gets its existing id and nothing is written. Only an unknown one gets a new row,
// which starts with the full number of battle tokens.
int FindOrOpenAccount(Call& call, std::string_view deviceID, std::string_view token) {
    const std::string device = call.secrets.Digest(DEVICE, deviceID);
    if (const auto id = call.db.Number("SELECT id FROM accounts WHERE device_digest = ?", device)) {
        return static_cast<int>(*id);
    }
    // The retrieval code is the start of the token, so it needs no storage of its own beyond its
    // digest.
    const std::string_view code = token.substr(0, protocol::RETRIEVAL_CODE_LENGTH);
    constexpr Sql OPEN_ACCOUNT = R"(
        INSERT INTO accounts (device_digest, token_digest, code_digest, friend_code, battle_tokens)
        VALUES (?, ?, ?, ?, ?))";
    return static_cast<int>(call.db.Insert(OPEN_ACCOUNT, device, call.secrets.Digest(TOKEN, token),
                                           call.secrets.Digest(CODE, code), UnusedFriendCode(call.db),
                                           protocol::MAX_BATTLE_TOKENS));
}

std::optional<char32_t> Utf16UnitAt(std::string_view text, std::size_t at) {
    if (text.size() < at + 6 || text.substr(at, 2) != "\\u") return std::nullopt;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    // from_chars stops at the first character that is not a hex digit, so the end pointer shows
    // whether all four were digits.
    if (std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) return std::nullopt;
    return unit;
}

/// A \u escape of a valid JSON text that stands for no character: a NUL, or half of a surrogate pair. The
/// texts of the members would then not be the text that the device had stored.
bool HasBrokenEscape(std::string_view text) {
    // The mask keeps the top six bits, which mark the kind of half: 0xD83D gives 0xD800, a first
    // half, and 0xDE00 gives 0xDC00, a second half.
    constexpr auto IsHalf = [](char32_t unit, char32_t first) { return (unit & 0xFC00) == first; };
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const auto unit = Utf16UnitAt(text, at);
        // Other escapes are two characters long. Skipping both keeps the second of two backslashes
        // from being taken for the start of an escape.
        at += unit ? 6 : 2;
        if (!unit) continue;
        if (*unit == 0 || IsHalf(*unit, 0xDC00)) return true;
        if (IsHalf(*unit, 0xD800)) {
            const auto second = Utf16UnitAt(text, at);
            if (!second || !IsHalf(*second, 0xDC00)) return true;
            at += 6;
        }
    }
    return false;
}

/// A whole JSON object of texts, as the game writes it. The game's own reader would also accept one that was
/// cut short, so SQLite's strict one is asked. A member named "error" would make the restore look refused.
bool IsSaveDocument(Database& db, const std::string& text) {
    if (text.size() > MAX_SAVE || text.find('\0') != std::string::npos || !IsValidUtf8(text)) return false;
    // json_valid must come first, as json_each raises an error on malformed text and
    // HasBrokenEscape expects valid JSON. json_each also accepts arrays and single values, which
    // the last two checks exclude.
    return db.Exists("SELECT 1 WHERE json_valid(?)", text) && !HasBrokenEscape(text) &&
           !db.Exists("SELECT 1 FROM json_each(?) WHERE type != 'text' OR key = 'error'", text) &&
           Json::ParseObject(text).Count() > 0 && Trim(text).starts_with('{');
}

}  // namespace

Reply CheckAccount(Call& call) {
    const std::string& deviceID = call.request.Text("uid");
    if (IsBlank(deviceID) || deviceID.size() > MAX_DEVICE_ID) Request::RefuseParameter("uid");
    constexpr int LAST_PLATFORM = 3;
    // Called only for its refusal of a platform outside 1 to 3; the number itself is not used.
    call.request.Number("p", 1, LAST_PLATFORM);

    const std::string token = call.secrets.TokenOf(deviceID);
    const int id = FindOrOpenAccount(call, deviceID, token);
    const char* unused = "0";
    // The reply is five fields split by semicolons: id, token, a constant 0, whether a save
    // exists, and the version tag.
    return {.body = Join({std::to_string(id), token, unused, HasSave(call.db, id) ? "1" : "0",
                          std::to_string(protocol::VERSION_TAG)},
                         ";")};
}

Reply Ping(Call& /*call*/) {
    return Answer().Set("vt", protocol::VERSION_TAG);
}

Reply Save(Call& call) {
    const std::string& document = call.request.Text("d");
    if (!IsSaveDocument(call.db, document)) throw Refusal("The save file is damaged and was not stored.");
    call.db.Run("INSERT OR REPLACE INTO saves VALUES (?, ?)", call.account.id, document);
    return Answer();
}

Reply Load(Call& call) {
    Rows row = call.db.Query("SELECT document FROM saves WHERE account = ?", call.account.id);
    if (!row.Next()) throw Refusal("There is no cloud save for this account.");
    return {.body = row.Text(0)};
}

Account SignIn(const Call& call) {
    const std::string* id = call.request.Find("id");
    const std::string* token = call.request.Find("t");
    if (id && token) {
        // An id that is not a number is looked up as 0. A missing parameter, an unknown id and a
        // wrong token all end in the same refusal.
        const auto account = Account::Find(call.db, ParseInt(*id).value_or(0));
        if (account && call.secrets.Matches(account->tokenDigest, TOKEN, *token)) return *account;
    }
    throw Refusal("Your account could not be verified. Please restart the game.");
}

bool HasSave(Database& db, int accountID) {
    return db.Exists("SELECT 1 FROM saves WHERE account = ?", accountID);
}

bool IsRetrievalCodeOf(const Account& account, const Secrets& secrets, std::string_view characters) {
    return secrets.Matches(account.codeDigest, CODE, characters);
}

}  // namespace ember::server
