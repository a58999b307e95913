#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "server/GameServer.h"

namespace ember::server {

/// A JSON reply in the making. It begins as a success: with an empty `error`.
class Answer {
public:
    Answer() { Set("error", ""); }

    Answer& Set(std::string_view key, std::string text) {
        members_.Set(std::string(key), std::move(text));
        return *this;
    }
    Answer& Set(std::string_view key, std::int64_t number) { return Set(key, std::to_string(number)); }

    operator Reply() const { return {.body = members_.ToString()}; }

private:
    Json members_ = Json::Object();
};

Reply ErrorReply(int status, std::string text);

/// The form in which every list travels: the text of an object with the members "r0", "r1" and so on.
std::string ListText(std::vector<std::string> records);

}  // namespace ember::server
