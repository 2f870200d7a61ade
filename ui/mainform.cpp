// SPDX-License-Identifier: MIT
#include "ui/mainform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "app/text_catalogue.h"
#include "engine/selection_run.h"
#include "platform/qt/qt_text.h"
#include "settings/options_file.h"
#include "settings/settings_file.h"
#include "ui/about_form.h"
#include "ui/accessible_announcer.h"
#include "ui/accessible_events.h"
#include "ui/caption_fit.h"
#include "ui/caption_frame.h"
#include "ui/choice_list_accessible.h"
#include "ui/desktop_font.h"
#include "ui/folder_drop_edit.h"
#include "ui/folder_select.h"
#include "ui/handlers/accessible_names.h"
#include "ui/line_edit_accessible.h"
#include "ui/menu_rows.h"
#include "ui/message_box_accessible.h"
#include "ui/options_form.h"
#include "ui/qt_translation.h"
#include "ui/readable_style.h"
#include "ui/twips.h"
#include "ui/up_down_arrows.h"

// The resources live in a static library: nothing would pull them into the program
// unless they are initialised by name, which has to happen outside any namespace.
static void initMainformResources() { Q_INIT_RESOURCE(tumblot); }

namespace tumblot {
namespace {

constexpr QRect kClientArea(0, 0, 2355, 4620);

// The designed layout; the six controls after Frame1 sit inside it, relative to it.
constexpr TwipsPlace kLayout[] = {
    {"Label1", {0, 120, 1215, 255}},       {"TBXFolderName", {0, 360, 2295, 270}},
    {"Command2", {1560, 600, 735, 255}},   {"Label2", {0, 960, 1335, 255}},
    {"TBXExt", {1560, 960, 735, 270}},     {"Label4", {0, 1320, 1575, 255}},
    {"TBXToFolder", {0, 1560, 2295, 270}}, {"Command3", {1560, 1800, 735, 255}},
    {"Label5", {0, 2160, 855, 255}},       {"CMBOut", {840, 2160, 1455, 300}},
    {"Frame1", {0, 2520, 2295, 1575}},     {"OPTOption0", {240, 240, 1935, 255}},
    {"OPTOption1", {240, 600, 1935, 255}}, {"TBXCounter", {480, 840, 975, 270}},
    {"UpDown1", {1440, 840, 240, 255}},    {"Label3", {1680, 960, 495, 255}},
    {"CHKSub", {240, 1200, 1935, 255}},    {"Command1", {0, 4200, 2295, 375}},
};

QIcon tumblotIcon() {
    QIcon icon;
    icon.addFile(":/icons/tumblot-32.png", QSize(32, 32));
    icon.addFile(":/icons/tumblot-16.png", QSize(16, 16));
    return icon;
}

}  // namespace

Mainform::Mainform(const Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      m_platform(platform),
      m_progress(
          m_platform.clock,
          [this](const std::string& text) { m_progressTeller->announce(toQt(text)); },
          [this](const std::string& text) { m_endTeller->announce(toQt(text)); }) {
    initMainformResources();
    InstallReadableStyle();
    // Before any control exists: Qt keeps the first accessible made for a control.
    InstallChoiceListAccessible();
    InstallLineEditAccessible();
    InstallMessageBoxAccessible();
    setObjectName("Mainform");
    setWindowTitle(kApplicationTitle);
    setWindowIcon(tumblotIcon());
    setFont(WindowFont());

    auto* menu = new MenuRows(this);
    setMenuWidget(menu);
    QAction* showOptions = menu->addAction(TrQt(texts::kOptionsMenu));
    showOptions->setObjectName("ShowOptions");
    connect(showOptions, &QAction::triggered, this, &Mainform::showOptions);
    QAction* showver = menu->addAction(TrQt(texts::kVersionMenu));
    showver->setObjectName("Showver");
    connect(showver, &QAction::triggered, this, &Mainform::showVersion);

    buildControls();
    setTabOrder();
    nameForAssistiveTools();
    connectHandlers();
    // The client area has the designed size; the menu bar's rows come on top of it, as
    // many as its entries need at the client's width.
    const QSize client = SetClientTwips(*this, kClientArea);
    menu->wrapTo(client.width());
    resize(client.width(), client.height() + menu->sizeHint().height());

    LoadSettings(*this, m_platform);
    m_options = LoadOptions(m_platform);
    m_patternBox->setFocus();
}

void Mainform::buildControls() {
    auto* client = Named(new QWidget(this), "client");
    setCentralWidget(client);

    Named(new QLabel(TrQt(texts::kTargetFolderLabel), client), "Label1");
    m_targetFolderBox = Named(new FolderDropEdit(client), "TBXFolderName");
    m_browseTargetButton = Named(new QPushButton(TrQt(texts::kBrowseButton), client), "Command2");
    Named(new QLabel(TrQt(texts::kPatternLabel), client), "Label2");
    m_patternBox = Named(new QLineEdit("*.*", client), "TBXExt");
    m_patternBox->setAlignment(Qt::AlignCenter);
    m_pattern = fromQt(m_patternBox->text());
    connect(m_patternBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pattern = fromQt(text); });
    Named(new QLabel(TrQt(texts::kDestinationFolderLabel), client), "Label4");
    m_destinationFolderBox = Named(new FolderDropEdit(client), "TBXToFolder");
    m_browseDestinationButton =
        Named(new QPushButton(TrQt(texts::kBrowseButton), client), "Command3");
    Named(new QLabel(TrQt(texts::kMethodLabel), client), "Label5");
    m_methodList = Named(new QComboBox(client), "CMBOut");
    m_methodList->setEditable(false);
    for (const Text& method : {texts::kCopyMethod, texts::kShortcutMethod, texts::kListMethod,
                               texts::kHtmlAbsoluteMethod, texts::kHtmlRelativeMethod})
        m_methodList->addItem(TrQt(method));
    m_methodList->setCurrentIndex(-1);  // no method until the settings choose one

    auto* limitFrame = Named(new CaptionFrame(TrQt(texts::kLimitFrame), client), "Frame1");
    auto* countOption =
        Named(new QRadioButton(TrQt(texts::kCountOption), limitFrame), "OPTOption0");
    auto* sizeOption = Named(new QRadioButton(TrQt(texts::kSizeOption), limitFrame), "OPTOption1");
    countOption->setChecked(true);
    m_limitOptions = Named(new QButtonGroup(this), "OPTOption");
    m_limitOptions->setExclusive(true);
    m_limitOptions->addButton(countOption, 0);
    m_limitOptions->addButton(sizeOption, 1);
    m_counterBox = Named(new QLineEdit("10", limitFrame), "TBXCounter");
    m_counterBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_spinner = Named(new UpDownArrows(limitFrame), "UpDown1");
    m_unitLabel = Named(new QLabel(limitFrame), "Label3");
    SetLimitUnit(kInitialUnit);
    m_subfolderBox = Named(new QCheckBox(TrQt(texts::kSubfolderCheck), limitFrame), "CHKSub");

    m_startButton = Named(new QPushButton(TrQt(texts::kIdleCaption), client), "Command1");
    m_caption = fromQt(m_startButton->text());
    m_captionFrame = new QTimer(this);
    m_captionFrame->setSingleShot(true);
    connect(m_captionFrame, &QTimer::timeout, this, &Mainform::paintCaption);
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : {m_browseTargetButton, m_browseDestinationButton, m_startButton})
        button->setAutoDefault(true);
    PlaceControls(*this, kLayout);
    for (QPushButton* button : {m_browseTargetButton, m_browseDestinationButton})
        FitButtonCaption(*button);
    FitListItems(*m_methodList, *findChild<QLabel*>("Label5"));
}

