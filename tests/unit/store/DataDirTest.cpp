/*
 * Checks how the folder for saved keys is chosen and opened. chooseDataDir() works on the strings
 * it is given, dataDir() fills them from its argument, the environment and the password database,
 * and openKeyStore() creates the folder or falls back to memory when the path is empty.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>

#include "TempFolder.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteKeyStore.h"

using namespace engine;

namespace {

struct DataDirCase {
    DataDirSources sources;
    std::string expected;
};

// The first two sources are taken as they stand, while the third and fourth get a subfolder
// appended. A relative path in either of those counts as not given, so "relative/xdg" falls
// through to the home folder, and a relative home with nothing before it gives an empty result.
TEST(DataDirTest, TakesTheFirstFolderGiven) {
    const DataDirCase cases[] = {
        {{"/cmd", "/var", "/xdg", "/home/p"}, "/cmd"},
        {{"", "/var", "/xdg", "/home/p"}, "/var"},
        {{"", "", "/xdg", "/home/p"}, "/xdg/redline-garage"},
        {{"", "", "relative/xdg", "/home/p"}, "/home/p/.local/share/redline-garage"},
        {{"", "", "", "/home/p"}, "/home/p/.local/share/redline-garage"},
        {{"", "", "", "relative/home"}, ""},
        {{"", "", "/xdg", "relative/home"}, "/xdg/redline-garage"},
        {{"", "", "", ""}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(chooseDataDir(c.sources), c.expected) << c.expected;
}

// Sets or unsets an environment variable for one test.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied, because setenv() may overwrite the text that getenv() points to.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was set but empty comes back as empty, not as unset. Nested objects for the
    // same name undo themselves in reverse order, which brings back the outer value first.
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirTest, ReadsTheEnvironment) {
    ScopedVariable data("REDLINE_DATA_DIR", "/tmp/redline-env");
    ScopedVariable xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(dataDir(""), "/tmp/redline-env");
    EXPECT_EQ(dataDir("/tmp/cmd"), "/tmp/cmd");
    {
        ScopedVariable noData("REDLINE_DATA_DIR", nullptr);
        EXPECT_EQ(dataDir(""), "/tmp/xdg/redline-garage");
        ScopedVariable noXdg("XDG_DATA_HOME", nullptr);
        // Without HOME, or with a relative one, the user's entry in the password database
        // gives the home folder.
        const passwd* user = getpwuid(getuid());
        const std::filesystem::path expected =
            user ? std::filesystem::path(user->pw_dir) / ".local/share/redline-garage" : "";
        // The cast gives the list one element type; a bare nullptr beside string literals would
        // not compile.
        for (const char* home : {static_cast<const char*>(nullptr), "relative/home", ""}) {
            ScopedVariable homeVariable("HOME", home);
            EXPECT_EQ(dataDir(""), expected) << (home ? home : "unset");
        }
    }
}

TEST(DataDirTest, OpeningCreatesTheMissingFolders) {
    TempFolder folder;
    const auto nested = folder.path() / "a" / "b" / "redline-garage";
    Log log;
    log.setEcho(false);
    {
        // The block closes this store before the folder is opened again, so the value read below
        // comes from the disk.
        auto keys = openKeyStore(nested);
        keys->attachLog(log);
        keys->setInt("Start", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(nested / SqliteKeyStore::kFileName));
    EXPECT_EQ(openKeyStore(nested)->getInt("Start"), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DataDirTest, NoKnownFolderLeavesAMemoryStoreAndSaysSo) {
    Log log;
    log.setEcho(false);
    auto keys = openKeyStore("");
    // The store was opened without a log, so its error has to reach the one attached afterwards.
    keys->attachLog(log);
    keys->setInt("Coins", 3);
    EXPECT_EQ(keys->getInt("Coins"), 3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("No data folder"), std::string::npos);
}

}  // namespace
