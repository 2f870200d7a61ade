// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "platform/path_style.h"

namespace tumblot {

// The target and destination prefixes: the folder boxes' texts turned into path prefixes,
// formed afresh at each use, so an edit during a run takes effect at the next use.
std::string TargetPrefix(const MainWindow& window, const PathStyle& paths);
std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths);

// A prefix with the box text it was formed from: formed again only when the text differs,
// since the prefix depends on nothing else.
class FormedPrefix {
  public:
    // The prefix of text.
    const std::string& From(std::string text, std::string_view separator);
    // The prefix the last call gave.
    const std::string& Last() const { return prefix_; }

  private:
    std::optional<std::string> text_;
    std::string prefix_;
};

// The target and destination prefixes of a run as its steps use them: formed afresh at
// each use, except during a draw, where each is formed at its first use and kept until
// the draw ends. So a draw forms them once, and its lookup, limit and delivery name the
// same folders even when a box is edited during the draw's events; the next draw reads the
// edit.
class FolderPrefixes {
  public:
    FolderPrefixes(const MainWindow& window, const PathStyle& paths)
        : window_(window), paths_(paths) {}

    // Valid until the next call of the same function.
    const std::string& Target() const;
    const std::string& Destination() const;

    // A draw begins: the prefixes are formed again at their next use, then kept.
    void BeginDraw();
    // The draws are over: every use forms the prefixes afresh again.
    void EndDraws();

  private:
    const MainWindow& window_;
    const PathStyle& paths_;
    bool inDraw_ = false;
    mutable bool targetRead_ = false;
    mutable bool destinationRead_ = false;
    mutable FormedPrefix target_;
    mutable FormedPrefix destination_;
};

}  // namespace tumblot
