// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/file_operations.h"
#include "platform/platform_error.h"

namespace tumblot::test {

// Attributes by path, for code that only asks what a path is (a folder, a file, missing):
// any other path is missing, and nothing can be written or read.
class AttributeFiles : public FileOperations {
  public:
    std::map<std::string, int> attributes;

    int Attributes(const std::string& path) override {
        auto it = attributes.find(path);
        if (it == attributes.end())
            throw PlatformError(Operation::ReadAttributes, path, "No such file or directory");
        return it->second;
    }
    std::int64_t FileLength(const std::string&) override { return 0; }
    using FileOperations::CopyFile;
    void CopyFile(const std::string& source, const std::string&,
                  const BetweenCopyPieces&) override {
        throw PlatformError(Operation::Copy, source, kReadOnly);
    }
    std::unique_ptr<TextWriter> CreateTextFile(const std::string& path) override {
        throw PlatformError(Operation::Create, path, kReadOnly);
    }
    std::unique_ptr<TextReader> OpenTextFile(const std::string& path) override {
        throw PlatformError(Operation::Open, path, kReadOnly);
    }
    void ReplaceFile(const std::string& source, const std::string&) override {
        throw PlatformError(Operation::Rename, source, kReadOnly);
    }
    // Every file is missing, and removing a missing file is no error.
    void RemoveFile(const std::string&) override {}

  private:
    static constexpr const char* kReadOnly = "the attribute fake holds no files";
};

}  // namespace tumblot::test
