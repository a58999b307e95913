/*
 * Parses JSON leniently into a tree of Json nodes, and writes and queries that tree. Reader takes
 * one character at a time: text gathers in token_, a colon turns it into key_, and a comma or
 * closing bracket stores it in the innermost node of open_. A finished node moves into its parent,
 * and the first one without a parent becomes the root. Every leaf is kept as text, and turned into
 * a number only when TryInt or TryNumber asks.
 */
#include "platform/Json.h"

#include <charconv>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

/// The characters that are written with a backslash, and the letter that stands for each.
constexpr std::string_view ESCAPED = "\"\\\b\t\n\f\r";
// Matches ESCAPED place by place: the reader and the writer both use an index found in one string
// to look up the other, so change them together.
constexpr std::string_view ESCAPE_LETTERS = "\"\\btnfr";

// One shared empty node, so that failed lookups can return a reference that stays valid.
const Json& MissingNode() {
    static const Json MISSING;
    return MISSING;
}

void WriteQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto escape = ESCAPED.find(c);
        if (escape != std::string_view::npos) out += '\\';
        out += escape == std::string_view::npos ? c : ESCAPE_LETTERS[escape];
    }
    out += '"';
}

/// Reads a document in one pass. Each step returns false when the text is broken.
class Reader {
public:
    explicit Reader(std::string_view text, std::vector<std::string>* rootKeys = nullptr)
        : rest_(text), rootKeys_(rootKeys) {}

    // Broken text gives an empty node, but text that merely ends too soon gives what was read so
    // far: the nodes still open are closed as if their brackets had followed.
    Json Read() {
        while (!rest_.empty()) {
            if (!Step(Take())) return {};
        }
        // Must be worked out before the loop below, which empties open_ and sets the root.
        bCutOff_ = !open_.empty() && !root_;
        // Drops a last value that no comma or bracket has ended, as it may be incomplete.
        token_.clear();
        while (!open_.empty()) Close();
        return std::move(root_);
    }

    /// The first node was still open at the end of the text. What came after it does not count.
    bool IsCutOff() const { return bCutOff_; }

private:
    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool Step(char c) {
        switch (c) {
            case '"': return ReadQuoted();
            case '{': return Open(Json::Object());
            case '[': return Open(Json::Array());
            case '}':
            case ']': return Close();
            // The text so far was a key. The exchange leaves token_ empty for the value.
            case ':': key_ = std::exchange(token_, {}); break;
            case ',': StoreToken(); break;
            case '\\': DropCharacter(); break;
            case ' ':
            case '\t':
            case '\r':
            case '\n': break;
            // Numbers, true, false, null and unquoted words all gather here as plain text.
            default: token_ += c;
        }
        return true;
    }

    /// Drops the whole of the next character, which may take several bytes.
    void DropCharacter() {
        if (rest_.empty()) return;
        const auto byte = [&](std::size_t place) { return static_cast<unsigned char>(rest_[place]); };
        std::size_t length = 1;
        // A byte from 0xC0 up starts a UTF-8 sequence, and the bytes that continue it have 10 as
        // their top two bits.
        if (byte(0) >= 0xC0) {
            while (length < rest_.size() && (byte(length) & 0xC0) == 0x80) ++length;
        }
        rest_.remove_prefix(length);
    }

    // Adds to token_ without storing it; the comma or bracket that follows does that. A text that
    // ends inside the quotes is broken, not cut off.
    bool ReadQuoted() {
        while (!rest_.empty()) {
            const char c = Take();
            if (c == '"') return true;
            if (c == '\\') {
                if (!ReadEscape()) return false;
            } else if (c != '\r' && c != '\n') {
                token_ += c;
            }
        }
        return false;
    }

    bool ReadEscape() {
        if (rest_.empty()) return false;
        const char letter = Take();
        if (letter == 'u') return ReadUtf16();
        const auto escape = ESCAPE_LETTERS.find(letter);
        // An unknown escape stands for the letter itself, so \/ gives a slash.
        token_ += escape == std::string_view::npos ? letter : ESCAPED[escape];
        return true;
    }

    static std::optional<char32_t> Utf16Unit(std::string_view text) {
        if (text.size() < 4) return std::nullopt;
        unsigned unit = 0;
        // All four characters must be hexadecimal digits, so a parse that stops early is refused.
        if (std::from_chars(text.data(), text.data() + 4, unit, 16).ptr != text.data() + 4)
            return std::nullopt;
        return unit;
    }

