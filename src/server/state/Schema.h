#pragma once

namespace ember::server {

class Database;

/// Gives a new database its tables, and returns it. Throws when it holds something else, or a later schema.
Database& PrepareSchema(Database& db);

}  // namespace ember::server
