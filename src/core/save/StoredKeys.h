#pragma once

#include <string>

namespace ember {

class Json;
class MainThread;

/// How the player's state lies in the stored settings and in the cloud's save document, all from one table.
/// Whatever is written here is only set; the flush is the caller's.
namespace StoredKeys {

/// A device without it has no game of its own yet.
inline constexpr const char* PROGRESS_KEY = "lf";
inline constexpr const char* RECEIPT_KEY = "ur";
inline constexpr const char* SPECIAL_DEAL_KEY = "lsdb";
inline constexpr const char* RANDOM_DEAL_KEY = "lrdb";
std::string RoomKey(int roomID);

/// Makes the text only of a key whose fields have changed since it was last written, or whose stored
/// text is not that one.
void Write(const MainThread& game);
/// Makes every key's text again: what Write stores, at the price of all the texts.
void WriteAll(const MainThread& game);
/// Reads the keys that are present. False when something was damaged, and was skipped or took its default.
bool Read(MainThread& game);
/// Changes a key of whichever game is read next, in this run or a later one, restored or not.
void SetAtNextRead(const std::string& key, std::string text);

/// The stored texts that travel to the cloud.
Json MakeDocument(const MainThread& game);
/// Whether an object has any of the keys that a save document can hold.
bool IsDocument(const Json& document);
/// Whether an object is a whole saved game, as the first camp's record shows: a web page's styles, which a
/// hosting front may send, can have a one-letter key of a document, such as "f".
bool IsSavedGame(const Json& document);
/// Sets every key that a document can hold, and empties those that this one lacks.
void WriteDocument(const Json& document);

}  // namespace StoredKeys
}  // namespace ember
