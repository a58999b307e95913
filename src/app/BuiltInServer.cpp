#include "app/BuiltInServer.h"

#include <filesystem>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/PrivateFiles.h"
#include "backend/system/Report.h"
#include "platform/Url.h"
#include "server/GameServer.h"

namespace ember {

BuiltInServer::BuiltInServer(std::string databasePath, const Clock& clock, std::optional<std::uint64_t> seed,
                             WriteGate gate)
    : databasePath_(std::move(databasePath)), clock_(clock), seed_(seed), gate_(std::move(gate)) {}

BuiltInServer::~BuiltInServer() = default;

bool BuiltInServer::OpenForWriting(std::string& why) {
    try {
        if (gate_) gate_();
        if (DatabaseFile::IsDamaged(databasePath_)) {
            if (const auto aside = DatabaseFile::MoveAside(databasePath_))
                Report("the built-in server's database is damaged; it is kept as " + *aside);
        }
        PrivateFiles::Touch(databasePath_);
        auto server = std::make_unique<server::GameServer>(databasePath_, clock_, seed_);
        if (server->IsReadOnly()) {
            why = "attempt to write a readonly database";
            return false;
        }
        server_ = std::move(server);
        return true;
    } catch (const std::runtime_error& error) {
        why = error.what();
        return false;
    }
}

void BuiltInServer::Open() {
    std::string why;
    if (OpenForWriting(why)) {
        if (copy_) Report("the built-in server writes to " + databasePath_ + " again");
        copy_.reset();
        return;
    }
    if (copy_) return;
    std::error_code ignored;
    if (!std::filesystem::exists(databasePath_, ignored)) throw std::runtime_error(why);
    // One that can be read but not written is served from a copy, read-only: what would change it fails.
    auto copy = std::make_unique<DatabaseFile::Copy>(databasePath_);
    server_ = std::make_unique<server::GameServer>("file:" + copy->Path() + "?mode=ro", clock_, seed_);
    copy_ = std::move(copy);
    if (!std::exchange(bReported_, true)) {
        Report("the built-in server cannot write " + databasePath_ + " (" + why +
               "); it answers only what changes nothing");
    }
}

HttpResponse BuiltInServer::Answer(const HttpRequest& request) {
    try {
        if (!server_ || copy_) Open();
        const std::string_view query = request.form ? *request.form : Url::QueryOf(request.url);
        server::Reply reply = server_->Handle(Url::EndpointOf(request.url), query);
        return HttpResponse::WithStatus(reply.status, std::move(reply.body));
    } catch (const std::runtime_error& error) {
        if (!std::exchange(bReported_, true))
            Report("the built-in server cannot use " + databasePath_ + ": " + error.what());
        return HttpResponse::Unreachable();
    }
}

}  // namespace ember
