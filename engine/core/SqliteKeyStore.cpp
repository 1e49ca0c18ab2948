#include "engine/core/SqliteKeyStore.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks a database as this game's key store ("RDGK"), so a foreign SQLite file is not taken
// for a save.
constexpr std::int64_t kApplicationId = 0x5244474B;
constexpr int kBusyTimeoutMs = 1000;
constexpr int kMaxSetAsideAttempts = 100;
constexpr const char* kWalSuffix = "-wal";
constexpr const char* kShmSuffix = "-shm";
constexpr const char* kBuildingSuffix = ".new";  // a store being made on a first start
// Any database holds at least one page of at least this many bytes.
constexpr std::uintmax_t kSmallestDatabase = 512;
constexpr const char* kNotSaved = "; progress will not be saved this session";

// How each value is stored: ints as integers, floats as the integer of their 32 bits (a
// REAL column would lose -0.0 and NaN), strings as text.
enum KeyType : int { kInt = 0, kFloat = 1, kString = 2 };

// No CHECK on the type: it would give every write a statement journal and double the time of a
// save; reading checks every row instead.
constexpr const char* kCreateSchema =
    "CREATE TABLE keys (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM keys";
constexpr const char* kUpsert =
    "INSERT INTO keys (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM keys WHERE key = ?1";

// What reading a file can answer about the file itself, rather than about the machine (a
// locked file, a failing disk, no memory): "unsupported file format" comes as a plain error.
bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT;
}

// The file's name as an SQLite URI, which may carry parameters after a '?'.
std::string fileUri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    const fs::path absolute = fs::absolute(file);
    for (unsigned char c : absolute.native()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

// ".corrupt-20261222-231500" for the current local time.
std::string datedSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(".corrupt-") + stamp;
}

bool anyExists(const fs::path& stem) {
    std::error_code ec;
    return fs::exists(stem, ec) || fs::exists(withSuffix(stem, kWalSuffix), ec) ||
           fs::exists(withSuffix(stem, kShmSuffix), ec);
}

// A dated name next to the file that no file uses yet, also with the -wal and -shm suffixes.
std::optional<fs::path> freeSetAsideName(const fs::path& file) {
    const std::string base = file.native() + datedSuffix();
    for (int i = 0; i < kMaxSetAsideAttempts; ++i) {
        fs::path candidate(i == 0 ? base : base + "-" + std::to_string(i));
        if (!anyExists(candidate)) return candidate;
    }
    return std::nullopt;
}

// Moves a file, refusing to replace one that is already there.
bool renameNoReplace(const fs::path& from, const fs::path& to, std::string& problem) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // This file system cannot refuse by itself; the name was checked to be free just now.
        std::error_code ec;
        if (!fs::exists(to, ec)) {
            fs::rename(from, to, ec);
            if (!ec) return true;
            problem = ec.message();
            return false;
        }
        errno = EEXIST;
    }
    problem = std::strerror(errno);
    return false;
}

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8) == SQLITE_OK;
}

bool bindValue(sqlite3_stmt* statement, const KeyValue& value) {
    int typeIndex = 2, valueIndex = 3;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(statement, typeIndex, kInt) == SQLITE_OK &&
               sqlite3_bind_int64(statement, valueIndex, *i) == SQLITE_OK;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return sqlite3_bind_int(statement, typeIndex, kFloat) == SQLITE_OK &&
               sqlite3_bind_int64(statement, valueIndex, std::bit_cast<std::uint32_t>(*f)) ==
                   SQLITE_OK;
    }
    return sqlite3_bind_int(statement, typeIndex, kString) == SQLITE_OK &&
           bindText(statement, valueIndex, std::get<std::string>(value));
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The value of a row, or nothing if the row does not hold a value this game wrote.
std::optional<KeyValue> decodeValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (type == kInt && storage == SQLITE_INTEGER &&
        number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
        return KeyValue(static_cast<std::int32_t>(number));
    }
    if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
        number <= std::numeric_limits<uint32_t>::max()) {
        return KeyValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    }
    if (type == kString && storage == SQLITE_TEXT) return KeyValue(columnText(row, 2));
    return std::nullopt;
}

}  // namespace

void SqliteKeyStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteKeyStore::StatementFinalizer::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqliteKeyStore::SqliteKeyStore(const fs::path& folder) : file_(folder / kFileName) {
    if (!prepareFolder(folder)) return;
    Outcome outcome = open();
    if (outcome == Outcome::Unreadable) {
        close();
        loaded_.clear();
        if (!setAside()) return;
        outcome = open();
    }
    if (outcome != Outcome::Opened) {
        log_.error("Saved keys in " + file_.string() + " cannot be opened (" + problem_ + ")" +
                   kNotSaved);
        close();
    }
}

