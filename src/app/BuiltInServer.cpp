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

bool BuiltInServer::KeepWhatIsInMemory() {
    try {
        if (gate_) gate_();
        PrivateFiles::Touch(databasePath_);
        server_->KeepAs(databasePath_);
        server_ = std::make_unique<server::GameServer>(databasePath_, clock_, seed_);
    } catch (const std::runtime_error&) {
        // What a full disk took in part is only a start of the copy in memory, which the next try makes
        // whole.
        std::error_code ignored;
        std::filesystem::resize_file(databasePath_, 0, ignored);
        return false;
    }
    bInMemory_ = false;
    Report("the built-in server keeps its database in " + databasePath_ + " from now on");
    return true;
}

void BuiltInServer::Open() {
    if (bInMemory_) {
        KeepWhatIsInMemory();
        return;
    }
    std::string why;
    if (OpenForWriting(why)) {
        if (copy_) Report("the built-in server writes to " + databasePath_ + " again");
        copy_.reset();
        return;
    }
    if (copy_) return;
    std::error_code error;
    const auto size = std::filesystem::file_size(databasePath_, error);
    if (error == std::errc::no_such_file_or_directory || (!error && size == 0)) {
        // A new folder on a disk that takes nothing yet: there is no database to lose, so the server keeps
        // one in memory, and the device is signed in as ever. It reaches the disk once the disk has room.
        server_ = std::make_unique<server::GameServer>(":memory:", clock_, seed_);
        bInMemory_ = true;
        Report("the built-in server cannot make " + databasePath_ + " (" + why +
               "); it keeps its database in memory until it can");
        return;
    }
    if (error) throw std::runtime_error(why);
    // One that can be read but not written is served from a copy, read-only: what would change it fails.
    auto copy = std::make_unique<DatabaseFile::Copy>(databasePath_);
    server_ = std::make_unique<server::GameServer>("file:" + copy->Path() + "?mode=ro", clock_, seed_);
    copy_ = std::move(copy);
    if (!std::exchange(bReported_, true)) {
        Report("the built-in server cannot write " + databasePath_ + " (" + why +
               "); it answers only what changes nothing");
    }
}

void BuiltInServer::Poll() {
    // A database in memory reaches the disk soon after the disk has room, request or none, as a save does.
    constexpr double KEEP_EVERY_SECONDS = 5;
    if (bInMemory_ && clock_.Now() >= nextKeep_) {
        nextKeep_ = clock_.Now() + KEEP_EVERY_SECONDS;
        KeepWhatIsInMemory();
    }
    replies_.Deliver();
}

HttpResponse BuiltInServer::Answer(const HttpRequest& request) {
    try {
        if (!server_ || copy_ || bInMemory_) Open();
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
