#pragma once

/// The files that SQLite keeps beside a database, its log (`-wal`) and the shared index of the log (`-shm`),
/// made so that a full disk or a read-only start leaves neither a signal nor a file that blocks later writes.
namespace ember::SqliteFiles {

/// For every connection that the process opens from then on; once is enough, and it is safe from any thread.
void Install();

}  // namespace ember::SqliteFiles
