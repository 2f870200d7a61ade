// SPDX-License-Identifier: MIT
#include "platform/posix/posix_app_identity.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/platform_error.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    // A null value removes the variable for the scope, which differs from setting it to an empty
    // text.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old text is copied before the change, because setenv and unsetenv may invalidate the
        // pointer getenv returned.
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
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at all, so the destructor removes it again instead of
    // leaving an empty value.
    std::optional<std::string> old_;
};

TEST(PosixAppIdentity, DefaultIdentityIsTheRunningProgram) {
    std::string folder = fs::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(PosixAppIdentity().ApplicationDirectory(), folder);
}

TEST(PosixAppIdentity, PortableCopyKeepsItsFilesBesideItself) {
    TempFolder temp;
    temp.WriteFile("portable/lnkforge");
    std::string folder = temp.PathOf("portable");
    // Only lnkforge exists in the folder; the program's own file is never written, as its path
    // alone gives the folder.
    PosixAppIdentity app(folder + "/tumblot");
    EXPECT_EQ(app.ApplicationDirectory(), folder);
    EXPECT_EQ(app.DataDirectory(), folder);
    EXPECT_EQ(app.PathListDirectory(), folder);
    EXPECT_EQ(app.ShortcutMakerPath(), folder + "/lnkforge");
}

TEST(PosixAppIdentity, UnwritablePortableCopyMovesItsFilesToUserConfiguration) {
    TempFolder temp;
    temp.WriteFile("portable/lnkforge");
    std::string folder = temp.PathOf("portable");
    std::string xdg = temp.PathOf("xdg");
    ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", xdg.c_str());
    PosixAppIdentity app(folder + "/tumblot");
    // The permission goes after lnkforge has been written, and before the folders are asked for in
    // the child.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    // Both answers come back as one text, joined by a space.
    EXPECT_EQ(InChildBoundByPermissions(
                  temp.Path(), [&] { return app.DataDirectory() + " " + app.PathListDirectory(); }),
              xdg + "/tumblot " + xdg + "/tumblot");
    // Without write permission on the folder, an ordinary user could not delete lnkforge from it.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

TEST(PosixAppIdentity, InstalledCopyNeverWritesIntoItsProgramFolder) {
    TempFolder temp;
    std::string bin = temp.MakeFolder("usr/bin");
    // lexically_normal folds any dot steps that joining the constant brings in, so the path can be
    // compared as plain text with ShortcutMakerPath.
    std::string lnkforge = temp.WriteFile(
        (fs::path("usr/bin") / kInstalledShortcutMakerFolder / "lnkforge").lexically_normal());
    std::string home = temp.PathOf("home");
    std::string config = temp.PathOf("config");
    // This folder is made beforehand, while home, config and cache are only names that the calls
    // below must turn into folders.
    std::string runtime = temp.MakeFolder("run/user/0");
    std::string cache = temp.PathOf("cache");
    struct Case {
        const char* xdgConfigHome;
        const char* xdgRuntimeDir;
        const char* xdgCacheHome;
        std::string settingsFolder;
        std::string pathListFolder;
    };
    // Without a runtime folder the path list goes to the cache: row two expects cache +
    // "/tumblot". The last row expects the same folders as the row with nothing set, so relative
    // and empty values count as unset.
    const Case cases[] = {
        {config.c_str(), runtime.c_str(), cache.c_str(), config + "/tumblot", runtime + "/tumblot"},
        {config.c_str(), nullptr, cache.c_str(), config + "/tumblot", cache + "/tumblot"},
        {nullptr, nullptr, nullptr, home + "/.config/tumblot", home + "/.cache/tumblot"},
        {"relative", "relative", "", home + "/.config/tumblot", home + "/.cache/tumblot"},
    };
    ScopedEnvironment homeVariable("HOME", home.c_str());
    // One object serves every row, so the variables must be read at each call; values kept from
    // construction would fail the rows.
    PosixAppIdentity app(bin + "/tumblot");  // a writable folder, as /usr/bin is for root
    EXPECT_EQ(app.ApplicationDirectory(), bin);
    EXPECT_EQ(app.ShortcutMakerPath(), lnkforge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsFolder);
        // These three end with each pass of the loop, so no row sees the values of the one before.
        ScopedEnvironment configVariable("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", c.xdgRuntimeDir);
        ScopedEnvironment cacheVariable("XDG_CACHE_HOME", c.xdgCacheHome);
        EXPECT_EQ(app.DataDirectory(), c.settingsFolder);
        EXPECT_EQ(app.PathListDirectory(), c.pathListFolder);
        EXPECT_TRUE(fs::is_directory(c.settingsFolder));
        EXPECT_TRUE(fs::is_directory(c.pathListFolder));
    }
    // The program folder started empty, so a distance of 0 shows that no call left an entry there.
    EXPECT_EQ(std::distance(fs::directory_iterator(bin), fs::directory_iterator()), 0);
}

