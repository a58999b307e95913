#include "core/ServerReply.h"

#include <algorithm>
#include <vector>

#include "data/MathLibrary.h"
#include "platform/Strings.h"

namespace ember {
namespace {

/// Gems, friend points and the three kinds of token. The server keeps them from going below 0.
constexpr std::string_view BALANCES[] = {"g", "fp", "et", "st", "bt"};

template <class T>
T Required(std::optional<T> value, std::string_view key) {
    if (!value) throw MalformedReply("the reply has no number named " + std::string(key));
    return *value;
}

}  // namespace

// The lenient reader would take a cut-off object as it stands, and find one in a web page's styles, which is
// why an object after other text must show that it is the reply. What a hosting front adds after the object,
// such as a comment, is dropped.
ServerReply::ServerReply(std::string_view text, Check isDocument) : text_(Unwrap(text)) {
    if (text_.starts_with('{')) {
        root_ = Json::ParseFirstNode(text_);
        return;
    }
    std::vector<std::string> keys;
    Json root = Json::ParseFirstNode(text_, &keys);
    const bool bReply = isDocument ? isDocument(root) : std::ranges::count(keys, "error") > 0;
    if (root.IsObject() && bReply) root_ = std::move(root);
}

std::string_view ServerReply::Unwrap(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    text = Trim(text);
    while (text.starts_with(BYTE_ORDER_MARK)) text = Trim(text.substr(BYTE_ORDER_MARK.size()));
    return text;
}

int ServerReply::Int(std::string_view key) const {
    const int value = Required(root_[key].TryInt(), key);
    if (value < 0 && std::ranges::count(BALANCES, key) > 0)
        throw MalformedReply("the reply has a balance below 0 in " + std::string(key));
    return value;
}

double ServerReply::Number(std::string_view key) const {
    return Required(root_[key].TryNumber(), key);
}

double ServerReply::LocalTime(std::string_view key, std::string_view nowKey) const {
    return MathLibrary::AdjustToLocalTime(MathLibrary::GetNowInSeconds(), Number(nowKey), Number(key));
}

Json ServerReply::Document(std::string_view key) const {
    const Json& member = root_[key];
    return member.IsObject() ? member : Json::ParseObject(member.Text());
}

}  // namespace ember
