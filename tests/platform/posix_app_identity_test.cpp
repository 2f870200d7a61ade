#include "platform/posix/posix_app_identity.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/platform_error.h"
#include "tests/support/ordinary_user.h"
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

// The per-user folder that cannot be made: the reason is the system's own, not the
// missing folder a file in it would report later.
TEST(PosixAppIdentity, UnmakeableUserConfigurationFolderGivesTheRealReason) {
    TempFolder temp;
    fs::permissions(temp.MakeFolder("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    temp.WriteFile("plain-file");
    struct Case {
        std::string xdgConfigHome;
        int reason;
    };
    const Case cases[] = {
        {temp.PathOf("locked/xdg"), EACCES},
        {temp.PathOf("plain-file/xdg"), ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgConfigHome);
        ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", c.xdgConfigHome.c_str());
        const std::string report = InChildBoundByPermissions(temp.Path(), [] {
            PosixAppIdentity app("/nonexistent-tumblot-folder/bin/tumblot");
            try {
                return "no error, the folder " + app.DataDirectory();
            } catch (const PlatformError& error) {
                return error.path() + ": " + error.reason();
            }
        });
        EXPECT_EQ(report, c.xdgConfigHome + "/tumblot: " + std::strerror(c.reason));
    }
}

}  // namespace
}  // namespace tumblot::test
