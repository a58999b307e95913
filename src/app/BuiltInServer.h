#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "backend/net/ReplyQueue.h"
#include "backend/storage/WriteGate.h"
#include "platform/services/Clock.h"

namespace ember {

namespace server {
class GameServer;
}
namespace DatabaseFile {
class Copy;
}

/// The game server inside the game's own process: requests reach it without a network.
/// While its database can be read but not written, it answers what changes nothing; while there is none yet
/// and none can be made (a new folder on a full disk), it keeps one in memory; while one cannot be read at
/// all it is simply a server that cannot be reached. Each request tries again to open it for writing, or to
/// write the one in memory out, so that it writes again as soon as the disk and the gate let it.
class BuiltInServer final : public HttpClient {
public:
    /// Never looked up: only the endpoint and the query of a request matter.
    static constexpr const char* HOST_URL = "https://built-in.invalid/emho";

    BuiltInServer(std::string databasePath, const Clock& clock, std::optional<std::uint64_t> seed,
                  WriteGate gate = {});
    ~BuiltInServer() override;

    void Send(HttpRequest request, Callback onDone) override {
        replies_.Add(std::move(onDone), Answer(request));
    }
    void Poll() override;
    int InFlight() const override { return replies_.Size(); }

private:
    void Open();
    /// False, with why, when the database cannot be opened for writing now.
    bool OpenForWriting(std::string& why);
    /// Writes the database kept in memory into the file, and goes on with the file; false while it cannot.
    bool KeepWhatIsInMemory();
    HttpResponse Answer(const HttpRequest& request);

    std::string databasePath_;
    const Clock& clock_;
    std::optional<std::uint64_t> seed_;
    WriteGate gate_;
    /// Of a database that cannot be written where it is, which the server answers from while it has one.
    std::unique_ptr<DatabaseFile::Copy> copy_;
    std::unique_ptr<server::GameServer> server_;
    /// Whether `server_` keeps its database in memory, there having been none in the file to lose.
    bool bInMemory_ = false;
    /// When, by the game's clock, it next tries to write that database out between requests.
    double nextKeep_ = 0;
    ReplyQueue replies_;
    bool bReported_ = false;
};

}  // namespace ember