SqliteKeyStore::~SqliteKeyStore() = default;

bool SqliteKeyStore::prepareFolder(const fs::path& folder) {
    if (folder.empty()) {
        log_.error(
            std::string("No data folder is known (HOME is not set, or not an absolute path)") +
            kNotSaved);
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        log_.error("Cannot create the data folder " + folder.string() + " (" +
                   (ec ? ec.message() : std::string("not a folder")) + ")" + kNotSaved);
        return false;
    }
    return true;
}

SqliteKeyStore::Outcome SqliteKeyStore::open() {
    bool fresh = false;
    switch (findSave()) {
        case Found::Damaged:
            return Outcome::Unreadable;
        case Found::Nothing:
            if (Outcome o = createStore(); o != Outcome::Opened) return o;
            break;
        case Found::Save:
            if (Outcome o = readSave(fresh); o != Outcome::Opened) return o;
            break;
    }
    return openForWriting(fresh);
}

// SQLite would take an empty or missing file for a new database and delete a -wal left beside
// it, and would write over a file too short to hold a database; what is left of a save is kept.
SqliteKeyStore::Found SqliteKeyStore::findSave() {
    std::error_code ec;
    fs::file_status status = fs::status(file_, ec);
    const bool logLeft = fs::file_size(withSuffix(file_, kWalSuffix), ec) > 0 && !ec;
    if (!fs::exists(status)) {
        if (!logLeft) return Found::Nothing;
        problem_ = "its database file is missing, only its -wal is left";
        return Found::Damaged;
    }
    if (!fs::is_regular_file(status)) {
        problem_ = "it is not a regular file";
        return Found::Damaged;
    }
    const std::uintmax_t size = fs::file_size(file_, ec);
    if (ec) return Found::Save;                        // opening it tells what is wrong
    if (size == 0 && !logLeft) return Found::Nothing;  // a first start that ended early
    if (size == 0) {
        problem_ = "its database file is empty, only its -wal holds data";
        return Found::Damaged;
    }
    if (size < kSmallestDatabase) {
        problem_ = "the file is too short to be a database (" + std::to_string(size) + " bytes)";
        return Found::Damaged;
    }
    return Found::Save;
}

// The store is built under a temporary name and renamed into place, so a first start that is
// killed or runs out of disk leaves either no save or a complete empty one.
SqliteKeyStore::Outcome SqliteKeyStore::createStore() {
    const fs::path building = withSuffix(file_, kBuildingSuffix);
    removeWithCompanions(building);  // what an earlier interrupted start left
    Outcome outcome = buildEmptyStore(building);
    close();  // the last connection: copies the log back and removes it
    if (outcome == Outcome::Opened) outcome = moveIntoPlace(building);
    if (outcome != Outcome::Opened) removeWithCompanions(building);
    return outcome;
}

