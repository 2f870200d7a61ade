// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace tumblot {

// The toolkit's texts and the system's UTF-8 texts.
inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

// The text of a box that shows a path, with the bytes it was set from. A Linux folder
// name is bytes and need not be UTF-8: the box shows such a name as Qt shows names it
// cannot decode (a replacement character per undecodable byte), and the bytes stay behind
// the text for as long as the box shows what it was given.
class PathText {
  public:
    // The text to show for the path.
    QString Show(const std::string& path) {
        m_path = path;
        m_shown = toQt(path);
        return m_shown;
    }
    // The path behind the text now shown: the bytes given, unless the text was edited.
    std::string PathOf(const QString& text) const {
        return text == m_shown ? m_path : fromQt(text);
    }

  private:
    std::string m_path;
    QString m_shown;
};

}  // namespace tumblot
