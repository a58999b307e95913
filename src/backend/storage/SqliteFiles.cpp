#include "backend/storage/SqliteFiles.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

// A database in WAL mode keeps the index of its log in a `-shm` file that every connection maps into memory.
// SQLite makes that file longer by writing one byte into each 4 KiB page; on a disk of 1 or 2 KiB blocks the
// other blocks of the page stay holes, and when the disk is full the first store into one of them ends the
// process with SIGBUS (a game killed on a small disk, the disk then filled: every start died so). Keeping the
// index in the heap, as `locking_mode = EXCLUSIVE` does for the settings, would shut out the server's own
// readers, which read leaderboards beside its writer on connections of their own. So every connection of the
// process goes through this thin layer over the system's files, which asks the kernel to give every page of a
// mapped region its blocks (MADV_POPULATE_WRITE) before SQLite may store into it; where it cannot, the map
// fails as a full disk does in SQLite itself (SQLITE_IOERR_SHMSIZE), and the game goes on as it does then.
// The -shm is never opened apart from SQLite: closing any other descriptor of it would drop SQLite's locks.
//
// A connection that cannot write a database (its mode is 0400, say) still makes the -wal and -shm beside it
// where the folder can be written, with the database's own mode, and they would keep every later connection
// from writing once the database can be written again. So they are made writable by their owner, and a -wal
// or -shm left so by an earlier start is mended before the database is opened.

namespace ember::SqliteFiles {
namespace {

sqlite3_vfs* systemFiles = nullptr;

/// Ours first, then the system's own, which SQLite gives the room for.
struct File {
    sqlite3_file base;
    const char* database;  ///< The path of a main database, valid until it closes; null for any other file.

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(File) % alignof(std::max_align_t) == 0);

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real();
}

void LetTheOwnerWrite(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & S_IWUSR)) return;
    chmod(path.c_str(), (status.st_mode & 07777) | S_IRUSR | S_IWUSR);  // Only its owner, or root, can.
}

/// 0, or why the pages of [start, start + length) could not all be given their blocks.
int GiveBlocks(volatile void* start, std::size_t length) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + length;
    for (;;) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address of a mapping, made page-aligned.
        if (madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

int MapSharedMemory(sqlite3_file* file, int region, int regionSize, int bExtend, void volatile** memory) {
    sqlite3_file* real = RealOf(file);
    const int result = real->pMethods->xShmMap(real, region, regionSize, bExtend, memory);
    if (result != SQLITE_OK || !*memory) return result;
    if (const char* database = reinterpret_cast<File*>(file)->database)
        LetTheOwnerWrite(std::string(database) + "-shm");
    // EFAULT is a store that would have raised the signal. Anything else (a region that is only read, a
    // kernel too old to be asked) leaves the map as SQLite made it.
    if (GiveBlocks(*memory, static_cast<std::size_t>(regionSize)) != EFAULT) return result;
    *memory = nullptr;
    return SQLITE_IOERR_SHMSIZE;
}

// Each method hands the call to the system's file.
template <auto Method>
constexpr auto FORWARD = [](sqlite3_file* file, auto... arguments) {
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Method)(real, arguments...);
};

constexpr sqlite3_io_methods MethodsOfVersion(int version) {
    return {
        .iVersion = version,
        .xClose = FORWARD<&sqlite3_io_methods::xClose>,
        .xRead = FORWARD<&sqlite3_io_methods::xRead>,
        .xWrite = FORWARD<&sqlite3_io_methods::xWrite>,
        .xTruncate = FORWARD<&sqlite3_io_methods::xTruncate>,
        .xSync = FORWARD<&sqlite3_io_methods::xSync>,
        .xFileSize = FORWARD<&sqlite3_io_methods::xFileSize>,
        .xLock = FORWARD<&sqlite3_io_methods::xLock>,
        .xUnlock = FORWARD<&sqlite3_io_methods::xUnlock>,
        .xCheckReservedLock = FORWARD<&sqlite3_io_methods::xCheckReservedLock>,
        .xFileControl = FORWARD<&sqlite3_io_methods::xFileControl>,
        .xSectorSize = FORWARD<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = FORWARD<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = MapSharedMemory,
        .xShmLock = FORWARD<&sqlite3_io_methods::xShmLock>,
        .xShmBarrier = FORWARD<&sqlite3_io_methods::xShmBarrier>,
        .xShmUnmap = FORWARD<&sqlite3_io_methods::xShmUnmap>,
        .xFetch = FORWARD<&sqlite3_io_methods::xFetch>,
        .xUnfetch = FORWARD<&sqlite3_io_methods::xUnfetch>,
    };
}

