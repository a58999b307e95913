#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Url.h"

namespace ember::server {

/// Thrown to turn a request down. Whatever it had changed is undone, and the player reads the text.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request's parameters. Each read refuses the request when the parameter is missing or malformed.
class Request {
public:
    explicit Request(std::string_view query) : parameters_(Url::ParseQuery(query)) {}

    /// Null when the parameter was not sent.
    const std::string* Find(std::string_view name) const;

    const std::string& Text(std::string_view name) const;
    int Number(std::string_view name, int least, int most = std::numeric_limits<int>::max()) const;
    bool Flag(std::string_view name) const { return Number(name, 0, 1) == 1; }

    [[noreturn]] static void RefuseParameter(std::string_view name);

private:
    Url::Parameters parameters_;
};

}  // namespace ember::server