// The draw history: beside a portable copy, in the user's state folder for an installed one.
TEST(PosixAppIdentity, TheStateFolderFollowsTheLayout) {
    TempFolder temp;
    temp.WriteFile("portable/lnkforge");
    EXPECT_EQ(PosixAppIdentity(temp.PathOf("portable") + "/tumblot").StateDirectory(),
              temp.PathOf("portable"));
    std::string bin = temp.MakeFolder("usr/bin");
    temp.WriteFile(
        (fs::path("usr/bin") / kInstalledShortcutMakerFolder / "lnkforge").lexically_normal());
    std::string home = temp.PathOf("home");
    std::string state = temp.PathOf("state");
    ScopedEnvironment homeVariable("HOME", home.c_str());
    PosixAppIdentity app(bin + "/tumblot");
    const std::pair<const char*, std::string> cases[] = {
        {state.c_str(), state + "/tumblot"},
        {nullptr, home + "/.local/state/tumblot"},
        {"relative", home + "/.local/state/tumblot"},
    };
    // The same object is asked under each value, so StateDirectory too must read its variable when
    // called.
    for (const auto& [variable, folder] : cases) {
        ScopedEnvironment stateVariable("XDG_STATE_HOME", variable);
        EXPECT_EQ(app.StateDirectory(), folder);
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

// The per-user folder that cannot be made: the folder named is the one whose creation
// was refused, with the system's own reason, not the missing folder a file in it would
// report later; a home of "/" gives single slashes.
TEST(PosixAppIdentity, UnmakeableUserConfigurationFolderNamesTheRefusedFolder) {
    TempFolder temp;
    // Readable and searchable but not writable: making xdg inside it fails with EACCES.
    fs::permissions(temp.MakeFolder("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    temp.WriteFile("plain-file");
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        // The first folder that could not be made, such as locked/xdg, not the tumblot folder
        // below it.
        std::string refused;
        int reason;
    };
    const std::string locked = temp.PathOf("locked/xdg");
    const std::string plain = temp.PathOf("plain-file/xdg");
    // Where XDG_CONFIG_HOME is set, the unused home must not appear in the report. The last row
    // falls back to "/" + ".config", which an ordinary user may not make.
    const Case cases[] = {
        {locked.c_str(), "/home/unused", locked, EACCES},
        {plain.c_str(), "/home/unused", plain, ENOTDIR},
        {nullptr, "/", "/.config", EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedEnvironment homeVariable("HOME", c.home);
        const std::string report = InChildBoundByPermissions(temp.Path(), [] {
            // Nothing exists at this path, so no lnkforge lies beside the program and the copy is
            // not taken for a portable one.
            PosixAppIdentity app("/nonexistent-tumblot-folder/bin/tumblot");
            try {
                // This text can never equal the expected report, and it shows in the failure which
                // folder was given instead.
                return "no error, the folder " + app.DataDirectory();
            } catch (const PlatformError& error) {
                return error.path() + ": " + error.reason();
            }
        });
        EXPECT_EQ(report, c.refused + ": " + std::strerror(c.reason));
    }
}

}  // namespace
}  // namespace tumblot::test
