/*
 * Runs the server as a child process for a test, and kills it on destruction unless Stop has
 * already ended it.
 */
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

namespace ember {

/// The real ember-server, on a port of its own choosing.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database) {
        // The shell prints its own process id and exec keeps that id, so the signals in Stop reach
        // the server itself.
        const std::string command =
            "echo $$; exec '" EMBER_SERVER_PROGRAM "' --listen 127.0.0.1:0 --db '" + database + "'";
        output_ = popen(command.c_str(), "r");
        char url[100] = "";
        // Blocks until the server has printed its address, so baseUrl can be used once the
        // constructor returns.
        EXPECT_EQ(std::fscanf(output_, "%d Serving %99s", &pid_, url), 2);
        baseUrl = url;
    }
    ~ServerProcess() {
        if (output_) Stop(SIGKILL);
    }

    /// Returns the wait status.
    int Stop(int signal) {
        if (pid_ > 0) kill(pid_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

    std::string baseUrl;

private:
    std::FILE* output_ = nullptr;
    pid_t pid_ = 0;
};

}  // namespace ember
