// SPDX-License-Identifier: MIT
#include "ui/handlers/about_form_handlers.h"
#include "tests/support/japanese_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/attributes.h"
#include "platform/memory/memory_file_system.h"
#include "tests/support/fake_process_starter.h"
#include "tests/support/fake_registry.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// The stored data includes the closing NUL, so a text of 1023 characters makes 1024 bytes. The
// buffer limit cases below depend on that extra byte.
Registry::Value StringValue(const std::string& text) {
    Registry::Value value{kRegSz, std::vector<std::uint8_t>(text.begin(), text.end())};
    value.data.push_back(0);
    return value;
}

// The lowest byte comes first: 1234 is 0x04D2 and is stored as D2 04 00 00.
Registry::Value NumberValue(std::uint32_t number) {
    return {kRegDword,
            {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
             static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)}};
}

// Its type is neither string nor number, which leads GetKeyValue to report success without
// touching the text.
Registry::Value BinaryValue() { return {3, {0xde, 0xad}}; }

// Tells a command line from a program path.
class RecordingStarter : public FakeProcessStarter {
  public:
    int commandLines = 0;
    // The base class records a command line and a program path in the same list, so only this
    // count shows which way the start was made.
    void StartCommand(const std::string& commandLine, WindowMode mode) override {
        ++commandLines;
        FakeProcessStarter::StartCommand(commandLine, mode);
    }
};

TEST(GetKeyValueTest, ReadsStringsAndNumbersAndReportsWhatCannotBeRead) {
    struct Case {
        const char* name;
        std::function<void(FakeRegistry&)> setUp;
        bool read;
        std::string keyVal;
    };
    const std::string key = "SOFTWARE\\Test";
    auto with = [&key](Registry::Value value) {
        // The value is copied into the returned function because the argument is gone by the time
        // a case runs; the key outlives the cases and is held by reference.
        return [&key, value](FakeRegistry& r) { r.keys[key]["V"] = value; };
    };
    // The longest string that reads has 1023 characters, 1024 bytes with its NUL; one more
    // character makes the read fail. 0xFFFFFFFF must come out as 4294967295, where a signed
    // reading would give -1.
    const Case cases[] = {
        {"string without its NUL", with(StringValue("C:\\a b\\tool.exe /x")), true,
         "C:\\a b\\tool.exe /x"},
        {"string filling the buffer", with(StringValue(std::string(1023, 'x'))), true,
         std::string(1023, 'x')},
        {"string over the buffer", with(StringValue(std::string(1024, 'x'))), false, ""},
        {"number in decimal", with(NumberValue(1234)), true, "1234"},
        {"number is unsigned", with(NumberValue(0xFFFFFFFFu)), true, "4294967295"},
        {"other type leaves the text", with(BinaryValue()), true, "old"},
        {"missing value", [&key](FakeRegistry& r) { r.keys[key]["Other"] = StringValue("x"); },
         false, ""},
        {"missing key", [](FakeRegistry&) {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        c.setUp(registry);
        // A starting text makes three outcomes visible: replaced by the value, emptied by a failed
        // read, or left as "old" for a value of another type.
        std::string keyVal = "old";
        EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, key, "V", keyVal), c.read);
        EXPECT_EQ(keyVal, c.keyVal);
        EXPECT_EQ(registry.openKeys, 0);  // every opened key is closed again
    }
}