void Mainform::setTabOrder() {
    // The focusable controls in their designed tab order; labels and the frame take no
    // focus and keep their places in the order only nominally.
    const QList<QWidget*> order = {m_patternBox,
                                   m_startButton,
                                   m_targetFolderBox,
                                   m_browseTargetButton,
                                   m_limitOptions->button(0),
                                   m_limitOptions->button(1),
                                   m_spinner,
                                   m_counterBox,
                                   m_destinationFolderBox,
                                   m_browseDestinationButton,
                                   m_subfolderBox,
                                   m_methodList};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Names for controls whose caption does not say what they are; no visible text changes.
// Each box is named by the label above it (a buddy: the captions gain no access key). The
// limit's box is named by what it holds, its unit beside it told as its description: tied to
// the unit's label, a screen reader would speak the unit in place of its name. The box is
// told as a spin box, as the arrows beside it step it: a reader speaks its number.
void Mainform::nameForAssistiveTools() {
    const std::pair<const char*, QWidget*> buddies[] = {{"Label1", m_targetFolderBox},
                                                        {"Label2", m_patternBox},
                                                        {"Label4", m_destinationFolderBox},
                                                        {"Label5", m_methodList}};
    for (const auto& [label, box] : buddies) findChild<QLabel*>(label)->setBuddy(box);
    m_browseTargetButton->setAccessibleName(TrQt(texts::kBrowseTargetName));
    m_browseDestinationButton->setAccessibleName(TrQt(texts::kBrowseDestinationName));
    m_counterBox->setAccessibleName(TrQt(texts::kCounterName));
    m_counterBox->setAccessibleDescription(toQt(CounterDescription(LimitUnit())));
    TellAsSpinBox(*m_counterBox);
    m_spinner->setAccessibleName(TrQt(texts::kSpinnerName));
    m_spinner->setValueSource([this] { return m_counterBox->text(); });
    // The caption changes at every taken file; the name stays (and is not told again at
    // each change), and the progress is told now and then, wherever the focus is.
    InstallRedundantNameChangeFilter();
    SetOwnAccessibleName(*m_startButton, TrQt(texts::kStartButtonName));
    m_progressTeller = Named(new AccessibleAnnouncer(centralWidget()), "progressTeller");
    m_endTeller = Named(new AccessibleAnnouncer(centralWidget()), "endTeller");
}

void Mainform::connectHandlers() {
    connect(m_startButton, &QPushButton::clicked, this, &Mainform::startSelection);
    connect(m_browseTargetButton, &QPushButton::clicked, this,
            [this] { BrowseTargetFolder(*this, [this] { openFolderChooser(); }); });
    connect(m_browseDestinationButton, &QPushButton::clicked, this,
            [this] { BrowseDestinationFolder(*this, [this] { openFolderChooser(); }); });
    // By the user or by SelectOption: the toggle runs for the button that became selected.
    connect(m_limitOptions, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) UnitToggle(*this, id);
    });
    // The greyed value 2 comes only from a settings file: the user's first click leaves it
    // for ticked, and later clicks toggle between 0 and 1 without passing through it again.
    connect(m_subfolderBox, &QCheckBox::clicked, this,
            [this] { m_subfolderBox->setTristate(false); });
    connect(m_spinner, &UpDownArrows::upPressed, this, [this] { SpinnerUp(*this); });
    connect(m_spinner, &UpDownArrows::downPressed, this, [this] { SpinnerDown(*this); });
    // Esc during a run: the keyboard's way out of a long copy. Enabled only while a run
    // goes on, so Esc keeps its meaning elsewhere.
    m_stopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stopShortcut->setEnabled(false);
    connect(m_stopShortcut, &QShortcut::activated, this, [this] {
        m_state.StopRequested = true;
        m_stoppedByUser = true;
    });
    connect(m_targetFolderBox, &FolderDropEdit::pathsDropped, this,
            [this](const std::vector<std::string>& paths) {
                dropOnFolderBox(FolderBox::Target, paths);
            });
    connect(m_destinationFolderBox, &FolderDropEdit::pathsDropped, this,
            [this](const std::vector<std::string>& paths) {
                dropOnFolderBox(FolderBox::Destination, paths);
            });
}

