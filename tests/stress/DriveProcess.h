#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ember::stress {

/// The real ember-drive, spoken to line by line.
class DriveProcess {
public:
    explicit DriveProcess(std::vector<std::string> arguments);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    void Send(const std::string& command);
    /// Waits for the next answer; empty when the process has ended without one.
    std::string Receive();
    /// kill -9. False when the process had already ended by itself.
    bool Kill();

private:
    pid_t pid_ = 0;
    int socket_ = -1;
};

}  // namespace ember::stress
