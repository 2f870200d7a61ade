// SPDX-License-Identifier: MIT
#include "ui/handlers/about_form_handlers.h"

#include <cstring>
#include <exception>

#include "app/text_catalogue.h"
#include "platform/attributes.h"

namespace tumblot {
namespace {

// The text of a string value: its bytes up to the first NUL.
std::string StringValueText(const Registry::Value& value) {
    const auto* bytes = reinterpret_cast<const char*>(value.data.data());
    std::size_t length = value.data.size();
    if (const void* nul = std::memchr(bytes, '\0', length))
        length = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
    return std::string(bytes, length);
}

// A 32-bit number stored little-endian; missing bytes of a short value count as zero.
std::uint32_t NumberValue(const Registry::Value& value) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4 && i < value.data.size(); ++i)
        number |= static_cast<std::uint32_t>(value.data[i]) << (8 * i);
    return number;
}

// Starts the tool, answering false when the registry names none that can be found.
bool StartNamedTool(Registry& registry, ProcessStarter& processes, DirectoryListing& listing) {
    std::string tool;
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoCommandKey, kSysInfoCommandValue, tool)) {
        // A value of another type leaves no command to start.
        if (tool.empty()) return false;
        processes.StartCommand(tool, WindowMode::Normal);
        return true;
    }
    if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, tool))
        return false;
    // The registry belongs to Windows, so the folder is joined with its separator.
    const std::string program = tool + "\\" + kSysInfoProgramName;
    if (!NamedFileExists(listing, program, kSysInfoProgramName, kListNamedFile)) return false;
    // A program path, not a command line: a folder such as "C:\Program Files\..." must
    // not be split at its blanks.
    processes.Start(program, {}, WindowMode::Normal);
    return true;
}

}  // namespace

bool GetKeyValue(Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& valueName, std::string& keyVal) {
    Registry::Key key{};
    if (!registry.OpenKey(keyRoot, keyName, key)) {
        keyVal.clear();
        return false;
    }
    Registry::Value value;
    const bool read = registry.QueryValue(key, valueName, kRegistryValueBuffer, value);
    registry.CloseKey(key);
    if (!read) {
        keyVal.clear();
        return false;
    }
    if (value.type == kRegSz)
        keyVal = StringValueText(value);
    else if (value.type == kRegDword)
        keyVal = std::to_string(NumberValue(value));
    return true;
}

void StartSysInfo(Registry& registry, ProcessStarter& processes, DirectoryListing& listing,
                  Dialogs& dialogs) {
    bool started = false;
    try {
        started = StartNamedTool(registry, processes, listing);
    } catch (const std::exception&) {
        // A failing listing or start is one more way of the tool being unavailable.
    }
    if (!started) dialogs.ShowMessage(Tr(texts::kSysInfoUnavailable), "", MessageButtons::Ok);
}

}  // namespace tumblot