void Mainform::startSelection() {
    // A click during a run comes back at once: the run refuses to start a second time.
    if (m_state.RunActive) return;
    m_stoppedByUser = false;
    m_stopShortcut->setEnabled(true);
    const std::optional<std::uint64_t> seed =
        RunSelection(*this, m_platform, m_options.options).seed;
    if (seed) m_lastSeed = seed;
    paintCaption();
    m_stopShortcut->setEnabled(false);
    if (m_state.CloseRequested) close();
}

void Mainform::openFolderChooser() {
    FolderSelect chooser(*this, m_platform, this);
    m_platform.dialogs.OpenWindow(chooser);
}

void Mainform::showVersion() {
    AboutForm about(m_platform, windowIcon(), this);
    m_platform.dialogs.OpenWindow(about);
}

void Mainform::showOptions() {
    OptionsForm options(m_platform, m_options.options, FolderNameText(), m_lastSeed, this);
    m_platform.dialogs.OpenWindow(options);
    if (!options.kept()) return;
    m_options.options = options.options();
    SaveOptions(m_platform, m_options);
}

void Mainform::dropOnFolderBox(FolderBox box, const std::vector<std::string>& paths) {
    DropOnFolderBox(*this, box, paths, m_platform.files, m_platform.paths, m_platform.dialogs);
}