/// SQLite calls only the methods that the system's file has, by its version.
constexpr std::array<sqlite3_io_methods, 3> METHODS = {MethodsOfVersion(1), MethodsOfVersion(2),
                                                       MethodsOfVersion(3)};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    auto* const ours = reinterpret_cast<File*>(file);
    ours->base.pMethods = nullptr;
    ours->database = name && (flags & SQLITE_OPEN_MAIN_DB) ? name : nullptr;
    if (ours->database) {
        LetTheOwnerWrite(std::string(name) + "-wal");
        LetTheOwnerWrite(std::string(name) + "-shm");
    }
    sqlite3_file* real = ours->Real();
    real->pMethods = nullptr;
    const int result = systemFiles->xOpen(systemFiles, name, real, flags, openedFlags);
    // SQLite closes whatever has methods, even after a failure.
    if (real->pMethods) ours->base.pMethods = &METHODS.at(std::clamp(real->pMethods->iVersion, 1, 3) - 1);
    if (result == SQLITE_OK && name && (flags & SQLITE_OPEN_WAL)) LetTheOwnerWrite(name);
    return result;
}

// The rest is the system's own.
template <auto Method>
constexpr auto SYSTEMS =
    [](sqlite3_vfs* /*vfs*/, auto... arguments) { return (systemFiles->*Method)(systemFiles, arguments...); };

}  // namespace

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        systemFiles = sqlite3_vfs_find(nullptr);
        if (!systemFiles) return;
        static sqlite3_vfs ours{
            .iVersion = std::min(systemFiles->iVersion, 3),
            .szOsFile = static_cast<int>(sizeof(File)) + systemFiles->szOsFile,
            .mxPathname = systemFiles->mxPathname,
            .zName = "ember",
            .xOpen = Open,
            .xDelete = SYSTEMS<&sqlite3_vfs::xDelete>,
            .xAccess = SYSTEMS<&sqlite3_vfs::xAccess>,
            .xFullPathname = SYSTEMS<&sqlite3_vfs::xFullPathname>,
            .xDlOpen = SYSTEMS<&sqlite3_vfs::xDlOpen>,
            .xDlError = SYSTEMS<&sqlite3_vfs::xDlError>,
            .xDlSym = SYSTEMS<&sqlite3_vfs::xDlSym>,
            .xDlClose = SYSTEMS<&sqlite3_vfs::xDlClose>,
            .xRandomness = SYSTEMS<&sqlite3_vfs::xRandomness>,
            .xSleep = SYSTEMS<&sqlite3_vfs::xSleep>,
            .xCurrentTime = SYSTEMS<&sqlite3_vfs::xCurrentTime>,
            .xGetLastError = SYSTEMS<&sqlite3_vfs::xGetLastError>,
            .xCurrentTimeInt64 = SYSTEMS<&sqlite3_vfs::xCurrentTimeInt64>,
            .xSetSystemCall = SYSTEMS<&sqlite3_vfs::xSetSystemCall>,
            .xGetSystemCall = SYSTEMS<&sqlite3_vfs::xGetSystemCall>,
            .xNextSystemCall = SYSTEMS<&sqlite3_vfs::xNextSystemCall>,
        };
        sqlite3_vfs_register(&ours, 1);
    });
}

}  // namespace ember::SqliteFiles
