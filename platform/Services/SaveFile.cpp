/*
 * Keeps the whole save as JSON text in a map in memory, which answers the reads, and lets the
 * database follow it. A change goes into the map and into a queue of rows or of removed keys; a
 * key is in one of the two at most. Both queues go to the database at the save phase of a frame,
 * or at once outside one, and are emptied only when that succeeds. Trouble with opening or moving
 * the file at the start turns writing off for the whole run.
 */
#include "Services/SaveFile.h"

#include "Core/App.h"
#include "Services/DataFile.h"
#include "Services/SaveDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace {

/// A database and the logs that SQLite keeps beside it.
constexpr std::array FileSuffixes{"-wal", "-journal", ""};

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}

/// Keeps other processes out of the save folder. The system lets go of it however this process ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Only a lock held by another is refused; with a folder that cannot be opened, or a disk
        // without locks, the game goes on unlocked.
        if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when the constructor throws.
            close(_descriptor);
            throw SaveInUseError(fmt::format(
                "Another copy of the game is using the save in {}. Close it, or choose another save folder.",
                folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

private:
    int _descriptor;
};

SaveFile& SaveFile::Get() {
    return App::Get<SaveFile>();
}

// The lock opens the folder, so the folder comes first; loading may rename files, so it waits for
// the lock.
SaveFile::SaveFile()
    : _path(fs::absolute(App::Current().config().saveDir / "save.db")),
      _backupPath(_path.parent_path() / "save.backup.db") {
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(_path.parent_path(), reportedByTheFirstWrite);
    _lock = std::make_unique<FolderLock>(_path.parent_path());
    // If the query fails, the file may still be there, so Load has to find out. With no file, the
    // first Commit makes one.
    if (std::error_code unknown; fs::exists(_path, unknown) || unknown) {
        Load();
    }
    App::Current().On(FramePhase::Save).Add(this, &SaveFile::Commit);
}

// The database is declared after the lock, so it is destroyed first and closes while the folder is
// still held.
SaveFile::~SaveFile() {
    Commit();
}

// Damage found in the first pass leads to SetAsideAndRestore. Any other failure there turns
// writing off, and the second pass reads what it can; if that fails too, the map stays empty.
void SaveFile::Load() {
    std::string cannotWrite;
    for (const auto access : {SaveDatabase::Access::ReadWrite, SaveDatabase::Access::Snapshot}) {
        try {
            auto database = std::make_unique<SaveDatabase>(_path, access);
            auto rows = database->ReadAll();
            // An empty file is what a kill during the very first write leaves; later it means the data is lost.
            if (std::error_code error; !rows && (fs::file_size(_path, error) > 0 || Exists(_backupPath))) {
                // On failure file_size gives its largest value, so a file of unknown size counts
                // as one with data.
                throw SaveDatabase::Error("it holds no data", true);
            }
            _rows = std::move(rows).value_or(Rows());
            _database = std::move(database);
            if (!_mayWrite) {
                // Such as on a read-only disk, or a file or folder that this user may only read.
                Log::Error("[Save] Cannot write {} ({}). The game goes on from it, but progress will not be saved.",
                           _path.string(), cannotWrite);
            }
            return;
        } catch (const SaveDatabase::Error& error) {
            if (error.damaged && _mayWrite) {
                SetAsideAndRestore(error.what());
                return;
            }
            if (std::exchange(_mayWrite, false)) {
                cannotWrite = error.what();
            } else {
                Log::Error("[Save] Cannot open {}: {}. The game starts afresh, and progress will not be saved.",
                           _path.string(), error.what());
            }
        }
    }
}

void SaveFile::SetAsideAndRestore(std::string_view problem) {
    const std::string aside = DamagedFileName(_path).string();
    // The main file moves last: if the process ends midway, it is still in place, so the next
    // start loads it again rather than making a new database beside an old log.
    for (const char* suffix : FileSuffixes) {
        std::error_code error;
        if (const std::string file = _path.string() + suffix; Exists(file)) {
            fs::rename(file, aside + suffix, error);
        }
        _mayWrite &= !error;
    }
    _setAside = _mayWrite;

    std::optional<Rows> backup;
    try {
        backup =
            Exists(_backupPath) ? SaveDatabase(_backupPath, SaveDatabase::Access::Snapshot).ReadAll() : std::nullopt;
    } catch (const SaveDatabase::Error& error) {
        Log::Warning("[Save] The backup cannot be read either: {}", error.what());
    }
    Log::Error("[Save] {} is damaged: {}. {} Starting {}.", _path.string(), problem,
               _mayWrite ? "It is kept as " + aside + "." : "It cannot be moved, so progress will not be saved.",
               backup ? "from the backup" : "afresh");
    _restored = backup.has_value();
    // The new file starts with nothing, so the whole backup is queued. Commit writes it at once,
    // or returns if a file could not be moved.
    _rows = _uncommitted = std::move(backup).value_or(Rows());
    Commit();
}

std::optional<SaveFile::Entry> SaveFile::Read(std::string_view key) const {
    const auto found = _rows.find(key);
    if (found == _rows.end()) {
        return std::nullopt;
    }
    // Parsing waits until a value is read, so a damaged one spoils only its own key.
    try {
        return Entry{found->second.type, Data::Parse(found->second.json)};
    } catch (const DataError& error) {
        throw DataError(fmt::format("The saved value of \"{}\" is damaged: {}", key, error.what()));
    }
}

void SaveFile::ReportUnreadableValue(std::string_view key) {
    if (!_rows.contains(key)) {
        return; // reported already
    }
    _rows.erase(_rows.find(key));
    // A queued write would bring the key back.
    if (const auto written = _uncommitted.find(key); written != _uncommitted.end()) {
        _uncommitted.erase(written);
    }
    _uncommittedRemovals.emplace(key);
    if (!std::exchange(_unreadableValue, true)) {
        _copyBeforeWriting = true;
    }
    if (!App::Current().inFrame()) {
        Commit();
    }
}

void SaveFile::CopyAside() const {
    if (!Exists(_path)) {
        return;
    }
    const std::string aside = DamagedFileName(_path).string();
    try {
        // Logs first, and one left by a copy cut short goes, so that a database never lies beside a log not its own.
        for (const char* suffix : FileSuffixes) {
            if (const std::string file = _path.string() + suffix; Exists(file)) {
                fs::copy_file(file, aside + suffix, fs::copy_options::overwrite_existing);
            } else {
                fs::remove(aside + suffix);
            }
        }
    } catch (const fs::filesystem_error& error) {
        // Commit catches the error with _copyBeforeWriting still set, so the save stays unchanged
        // until a copy succeeds.
        for (const char* suffix : FileSuffixes) {
            std::error_code ignored;
            fs::remove(aside + suffix, ignored);
        }
        throw std::runtime_error(fmt::format("cannot keep a copy as {} ({})", aside, error.code().message()));
    }
    Log::Info("[Save] {} holds a value that cannot be read. It is kept as {} before the value leaves it.",
              _path.string(), aside);
}

void SaveFile::Write(std::string_view key, std::string_view type, const Data& value) {
    Row row{std::string(type), value.Dump()};
    // A new key starts as an empty row, so its value counts as a change. Writing 3 over 3 queues
    // nothing; 4 and then 3 again in one frame leaves 3 queued.
    if (Row& stored = _rows[std::string(key)]; stored != row) {
        stored = row;
        if (const auto removal = _uncommittedRemovals.find(key); removal != _uncommittedRemovals.end()) {
            _uncommittedRemovals.erase(removal);
        }
        _uncommitted[std::string(key)] = std::move(row);
    }
    // An unchanged value gets here too, which gives an earlier failed write another try.
    if (!App::Current().inFrame()) {
        Commit();
    }
}

void SaveFile::Commit() {
    if ((_uncommitted.empty() && _uncommittedRemovals.empty()) || !_mayWrite) {
        return;
    }
    try {
        if (_copyBeforeWriting) {
            CopyAside();
            _copyBeforeWriting = false;
            _unreadableCopyKept = true;
            onUnreadableCopyKept.Invoke();
        }
        if (!_database) {
            _database = std::make_unique<SaveDatabase>(_path, SaveDatabase::Access::ReadWrite);
        }
        _database->Write(_uncommitted, _uncommittedRemovals);
        _uncommitted.clear();
        _uncommittedRemovals.clear();
        if (std::exchange(_failing, false)) {
            Log::Info("[Save] Saving works again.");
        }
    } catch (const std::runtime_error& error) { // the database's, or the copy's
        if (!std::exchange(_failing, true)) {
            Log::Error("[Save] Cannot write {}: {}. Will keep trying.", _path.string(), error.what());
            onCannotSave.Invoke();
        }
    }
}

void SaveFile::CreateBackup() {
    if (!_mayWrite) {
        return; // what is in memory is not the player's whole progress
    }
    const std::string draft = _backupPath.string() + ".new";
    try {
        // Write leaves other rows alone, so the remains of an earlier draft would put old keys
        // into the backup.
        for (const char* suffix : FileSuffixes) {
            fs::remove(draft + suffix);
        }
        SaveDatabase(draft, SaveDatabase::Access::ReadWrite).Write(_rows);
        // Each SaveDatabase here is a temporary that ends with its statement, so this reads the
        // draft through a new connection.
        if (SaveDatabase(draft, SaveDatabase::Access::Snapshot).ReadAll() != _rows) {
            throw std::runtime_error("the copy is incomplete");
        }
        // Takes the place of the old backup in one step, so a failure before this leaves that one
        // as it was.
        fs::rename(draft, _backupPath);
    } catch (const std::runtime_error& error) {
        Log::Error("[Save] Cannot write the backup {}: {}", _backupPath.string(), error.what());
    }
}
