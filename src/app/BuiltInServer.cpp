#include "app/BuiltInServer.h"

#include <filesystem>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/PrivateFiles.h"
#include "backend/system/Report.h"
#include "platform/Url.h"
#include "server/GameServer.h"

namespace ember {

BuiltInServer::BuiltInServer(std::string databasePath, const Clock& clock, std::optional<std::uint64_t> seed)
    : databasePath_(std::move(databasePath)), clock_(clock), seed_(seed) {}

BuiltInServer::~BuiltInServer() = default;

void BuiltInServer::Open() {
    if (DatabaseFile::IsDamaged(databasePath_)) {
        if (const auto aside = DatabaseFile::MoveAside(databasePath_))
            Report("the built-in server's database is damaged; it is kept as " + *aside);
    }
    PrivateFiles::Touch(databasePath_);
    try {
        server_ = std::make_unique<server::GameServer>(databasePath_, clock_, seed_);
    } catch (const std::runtime_error& error) {
        std::error_code ignored;
        if (!std::filesystem::exists(databasePath_, ignored)) throw;
        // One that can be read but not written is served from a copy, read-only: what would change it fails.
        copy_ = std::make_unique<DatabaseFile::Copy>(databasePath_);
        server_ = std::make_unique<server::GameServer>("file:" + copy_->Path() + "?mode=ro", clock_, seed_);
        bReported_ = true;
        Report("the built-in server cannot write " + databasePath_ + " (" + error.what() +
               "); it answers only what changes nothing");
    }
}

HttpResponse BuiltInServer::Answer(const HttpRequest& request) {
    try {
        if (!server_) Open();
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
