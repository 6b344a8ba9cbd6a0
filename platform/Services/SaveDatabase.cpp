/*
 * Stores save entries as rows of one SQLite table, each with a key, a type and a value. Opening
 * changes as little as possible: reading first verifies the file, and the table and the prepared
 * statements are set up only at the first write. Each write is one transaction, so its changed and
 * removed rows take effect together or not at all. Every SQLite result goes through `Check`, which
 * turns failures into exceptions.
 */
#include "Services/SaveDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace {

// The byte count is asked for after the text, as SQLite requires for a matching length, and keeps
// any zero bytes inside the text. An SQL NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        // These three have a meaning in a URI and would otherwise cut off or change the path:
        // "a#1.db" becomes "a%231.db".
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return uri;
}

}

SaveDatabase::SaveDatabase(const std::filesystem::path& path, Access access)
    : _connection(nullptr, sqlite3_close), _upsert(nullptr, sqlite3_finalize), _delete(nullptr, sqlite3_finalize) {
    const bool snapshot = access == Access::Snapshot;
    const int flags = SQLITE_OPEN_URI | (snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2((FileUri(path) + (snapshot ? "?immutable=1" : "")).c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, which reads its error message, and is closed in either case.
    _connection.reset(connection);
    Check(result);
    // A file is left exactly as it was found until it has proved sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Needs no shared-memory file, so a save can be read from a full disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

std::optional<SaveFile::Rows> SaveDatabase::ReadAll() {
    if (const Statement check = Prepare("PRAGMA integrity_check(1)");
        Step(check) && ColumnText(check.get(), 0) != "ok") {
        throw Error("it fails its integrity check", true);
    }
    // No schema at all means a new, empty database, reported as no value; a table without rows
    // gives an empty map instead.
    if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) {
        return std::nullopt;
    }
    SaveFile::Rows rows;
    for (const Statement select = Prepare("SELECT key, type, value FROM entries"); Step(select);) {
        rows[ColumnText(select.get(), 0)] = {ColumnText(select.get(), 1), ColumnText(select.get(), 2)};
    }
    // The file has been read in full, so closing may again merge the write-ahead log into it.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return rows;
}

void SaveDatabase::PrepareForWriting() {
    Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL) "
            "WITHOUT ROWID");
    // With a write-ahead log, NORMAL syncs at checkpoints rather than at each commit: a power cut
    // can lose the latest commits but does not corrupt the database.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    _upsert = Prepare("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)");
    _delete = Prepare("DELETE FROM entries WHERE key = ?1");
}

void SaveDatabase::Write(const SaveFile::Rows& rows, const SaveFile::Keys& removed) {
    // The statement doubles as the sign that the setup has been done.
    if (!_upsert) {
        PrepareForWriting();
    }
    try {
        Execute("BEGIN");
        for (const auto& [key, row] : rows) {
            WriteRow(key, row);
        }
        for (const std::string& key : removed) {
            // SQLITE_STATIC makes SQLite use the string in place without a copy; the key outlives
            // the step, which is all that is needed.
            Check(sqlite3_bind_text64(_delete.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
            Step(_delete);
            // A statement that has been stepped must be reset before it can be bound again for the
            // next key.
            sqlite3_reset(_delete.get());
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Resetting ends a statement that failed halfway, so that it can be used in a later write.
        // The result of the rollback is ignored, because there may be no open transaction and the
        // first error is the one to pass on.
        sqlite3_reset(_upsert.get());
        sqlite3_reset(_delete.get());
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::WriteRow(const std::string& key, const SaveFile::Row& row) {
    int parameter = 0;
    // The order matches ?1 to ?3 in the prepared statement: key, type, value.
    for (const std::string* text : {&key, &row.type, &row.json}) {
        Check(sqlite3_bind_text64(_upsert.get(), ++parameter, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    Step(_upsert);
    sqlite3_reset(_upsert.get());
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// True if a row is ready to be read, false when the statement has finished; errors throw.
bool SaveDatabase::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void SaveDatabase::Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // The message is taken at once, since the next call on the connection may replace it. The
        // flag is true for a corrupt file, one that is not a database and a general SQL error such
        // as a missing table, and false for others, such as a full disk or a busy file.
        throw Error(sqlite3_errmsg(_connection.get()),
                    result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
    }
}
