/*
 * Shapes failures and lists into JSON text; a record's key comes from the count of those before
 * it, so the order of the list is kept in the names.
 */
#include "server/Answer.h"

namespace ember::server {

Reply ErrorReply(int status, std::string text) {
    Reply reply = Answer().Set("error", std::move(text));
    reply.status = status;
    return reply;
}

std::string ListText(std::vector<std::string> records) {
    Json list = Json::Object();
    for (std::string& record : records) list.Set("r" + std::to_string(list.Count()), std::move(record));
    return list.ToString();
}

}  // namespace ember::server
