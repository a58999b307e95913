/*
 * Looks up a request's parameters by name. Number builds on Text and Text on Find, and a parameter
 * that is absent or unusable ends in the Refusal that RefuseParameter throws.
 */
#include "server/Request.h"

#include "platform/Numbers.h"

namespace ember::server {

const std::string* Request::Find(std::string_view name) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name) return &value;
    }
    return nullptr;
}

const std::string& Request::Text(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) RefuseParameter(name);
    return *value;
}

int Request::Number(std::string_view name, int least, int most) const {
    const auto number = ParseInt(Text(name));
    // Both bounds are allowed: Flag passes 0 and 1, so a 2 is refused.
    if (!number || *number < least || *number > most) RefuseParameter(name);
    return *number;
}

void Request::RefuseParameter(std::string_view name) {
    throw Refusal("The request's parameter '" + std::string(name) + "' is missing or not valid.");
}

}  // namespace ember::server
