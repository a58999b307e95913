#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace ember {

/// A reply lacks what its reader needs. ServerRequest turns this into a failed request.
struct MalformedReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text of a server's reply, or of a document inside one, with strict reads of its members.
class ServerReply {
public:
    /// Whether an object is the reply that was asked for.
    using Check = bool (*)(const Json& object);

    /// A hosting front can put a byte-order mark or blanks before a reply, which are dropped, or other text,
    /// such as a warning. After other text the object counts only if it has an `error`, as every reply of
    /// the server has (empty or not), since a web page's styles are objects too. A document that has no
    /// `error`, such as a cloud save, passes its own check instead.
    explicit ServerReply(std::string_view text, Check isDocument = nullptr);

    /// The text without the byte-order marks and blanks that may stand around it.
    static std::string_view Unwrap(std::string_view text);

    /// Nothing but blanks arrived.
    bool IsEmpty() const { return text_.empty(); }
    /// The text holds one whole JSON object, as above. One that was cut off does not.
    bool IsObject() const { return root_.IsObject(); }
    /// An object without an `error`.
    bool IsAccepted() const { return IsObject() && Error().empty(); }
    const std::string& Error() const { return Text("error"); }

    /// These throw MalformedReply when the member is missing or holds something else.
    int Int(std::string_view key) const;
    double Number(std::string_view key) const;
    /// A server time as game time; `nowKey` names the member that holds the server's present.
    double LocalTime(std::string_view key, std::string_view nowKey) const;

    /// Empty when the member is missing.
    const std::string& Text(std::string_view key) const { return root_[key].Text(); }
    /// The object that a member holds, as JSON text or in place; missing when it holds none.
    Json Document(std::string_view key) const;
    /// For the lenient reads of Json.
    const Json& operator[](std::string_view key) const { return root_[key]; }
    const Json& Root() const { return root_; }

private:
    std::string text_;
    Json root_;
};

}  // namespace ember
