/*
 * Runs the game server over HTTP or HTTPS until a signal asks it to stop. The options fill
 * Arguments, and Serve reads the certificate, blocks the stop signals, opens the database and
 * starts the host, in that order. Then the main thread just waits; errors travel up as exceptions
 * and end as one line and status 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "backend/storage/SqliteFiles.h"
#include "backend/system/SystemClock.h"
#include "server/GameServer.h"
#include "server/HttpHost.h"

namespace {

using ember::server::GameServer;
using ember::server::HttpHost;

struct Arguments {
    std::string database;
    std::string certificateFile;
    std::string keyFile;
    HttpHost::Options host;
};

std::string ReadPem(const std::string& path) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // refused just like one that cannot be opened.
    if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error("cannot read " + path);
    return text.str();
}

GameServer Open(const std::string& database, const ember::Clock& clock) {
    // Comes before the server is built, since that is what opens the database.
    ember::SqliteFiles::Install();
    try {
        return GameServer(database, clock);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error("cannot use " + database + ": " + failure.what());
    }
}

void Serve(Arguments arguments) {
    if (!arguments.certificateFile.empty()) {
        arguments.host.certificate = ReadPem(arguments.certificateFile);
        arguments.host.key = ReadPem(arguments.keyFile);
    }

    // Blocked before the host's threads start, so that these signals reach nothing but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the client has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    const ember::SystemClock clock;
    GameServer server = Open(arguments.database, clock);
    // Declared after the server and the clock, so that on return the host is destroyed first,
    // while both still exist.
    const HttpHost host(server, arguments.host);
    std::printf("Serving %s\n", host.BaseUrl().c_str());
    // Output to a pipe is buffered in blocks, so a script waiting for this line would not see it
    // otherwise.
    std::fflush(stdout);

    int received = 0;
    // Returns on SIGTERM or SIGINT, and the destructors then shut everything down.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("The Ember Hollow game server, for several players.", "ember-server");
    app.set_version_flag("--version", EMBER_VERSION);
    app.add_option("--db", arguments.database, "The database; made if it is not there")
        ->type_name("FILE")
        ->required();
    app.add_option("--listen", arguments.host.listen, "Where to listen")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    auto* certificate =
        app.add_option("--tls-cert", arguments.certificateFile, "Serve HTTPS with this PEM certificate");
    auto* key = app.add_option("--tls-key", arguments.keyFile, "The certificate's PEM key");
    // Each option needs the other, which is why Serve tests for the certificate alone.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--front", arguments.host.fronts,
                   "A front that the server is hosted behind, such as a reverse proxy, whose connections are "
                   "not held to one address's share and whose X-Forwarded-For is believed; may be repeated")
        ->type_name("ADDRESS")
        ->take_all();
    // Returns from main by itself for help, the version or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(arguments);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ember-server: %s\n", failure.what());
        return 1;
    }
    return 0;
}