void Mainform::closeEvent(QCloseEvent* event) {
    if (m_state.RunActive) {
        // The run ends after its current file and finishes its output; the click handler
        // then closes the window again.
        m_state.CloseRequested = true;
        event->ignore();
        return;
    }
    SaveSettings(*this, m_platform);
    event->accept();
}

// The folder boxes keep the bytes of a folder name that is not UTF-8 behind their text.
std::string Mainform::FolderNameText() const { return m_targetFolderBox->path(); }
void Mainform::SetFolderNameText(const std::string& text) { m_targetFolderBox->setPath(text); }
std::string Mainform::ExtText() const { return m_pattern; }
void Mainform::SetExtText(const std::string& text) { m_patternBox->setText(toQt(text)); }
std::string Mainform::ToFolderText() const { return m_destinationFolderBox->path(); }
void Mainform::SetToFolderText(const std::string& text) { m_destinationFolderBox->setPath(text); }
std::string Mainform::CounterText() const { return fromQt(m_counterBox->text()); }
void Mainform::SetCounterText(const std::string& text) { m_counterBox->setText(toQt(text)); }

int Mainform::OutIndex() const { return m_methodList->currentIndex(); }
void Mainform::SetOutIndex(int index) { m_methodList->setCurrentIndex(index); }

int Mainform::SubValue() const {
    switch (m_subfolderBox->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void Mainform::SetSubValue(int value) {
    if (value == 2) {
        m_subfolderBox->setTristate(true);
        m_subfolderBox->setCheckState(Qt::PartiallyChecked);
        return;
    }
    m_subfolderBox->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}

int Mainform::SelectedOption() const { return m_limitOptions->checkedId(); }

void Mainform::SelectOption(int index) {
    if (QAbstractButton* button = m_limitOptions->button(index)) button->setChecked(true);
}

std::string Mainform::LimitUnit() const { return m_limitUnit; }
void Mainform::SetLimitUnit(const std::string& unit) {
    m_limitUnit = unit;
    m_unitLabel->setText(toQt(UnitCaption(unit)));
    m_counterBox->setAccessibleDescription(toQt(CounterDescription(unit)));
    const double step = SpinnerStep(*this);
    SetSpinBoxStep(*m_counterBox, step);
    m_spinner->setValueStep(step);
}
std::string Mainform::StartCaption() const { return m_caption; }
// The caption is set at every taken file but changes at most once a percent: an unchanged
// one is shown already or due at the frame's end, and costs no look at the clock.
void Mainform::SetStartCaption(const std::string& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    const qint64 since = m_captionPainted.isValid() ? m_captionPainted.elapsed() : -1;
    if (m_state.RunActive && since >= 0 && since < kCaptionFrameMilliseconds) {
        if (!m_captionFrame->isActive())
            m_captionFrame->start(static_cast<int>(kCaptionFrameMilliseconds - since));
        return;
    }
    paintCaption();
}

void Mainform::paintCaption() {
    m_captionFrame->stop();
    m_startButton->setText(toQt(m_caption));
    m_captionPainted.start();
}

MainWindowState& Mainform::State() { return m_state; }

// A run stopped by the user is not heard reaching its limit: the caption's last 100 % is
// not told.
void Mainform::RunProgress(double percent) {
    if (!m_stoppedByUser) m_progress.Progress(percent);
}
void Mainform::RunEnded(std::int64_t delivered) { m_progress.Ended(delivered, m_stoppedByUser); }

void Mainform::RunFailed(std::int64_t /*delivered*/) { m_progress.Failed(); }

}  // namespace tumblot
