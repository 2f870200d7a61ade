#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include "platform/main_window.h"
#include "platform/platform.h"
#include "ui/handlers/main_window_handlers.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// A folder text box that takes files and folders dropped from a file manager. Only the
// file-list format (text/uri-list) is taken; plain text dropped on it changes nothing.
class FolderDropEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  signals:
    // The dropped items as local paths, in their order; "" for an item that is no local file.
    void pathsDropped(const QStringList& paths);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// A frame whose caption sits on its top border, so the controls placed just below the
// caption are not covered by a title band above the border.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A bare up/down arrow pair bound to no text box: one signal per press of an arrow (a
// click, or the Up and Down keys while it has the focus).
class UpDownArrows : public QWidget {
    Q_OBJECT

  public:
    explicit UpDownArrows(QWidget* parent = nullptr);

  signals:
    void upPressed();
    void downPressed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};

// The main window: every input of a run, the start button, the browse buttons and the
// version menu entry. Settings are loaded while it is built and saved when it closes.
// Everything it reaches the world through comes in the platform bundle, its message and
// input boxes included (main.cpp passes Qt's, tests scripted ones).
class Mainform : public QMainWindow, public tumblot::MainWindow {
    Q_OBJECT

  public:
    explicit Mainform(const tumblot::Platform& platform, QWidget* parent = nullptr);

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
    std::string UnitCaption() const override;
    void SetUnitCaption(const std::string& caption) override;
    std::string StartCaption() const override;
    void SetStartCaption(const std::string& caption) override;
    tumblot::MainWindowState& State() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void setTabOrder();
    void connectHandlers();
    QRect twips(int left, int top, int width, int height) const;

    void startSelection();
    void openFolderChooser();
    void showVersion();
    void dropOnFolderBox(tumblot::FolderBox box, const QStringList& paths);

    tumblot::Platform m_platform;
    tumblot::MainWindowState m_state;

    QLabel* m_label1 = nullptr;
    FolderDropEdit* m_folderName = nullptr;
    QPushButton* m_command2 = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_ext = nullptr;
    QLabel* m_label4 = nullptr;
    FolderDropEdit* m_toFolder = nullptr;
    QPushButton* m_command3 = nullptr;
    QLabel* m_label5 = nullptr;
    QComboBox* m_out = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QButtonGroup* m_options = nullptr;
    QLineEdit* m_counter = nullptr;
    UpDownArrows* m_upDown = nullptr;
    QLabel* m_label3 = nullptr;
    QCheckBox* m_sub = nullptr;
    QPushButton* m_command1 = nullptr;
};
