#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/KeyStoreLog.h"
#include "engine/core/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The saved copy of the key store: one SQLite database in the player's data folder.
// A file that cannot be read is moved aside under a dated name and the store starts afresh;
// a file is never written over unless it was read. If the folder or the file cannot be used
// at all, the store runs from memory only and says so in the log.
class SqliteKeyStore : public KeyStoreBackend {
  public:
    static constexpr const char* kFileName = "keys.db";
    static constexpr std::int64_t kFormatVersion = 1;

    explicit SqliteKeyStore(const std::filesystem::path& folder);
    ~SqliteKeyStore() override;

    // The keys read at open; a second call returns nothing.
    std::map<std::string, KeyValue> loadAll() override;
    // One transaction for all changes. A failure is logged once until a write succeeds again.
    bool write(const std::vector<KeyChange>& changes) override;
    void attachLog(Log& log) override { log_.attach(log); }
    // Log copies done off the game thread so far.
    int backgroundCheckpoints() const { return checkpointer_ ? checkpointer_->completed() : 0; }

  private:
    enum class Outcome { Opened, Unreadable, Unavailable };
    enum class Found { Nothing, Save, Damaged };
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool prepareFolder(const std::filesystem::path& folder);
    Outcome open();
    Found findSave();
    Outcome createStore();
    Outcome buildEmptyStore(const std::filesystem::path& building);
    Outcome moveIntoPlace(const std::filesystem::path& building);
    static void removeWithCompanions(const std::filesystem::path& file);
    Outcome readSave(bool& fresh);
    Outcome openForWriting(bool fresh);
    Outcome connect(const char* name, int mode);
    Outcome checkIntegrity();
    Outcome checkFormat(bool& fresh);
    Outcome configure();
    Outcome createSchema();
    Outcome loadRows();
    Outcome prepareStatements();
    Outcome failure(int code);
    void describe(int code);
    bool setAside();
    void close();

    Statement prepare(const char* sql, int& code);
    int queryInt(const char* sql, std::int64_t& out);
    bool run(sqlite3_stmt* statement);
    bool apply(const KeyChange& change);
    void rollback();
    void reportWriteFailure();

    std::filesystem::path file_;
    KeyStoreLog log_;
    std::string problem_;  // why the last step failed, for the log
    std::map<std::string, KeyValue> loaded_;
    bool failing_ = false;
    // Declared before the statements, which must be finalized first.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement begin_, commit_, rollback_, upsert_, remove_;
    // Stopped before the connection closes.
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace engine