SqliteKeyStore::Outcome SqliteKeyStore::buildEmptyStore(const fs::path& building) {
    if (Outcome o = connect(building.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        o != Outcome::Opened)
        return o;
    if (Outcome o = configure(); o != Outcome::Opened) return o;
    return createSchema();
}

SqliteKeyStore::Outcome SqliteKeyStore::moveIntoPlace(const fs::path& building) {
    // An empty -wal or an -shm without their database describe nothing, but SQLite would
    // take them for the new store's.
    std::error_code ec;
    for (const char* suffix : {kWalSuffix, kShmSuffix}) fs::remove(withSuffix(file_, suffix), ec);
    fs::rename(building, file_, ec);  // over an empty file a first start left
    if (!ec) return Outcome::Opened;
    problem_ = "cannot move the new store into place: " + ec.message();
    return Outcome::Unavailable;
}

void SqliteKeyStore::removeWithCompanions(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", kWalSuffix, kShmSuffix})
        fs::remove(withSuffix(file, suffix), ec);
}

// Read over a connection that cannot change the file. Without a -wal beside it, the file
// holds the whole save and is read as unchangeable, so checking it creates no -wal or -shm
// that a damaged file would then be set aside with; with a -wal, SQLite needs an -shm to read
// it, and one made for a file found damaged is removed again.
SqliteKeyStore::Outcome SqliteKeyStore::readSave(bool& fresh) {
    std::error_code ec;
    const bool logBeside = fs::exists(withSuffix(file_, kWalSuffix), ec);
    const fs::path index = withSuffix(file_, kShmSuffix);
    const bool indexBeside = fs::exists(index, ec);
    const std::string name = logBeside ? fileUri(file_) : fileUri(file_) + "?immutable=1";
    if (Outcome o = connect(name.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        o != Outcome::Opened)
        return o;
    // Until the file is known to be ours, closing must not checkpoint it or delete its -wal.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Outcome outcome = checkIntegrity();
    if (outcome == Outcome::Opened) outcome = checkFormat(fresh);
    if (outcome == Outcome::Opened && !fresh) outcome = loadRows();
    close();
    if (outcome == Outcome::Unreadable && !indexBeside) fs::remove(index, ec);
    return outcome;
}

SqliteKeyStore::Outcome SqliteKeyStore::openForWriting(bool fresh) {
    if (Outcome o = connect(file_.c_str(), SQLITE_OPEN_READWRITE); o != Outcome::Opened) return o;
    if (Outcome o = configure(); o != Outcome::Opened) return o;
    if (fresh) {
        if (Outcome o = createSchema(); o != Outcome::Opened) return o;
    }
    Outcome prepared = prepareStatements();
    if (prepared == Outcome::Opened) checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    return prepared;
}

SqliteKeyStore::Outcome SqliteKeyStore::connect(const char* name, int mode) {
    sqlite3* raw = nullptr;
    const int flags = mode | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;  // the game thread's
    const int code = sqlite3_open_v2(name, &raw, flags, nullptr);
    db_.reset(raw);  // a handle comes back even when opening fails, and must be closed
    if (code != SQLITE_OK) return failure(code);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return Outcome::Opened;
}

SqliteKeyStore::Outcome SqliteKeyStore::checkIntegrity() {
    int code = SQLITE_OK;
    Statement check = prepare("PRAGMA quick_check", code);
    if (!check) return failure(code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failure(code);
    std::string verdict = columnText(check.get(), 0);
    if (verdict == "ok") return Outcome::Opened;
    problem_ = "damaged: " + verdict;
    return Outcome::Unreadable;
}

SqliteKeyStore::Outcome SqliteKeyStore::checkFormat(bool& fresh) {
    std::int64_t version = 0, application = 0, objects = 0;
    for (auto [sql, out] : {std::pair{"PRAGMA user_version", &version},
                            std::pair{"PRAGMA application_id", &application},
                            std::pair{"SELECT count(*) FROM sqlite_schema", &objects}}) {
        if (int code = queryInt(sql, *out); code != SQLITE_OK) return failure(code);
    }
    fresh = version == 0 && application == 0 && objects == 0;
    if (fresh) return Outcome::Opened;
    if (application != kApplicationId) {
        problem_ = "it is not a key store of this game";
    } else if (version > kFormatVersion) {
        problem_ = "it was saved by a newer version of the game: format " +
                   std::to_string(version) + ", this version reads up to " +
                   std::to_string(kFormatVersion);
    } else if (version < 1) {
        problem_ = "unknown format version " + std::to_string(version);
    } else if (int code = SQLITE_OK; !prepare(kSelectAll, code)) {
        problem_ = "it has no table of keys";
    } else {
        return Outcome::Opened;
    }
    return Outcome::Unreadable;
}

// WAL with synchronous=NORMAL: a commit is one append to the log file, without waiting for the
// disk; it survives the process being killed (not a power cut).
SqliteKeyStore::Outcome SqliteKeyStore::configure() {
    // The log is copied back by a thread of its own (see WalCheckpointer), never in a save.
    // Once copied back, the log starts over, and a log that grew is cut back to the limit.
    const std::string sizeLimit =
        "PRAGMA journal_size_limit = " + std::to_string(WalCheckpointer::kLogLimit);
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "PRAGMA wal_autocheckpoint = 0", sizeLimit.c_str()}) {
        if (int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
            return failure(code);
    }
    return Outcome::Opened;
}

SqliteKeyStore::Outcome SqliteKeyStore::createSchema() {
    const std::string sql = std::string("BEGIN; ") + kCreateSchema +
                            "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kFormatVersion) +
                            "; COMMIT";
    int code = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return Outcome::Opened;
    Outcome outcome = failure(code);
    if (!sqlite3_get_autocommit(db_.get()))
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return outcome;
}

SqliteKeyStore::Outcome SqliteKeyStore::loadRows() {
    int code = SQLITE_OK;
    Statement select = prepare(kSelectAll, code);
    if (!select) return failure(code);
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        if (std::optional<KeyValue> value = decodeValue(select.get())) {
            loaded_.insert_or_assign(std::move(key), std::move(*value));
        } else {
            log_.error("Saved key \"" + key + "\" in " + file_.string() +
                       " holds no value this game can read; it reads as missing");
        }
    }
    if (code != SQLITE_DONE) {
        loaded_.clear();
        return failure(code);
    }
    return Outcome::Opened;
}

SqliteKeyStore::Outcome SqliteKeyStore::prepareStatements() {
    int code = SQLITE_OK;
    for (auto [statement, sql] : {std::pair{&begin_, "BEGIN"}, std::pair{&commit_, "COMMIT"},
                                  std::pair{&rollback_, "ROLLBACK"}, std::pair{&upsert_, kUpsert},
                                  std::pair{&remove_, kDelete}}) {
        *statement = prepare(sql, code);
        if (!*statement) return failure(code);
    }
    return Outcome::Opened;
}

SqliteKeyStore::Outcome SqliteKeyStore::failure(int code) {
    describe(code);
    return isDamage(code) ? Outcome::Unreadable : Outcome::Unavailable;
}

void SqliteKeyStore::describe(int code) {
    problem_ = db_ && sqlite3_errcode(db_.get()) == code ? sqlite3_errmsg(db_.get())
                                                         : sqlite3_errstr(code);
}

// Moves the file and its -wal and -shm companions to a dated name. A stale -wal left next to a
// fresh database would be replayed into it, so failing to move one counts as failing.
bool SqliteKeyStore::setAside() {
    const std::string reason = problem_;
    std::optional<fs::path> aside = freeSetAsideName(file_);
    std::string problem = "no free name to move it to";
    bool moved = aside.has_value();
    for (const char* suffix : {"", kWalSuffix, kShmSuffix}) {
        fs::path from = withSuffix(file_, suffix);
        std::error_code ec;
        if (moved && fs::exists(fs::symlink_status(from, ec)))
            moved = renameNoReplace(from, withSuffix(*aside, suffix), problem);
    }
    if (!moved) {
        log_.error("Saved keys in " + file_.string() + " could not be read (" + reason +
                   ") and could not be moved aside (" + problem + "); it is left untouched" +
                   kNotSaved);
        return false;
    }
    log_.error("Saved keys in " + file_.string() + " could not be read (" + reason +
               "); moved it aside to " + aside->string() + " and started from a fresh store");
    return true;
}

void SqliteKeyStore::close() {
    checkpointer_.reset();
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &remove_})
        statement->reset();
    db_.reset();
}

