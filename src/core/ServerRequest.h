#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/ServerReply.h"
#include "platform/Handle.h"
#include "platform/Url.h"

namespace ember {

/// Why a request came to nothing.
struct RequestFailure {
    enum class Kind {
        Unreachable,  ///< No connection, a time-out or an HTTP error.
        Empty,        ///< The server answered with nothing.
        Refused,      ///< The reply has an `error`.
        Malformed,    ///< Not a JSON object, or a member that the handler needs is missing.
    };

    Kind kind = Kind::Unreachable;
    /// The server's `error` text.
    std::string error;
    /// The request itself failed, whatever its body held.
    bool bHttpError = false;
    /// The text that came back.
    std::string body;
};

/// The way a screen asks the server. It adds the account, holds the screen's guard and the loading overlay
/// until the reply is in, whatever that is, and tells the player when the request fails.
///
///     ServerRequest(this, "shop.php")
///         .Param("si", sku)
///         .Guard(bSubmitting)
///         .Overlay()
///         .RefusedNotice("PURCHASE ERROR", "PURCHASE UNSUCCESSFUL")
///         .OnFailure([this](const RequestFailure&) { OnBack(); })
///         .Send([itemID](const ServerReply& reply) {  // for the player: no `this`
///                   const int gems = reply.Int("g");  // read everything first
///                   MainThread::GetInstance().SetGems(gems);
///                   ShopMenuItem::Credit(itemID);
///               },
///               [this] { Refresh(); });  // for the screen
///
/// What is for the screen is skipped once the owner is gone, so it may capture `this`. What is for the player
/// runs all the same. A strict read that fails ends the handler and fails the request.
class ServerRequest {
public:
    /// The three texts of an error popup.
    struct Notice {
        std::string title = "CONNECTION ERROR";
        std::string subtitle = "SERVER IS UNAVAILABLE";
        std::string text = CANNOT_CONNECT;
    };

    static constexpr const char* CANNOT_CONNECT =
        "Unable to connect to the server. Please check your internet connection, or try again later.";
    static constexpr const char* NEEDS_CONNECTION =
        "This feature requires a stable internet connection. Please check your internet, or try again later.";

    /// `endpoint` is a name such as "shop.php". The parameters begin with the account's `id` and `t`.
    ServerRequest(const Tracked* owner, std::string endpoint);

    ServerRequest& Param(std::string name, std::string value);
    ServerRequest& Param(std::string name, double value);

    /// A flag of the owner's. Send does nothing while it is set, and holds it set until the reply.
    ServerRequest& Guard(bool& bPending);
    /// Shows the loading overlay until the reply. A handler that sends a further request keeps it up.
    ServerRequest& Overlay();

    /// The title of every error notice, in place of "CONNECTION ERROR".
    ServerRequest& ErrorTitle(const std::string& title);
    /// The notice for an `error` reply, whose text is the server's. By default "THERE WAS AN ERROR".
    ServerRequest& RefusedNotice(std::string title, std::string subtitle);
    /// Notices for one kind of failure each, in place of "SERVER IS UNAVAILABLE".
    ServerRequest& UnreachableNotice(Notice notice);
    ServerRequest& EmptyNotice(Notice notice);
    /// No notices: the request runs in the background, or OnFailure shows its own.
    ServerRequest& Silent();
    /// No notice for a reply that is Malformed.
    ServerRequest& DropMalformed();
    /// An HTTP error whose body is a JSON object counts as Refused, so that the player reads its `error`;
    /// one with any other body is Malformed.
    ServerRequest& ReadErrorBody();
    /// An `error` member does not fail the request: the reply is read like any other.
    ServerRequest& IgnoreError();
    /// Any text will do for a reply, unless it is blank or has an `error`.
    ServerRequest& AcceptPlainText();
    /// For the screen; runs after the notice was queued.
    ServerRequest& OnFailure(std::function<void(const RequestFailure&)> onFailure);

    /// Sends a request whose reply is only for the screen. False when the guard refused it.
    bool Send(std::function<void(const ServerReply&)> show);

    /// Sends a request whose reply changes the player's state. `show` gets what `grant` returns, if anything.
    template <class Grant, class Show>
    bool Send(Grant grant, Show show) {
        return Start(
            [owner = owner_, grant = std::move(grant), show = std::move(show)](const ServerReply& reply) {
                if constexpr (std::is_void_v<decltype(grant(reply))>) {
                    grant(reply);
                    if (owner) show();
                } else {
                    auto granted = grant(reply);
                    if (owner) show(std::move(granted));
                }
            });
    }

private:
    bool Start(std::function<void(const ServerReply&)> onReply);
    void Finish(const std::string& text, bool bHttpError) const;
    std::optional<RequestFailure::Kind> FaultOf(const ServerReply& reply, bool bHttpError) const;
    void Fail(const RequestFailure& failure) const;
    Notice NoticeFor(const RequestFailure& failure) const;

    Handle<const Tracked> owner_;
    std::string endpoint_;
    Url::Parameters parameters_;
    bool* guard_ = nullptr;
    bool bOverlay_ = false;
    bool bSilent_ = false;
    bool bDropMalformed_ = false;
    bool bReadErrorBody_ = false;
    bool bIgnoreError_ = false;
    bool bAcceptPlainText_ = false;
    Notice unreachable_;
    Notice empty_;
    Notice malformed_;
    Notice refused_{.subtitle = "THERE WAS AN ERROR"};
    std::function<void(const ServerReply&)> onReply_;
    std::function<void(const RequestFailure&)> onFailure_;
};

}  // namespace ember
