/*
 * Runs the SQLite key store against real files in a temporary folder and checks what a later
 * session reads back. A session is usually a scope: a store is opened, changed and destroyed,
 * which saves it, and the next open() reads the file again. Stores opened through the fixture
 * write to one log, so errors() counts over all sessions of a test. Failures are produced for
 * real, with a process-wide file size limit, patched bytes or outside SQL. The damaged saves sit
 * in a table of makers and expected reasons, and one parameterised test puts each through being
 * set aside and replaced.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <bit>
#include <limits>
#include <random>

#include "TempFolder.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteKeyStore.h"

using namespace engine;
using namespace std::string_literals;

namespace {

class SqliteKeyStoreTest : public ::testing::Test {
  protected:
    SqliteKeyStoreTest() { log.setEcho(false); }

    // Each call gives a separate store on the same folder, so a second one can act as an outside
    // reader. Tests count errors right after this returns, so a problem met in openKeyStore must
    // have reached the log by the end of attachLog.
    std::unique_ptr<KeyStore> open() {
        auto keys = openKeyStore(folder.path());
        keys->attachLog(log);
        return keys;
    }
    std::filesystem::path file() const { return folder.path() / SqliteKeyStore::kFileName; }
    int errors() const {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [](const LogLine& l) { return l.level == LogLevel::Error; }));
    }

    TempFolder folder;
    Log log;
};

struct Sample {
    std::string key;
    KeyValue value;
};

// Values that a careless save would mangle: float bit patterns, the ends of the int range,
// text that is SQL, quotes, unicode, empty, long, with a NUL inside.
std::vector<Sample> awkwardSamples() {
    // The s suffix keeps the NUL samples whole: a plain literal would end at the first NUL and
    // turn the key into "Nul".
    return {
        {"Coins", 10000},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"XP", 0.1f},
        {"NegZero", -0.0f},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"Infinity", -std::numeric_limits<float>::infinity()},
        {"NaNPayload", std::bit_cast<float>(0x7fc12345u)},
        {"Player", "Zoë 赛车手 🚗"s},
        {"Plate", ""s},
        {"'); DROP TABLE keys;--", "'); DROP TABLE keys;--"s},
        {"Robert\"; DELETE FROM keys; --", "it's \"quoted\"; really"s},
        {"semi;colon", "a;b;c"s},
        {"Nul\0Inside"s, "value\0with nul"s},
        {std::string(10000, 'k'), std::string(1 << 20, 'v')},
    };
}

// Checks the value and, for floats and strings, that a getter of another type gives its default
// instead of converting. The ASSERT leaves only this function, so a missing key does not stop the
// caller's loop over the other samples.
void expectSameValue(const KeyStore& keys, const Sample& s) {
    // Names the sample in failure messages, cut to 40 characters because one key is 10000 long.
    SCOPED_TRACE(s.key.substr(0, 40));
    ASSERT_TRUE(keys.hasKey(s.key));
    if (const auto* i = std::get_if<std::int32_t>(&s.value)) {
        EXPECT_EQ(keys.getInt(s.key), *i);
    } else if (const auto* f = std::get_if<float>(&s.value)) {
        // Bits are compared because == would take -0.0f for 0.0f and would never match a NaN with
        // itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(keys.getFloat(s.key)),
                  std::bit_cast<std::uint32_t>(*f));
        EXPECT_EQ(keys.getString(s.key), "");
    } else {
        EXPECT_EQ(keys.getString(s.key), std::get<std::string>(s.value));
        EXPECT_EQ(keys.getInt(s.key), 0);
    }
}

void write(KeyStore& keys, const Sample& s) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches must be if constexpr: the lambda is instantiated for each type, and a
            // plain if would have to compile setInt with a string too.
            if constexpr (std::is_same_v<T, std::int32_t>) keys.setInt(s.key, v);
            if constexpr (std::is_same_v<T, float>) keys.setFloat(s.key, v);
            if constexpr (std::is_same_v<T, std::string>) keys.setString(s.key, v);
        },
        s.value);
}

TEST_F(SqliteKeyStoreTest, FreshFolderGivesAnEmptyStore) {
    auto keys = open();
    // Reading a missing key gives the default and must not create the key, which the size of 0
    // below confirms.
    EXPECT_EQ(keys->getInt("Coins"), 0);
    EXPECT_EQ(keys->getString("Player"), "");
    EXPECT_EQ(keys->size(), 0u);
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(errors(), 0);
}

TEST_F(SqliteKeyStoreTest, EveryValueSurvivesCloseAndReopenExactly) {
    const auto samples = awkwardSamples();
    {
        auto keys = open();
        for (const auto& s : samples) write(*keys, s);
    }  // closing saves
    auto keys = open();
    // expectSameValue looks only at the keys it is given, so this count is what would reveal an
    // extra one.
    EXPECT_EQ(keys->size(), samples.size());
    for (const auto& s : samples) expectSameValue(*keys, s);
    EXPECT_EQ(errors(), 0);
}

TEST_F(SqliteKeyStoreTest, ChangesAndDeletionsOfLaterSessionsPersist) {
    {
        auto keys = open();
        keys->setString("CarTop0", "312");
        keys->setInt("Find", 3);
        keys->setInt("Coins", 100);
    }
    {
        auto keys = open();
        // The key changes type here, from string to float. The saved row has to take the new type
        // along with the value, or the next session would still find text.
        keys->setFloat("CarTop0", 312.5f);
        keys->deleteKey("Find");
        keys->deleteKey("NeverThere");
        keys->setInt("Coins", 250);
    }
    auto keys = open();
    EXPECT_EQ(keys->getFloat("CarTop0"), 312.5f);
    EXPECT_EQ(keys->getString("CarTop0"), "");
    EXPECT_FALSE(keys->hasKey("Find"));
    EXPECT_EQ(keys->getInt("Coins"), 250);
    // CarTop0 and Coins remain; deleting a key that was never there adds nothing.
    EXPECT_EQ(keys->size(), 2u);
}

TEST_F(SqliteKeyStoreTest, FlushWritesTheSaveWhileTheStoreIsOpen) {
    auto keys = open();
    keys->setInt("Coins", 77);
    ASSERT_TRUE(keys->flush());
    // A second reader sees the committed value although the first store is still open.
    auto reader = open();
    EXPECT_EQ(reader->getInt("Coins"), 77);
}

// Makes writes beyond a size fail as on a full disk, for one test.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing the process
        // Starting from the old limits leaves the hard limit alone. Only the soft one is lowered,
        // and a process may raise that again without special rights.
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    // May run twice, once by hand and once from the destructor, since it puts back the same saved
    // values. The limit goes first: with the old handler back while the limit still held, an
    // oversized write could kill the process.
    void lift() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

TEST_F(SqliteKeyStoreTest, FailedWriteIsLoggedOnceAndNothingIsLost) {
    auto keys = open();
    keys->setInt("Coins", 1);
    ASSERT_TRUE(keys->flush());

    const std::string big(1 << 20, 'x');
    // The limit covers every file this process writes, not just the save. At 256 KiB it leaves
    // room for the small Coins row but not for the 1 MiB Plate, so a save that wrote key by key
    // would let Coins = 2 through.
    FileSizeLimit disk(256 * 1024);
    keys->setInt("Coins", 2);
    keys->setString("Plate", big);
    EXPECT_FALSE(keys->flush());
    EXPECT_EQ(open()->getInt("Coins"), 1) << "a failed save writes none of its keys";
    keys->setInt("Coins", 3);
    EXPECT_FALSE(keys->flush());
    EXPECT_EQ(errors(), 1) << "a failing disk is reported once, not at every attempt";
    // The failed values stay pending in memory, so the flush after lift() can write them without
    // their being set again.
    EXPECT_TRUE(keys->dirty());
    EXPECT_EQ(keys->getString("Plate"), big);
    EXPECT_EQ(keys->getInt("Coins"), 3);

    disk.lift();
    EXPECT_TRUE(keys->flush());
    EXPECT_FALSE(keys->dirty());
    // Closes the first store, so that the values below come from the file.
    keys.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getString("Plate"), big);
    EXPECT_EQ(reopened->getInt("Coins"), 3);
    EXPECT_EQ(errors(), 1);
}

TEST_F(SqliteKeyStoreTest, FolderThatCannotBeCreatedLeavesAWorkingMemoryStore) {
    writeBytes(folder.path() / "plain-file", "x");
    // A folder cannot be made beneath a regular file, whatever rights the test runs with, so the
    // failure does not depend on permissions.
    auto keys = openKeyStore(folder.path() / "plain-file" / "redline-garage");
    keys->attachLog(log);
    keys->setInt("Coins", 5);
    EXPECT_EQ(keys->getInt("Coins"), 5);
    EXPECT_FALSE(keys->flush()) << "nothing is saved, and the store says so";
    EXPECT_EQ(errors(), 1);
    EXPECT_NE(log.lines().at(0).text.find("Cannot create the data folder"), std::string::npos);
}

// Opens a database the way an outside tool would, to build damaged or foreign saves.
void runSql(const std::filesystem::path& file, const std::string& sql) {
    // sqlite3_open creates a missing file, which the foreign database case relies on to build its
    // save from nothing.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The single number a query gives, read the way an outside tool would.
int rowCount(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    // Stays -1 if the query cannot be prepared or gives no row, so a failure cannot pass for a
    // real count.
    int count = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        count = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return count;
}

// A real save of this game, with enough keys to span many pages.
void makeSave(const std::filesystem::path& folder) {
    // 300 values of 500 characters are 150000 bytes, at least 37 pages of 4096, so a page in the
    // middle can be damaged and half the file cut off. The store is closed on return, before a
    // caller touches the file.
    auto keys = openKeyStore(folder);
    for (int i = 0; i < 300; ++i)
        keys->setString("Key" + std::to_string(i), std::string(500, 'a' + i % 26));
}

constexpr std::streamoff kSchemaFormatOffset = 44;  // of the database header
constexpr std::streamoff kPageSize = 4096;

void patchBytes(const std::filesystem::path& file, std::streamoff at,
                std::initializer_list<unsigned char> bytes) {
    // Opening for both reading and writing keeps the rest of the file; std::ios::out alone would
    // empty it.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    for (unsigned char b : bytes) f.put(static_cast<char>(b));
}

std::string garbage(size_t size) {
    // The fixed seed gives the same bytes in every run, and a shorter result is the beginning of a
    // longer one.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// One way to spoil a save. The maker is a plain function pointer, so the lambdas in the table
// cannot capture anything and get the folder as an argument.
struct DamagedSave {
    const char* name;
    void (*make)(const std::filesystem::path& folder);
    const char* reason;  // part of the logged explanation
};

const DamagedSave kDamagedSaves[] = {
    {"garbage", [](const auto& d) { writeBytes(d / "keys.db", garbage(20000)); }, "not a database"},
    // SQLite reads a file shorter than a page as an empty database and would write over it.
    {"one byte", [](const auto& d) { writeBytes(d / "keys.db", "x"); }, "too short"},
    {"header only",
     [](const auto& d) { writeBytes(d / "keys.db", "SQLite format 3"s + '\0' + garbage(100)); },
     "too short"},
    {"header and garbage",
     [](const auto& d) { writeBytes(d / "keys.db", "SQLite format 3"s + '\0' + garbage(8000)); },
     "not a database"},
    {"unsupported file format",
     [](const auto& d) {
         makeSave(d);
         // The field is a four-byte big-endian number, so these bytes store 5, one above the
         // highest schema format SQLite defines.
         patchBytes(d / "keys.db", kSchemaFormatOffset, {0, 0, 0, 5});
     },
     "unsupported file format"},
    // SQLite's integrity check reports this over two lines.
    {"damaged page",
     [](const auto& d) {
         makeSave(d);
         // 5 * 4096 is where the sixth page starts. Skipping its type byte lands on the two-byte
         // offset of its first free block, which becomes 65535, far outside a 4096-byte page.
         patchBytes(d / "keys.db", 5 * kPageSize + 1, {0xff, 0xff});
     },
     "free space corruption"},
    {"truncated",
     [](const auto& d) {
         makeSave(d);
         // The first page survives with its header, so the file still looks like a database but is
         // shorter than the header says.
         std::filesystem::resize_file(d / "keys.db", std::filesystem::file_size(d / "keys.db") / 2);
     },
     "malformed"},
    {"newer format",
     [](const auto& d) {
         makeSave(d);
         // The table itself stays readable, so only the version number can make the store refuse
         // this save.
         runSql(d / "keys.db", "PRAGMA user_version = 2");
     },
     "newer version"},
    {"foreign database",
     [](const auto& d) { runSql(d / "keys.db", "CREATE TABLE scores (name TEXT, points INT)"); },
     "not a key store"},
    {"keys table missing",
     [](const auto& d) {
         makeSave(d);
         runSql(d / "keys.db", "DROP TABLE keys");
     },
     "no table of keys"},
    {"garbage log beside garbage",
     [](const auto& d) {
         writeBytes(d / "keys.db", garbage(5000));
         writeBytes(d / "keys.db-wal", garbage(3000));
     },
     "not a database"},
    {"log without its database",
     [](const auto& d) { writeBytes(d / "keys.db-wal", garbage(3000)); },
     "database file is missing"},
};

// Found by GoogleTest through the argument's type; without it a failure would show the struct as
// raw bytes, which hold mere pointers.
void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

class DamagedSaveTest : public SqliteKeyStoreTest,
                        public ::testing::WithParamInterface<DamagedSave> {};

// The bytes of the save and of its -wal and -shm, by suffix, as far as they exist.
std::map<std::string, std::string> saveFiles(const std::filesystem::path& stem) {
    std::map<std::string, std::string> files;
    for (std::string suffix : {"", "-wal", "-shm"}) {
        // A file that is missing gets no entry, which keeps it apart from one that exists but is
        // empty.
        std::filesystem::path f = stem.string() + suffix;
        if (std::filesystem::exists(f)) files[suffix] = readBytes(f);
    }
    return files;
}

TEST_P(DamagedSaveTest, IsMovedAsideUntouchedAndTheGameStartsFresh) {
    GetParam().make(folder.path());
    // Has to be read before open(), which moves the files away and puts a new save in their place.
    const auto original = saveFiles(file());

    {
        auto keys = open();
        EXPECT_EQ(keys->size(), 0u);
        ASSERT_EQ(errors(), 1);
        const std::string& message = log.lines().at(0).text;
        EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
        EXPECT_NE(message.find("moved it aside"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
        keys->setInt("Coins", 10000);
    }

    auto aside = filesStartingWith(folder.path(), "keys.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    std::string stem = aside[0].string();
    // The first match may be a side file. With a log but no database, only a name ending in -wal
    // was set aside, and cutting those four characters gives the stem that the log message names.
    for (const char* suffix : {"-wal", "-shm"})
        if (stem.ends_with(suffix)) stem.resize(stem.size() - 4);
    EXPECT_NE(log.lines().at(0).text.find(stem), std::string::npos);
    // The unreadable save is kept as it was, without a -wal or -shm that checking it made.
    auto kept = saveFiles(stem);
    for (const auto& [suffix, bytes] : original) {
        EXPECT_TRUE(kept[suffix] == bytes) << "keys.db" << suffix << " changed";
        // Matched files are struck off, so whatever is left for the loop below was not there
        // before the store was opened.
        kept.erase(suffix);
    }
    for (const auto& [suffix, bytes] : kept) ADD_FAILURE() << "keys.db" << suffix << " was added";

    auto reopened = open();
    EXPECT_EQ(reopened->getInt("Coins"), 10000) << "the fresh store is saved normally";
    EXPECT_EQ(reopened->size(), 1u);
    EXPECT_EQ(errors(), 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, ::testing::ValuesIn(kDamagedSaves),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "one byte" becomes "one_byte".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// What a first start killed before it wrote anything leaves: no save yet, nothing to report.
TEST_F(SqliteKeyStoreTest, AnEmptyFileIsNoSaveYet) {
    writeBytes(file(), "");
    {
        auto keys = open();
        EXPECT_EQ(keys->size(), 0u);
        keys->setInt("Coins", 5);
    }
    EXPECT_EQ(open()->getInt("Coins"), 5);
    EXPECT_EQ(errors(), 0);
    EXPECT_TRUE(filesStartingWith(folder.path(), "keys.db.corrupt-").empty());
}

TEST_F(SqliteKeyStoreTest, AnInterruptedFirstStartLeavesNothingThatLaterCountsAsDamaged) {
    writeBytes(folder.path() / "keys.db.new", garbage(3000));  // a start killed while building
    {
        // 2048 bytes is less than one 4096-byte page, so not even the first page of a new database
        // fits. The store from open() is also destroyed within this scope, so its closing save
        // meets the same limit.
        FileSizeLimit disk(2048);  // a disk that fills up during the first start
        open();
    }
    ASSERT_EQ(errors(), 1) << "the full disk is reported";
    EXPECT_NE(log.lines().at(0).text.find("progress will not be saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file())) << "no half-made save is left";
    log.clear();

    {
        auto keys = open();
        keys->setInt("Coins", 7);
    }
    EXPECT_EQ(open()->getInt("Coins"), 7);
    // The streamed text is evaluated only when the check fails, so at(0) does not throw on the
    // empty log of a passing run.
    EXPECT_EQ(errors(), 0) << log.lines().at(0).text;
    EXPECT_TRUE(filesStartingWith(folder.path(), "keys.db.corrupt-").empty());
    EXPECT_TRUE(filesStartingWith(folder.path(), "keys.db.new").empty());
}

TEST_F(SqliteKeyStoreTest, RepeatedDamageNeverOverwritesAnEarlierSetAside) {
    std::vector<std::string> damaged;
    for (int i = 0; i < 3; ++i) {
        // The saves differ only in their number, so if one set-aside replaced another, a text
        // would be missing from the sorted comparison below.
        damaged.push_back("not a save, take " + std::to_string(i) + garbage(4096));
        writeBytes(file(), damaged.back());
        open();  // within one second the dated names collide
    }
    auto aside = filesStartingWith(folder.path(), "keys.db.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> kept;
    for (const auto& f : aside) kept.push_back(readBytes(f));
    std::sort(kept.begin(), kept.end());
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(kept, damaged);
}

TEST_F(SqliteKeyStoreTest, UnreadableRowIsLeftOutAndTheRestIsLoaded) {
    {
        auto keys = open();
        keys->setInt("Coins", 9);
        keys->setInt("Level", 2);
    }
    runSql(file(), "UPDATE keys SET value = 'lots' WHERE key = 'Coins'");
    // Rows an older or foreign tool might leave: an unknown type, a float slot holding a
    // negative number, a text slot holding bytes.
    runSql(file(), "INSERT INTO keys VALUES ('Odd', 7, 1), ('Sink', 1, -5), ('Blob', 2, x'00ff')");
    {
        auto keys = open();
        EXPECT_FALSE(keys->hasKey("Coins"));
        EXPECT_FALSE(keys->hasKey("Odd"));
        EXPECT_EQ(keys->getFloat("Sink"), 0.0f);
        EXPECT_EQ(keys->getString("Blob"), "");
        EXPECT_EQ(keys->getInt("Level"), 2);
        // One error for each row that was left out: Coins, Odd, Sink and Blob.
        EXPECT_EQ(errors(), 4);
        EXPECT_TRUE(log.contains("Saved key \"Odd\" in " + file().string() +
                                 " holds no value this game can read; it reads as missing"));
        // Gives the closing save something to write. A save that rebuilt the whole table from the
        // keys in memory would drop the four unreadable rows here.
        keys->setInt("Level", 3);
    }
    // Nothing is lost: the rows the game could not read are still in the save, as they were.
    EXPECT_EQ(rowCount(file(),
                       "SELECT count(*) FROM keys WHERE key = 'Coins' AND value = 'lots'"
                       " OR key = 'Odd' AND type = 7 OR key = 'Sink' AND value = -5"
                       " OR key = 'Blob' AND value = x'00ff'"),
              4);
    EXPECT_TRUE(filesStartingWith(folder.path(), "keys.db.corrupt-").empty());
    EXPECT_EQ(open()->getInt("Level"), 3);
}

}  // namespace
