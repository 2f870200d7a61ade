// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/platform.h"
#include "settings/options_file.h"
#include "ui/handlers/mainform_handlers.h"
#include "ui/handlers/progress_announcer.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace tumblot {

class AccessibleAnnouncer;
class FolderDropEdit;
class UpDownArrows;

// The main window: every input of a run, the start button, the browse buttons and the
// version menu entry. Settings are loaded while it is built and saved when it closes.
// Everything it reaches the world through comes in the platform bundle, its message and
// input boxes included (main.cpp passes Qt's, tests scripted ones). The controls keep the
// designed object names (Command1, TBXFolderName, ...). Esc stops a running draw as a close
// request does, without closing the window.
class Mainform : public QMainWindow, public MainWindow {
    Q_OBJECT

  public:
    explicit Mainform(const Platform& platform, QWidget* parent = nullptr);

    std::string FolderNameText() const override;
    void SetFolderNameText(const std::string& text) override;
    std::string ExtText() const override;
    void SetExtText(const std::string& text) override;
    std::string ToFolderText() const override;
    void SetToFolderText(const std::string& text) override;
    std::string CounterText() const override;
    void SetCounterText(const std::string& text) override;
    int OutIndex() const override;
    void SetOutIndex(int index) override;
    int SubValue() const override;
    void SetSubValue(int value) override;
    int SelectedOption() const override;
    void SelectOption(int index) override;
    std::string LimitUnit() const override;
    void SetLimitUnit(const std::string& caption) override;
    std::string StartCaption() const override;
    void SetStartCaption(const std::string& caption) override;
    MainWindowState& State() override;
    void RunProgress(double percent) override;
    void RunEnded(std::int64_t delivered) override;
    void RunFailed(std::int64_t delivered) override;

    // A run changes the caption at every taken file; the button shows it at most once a
    // frame, the last one at the frame's end, so thousands of files a second cost no
    // repaint each.
    static constexpr int kCaptionFrameMilliseconds = 16;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void setTabOrder();
    void nameForAssistiveTools();
    void connectHandlers();

    void startSelection();
    void paintCaption();
    void openFolderChooser();
    void showVersion();
    void showOptions();
    void dropOnFolderBox(FolderBox box, const std::vector<std::string>& paths);

    Platform m_platform;
    MainWindowState m_state;
    OptionsFile m_options;
    // The seed of the last draw since the window opened, which the options dialog shows.
    std::optional<std::uint64_t> m_lastSeed;
    std::string m_limitUnit;  // shown by m_unitLabel in the language in force

    FolderDropEdit* m_targetFolderBox = nullptr;
    QPushButton* m_browseTargetButton = nullptr;
    QLineEdit* m_patternBox = nullptr;
    // The pattern box's text, kept as it changes: a run reads it at every taken file.
    std::string m_pattern;
    FolderDropEdit* m_destinationFolderBox = nullptr;
    QPushButton* m_browseDestinationButton = nullptr;
    QComboBox* m_methodList = nullptr;
    QButtonGroup* m_limitOptions = nullptr;
    QLineEdit* m_counterBox = nullptr;
    UpDownArrows* m_spinner = nullptr;
    QLabel* m_unitLabel = nullptr;
    QCheckBox* m_subfolderBox = nullptr;
    QPushButton* m_startButton = nullptr;
    std::string m_caption;  // the start caption, shown by m_startButton within a frame
    QElapsedTimer m_captionPainted;
    QTimer* m_captionFrame = nullptr;
    QShortcut* m_stopShortcut = nullptr;
    AccessibleAnnouncer* m_progressTeller = nullptr;
    AccessibleAnnouncer* m_endTeller = nullptr;
    bool m_stoppedByUser = false;  // Esc during the run going on or last ended
    ProgressAnnouncer m_progress;
};

}  // namespace tumblot
