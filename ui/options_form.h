// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "app/draw_options.h"
#include "platform/platform.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tumblot {

// The options dialog: what a draw may do beyond the main window's inputs. Made afresh at
// each opening with the options in force, the target folder of the main window and the
// seed of its last draw, which one button fixes for the next draws; OK
// keeps what it shows (options() then gives it), Cancel, Esc and the close box discard
// it. Laid out by Qt's layouts, so it grows with the desktop's font.
class OptionsForm : public QDialog, public ModalWindow {
    Q_OBJECT

  public:
    OptionsForm(const Platform& platform, const DrawOptions& options, std::string targetFolder,
                std::optional<std::uint64_t> lastSeed, QWidget* parent = nullptr);

    std::string WindowName() const override;
    void RunModal() override;
    // Whether OK closed the dialog, and what it kept.
    bool kept() const { return m_kept; }
    const DrawOptions& options() const { return m_options; }

  private:
    QWidget* buildDrawGroup();
    QWidget* buildFilesGroup();
    QWidget* buildOutputGroup();
    void showOptions(const DrawOptions& options);
    void showDrawnSoFar();
    void forgetTargetFolder();
    void repeatLastDraw();
    void keepIfSound();

    const Platform& m_platform;
    std::string m_targetFolder;
    std::optional<std::uint64_t> m_lastSeed;
    DrawOptions m_options;
    bool m_kept = false;

    QCheckBox* m_noRepeat = nullptr;
    QLabel* m_drawnSoFar = nullptr;
    QRadioButton* m_eachFile = nullptr;
    QRadioButton* m_eachFolder = nullptr;
    QCheckBox* m_fixedSeed = nullptr;
    QLineEdit* m_seed = nullptr;
    QCheckBox* m_dryRun = nullptr;
    QLineEdit* m_morePatterns = nullptr;
    QLineEdit* m_exclusions = nullptr;
    QCheckBox* m_junk = nullptr;
    QCheckBox* m_numberCopies = nullptr;
    QSpinBox* m_filesPerFolder = nullptr;
    QCheckBox* m_fill = nullptr;
    QDoubleSpinBox* m_reserve = nullptr;
    QCheckBox* m_passOver = nullptr;
    QCheckBox* m_copyPlaylist = nullptr;
    QComboBox* m_listFormat = nullptr;
};

}  // namespace tumblot
