// SPDX-License-Identifier: MIT
// The options dialog over the in-memory platform.

#include "ui/options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/draw_history.h"
#include "tests/support/layout_checks.h"
#include "tests/support/memory_platform.h"
#include "ui/handlers/options_form_handlers.h"

using tumblot::DrawOptions;
using tumblot::OptionsForm;

// Drives the real options dialog with clicks and keys while its files and message boxes live in
// memory. Before each test function init builds a fresh in-memory platform; open then shows a
// dialog over it and waits until it is active, and control finds widgets by object name. A typical
// test changes controls, presses a button and reads kept() and options() to see what the dialog
// hands back.
class OptionsFormTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<tumblot::test::MemoryPlatform> m_memory;
    std::unique_ptr<tumblot::Platform> m_platform;

    // The focus checks need an active window, since QApplication::focusWidget() is null when no
    // widget has the focus. A timeout ends the whole program through qFatal, as the plain return
    // in QVERIFY does not fit a function with a result.
    std::unique_ptr<OptionsForm> open(const DrawOptions& options = {},
                                      std::optional<std::uint64_t> lastSeed = {}) {
        auto form = std::make_unique<OptionsForm>(*m_platform, options, "C:\\music", lastSeed);
        form->show();
        if (!QTest::qWaitForWindowActive(form.get())) qFatal("Options dialog not active");
        return form;
    }
    // A wrong name or type stops the program here and prints the name, so callers can use the
    // result without a null check.
    template <typename Control>
    static Control* control(OptionsForm& form, const char* name) {
        auto* found = form.findChild<Control*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }

  private slots:
    void init() {
        m_memory = std::make_unique<tumblot::test::MemoryPlatform>();
        m_platform = std::make_unique<tumblot::Platform>(m_memory->Services());
    }

    void opensWithTheOptionsInForce() {
        DrawOptions options;
        options.noRepeat = options.perFolder = options.fill = true;
        options.seed = 99;
        options.reserveMegabytes = 12.5;
        options.listFormat = tumblot::ListFormat::PlaylistRelative;
        // A pattern outside the usual junk stays in the text box and leaves the junk tick off.
        options.exclusions = {"*.tmp"};
        auto form = open(options);
        QCOMPARE(form->windowTitle(), QString("オプション"));
        QVERIFY(control<QCheckBox>(*form, "chkNoRepeat")->isChecked());
        QVERIFY(control<QRadioButton>(*form, "optEachFolder")->isChecked());
        QVERIFY(control<QCheckBox>(*form, "chkFixedSeed")->isChecked());
        QCOMPARE(control<QLineEdit>(*form, "txtSeed")->text(), QString("99"));
        QCOMPARE(control<QLineEdit>(*form, "txtExclusions")->text(), QString("*.tmp"));
        QVERIFY(!control<QCheckBox>(*form, "chkJunk")->isChecked());
        QCOMPARE(control<QComboBox>(*form, "cmbListFormat")->currentIndex(), 2);
        QCOMPARE(control<QLabel>(*form, "lblDrawnSoFar")->text(),
                 QString("これまでに選んだファイル: 0 / 0"));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(*form, "chkNoRepeat"));
    }

    void okKeepsWhatIsShown() {
        auto form = open();
        control<QCheckBox>(*form, "chkNoRepeat")->setChecked(true);
        control<QCheckBox>(*form, "chkJunk")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(*form, "cmdReadySet0"), Qt::LeftButton);
        control<QCheckBox>(*form, "chkFixedSeed")->setChecked(true);
        control<QLineEdit>(*form, "txtSeed")->setText("5");
        control<QSpinBox>(*form, "spnFilesPerFolder")->setValue(20);
        QTest::mouseClick(control<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
        QVERIFY(form->kept());
        const DrawOptions& kept = form->options();
        QVERIFY(kept.noRepeat);
        QVERIFY(!kept.morePatterns.empty() && kept.morePatterns[0] == "*.mp3");
        QVERIFY(tumblot::ExcludesUsualJunk(kept.exclusions));
        QCOMPARE(kept.seed.value_or(0), std::uint64_t{5});
        QCOMPARE(kept.filesPerFolder, 20);
    }

    // The seed of the last draw is shown, and one button fixes it for the next draws.
    void theLastDrawsSeedIsShownAndRepeated() {
        auto none = open();
        QCOMPARE(control<QLabel>(*none, "lblLastSeed")->text(),
                 QString("前回の抽選の乱数の種: なし"));
        QVERIFY(!control<QPushButton>(*none, "cmdRepeatLastDraw")->isEnabled());
        none.reset();

        // This is 2^64 - 1, the largest seed; a signed or floating-point step on the way through
        // label, text box and options would change it.
        const std::uint64_t seed = 18446744073709551615u;
        auto form = open({}, seed);
        QCOMPARE(control<QLabel>(*form, "lblLastSeed")->text(),
                 QString("前回の抽選の乱数の種: 18446744073709551615"));
        QVERIFY(!control<QCheckBox>(*form, "chkFixedSeed")->isChecked());
        QTest::mouseClick(control<QPushButton>(*form, "cmdRepeatLastDraw"), Qt::LeftButton);
        QVERIFY(control<QCheckBox>(*form, "chkFixedSeed")->isChecked());
        QVERIFY(control<QLineEdit>(*form, "txtSeed")->isEnabled());
        QTest::mouseClick(control<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
        QVERIFY(form->kept());
        QCOMPARE(form->options().seed.value_or(0), seed);
    }

    void aBadSeedIsToldAndTheDialogStays() {
        auto form = open();
        control<QCheckBox>(*form, "chkFixedSeed")->setChecked(true);
        control<QLineEdit>(*form, "txtSeed")->setText("abc");
        QTest::mouseClick(control<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
        QVERIFY(form->isVisible());
        QVERIFY(!form->kept());
        // The complaint went to the in-memory dialogs, where it can be counted and no box blocks
        // the test.
        QCOMPARE(m_memory->dialogs.shown.size(), std::size_t(1));
    }

    // Qt Test runs the function of the same name without _data once for each row, and QFETCH reads
    // the column.
    void cancelAndEscapeDiscard_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelAndEscapeDiscard() {
        QFETCH(bool, escape);
        auto form = open();
        // Something must differ from the defaults, or the last check would pass without any
        // discarding.
        control<QCheckBox>(*form, "chkNoRepeat")->setChecked(true);
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(*form, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->kept());
        QVERIFY(!form->options().noRepeat);
    }

    void forgettingShowsTheFolderAfresh() {
        m_memory->fs.AddFile("C:\\music\\a.mp3", 1);
        {
            // The block ends the history object before the dialog opens, so the dialog works from
            // what was saved. The folder has a trailing backslash here and none in open, and both
            // must lead to the same history.
            tumblot::DrawHistory history(*m_platform, "C:\\music\\");
            history.Record(tumblot::CandidateKey("a.mp3"));
            history.Save({1, 1});
        }
        auto form = open();
        QCOMPARE(control<QLabel>(*form, "lblDrawnSoFar")->text(),
                 QString("これまでに選んだファイル: 1 / 1"));
        QTest::mouseClick(control<QPushButton>(*form, "cmdForget"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(*form, "lblDrawnSoFar")->text(),
                 QString("これまでに選んだファイル: 0 / 0"));
        // Reading the history anew shows that it was forgotten at the click, with no OK needed.
        QCOMPARE(tumblot::ReadHistoryStatus(*m_platform, "C:\\music").drawn, 0);
    }

    // Every control that takes the focus has a name for screen readers and is reached by
    // Tab; every caption fits.
    void completeByKeyboardAndNamed() {
        // With a last seed the repeat button is enabled, so it can take part in the Tab tour.
        auto form = open({}, 42);
        QSet<QWidget*> reached;
        // Sixty presses must be enough to go round all Tab stops; a dialog with more of them needs
        // a higher number. The set drops repeats.
        for (int i = 0; i < 60; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Ticked only after the tour, so the seed box was disabled during it; now it is enabled
        // and its name is checked, while the reach check leaves it out.
        control<QCheckBox>(*form, "chkFixedSeed")->setChecked(true);
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Names starting with qt_ belong to Qt's own inner widgets, such as the line edit
            // inside a spin box.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled() ||
                widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty() ||
                         !widget->property("text").toString().isEmpty(),
                     qPrintable(widget->objectName()));
            // Tab reaches the checked option button of the two; the arrows the other.
            if (widget->objectName() != "txtSeed" && widget->objectName() != "optEachFolder")
                QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
        }
        control<QWidget>(*form, "optEachFile")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(*form, "optEachFolder"));
        const QStringList cut = tumblot::test::CaptionFaults(*form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_MAIN(OptionsFormTest)
#include "options_form_test.moc"
