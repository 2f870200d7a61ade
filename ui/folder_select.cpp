// SPDX-License-Identifier: MIT
#include "ui/folder_select.h"

#include <QPushButton>

#include "app/text_catalogue.h"
#include "ui/desktop_font.h"
#include "ui/folder_text_edit.h"
#include "ui/folder_tree.h"
#include "ui/handlers/accessible_names.h"
#include "ui/qt_translation.h"
#include "ui/twips.h"
#include "ui/volume_combo.h"

namespace tumblot {
namespace {

// Builds the folder chooser and passes its events to the handlers: a change in either list is
// reported to them, and OK confirms through them before the dialog is accepted. Sizes and places
// are given in twips, and the layout table refers to the controls by the names they receive here.
// The handlers are opened once controls and callbacks are in place.
constexpr QRect kClientArea(0, 0, 2790, 3120);

// The right edges line up: Cancel ends at 1440 + 1215 = 2655, as do the boxes above it at 120 +
// 2535.
constexpr TwipsPlace kLayout[] = {
    {"CurFolder", {120, 120, 2535, 270}},   {"Dir1", {120, 480, 2535, 1560}},
    {"Drive1", {120, 2160, 2535, 300}},     {"TBNOK", {120, 2640, 1215, 375}},
    {"BTNCancel", {1440, 2640, 1215, 375}},
};

}  // namespace

// The handlers take the three controls by reference, so m_handlers must stay declared after them:
// members are initialised in the order of declaration.
FolderSelect::FolderSelect(MainWindow& window, const Platform& platform, QWidget* parent)
    : QDialog(parent),
      m_curFolder(Named(new FolderTextEdit(this), "CurFolder")),
      m_dirList(Named(new FolderTree(platform, this), "Dir1")),
      m_driveList(Named(
          new VolumeCombo(platform.volumes, platform.app.ApplicationDirectory(), this), "Drive1")),
      m_handlers(window, platform.app, *m_driveList, *m_dirList, *m_curFolder) {
    setWindowTitle(TrQt(texts::kChooserTitle));
    setFont(WindowFont());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(SetClientTwips(*this, kClientArea));

    auto* okButton = Named(new QPushButton(TrQt(texts::kChooserOk), this), "TBNOK");
    okButton->setDefault(true);
    auto* cancelButton = Named(new QPushButton(TrQt(texts::kChooserCancel), this), "BTNCancel");
    // Comes after both buttons are made, as the table places them too.
    PlaceControls(*this, kLayout);
    m_curFolder->setAccessibleName(TrQt(texts::kCurFolderName));
    m_dirList->setAccessibleName(TrQt(texts::kDirListName));
    m_driveList->setAccessibleName(TrQt(texts::kDriveListName));

    // The focus starts on the drive list and reaches CurFolder last, although that box is at the
    // top.
    setTabOrder(m_driveList, m_dirList);
    setTabOrder(m_dirList, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, m_curFolder);

    m_driveList->setOnChange([this] { m_handlers.DriveChanged(); });
    m_dirList->setOnChange([this] { m_handlers.DirectoryChanged(); });
    connect(okButton, &QPushButton::clicked, this, [this] {
        m_handlers.Confirm();
        accept();
    });
    // Cancel, Esc and the close box all reject: the main window stays as it was.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Called after the callbacks are set, so a path change made while opening reaches the
    // handlers.
    m_handlers.Open();
    m_driveList->setFocus();
}

// The lists outlive the handlers by a moment: they must not call them any more.
FolderSelect::~FolderSelect() {
    m_driveList->setOnChange(nullptr);
    m_dirList->setOnChange(nullptr);
}

std::string FolderSelect::WindowName() const { return "FolderSelect"; }

void FolderSelect::RunModal() { exec(); }

}  // namespace tumblot
