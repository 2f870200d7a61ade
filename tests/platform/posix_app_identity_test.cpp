#include "platform/posix/posix_app_identity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PosixAppIdentity, ProgramFolderHoldsDataAndShortcutMaker) {
    PosixAppIdentity app;
    std::string folder = fs::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(app.ApplicationDirectory(), folder);
    EXPECT_EQ(app.DataDirectory(), folder);  // the build folder is writable
    EXPECT_EQ(app.ShortcutMakerPath(), folder + "/lnkforge");
}

TEST(PosixAppIdentity, UnwritableProgramFolderMovesDataToUserConfiguration) {
    TempFolder temp;
    std::string xdg = temp.PathOf("xdg");
    std::string home = temp.PathOf("home");
    struct Case {
        const char* xdgConfigHome;
        std::string expected;
    };
    const Case cases[] = {
        {xdg.c_str(), xdg + "/tumblot"},
        {nullptr, home + "/.config/tumblot"},
        {"relative/ignored", home + "/.config/tumblot"},
    };
    ScopedEnvironment homeVariable("HOME", home.c_str());
    PosixAppIdentity app("/nonexistent-tumblot-folder/bin/tumblot");
    for (const Case& c : cases) {
        ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", c.xdgConfigHome);
        EXPECT_EQ(app.DataDirectory(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    }
    EXPECT_EQ(app.ApplicationDirectory(), "/nonexistent-tumblot-folder/bin");
    EXPECT_EQ(app.ShortcutMakerPath(), "/nonexistent-tumblot-folder/bin/lnkforge");
}

}  // namespace
}  // namespace tumblot::test
