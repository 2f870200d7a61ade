// SPDX-License-Identifier: MIT
#include "ui/options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/error_message.h"
#include "app/text_catalogue.h"
#include "platform/platform_error.h"
#include "platform/qt/qt_text.h"
#include "settings/options_file.h"
#include "ui/desktop_font.h"
#include "ui/handlers/options_form_handlers.h"
#include "ui/line_edit_accessible.h"
#include "ui/qt_translation.h"

namespace tumblot {
namespace {

// A caption's text as assistive tools say it: without its access key marker.
QString spoken(const Text& text) {
    QString caption = TrQt(text);
    // The whole bracketed key goes first: "Seed (&S)" becomes "Seed " here and "Seed" after the
    // trim, where dropping the ampersand alone would leave "Seed (S)" to be spoken. A marker
    // inside a word, as in "&Seed", is left to the next line.
    caption.remove(QRegularExpression("\\(&.\\)"));
    return caption.remove('&').trimmed();
}

// A box with its label; the label's access key moves to the box, which takes its name.
template <typename Box>
Box* labelled(QFormLayout& form, const Text& caption, Box* box, const char* name) {
    auto* label = new QLabel(TrQt(caption));
    // A label acts on its access key through its buddy; without one the key would move the focus
    // nowhere.
    label->setBuddy(box);
    box->setObjectName(name);
    box->setAccessibleName(spoken(caption));
    form.addRow(label, box);
    return box;
}

// A frame with its title, and the layout of its rows.
QFormLayout* groupForm(QWidget& dialog, const Text& title, const char* name) {
    auto* group = new QGroupBox(TrQt(title), &dialog);
    group->setObjectName(name);
    // Built on the group, the layout becomes the group's own, so the build methods can return the
    // frame as form->parentWidget().
    return new QFormLayout(group);
}

// A check box or option button with its caption, which is also its name for screen readers.
template <typename Button>
Button* captioned(const Text& caption, const char* name) {
    // Made without a parent: the layout it is added to hands it to the frame, which then owns it.
    auto* button = new Button(TrQt(caption));
    button->setObjectName(name);
    return button;
}

// Room for a button's caption with its access key marker, in the dialog's font, where the
// row beside it would squeeze it.
void roomForCaption(QPushButton& button) {
    button.setMinimumWidth(button.fontMetrics().horizontalAdvance(button.text()) +
                           2 * button.fontMetrics().averageCharWidth());
}

}  // namespace

// The three groups are built first, then filled from the options, because showOptions writes to
// controls that the build methods create. The options are also copied to m_options, which changes
// again when keepIfSound accepts the entry, so cancelling leaves the copy as it was passed in.
OptionsForm::OptionsForm(const Platform& platform, const DrawOptions& options,
                         std::string targetFolder, std::optional<std::uint64_t> lastSeed,
                         QWidget* parent)
    : QDialog(parent),
      m_platform(platform),
      m_targetFolder(std::move(targetFolder)),
      m_lastSeed(lastSeed),
      m_options(options) {
    InstallLineEditAccessible();  // before its boxes exist
    setObjectName("OptionsForm");
    setWindowTitle(TrQt(texts::kOptionsTitle));
    // Set before the groups are built, so that the controls take the font over from the dialog as
    // they join it.
    setFont(WindowFont());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildDrawGroup());
    layout->addWidget(buildFilesGroup());
    layout->addWidget(buildOutputGroup());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(TrQt(texts::kOptionsOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(TrQt(texts::kOptionsCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName("cmdCancel");
    // OK goes to keepIfSound rather than straight to accept, so an entry with an error can keep
    // the dialog open. Cancel needs no check and closes at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsForm::keepIfSound);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint: the user can't resize it, and it follows its contents when
    // a label such as the history line gets a longer text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showOptions(options);
    showDrawnSoFar();
    m_noRepeat->setFocus();
}

QWidget* OptionsForm::buildDrawGroup() {
    QFormLayout* form = groupForm(*this, texts::kOptionsDrawGroup, "fraDraw");
    m_noRepeat = captioned<QCheckBox>(texts::kNoRepeatCheck, "chkNoRepeat");
    form->addRow(m_noRepeat);
    auto* history = new QHBoxLayout;
    m_drawnSoFar = new QLabel;
    m_drawnSoFar->setObjectName("lblDrawnSoFar");
    auto* forget = new QPushButton(TrQt(texts::kForgetButton));
    forget->setObjectName("cmdForget");
    connect(forget, &QPushButton::clicked, this, &OptionsForm::forgetTargetFolder);
    history->addWidget(m_drawnSoFar, 1);
    history->addWidget(forget);
    form->addRow(history);
    // Comes after addRow, which has put the button into the dialog's frame, so that the width is
    // measured in the dialog's font.
    roomForCaption(*forget);
    m_eachFile = captioned<QRadioButton>(texts::kEachFileOption, "optEachFile");
    m_eachFolder = captioned<QRadioButton>(texts::kEachFolderOption, "optEachFolder");
    // Both option buttons end up in the same frame, where Qt makes them exclusive: checking one
    // clears the other, with no button group needed.
    form->addRow(m_eachFile);
    form->addRow(m_eachFolder);
    auto* seed = new QHBoxLayout;
    m_fixedSeed = captioned<QCheckBox>(texts::kFixedSeedCheck, "chkFixedSeed");
    m_seed = new QLineEdit;
    m_seed->setObjectName("txtSeed");
    m_seed->setAccessibleName(TrQt(texts::kSeedBoxName));
    // The signal comes with a change of the check box, not with its starting state, so showOptions
    // sets the seed box's state itself.
    connect(m_fixedSeed, &QCheckBox::toggled, m_seed, &QWidget::setEnabled);
    seed->addWidget(m_fixedSeed);
    seed->addWidget(m_seed, 1);
    form->addRow(seed);
    auto* last = new QHBoxLayout;
    auto* lastSeedLabel = new QLabel(toQt(LastSeedText(m_lastSeed)));
    lastSeedLabel->setObjectName("lblLastSeed");
    lastSeedLabel->setAccessibleName(lastSeedLabel->text());
    auto* repeat = new QPushButton(TrQt(texts::kRepeatLastDraw));
    repeat->setObjectName("cmdRepeatLastDraw");
    // Without an earlier draw there is no seed to repeat, and the button stays disabled for the
    // life of the dialog.
    repeat->setEnabled(m_lastSeed.has_value());
    connect(repeat, &QPushButton::clicked, this, &OptionsForm::repeatLastDraw);
    last->addWidget(lastSeedLabel, 1);
    last->addWidget(repeat);
    roomForCaption(*repeat);
    form->addRow(last);
    m_dryRun = captioned<QCheckBox>(texts::kDryRunCheck, "chkDryRun");
    form->addRow(m_dryRun);
    return form->parentWidget();
}

QWidget* OptionsForm::buildFilesGroup() {
    QFormLayout* form = groupForm(*this, texts::kOptionsFilesGroup, "fraFiles");
    m_morePatterns = labelled(*form, texts::kMorePatternsLabel, new QLineEdit, "txtMorePatterns");
    auto* sets = new QHBoxLayout;
    const std::pair<Text, ReadySet> readySets[] = {{texts::kMusicSet, ReadySet::Music},
                                                   {texts::kPicturesSet, ReadySet::Pictures},
                                                   {texts::kVideosSet, ReadySet::Videos}};
    int index = 0;
    for (const auto& [caption, set] : readySets) {
        auto* button = new QPushButton(TrQt(caption));
        button->setObjectName(QString("cmdReadySet%1").arg(index++));
        // The set is copied into the lambda, since the click comes long after the loop has ended.
        // The click works on the box's text as it is then, the user's edits included.
        connect(button, &QPushButton::clicked, this, [this, set = set] {
            m_morePatterns->setText(toQt(WithReadySet(fromQt(m_morePatterns->text()), set)));
        });
        sets->addWidget(button);
    }
    sets->addStretch();
    form->addRow(QString(), sets);
    m_exclusions = labelled(*form, texts::kExclusionsLabel, new QLineEdit, "txtExclusions");
    auto* hint = new QLabel(TrQt(texts::kPatternsHint));
    hint->setObjectName("lblPatternsHint");
    form->addRow(QString(), hint);
    m_junk = captioned<QCheckBox>(texts::kJunkCheck, "chkJunk");
    m_junk->setToolTip(toQt(JoinPatterns(UsualJunk())));
    // The same pattern list as the tool tip, for those who can't hover over the box with a mouse.
    m_junk->setAccessibleDescription(toQt(JoinPatterns(UsualJunk())));
    form->addRow(m_junk);
    return form->parentWidget();
}

QWidget* OptionsForm::buildOutputGroup() {
    QFormLayout* form = groupForm(*this, texts::kOptionsOutputGroup, "fraOutput");
    m_numberCopies = captioned<QCheckBox>(texts::kNumberCopiesCheck, "chkNumberCopies");
    form->addRow(m_numberCopies);
    m_filesPerFolder = new QSpinBox;
    // Must be set before showOptions fills the box: a spin box starts with a range of 0 to 99 and
    // would cut a stored 250 down to 99.
    m_filesPerFolder->setRange(0, 32767);
    labelled(*form, texts::kFilesPerFolderLabel, m_filesPerFolder, "spnFilesPerFolder");
    m_fill = captioned<QCheckBox>(texts::kFillCheck, "chkFill");
    form->addRow(m_fill);
    m_reserve = new QDoubleSpinBox;
    m_reserve->setRange(0, 1e9);
    // The box rounds what it is given to one decimal, so 12.34 is shown and read back as 12.3.
    m_reserve->setDecimals(1);
    labelled(*form, texts::kReserveLabel, m_reserve, "spnReserve");
    m_passOver = captioned<QCheckBox>(texts::kPassOverCheck, "chkPassOver");
    form->addRow(m_passOver);
    m_copyPlaylist = captioned<QCheckBox>(texts::kCopyPlaylistCheck, "chkCopyPlaylist");
    form->addRow(m_copyPlaylist);
    m_listFormat = new QComboBox;
    // The order is binding: showOptions and keepIfSound convert between the row number and
    // ListFormat by a plain cast, so a new format needs the same position in both.
    for (const Text& format :
         {texts::kPathsFormat, texts::kPlaylistAbsoluteFormat, texts::kPlaylistRelativeFormat})
        m_listFormat->addItem(TrQt(format));
    labelled(*form, texts::kListFormatLabel, m_listFormat, "cmbListFormat");
    return form->parentWidget();
}

// Fills each control from the options. EntryOf supplies what the form holds in another shape than
// the options do, such as the seed and the patterns as text; the rest is read from the options
// directly. keepIfSound is the way back, so a new option needs a line in both.
void OptionsForm::showOptions(const DrawOptions& options) {
    const OptionsEntry entry = EntryOf(options);
    m_noRepeat->setChecked(options.noRepeat);
    (options.perFolder ? m_eachFolder : m_eachFile)->setChecked(true);
    m_fixedSeed->setChecked(entry.fixedSeed);
    m_seed->setText(toQt(entry.seed));
    // Needed besides the toggled connection: when the check box is already clear and stays clear,
    // no signal comes, and the seed box would remain enabled.
    m_seed->setEnabled(entry.fixedSeed);
    m_dryRun->setChecked(options.dryRun);
    m_morePatterns->setText(toQt(entry.morePatterns));
    m_exclusions->setText(toQt(entry.exclusions));
    m_junk->setChecked(entry.excludeJunk);
    m_numberCopies->setChecked(options.numberCopies);
    m_filesPerFolder->setValue(options.filesPerFolder);
    m_fill->setChecked(options.fill);
    m_reserve->setValue(options.reserveMegabytes);
    m_passOver->setChecked(options.passOverWhatDoesNotFit);
    m_copyPlaylist->setChecked(options.copyPlaylist);
    m_listFormat->setCurrentIndex(static_cast<int>(options.listFormat));
}

// Reads the history afresh at each call and gives the label's accessible name the same text, so
// what is heard doesn't lag behind what is shown.
void OptionsForm::showDrawnSoFar() {
    const QString text = toQt(DrawnSoFarText(ReadHistoryStatus(m_platform, m_targetFolder)));
    m_drawnSoFar->setText(text);
    m_drawnSoFar->setAccessibleName(text);
}

// Acts at once, not on OK, so Cancel doesn't bring the history back. A platform error is shown as
// a message and the dialog stays open.
void OptionsForm::forgetTargetFolder() {
    try {
        ForgetDrawHistory(m_platform, m_targetFolder);
    } catch (const PlatformError& error) {
        m_platform.dialogs.ShowMessage(ErrorMessage(error), Tr(texts::kErrorTitle),
                                       MessageButtons::Ok);
    }
    // Runs after a failure too, so the label tells what the history holds now rather than what was
    // hoped for.
    showDrawnSoFar();
}

// Just fills in the seed controls; the choice counts once OK accepts it. Checking the box also
// enables the seed field through the toggled signal.
void OptionsForm::repeatLastDraw() {
    if (!m_lastSeed) return;
    m_fixedSeed->setChecked(true);
    m_seed->setText(QString::number(*m_lastSeed));
}

// Gathers the controls into an entry and has OptionsOfEntry turn it into options or an error text.
// m_options and m_kept are written after that check, so a refused entry leaves both untouched.
void OptionsForm::keepIfSound() {
    OptionsEntry entry;
    DrawOptions& options = entry.options;
    options.noRepeat = m_noRepeat->isChecked();
    options.perFolder = m_eachFolder->isChecked();
    options.dryRun = m_dryRun->isChecked();
    options.numberCopies = m_numberCopies->isChecked();
    options.filesPerFolder = m_filesPerFolder->value();
    options.fill = m_fill->isChecked();
    options.reserveMegabytes = m_reserve->value();
    options.passOverWhatDoesNotFit = m_passOver->isChecked();
    options.copyPlaylist = m_copyPlaylist->isChecked();
    // A list with no row selected reports -1, which would be no valid format; it is raised to 0,
    // the first row.
    options.listFormat = static_cast<ListFormat>(std::max(0, m_listFormat->currentIndex()));
    entry.morePatterns = fromQt(m_morePatterns->text());
    entry.exclusions = fromQt(m_exclusions->text());
    entry.excludeJunk = m_junk->isChecked();
    entry.fixedSeed = m_fixedSeed->isChecked();
    entry.seed = fromQt(m_seed->text());
    EntryResult result = OptionsOfEntry(entry, m_platform.paths.Separator());
    if (!result.error.empty()) {
        m_platform.dialogs.ShowMessage(result.error, Tr(texts::kErrorTitle), MessageButtons::Ok);
        // Returning without accept keeps the dialog open with everything the user typed, ready to
        // be corrected.
        return;
    }
    m_options = std::move(result.options);
    // Both members are set before accept, which ends the modal loop, so they are ready when
    // RunModal returns.
    m_kept = true;
    accept();
}

std::string OptionsForm::WindowName() const { return "OptionsForm"; }

// Blocks until the dialog is accepted or rejected. The result of exec is dropped, as m_kept
// already records an accepted entry.
void OptionsForm::RunModal() { exec(); }

}  // namespace tumblot
