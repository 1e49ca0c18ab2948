#include <gtest/gtest.h>

#include "engine/platform/SystemBrowser.h"

namespace {

// Only web pages go to the browser: anything else could start a program of the system's.
TEST(SystemBrowserTest, OnlyWebAddressesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x.org/",
                                "https://", "http:/x", "/usr/bin/xterm", "steam://run/1"})
        EXPECT_EQ(engine::openInBrowser(address), "not a web address") << address;
}

}  // namespace
