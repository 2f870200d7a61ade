// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace tumblot {

// The toolkit's texts and the system's UTF-8 texts.
inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

}  // namespace tumblot
