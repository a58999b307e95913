/*
 * Starts the opener as a child process with silenced streams, for an address whose scheme is on a
 * short list.
 */
#include "backend/system/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

namespace ember {
namespace {

constexpr std::array SCHEMES{"https://", "http://", "mailto:", "market://"};

}  // namespace

bool OpenLink(const std::string& url, const std::string& opener) {
    if (std::ranges::none_of(SCHEMES, [&](const char* scheme) { return url.starts_with(scheme); }))
        return false;

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
    }
    // posix_spawnp takes pointers to char that is not const, so the texts are copied.
    std::string program = opener;
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns the error number itself, and 0 when the child was started.
    if (failure) return false;

    // An opener may last as long as the browser that it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace ember
