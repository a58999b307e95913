/*
 * Runs the drive program as a child process, with one socket pair serving as both its standard
 * input and its output. Commands and answers are single lines, so a caller may send several
 * commands and then read the answers in order. Destruction kills the child and reaps it.
 */
#include "stress/DriveProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace ember::stress {

DriveProcess::DriveProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), EMBER_DRIVE_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket");
    posix_spawn_file_actions_t wiring;
    posix_spawn_file_actions_init(&wiring);
    posix_spawn_file_actions_adddup2(&wiring, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&wiring, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &wiring, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&wiring);
    // While this copy stayed open, Receive would wait forever on a dead child instead of seeing
    // the end of the stream.
    close(ends[1]);
    socket_ = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

DriveProcess::~DriveProcess() {
    Kill();
    close(socket_);
}

void DriveProcess::Send(const std::string& command) {
    const std::string line = command + "\n";
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

std::string DriveProcess::Receive() {
    std::string line;
    for (char next = 0; read(socket_, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

bool DriveProcess::Kill() {
    // Cleared first, so a second Kill returns false and cannot signal a process that has since
    // been given the same number.
    const pid_t pid = std::exchange(pid_, 0);
    int status = 0;
    return pid > 0 && kill(pid, SIGKILL) == 0 && waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

}  // namespace ember::stress