TEST(StartSysInfoTest, StartsTheNamedToolOrSaysItIsUnavailable) {
    const std::string folder = "C:\\Program Files\\MSInfo";
    const std::string program = folder + "\\MSINFO32.EXE";
    struct Case {
        const char* name;
        std::function<void(FakeRegistry&, MemoryFileSystem&, RecordingStarter&)> setUp;
        std::string started;  // empty: nothing started, the message shown
        bool commandLine;
        // The registry keys in the order they were opened, which shows whether the look-up went on
        // to the folder key.
        std::vector<std::string> opened;
    };
    auto command = [](Registry::Value value) {
        return
            [value](FakeRegistry& r) { r.keys[kSysInfoCommandKey][kSysInfoCommandValue] = value; };
    };
    auto location = [folder](FakeRegistry& r) {
        r.keys[kSysInfoFolderKey][kSysInfoFolderValue] = StringValue(folder);
    };
    const std::vector<std::string> first{kSysInfoCommandKey};
    const std::vector<std::string> both{kSysInfoCommandKey, kSysInfoFolderKey};
    const Case cases[] = {
        {"first value started unchanged",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             // The folder and its tool are present too, yet the command wins: it is passed on
             // whole, quotes and arguments included, and the second key is not opened.
             command(StringValue("C:\\Tools\\info.exe /report \"a b\""))(r);
             location(r);
             fs.AddFile(program, 0);
         },
         "C:\\Tools\\info.exe /report \"a b\"", true, first},
        {"second value with the tool",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             // Without a command value the look-up falls back to the folder, joins the tool's name
             // to it and starts the result as a program path, not as a command line.
             location(r);
             fs.AddFile(program, 0);
         },
         program, false, both},
        {"second value without the tool",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             location(r);
             // The folder exists and holds a file, so it is the missing tool that leads to the
             // message.
             fs.AddFile(folder + "\\other.exe", 0);
         },
         "", false, both},
        {"hidden tool is not found",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             location(r);
             // A hidden file counts as absent, and so does a system file in the next case.
             fs.AddFile(program, 0, kAttrHidden);
         },
         "", false, both},
        {"system tool is not found",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             location(r);
             fs.AddFile(program, 0, kAttrSystem);
         },
         "", false, both},
        {"first value over the buffer",
         [&](FakeRegistry& r, MemoryFileSystem&, RecordingStarter&) {
             // 1100 characters do not fit the buffer, so the read fails and the look-up moves on
             // to the folder key, which has no value here.
             command(StringValue(std::string(1100, 'x')))(r);
         },
         "", false, both},
        {"number value started as it reads",
         [&](FakeRegistry& r, MemoryFileSystem&, RecordingStarter&) {
             // The number is turned into decimal text, and that text is started like any other
             // command.
             command(NumberValue(42))(r);
         },
         "42", true, first},
        {"another type gives no command",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             // The read reports success but gives no text. Success is enough to stop the fallback,
             // so the message appears although the folder and the tool are there.
             command(BinaryValue())(r);
             location(r);
             fs.AddFile(program, 0);
         },
         "", false, first},
        {"failing start",
         [&](FakeRegistry& r, MemoryFileSystem&, RecordingStarter& starter) {
             command(StringValue("C:\\gone.exe"))(r);
             // A start that fails ends in the same message, and the folder key is not tried
             // afterwards.
             starter.failReason = "not found";
         },
         "", true, first},
        {"failing listing",
         [&](FakeRegistry& r, MemoryFileSystem& fs, RecordingStarter&) {
             location(r);
             fs.AddFile(program, 0);
             // An error while listing the folder is treated like a missing tool: the message
             // appears and nothing is started.
             fs.FailNext(Operation::List);
         },
         "", false, both},
        {"no registry values", [](FakeRegistry&, MemoryFileSystem&, RecordingStarter&) {}, "",
         false, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes for each case, so that opened keys, starts and messages do not carry over.
        FakeRegistry registry;
        MemoryFileSystem fs;
        RecordingStarter starter;
        ScriptedDialogs dialogs;
        c.setUp(registry, fs, starter);

        StartSysInfo(registry, starter, fs, dialogs);

        // Attempts count as well: the case without registry values still expects both keys.
        EXPECT_EQ(registry.opened, c.opened);
        // Each case ends in exactly one of two ways: one message and no start, or one start and no
        // message.
        if (c.started.empty()) {
            EXPECT_TRUE(starter.started.empty());
            ASSERT_EQ(dialogs.Messages().size(), 1u);
            EXPECT_EQ(dialogs.Messages()[0].text, kSysInfoUnavailable);
            EXPECT_EQ(dialogs.Messages()[0].title, "");  // the application title shows
            EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::Ok);
        } else {
            ASSERT_EQ(starter.started.size(), 1u);
            // For a command line this field holds the whole line, which is why the arguments are
            // empty in both kinds of start.
            EXPECT_EQ(starter.started[0].program, c.started);
            EXPECT_TRUE(starter.started[0].arguments.empty());
            EXPECT_EQ(starter.started[0].mode, WindowMode::Normal);
            EXPECT_EQ(starter.commandLines, c.commandLine ? 1 : 0);
            EXPECT_TRUE(dialogs.Messages().empty());
        }
    }
}

}  // namespace
}  // namespace tumblot::test
