// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include "platform/qt/qt_text.h"
#include "ui/handlers/folder_text_box.h"

namespace tumblot {

// The chooser's CurFolder: a single-line box the user may type a folder into.
class FolderTextEdit final : public QLineEdit, public FolderTextBox {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

    std::string Text() const override { return m_path.PathOf(text()); }
    void SetText(const std::string& value) override { setText(m_path.Show(value)); }

  private:
    PathText m_path;
};

}  // namespace tumblot
