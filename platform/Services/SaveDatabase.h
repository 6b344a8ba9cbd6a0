#pragma once

#include "Services/SaveFile.h"

struct sqlite3;
struct sqlite3_stmt;

/// An open SQLite file with the one table of a save. Everything throws `Error` when it fails.
class SaveDatabase {
public:
    enum class Access {
        ReadWrite,
        /// Touches nothing on the disk, so it works on a read-only one.
        Snapshot,
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

        /// The file's content is at fault, and not the disk.
        bool damaged;
    };

    SaveDatabase(const std::filesystem::path& path, Access access);

    /// Checks the whole file. Empty if the table was never made.
    std::optional<SaveFile::Rows> ReadAll();
    /// Writes the rows and removes the keys, all or nothing.
    void Write(const SaveFile::Rows& rows, const SaveFile::Keys& removed = {});

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void PrepareForWriting();
    void WriteRow(const std::string& key, const SaveFile::Row& row);
    Statement Prepare(const char* sql);
    /// True while there is a row to read.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Statement _upsert;
    Statement _delete;
};
