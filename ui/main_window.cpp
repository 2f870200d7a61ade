/*
 * Builds the main window from rectangles in twips and joins its controls to handler functions,
 * which work on the window through its getters and setters and so see std::string and int instead
 * of Qt types. The constructor makes the controls first, then connects them, then loads the
 * settings. A click on the start button stays inside RunSelection until the run is over, with
 * other events still handled meanwhile. The run, the start handler and closeEvent share m_state: a
 * close asked for during a run is only noted there and carried out once the run has returned.
 * Small widgets ahead of the window turn drops and arrow presses into signals.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>

#include "engine/captions.h"
#include "engine/selection_run.h"
#include "settings/settings_file.h"
#include "ui/about_form.h"
#include "ui/folder_select.h"
#include "ui/twips.h"

// The resources live in a static library: nothing would pull them into the program
// unless they are initialised by name, which has to happen outside any namespace.
static void initMainformResources() { Q_INIT_RESOURCE(tumblot); }

namespace {

// Sizes are in twips, 1440 to the inch: at 96 dots per inch 15 of them make a pixel, and the
// client area comes to 157 by 308 pixels.
constexpr int kClientWidth = 2355;
constexpr int kClientHeight = 4620;
constexpr int kFontPoints = 9;

QString toQt(const std::string& text) { return QString::fromStdString(text); }
std::string fromQt(const QString& text) { return text.toStdString(); }

// The Japanese UI fonts in order of preference; the first one installed is used. The
// proportional IPA face comes first: its narrower kana fit captions laid out for a
// proportional UI font, where the fixed-width face clips "対象フォルダ名".
QFont japaneseUiFont() {
    QFont font;
    font.setFamilies({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "MS UI Gothic", "Meiryo UI",
                      "Yu Gothic UI"});
    font.setPointSize(kFontPoints);
    return font;
}

// The ":/" paths lead into the program's resources, so initMainformResources has to run before
// this is called.
QIcon tumblotIcon() {
    QIcon icon;
    icon.addFile(":/icons/tumblot-32.png", QSize(32, 32));
    icon.addFile(":/icons/tumblot-16.png", QSize(16, 16));
    return icon;
}

}  // namespace

// Qt sends the later move and drop events only to a widget that accepted the enter. The base class
// is not called, as QLineEdit would accept plain text.
void FolderDropEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FolderDropEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FolderDropEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QStringList paths;
    // An item that is no local file keeps its place as an empty string, so the list is as long as
    // the drop: a local folder followed by a web link gives two entries, the second empty.
    for (const QUrl& url : event->mimeData()->urls())
        paths << (url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : QString());
    event->acceptProposedAction();
    emit pathsDropped(paths);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int captionHeight = fontMetrics().height();
    painter.setPen(palette().color(QPalette::Mid));
    // The border starts half a caption height down, so its top line runs through the middle of the
    // caption: at y 6 for a caption 12 high. The half pixel puts the thin pen on pixel centres,
    // and the -1 keeps the right and bottom lines inside the widget.
    painter.drawRoundedRect(
        QRectF(rect().adjusted(0, captionHeight / 2, -1, -1)).translated(0.5, 0.5), 2, 2);

    const int captionIndent = captionHeight / 2;
    QRect caption(captionIndent, 0, fontMetrics().horizontalAdvance(title()) + 4, captionHeight);
    // Wipes the border behind the caption, so it must come after the border and before the text.
    // The 4 extra pixels leave 2 on each side of the centred text.
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    // The pair takes the focus as one widget, by Tab only. The buttons inside take none, so the Up
    // and Down keys arrive at keyPressEvent here and a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::upPressed);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::downPressed);
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    // The lower arrow gets the odd pixel, so no gap is left: a height of 17 splits into 8 and 9.
    int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        emit upPressed();
    else if (event->key() == Qt::Key_Down)
        emit downPressed();
    else
        QWidget::keyPressEvent(event);
}

Mainform::Mainform(const tumblot::Platform& platform, QWidget* parent)
    : QMainWindow(parent), m_platform(platform) {
    initMainformResources();
    setObjectName("Mainform");
    setWindowTitle(tumblot::kApplicationTitle);
    setWindowIcon(tumblotIcon());
    setFont(japaneseUiFont());

    QAction* showver = menuBar()->addAction("バージョン情報(&V)...");
    showver->setObjectName("Showver");
    connect(showver, &QAction::triggered, this, &Mainform::showVersion);

    buildControls();
    setTabOrder();
    connectHandlers();
    // The client area has the designed size; the menu bar comes on top of it.
    QRect client = twips(0, 0, kClientWidth, kClientHeight);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());

    // Comes after buildControls, as the setters use the control pointers, and after
    // connectHandlers, so that an option selected through SelectOption runs UnitToggle just as a
    // click does.
    tumblot::LoadSettings(*this, m_platform);
    m_ext->setFocus();
}

QRect Mainform::twips(int left, int top, int width, int height) const {
    return tumblot::TwipsRect(*this, left, top, width, height);
}

void Mainform::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    auto place = [this](QWidget* widget, const char* name, QRect rect) {
        widget->setObjectName(name);
        widget->setGeometry(rect);
    };

    m_label1 = new QLabel("対象フォルダ名", client);
    place(m_label1, "Label1", twips(0, 120, 1215, 255));
    m_folderName = new FolderDropEdit(client);
    place(m_folderName, "TBXFolderName", twips(0, 360, 2295, 270));
    m_command2 = new QPushButton("参照...", client);
    place(m_command2, "Command2", twips(1560, 600, 735, 255));
    m_label2 = new QLabel("対象ファイル名", client);
    place(m_label2, "Label2", twips(0, 960, 1335, 255));
    m_ext = new QLineEdit("*.*", client);
    place(m_ext, "TBXExt", twips(1560, 960, 735, 270));
    m_ext->setAlignment(Qt::AlignCenter);
    m_label4 = new QLabel("出力先フォルダ名", client);
    place(m_label4, "Label4", twips(0, 1320, 1575, 255));
    m_toFolder = new FolderDropEdit(client);
    place(m_toFolder, "TBXToFolder", twips(0, 1560, 2295, 270));
    m_command3 = new QPushButton("参照...", client);
    place(m_command3, "Command3", twips(1560, 1800, 735, 255));
    m_label5 = new QLabel("出力方法", client);
    place(m_label5, "Label5", twips(0, 2160, 855, 255));
    m_out = new QComboBox(client);
    place(m_out, "CMBOut", twips(840, 2160, 1455, 300));
    m_out->setEditable(false);
    // The order is part of the meaning: OutIndex and SetOutIndex pass only the position in this
    // list, so "リスト" is 2. Moving an entry would give its number to another method.
    m_out->addItems({"コピー", "ｼｮｰﾄｶｯﾄ", "リスト", "Html(絶対)", "Html(相対)"});
    m_out->setCurrentIndex(-1);  // no method until the settings choose one

    m_frame1 = new CaptionFrame("設定", client);
    place(m_frame1, "Frame1", twips(0, 2520, 2295, 1575));
    // Controls inside the frame are placed relative to it: the counter box at 840 lies 2520 + 840
    // = 3360 twips below the top of the client area.
    auto* countOption = new QRadioButton("指定ファイル数まで", m_frame1);
    place(countOption, "OPTOption0", twips(240, 240, 1935, 255));
    auto* sizeOption = new QRadioButton("指定の容量まで", m_frame1);
    place(sizeOption, "OPTOption1", twips(240, 600, 1935, 255));
    // Nothing is connected yet, so this runs no UnitToggle; the "10" and "Files" below are set by
    // hand to suit the count option.
    countOption->setChecked(true);
    m_options = new QButtonGroup(this);
    m_options->setObjectName("OPTOption");
    m_options->setExclusive(true);
    // These ids are the numbers that SelectedOption, SelectOption and UnitToggle use. Without them
    // Qt would hand out negative ids of its own.
    m_options->addButton(countOption, 0);
    m_options->addButton(sizeOption, 1);
    m_counter = new QLineEdit("10", m_frame1);
    place(m_counter, "TBXCounter", twips(480, 840, 975, 270));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_upDown = new UpDownArrows(m_frame1);
    place(m_upDown, "UpDown1", twips(1440, 840, 240, 255));
    m_label3 = new QLabel("Files", m_frame1);
    place(m_label3, "Label3", twips(1680, 960, 495, 255));
    m_sub = new QCheckBox("サブフォルダも検索", m_frame1);
    place(m_sub, "CHKSub", twips(240, 1200, 1935, 255));

    m_command1 = new QPushButton(tumblot::kIdleCaption, client);
    place(m_command1, "Command1", twips(0, 4200, 2295, 375));
}

void Mainform::setTabOrder() {
    // The focusable controls in their designed tab order; labels and the frame take no
    // focus and keep their places in the order only nominally.
    const QList<QWidget*> order = {m_ext,
                                   m_command1,
                                   m_folderName,
                                   m_command2,
                                   m_options->button(0),
                                   m_options->button(1),
                                   m_upDown,
                                   m_counter,
                                   m_toFolder,
                                   m_command3,
                                   m_sub,
                                   m_out};
    // Each call sets one neighbouring pair, and going from front to back chains them all. The
    // QWidget:: is needed because this method hides the static one of the same name.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Mainform::connectHandlers() {
    connect(m_command1, &QPushButton::clicked, this, &Mainform::startSelection);
    // The handler gets the opening of the chooser as a function and decides itself when to call
    // it. The call returns once the chooser is closed.
    connect(m_command2, &QPushButton::clicked, this,
            [this] { tumblot::BrowseTargetFolder(*this, [this] { openFolderChooser(); }); });
    connect(m_command3, &QPushButton::clicked, this,
            [this] { tumblot::BrowseDestinationFolder(*this, [this] { openFolderChooser(); }); });
    // By the user or by SelectOption: the toggle runs for the button that became selected.
    connect(m_options, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change of option toggles two buttons: going from 0 to 1 reports 0 as unchecked and 1
        // as checked. Only the second report passes, so UnitToggle runs once, with 1.
        if (checked) tumblot::UnitToggle(*this, id);
    });
    // The greyed value 2 comes only from a settings file: the user's first click leaves it
    // for ticked, and later clicks toggle between 0 and 1 without passing through it again.
    connect(m_sub, &QCheckBox::clicked, this, [this] { m_sub->setTristate(false); });
    connect(m_upDown, &UpDownArrows::upPressed, this, [this] { tumblot::SpinnerUp(*this); });
    connect(m_upDown, &UpDownArrows::downPressed, this, [this] { tumblot::SpinnerDown(*this); });
    connect(m_folderName, &FolderDropEdit::pathsDropped, this, [this](const QStringList& paths) {
        dropOnFolderBox(tumblot::FolderBox::Target, paths);
    });
    connect(m_toFolder, &FolderDropEdit::pathsDropped, this, [this](const QStringList& paths) {
        dropOnFolderBox(tumblot::FolderBox::Destination, paths);
    });
}

void Mainform::startSelection() {
    // A click during a run comes back at once: the run refuses to start a second time.
    tumblot::RunSelection(*this, m_platform);
    // Both flags count. If the window is closed during a run and the button is then clicked again,
    // that inner call returns with RunActive still true and must not close. The outer call returns
    // with the run over and closes, which brings closeEvent to its saving branch.
    if (m_state.CloseRequested && !m_state.RunActive) close();
}

void Mainform::openFolderChooser() {
    tumblot::FolderSelect chooser(*this, m_platform, this);
    chooser.exec();
}

void Mainform::showVersion() {
    AboutForm about(m_platform, windowIcon(), this);
    about.exec();
}

void Mainform::dropOnFolderBox(tumblot::FolderBox box, const QStringList& paths) {
    std::vector<std::string> dropped;
    for (const QString& path : paths) dropped.push_back(fromQt(path));
    tumblot::DropOnFolderBox(*this, box, dropped, m_platform.files, m_platform.paths);
}

void Mainform::closeEvent(QCloseEvent* event) {
    if (m_state.RunActive) {
        // The run ends after its current file and finishes its output; the click handler
        // then closes the window again.
        m_state.CloseRequested = true;
        event->ignore();
        return;
    }
    // Every accepted close passes here, by the user or from startSelection, so the settings are
    // saved while the controls still hold their values. A close refused during a run saves nothing
    // yet.
    tumblot::SaveSettings(*this, m_platform);
    event->accept();
}

std::string Mainform::FolderNameText() const { return fromQt(m_folderName->text()); }
void Mainform::SetFolderNameText(const std::string& text) { m_folderName->setText(toQt(text)); }
std::string Mainform::ExtText() const { return fromQt(m_ext->text()); }
void Mainform::SetExtText(const std::string& text) { m_ext->setText(toQt(text)); }
std::string Mainform::ToFolderText() const { return fromQt(m_toFolder->text()); }
void Mainform::SetToFolderText(const std::string& text) { m_toFolder->setText(toQt(text)); }
std::string Mainform::CounterText() const { return fromQt(m_counter->text()); }
void Mainform::SetCounterText(const std::string& text) { m_counter->setText(toQt(text)); }

// -1 means that no method is chosen, as before the settings are loaded.
int Mainform::OutIndex() const { return m_out->currentIndex(); }
void Mainform::SetOutIndex(int index) { m_out->setCurrentIndex(index); }

int Mainform::SubValue() const {
    switch (m_sub->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

// The reverse of SubValue: 2 is greyed, 1 ticked, and any other number, such as -1 or 7, unticked.
void Mainform::SetSubValue(int value) {
    if (value == 2) {
        m_sub->setTristate(true);
        m_sub->setCheckState(Qt::PartiallyChecked);
        return;
    }
    m_sub->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}

int Mainform::SelectedOption() const { return m_options->checkedId(); }

void Mainform::SelectOption(int index) {
    // An index without a button is ignored and the selection stays. Selecting the button that is
    // already checked toggles nothing, so UnitToggle does not run for it.
    if (QAbstractButton* button = m_options->button(index)) button->setChecked(true);
}

std::string Mainform::UnitCaption() const { return fromQt(m_label3->text()); }
void Mainform::SetUnitCaption(const std::string& caption) { m_label3->setText(toQt(caption)); }
std::string Mainform::StartCaption() const { return fromQt(m_command1->text()); }
void Mainform::SetStartCaption(const std::string& caption) { m_command1->setText(toQt(caption)); }

// Returned by reference: flags that callers set here are the ones closeEvent and startSelection
// read.
tumblot::MainWindowState& Mainform::State() { return m_state; }
