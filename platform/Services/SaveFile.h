#pragma once

#include "Core/Data.h"
#include "Core/Event.h"
#include "Core/Object.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

class SaveDatabase;

/// Another running copy of the game holds the save folder.
class SaveInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's progress: typed values by key, in "save.db" in the save folder. The app owns it. The writes of one
/// frame reach the disk together at its end, or not at all; a write outside a frame goes alone. A write that fails is
/// logged, still reads back, and is tried again. A damaged file is set aside, and the backup, if any, takes its place;
/// a file that opens but holds a value that cannot be read is copied aside before that value leaves it.
///
///     SaveFile& save = SaveFile::Get();
///     save.Write("Level", "int", 3);
///     if (const auto entry = save.Read("Level")) { Use(entry->value); }
class SaveFile final : public Object {
public:
    struct Entry {
        std::string type;
        Data value;
    };

    /// The first call opens the file, and throws `SaveInUseError` if another process has it.
    static SaveFile& Get();
    SaveFile();
    ~SaveFile() override;

    /// Throws `DataError` if what is stored under the key is not JSON.
    std::optional<Entry> Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view type, const Data& value);
    /// Replaces "save.backup.db" with everything written so far.
    void CreateBackup();

    /// Whether the file could not be read at the start and was moved aside, so the game goes on from the backup or
    /// afresh.
    bool wasSetAside() const { return _setAside; }
    /// Whether, after that, the game goes on from the backup rather than afresh.
    bool wasRestored() const { return _restored; }
    /// Notes that the value under the key cannot be read, so the game goes on without it: from now on the key reads as
    /// empty. Before the file next changes, it is copied aside, once in a run, under the name that a damaged file is
    /// set aside under, and then the value leaves it, so that the next run starts that value afresh too.
    void ReportUnreadableValue(std::string_view key);
    /// Whether a stored value could not be read in this run.
    bool hadUnreadableValue() const { return _unreadableValue; }
    /// Whether the copy of the file as it was, with a value that cannot be read, is kept aside in this run.
    bool keptUnreadableCopy() const { return _unreadableCopyKept; }
    /// When that copy has been kept: only then may the player be told that it is.
    Event<> onUnreadableCopyKept;

    /// Whether progress does not reach the disk now: the folder may only be read, or the last write failed.
    bool cannotSave() const { return !_mayWrite || _failing; }
    /// When saving begins to fail, during the run.
    Event<> onCannotSave;

    /// A value as it is stored.
    struct Row {
        std::string type;
        std::string json;

        bool operator==(const Row&) const = default;
    };
    using Rows = std::map<std::string, Row, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

private:
    class FolderLock;

    void Load();
    void SetAsideAndRestore(std::string_view problem);
    /// Throws a `std::runtime_error` if the copy cannot be made; none is left half made.
    void CopyAside() const;
    void Commit();

    std::filesystem::path _path;
    std::filesystem::path _backupPath;
    std::unique_ptr<FolderLock> _lock;
    std::unique_ptr<SaveDatabase> _database;
    Rows _rows;
    Rows _uncommitted;
    Keys _uncommittedRemovals;
    bool _mayWrite = true; // false while the file holds progress that could not be loaded
    bool _failing = false;
    bool _setAside = false;
    bool _restored = false;
    bool _unreadableValue = false;
    bool _copyBeforeWriting = false;
    bool _unreadableCopyKept = false;
};