    bool ReadUtf16() {
        auto code = Utf16Unit(rest_);
        if (!code) return false;
        rest_.remove_prefix(4);
        const bool bFirstOfPair = (*code & 0xFC00) == 0xD800 && rest_.starts_with("\\u");
        const char32_t second = bFirstOfPair ? Utf16Unit(rest_.substr(2)).value_or(0) : 0;
        if ((second & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((*code & 0x3FF) << 10 | (second & 0x3FF));
            rest_.remove_prefix(6);
        }
        AppendUtf8(token_, *code);
        return true;
    }

    bool Open(Json node) {
        // Caps the nesting. Writing recurses once per level, so the depth matters there as well.
        if (open_.size() == Json::MAX_DEPTH) return false;
        NoteRootKey();
        // The key waits beside its node until Close, because key_ is needed for the node's own
        // members.
        open_.emplace_back(Trim(key_), std::move(node));
        key_.clear();
        token_.clear();
        return true;
    }

    bool Close() {
        if (open_.empty()) return false;
        key_ = std::string(Trim(key_));
        // The last value in a node has no comma after it, so it is stored here, while its node is
        // still the innermost.
        StoreToken();
        // Taken off the stack first, so that Store finds the parent at the back.
        auto [key, node] = std::move(open_.back());
        open_.pop_back();
        if (!open_.empty()) {
            Store(std::move(key), std::move(node));
        } else if (!root_) {
            root_ = std::move(node);
        }
        return true;
    }

    void StoreToken() {
        NoteRootKey();
        // An empty token stores nothing. That is what keeps the comma after a nested node from
        // adding a second member, but it also means that an empty string leaves no member.
        if (!token_.empty() && !open_.empty()) Store(std::move(key_), std::move(token_));
        key_.clear();
        token_.clear();
    }

    void Store(std::string key, Json node) {
        Json& parent = open_.back().second;
        if (parent.IsArray()) {
            parent.Add(std::move(node));
        } else if (!key.empty()) {
            parent.Set(std::move(key), std::move(node));
        }
    }

    /// A key of the first node's own members, kept even when its value turns out empty and leaves no member.
    void NoteRootKey() {
        const std::string_view key = Trim(key_);
        if (rootKeys_ && open_.size() == 1 && !root_ && !key.empty()) rootKeys_->emplace_back(key);
    }

    std::string_view rest_;
    std::vector<std::string>* rootKeys_;
    std::string key_;
    std::string token_;
    std::vector<Json::Member> open_;
    Json root_;
    bool bCutOff_ = false;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    return Reader(text).Read();
}

Json Json::ParseObject(std::string_view text) {
    Json root = Parse(text);
    if (!root.IsObject()) return {};
    return root;
}

// Unlike ParseObject, this refuses text with anything but blanks before the opening brace, and an
// object that is never closed.
Json Json::ParseWholeObject(std::string_view text) {
    if (!Trim(text).starts_with('{')) return {};
    return ParseFirstNode(text);
}

Json Json::ParseFirstNode(std::string_view text, std::vector<std::string>* keys) {
    Reader reader(text, keys);
    Json root = reader.Read();
    if (reader.IsCutOff()) return {};
    return root;
}

std::string Json::ToString() const {
    std::string out;
    Write(out);
    return out;
}

void Json::Write(std::string& out) const {
    // Leaves are always written in quotes, numbers too, as a node keeps only their text.
    if (!IsObject() && !IsArray()) return WriteQuoted(out, text_);
    out += IsObject() ? "{" : "[ ";
    std::string_view separator;
    for (const auto& [key, node] : members_) {
        // Gives nothing before the first member and a comma before each later one.
        out += std::exchange(separator, ", ");
        if (IsObject()) {
            WriteQuoted(out, key);
            out += ':';
        }
        node.Write(out);
    }
    out += IsObject() ? "}" : " ]";
}

// A missing key gives the missing node, whose own lookups give it again, so calls such as
// node["a"]["b"] can be chained without a check between them.
const Json& Json::operator[](std::string_view key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? MissingNode() : At(found->second);
}

const Json& Json::At(std::size_t index) const {
    return index < members_.size() ? members_[index].second : MissingNode();
}

std::optional<std::string> Json::TryText() const {
    if (!*this) return std::nullopt;
    return text_;
}

std::optional<int> Json::TryInt() const {
    return ParseInt(text_);
}

std::optional<double> Json::TryNumber() const {
    return ParseNumber(text_);
}

// places_ maps each key to its index in members_. Setting a key again replaces the value but keeps
// its original position in the output.
Json& Json::Set(std::string key, Json node) {
    // The key is copied here, not moved, because members_ still needs it below.
    const auto [place, bNew] = places_.try_emplace(key, members_.size());
    if (bNew) {
        members_.emplace_back(std::move(key), std::move(node));
    } else {
        members_[place->second].second = std::move(node);
    }
    return *this;
}

// Items of an array have an empty key and no entry in places_, so they are reached through At and
// not by key.
Json& Json::Add(Json node) {
    members_.emplace_back(std::string(), std::move(node));
    return *this;
}

}  // namespace ember
