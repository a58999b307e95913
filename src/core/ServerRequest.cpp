/*
 * Chained calls collect parameters, notices and switches, then `Send` or `Start` issues one GET
 * whose two callbacks both end in `Finish`. `Finish` lifts the guard and the overlay, parses the
 * text and has `FaultOf` judge it. A sound reply goes to the reply handler, a fault to `Fail`,
 * which may show a notice and call the failure handler. Settings must precede `Send` or `Start`,
 * because a copy handles the reply.
 */
#include "core/ServerRequest.h"

#include <memory>

#include "core/GameDataScript.h"
#include "core/MainThread.h"
#include "platform/Numbers.h"

namespace ember {

using Kind = RequestFailure::Kind;

ServerRequest::ServerRequest(const Tracked* owner, std::string endpoint)
    : owner_(owner),
      endpoint_(std::move(endpoint)),
      parameters_(GameDataScript::GetInstance().AccountParameters()) {}

ServerRequest& ServerRequest::Param(std::string name, std::string value) {
    parameters_.emplace_back(std::move(name), std::move(value));
    return *this;
}

ServerRequest& ServerRequest::Param(std::string name, double value) {
    return Param(std::move(name), NumberText(value));
}

ServerRequest& ServerRequest::Guard(bool& bPending) {
    guard_ = &bPending;
    return *this;
}

ServerRequest& ServerRequest::Overlay() {
    bOverlay_ = true;
    return *this;
}

// Changes only the titles. A notice set afterwards replaces its title as well, so the order of the
// calls matters.
ServerRequest& ServerRequest::ErrorTitle(const std::string& title) {
    for (Notice* notice : {&unreachable_, &empty_, &malformed_, &refused_}) notice->title = title;
    return *this;
}

ServerRequest& ServerRequest::RefusedNotice(std::string title, std::string subtitle) {
    refused_ = {std::move(title), std::move(subtitle)};
    return *this;
}

ServerRequest& ServerRequest::UnreachableNotice(Notice notice) {
    unreachable_ = std::move(notice);
    return *this;
}

ServerRequest& ServerRequest::EmptyNotice(Notice notice) {
    empty_ = std::move(notice);
    return *this;
}

ServerRequest& ServerRequest::Silent() {
    bSilent_ = true;
    return *this;
}

ServerRequest& ServerRequest::DropMalformed() {
    bDropMalformed_ = true;
    return *this;
}

ServerRequest& ServerRequest::ReadErrorBody() {
    bReadErrorBody_ = true;
    return *this;
}

ServerRequest& ServerRequest::IgnoreError() {
    bIgnoreError_ = true;
    return *this;
}

ServerRequest& ServerRequest::AcceptPlainText() {
    bAcceptPlainText_ = true;
    return *this;
}

ServerRequest& ServerRequest::OnFailure(std::function<void(const RequestFailure&)> onFailure) {
    onFailure_ = std::move(onFailure);
    return *this;
}

// The owner is tested when the reply arrives; `Start` by itself runs its handler without that
// test.
bool ServerRequest::Send(std::function<void(const ServerReply&)> show) {
    return Start([owner = owner_, show = std::move(show)](const ServerReply& reply) {
        if (owner) show(reply);
    });
}

bool ServerRequest::Start(std::function<void(const ServerReply&)> onReply) {
    // Sets the flag and reads its old value in one step. A second request stops here, before it
    // can show the overlay.
    if (guard_ && std::exchange(*guard_, true)) return false;
    if (bOverlay_) MainThread::GetInstance().ShowNowLoading();

    onReply_ = std::move(onReply);
    // The copy keeps the handlers and settings alive until the reply, so the request itself may be
    // a temporary. `onReply_` must be set before it is made.
    const auto sent = std::make_shared<const ServerRequest>(*this);
    GameDataScript::GetInstance().GET(
        GameDataScript::UrlOf(endpoint_), parameters_,
        [sent](const std::string& text) { sent->Finish(text, false); },
        [sent](const std::string& text) { sent->Finish(text, true); });
    return true;
}

void ServerRequest::Finish(const std::string& text, bool bHttpError) const {
    // Cleared before any handler runs, so a handler can send again under the same guard.
    if (guard_ && owner_) *guard_ = false;
    if (bOverlay_) MainThread::GetInstance().HideNowLoading();

    const ServerReply reply(text);
    if (const auto fault = FaultOf(reply, bHttpError)) return Fail({*fault, reply.Error(), bHttpError, text});
    try {
        // A strict read that throws midway leaves earlier changes in place, so handlers should
        // read everything before they change anything.
        onReply_(reply);
    } catch (const MalformedReply&) {
        Fail({Kind::Malformed, "", false, text});
    }
}

// The order decides: an HTTP error whose body is `{"error":"x"}` is Unreachable by default, but
// Refused after `ReadErrorBody`, even with `IgnoreError`.
std::optional<Kind> ServerRequest::FaultOf(const ServerReply& reply, bool bHttpError) const {
    if (bHttpError && (!bReadErrorBody_ || reply.IsEmpty())) return Kind::Unreachable;
    if (bHttpError) return reply.IsObject() ? Kind::Refused : Kind::Malformed;
    if (reply.IsEmpty()) return Kind::Empty;
    if (!bIgnoreError_ && !reply.Error().empty()) return Kind::Refused;
    if (!reply.IsObject() && !bAcceptPlainText_) return Kind::Malformed;
    return std::nullopt;
}

void ServerRequest::Fail(const RequestFailure& failure) const {
    // Silence covers the notice only; the failure handler below still runs.
    if (!bSilent_ && !(bDropMalformed_ && failure.kind == Kind::Malformed)) {
        const Notice notice = NoticeFor(failure);
        MainThread::GetInstance().ShowError(notice.title, notice.subtitle, notice.text);
    }
    if (onFailure_ && owner_) onFailure_(failure);
}

ServerRequest::Notice ServerRequest::NoticeFor(const RequestFailure& failure) const {
    switch (failure.kind) {
        case Kind::Unreachable: return unreachable_;
        case Kind::Empty: return empty_;
        case Kind::Refused: return {refused_.title, refused_.subtitle, failure.error};
        case Kind::Malformed: break;
    }
    return malformed_;
}

}  // namespace ember
