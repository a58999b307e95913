#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

/// A node of the JSON that saves and server replies are made of: an object, an array or a value.
/// Every value is a text, and is written in quotes; numbers are converted as they are read.
/// A look-up that finds nothing gives a missing node, which is false, and reads as empty or 0.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// Deeper documents are refused, so that no input can exhaust the stack.
    static constexpr std::size_t MAX_DEPTH = 64;

    /// A missing node.
    Json() = default;
    Json(std::string text) : kind_(Kind::Value), text_(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    static Json Object() { return Json(Kind::Object); }
    static Json Array() { return Json(Kind::Array); }

    /// The first object or array of a text; missing when there is none or the text is broken.
    /// The reader is lenient: quotes are optional, and a member whose value is empty is dropped.
    static Json Parse(std::string_view text);
    /// The same, but missing unless the root is an object.
    static Json ParseObject(std::string_view text);
    /// An object that opens the text, blanks aside, and is closed; missing when a node of it is still open
    /// at the end. What follows the object is read as above and dropped, so a stray closing bracket there
    /// still breaks it, but a bracket that it leaves open does not.
    static Json ParseWholeObject(std::string_view text);
    /// The first object or array of a text, wherever it begins, closed as ParseWholeObject wants its object.
    /// `keys`, when given, receives the keys of the node's own members, among them those whose value was
    /// empty and which are therefore no members.
    static Json ParseFirstNode(std::string_view text, std::vector<std::string>* keys = nullptr);
    std::string ToString() const;

    explicit operator bool() const { return kind_ != Kind::Missing; }
    bool IsObject() const { return kind_ == Kind::Object; }
    bool IsArray() const { return kind_ == Kind::Array; }

    const Json& operator[](std::string_view key) const;
    /// The member or item at a position.
    const Json& At(std::size_t index) const;
    std::size_t Count() const { return members_.size(); }
    /// An object's members in the order they were added, or an array's items under empty keys.
    const std::vector<Member>& Members() const { return members_; }

    /// A value's text; empty for any other node.
    const std::string& Text() const { return text_; }
    int AsInt() const { return TryInt().value_or(0); }
    double AsNumber() const { return TryNumber().value_or(0); }

    /// The strict reads: none when the node is missing or, for the numbers, malformed.
    std::optional<std::string> TryText() const;
    std::optional<int> TryInt() const;
    std::optional<double> TryNumber() const;

    /// Sets a member of an object. A key that is already there keeps its place.
    Json& Set(std::string key, Json node);
    /// Appends an item to an array.
    Json& Add(Json node);

private:
    enum class Kind { Missing, Value, Object, Array };

    explicit Json(Kind kind) : kind_(kind) {}
    void Write(std::string& out) const;

    Kind kind_ = Kind::Missing;
    std::string text_;
    std::vector<Member> members_;
    std::map<std::string, std::size_t, std::less<>> places_;
};

}  // namespace ember