std::map<std::string, KeyValue> SqliteKeyStore::loadAll() {
    return std::move(loaded_);
}

bool SqliteKeyStore::write(const std::vector<KeyChange>& changes) {
    if (!db_) return false;
    bool ok = run(begin_.get());
    for (size_t i = 0; ok && i < changes.size(); ++i) ok = apply(changes[i]);
    ok = ok && run(commit_.get());
    if (!ok) {
        rollback();
        reportWriteFailure();
        return false;
    }
    if (failing_) log_.info("Keys are saved to " + file_.string() + " again");
    failing_ = false;
    return true;
}

bool SqliteKeyStore::apply(const KeyChange& change) {
    sqlite3_stmt* statement = change.value ? upsert_.get() : remove_.get();
    if (!bindText(statement, 1, change.key) ||
        (change.value && !bindValue(statement, *change.value))) {
        problem_ = sqlite3_errmsg(db_.get());
        return false;
    }
    return run(statement);
}

bool SqliteKeyStore::run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) describe(code);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

void SqliteKeyStore::rollback() {
    if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
}

void SqliteKeyStore::reportWriteFailure() {
    if (failing_) return;
    failing_ = true;
    log_.error("Could not save keys to " + file_.string() + " (" + problem_ +
               "); they are kept in memory and saved at the next attempt");
}

SqliteKeyStore::Statement SqliteKeyStore::prepare(const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(code == SQLITE_OK ? raw : nullptr);
}

int SqliteKeyStore::queryInt(const char* sql, std::int64_t& out) {
    int code = SQLITE_OK;
    Statement query = prepare(sql, code);
    if (!query) return code;
    code = sqlite3_step(query.get());
    if (code != SQLITE_ROW) return code;
    out = sqlite3_column_int64(query.get(), 0);
    return SQLITE_OK;
}

}  // namespace engine
