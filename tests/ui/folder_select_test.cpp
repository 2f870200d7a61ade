// The folder chooser as the main window opens it from its two browse buttons.

#include "ui/FolderSelect.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "platform/native_services.h"
#include "tests/support/fake_app_identity.h"
#include "ui/Mainform.h"
#include "ui/Twips.h"

namespace {

// What a test does inside the open chooser; it must close the dialog on every path.
using ChooserAction = std::function<void(FolderSelect&)>;

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QTreeWidgetItem* folderItem(QTreeWidget* tree, const QString& path) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == native(path)) return *it;
    return nullptr;
}

// A window system delivers a double click as a first click, then the double-click
// event: QTest's double click alone does not open the item in a tree view.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QPoint centre = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace

class FolderSelectTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> m_temp;
    tumblot::test::FakeAppIdentity m_app;
    std::unique_ptr<tumblot::NativeServices> m_native;
    std::unique_ptr<Mainform> m_window;

    QString tempPath(const QString& name) const { return native(m_temp->filePath(name)); }
    QLineEdit* box(const char* name) { return m_window->findChild<QLineEdit*>(name); }

    // Clicks a browse button and runs the action once the chooser is the modal window and
    // active (the platform may activate it a few event loop passes after showing it).
    void browse(const char* button, const ChooserAction& action) {
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* chooser = qobject_cast<FolderSelect*>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible() || !chooser->isActiveWindow()) return;
            poll.stop();
            action(*chooser);
        });
        poll.start();
        QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(!poll.isActive());
    }

  private slots:
    void init() {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        QVERIFY(QDir(m_temp->path()).mkpath("app"));
        QVERIFY(QDir(m_temp->path()).mkpath("pics/Sub Folder"));
        QVERIFY(QDir(m_temp->path()).mkpath("pics/.hidden"));
        m_app.applicationDirectory = tempPath("app").toStdString();
        m_app.dataDirectory = m_app.applicationDirectory;
        m_native = std::make_unique<tumblot::NativeServices>();
        m_window = std::make_unique<Mainform>(MainformServices{
            m_native->Listing(), m_native->Files(), m_native->Processes(), m_native->Random(),
            m_app, m_native->Paths(), m_native->SystemRegistry()});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        box("TBXFolderName")->setText("/target/before");
        box("TBXToFolder")->setText("/destination/before");
    }
    void cleanup() {
        m_window.reset();
        m_native.reset();
        m_temp.reset();
    }

    void navigatingAndConfirmingWritesTheServedBox_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QByteArray>("other");
        QTest::newRow("target") << QByteArray("Command2") << QByteArray("TBXFolderName")
                                << QByteArray("TBXToFolder");
        QTest::newRow("destination")
            << QByteArray("Command3") << QByteArray("TBXToFolder") << QByteArray("TBXFolderName");
    }
    void navigatingAndConfirmingWritesTheServedBox() {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, served);
        QFETCH(QByteArray, other);
        const QString otherBefore = box(other)->text();
        const QString opened = tempPath("pics") + QDir::separator();  // trailing separator kept
        box(served)->setText(opened);

        QString shownOnOpening, shownAfterDoubleClick, caption;
        bool hiddenListed = true;
        browse(button, [&](FolderSelect& chooser) {
            caption = chooser.windowTitle();
            shownOnOpening = chooser.findChild<QLineEdit*>("CurFolder")->text();
            auto* tree = chooser.findChild<QTreeWidget*>("Dir1");
            hiddenListed = folderItem(tree, tempPath("pics/.hidden")) != nullptr;
            if (QTreeWidgetItem* sub = folderItem(tree, tempPath("pics/Sub Folder")))
                doubleClick(tree, sub);
            shownAfterDoubleClick = chooser.findChild<QLineEdit*>("CurFolder")->text();
            QTest::mouseClick(chooser.findChild<QPushButton*>("TBNOK"), Qt::LeftButton);
            if (chooser.isVisible()) chooser.reject();
        });

        QCOMPARE(caption, QString("フォルダの選択"));
        QCOMPARE(shownOnOpening, opened);
        QVERIFY(!hiddenListed);
        QCOMPARE(shownAfterDoubleClick, tempPath("pics/Sub Folder"));
        QCOMPARE(box(served)->text(), tempPath("pics/Sub Folder"));
        QCOMPARE(box(other)->text(), otherBefore);
    }

    // Places and sizes in twips, the tab order from Drive1 on, the focus on opening, the
    // default button and the tool-window frame.
    void controlsSitAtTheirPlacesInTheirTabOrder() {
        struct Control {
            const char* name;
            int left, top, width, height;
        };
        // In tab order.
        const Control controls[] = {
            {"Drive1", 120, 2160, 2535, 300},   {"Dir1", 120, 480, 2535, 1560},
            {"TBNOK", 120, 2640, 1215, 375},    {"BTNCancel", 1440, 2640, 1215, 375},
            {"CurFolder", 120, 120, 2535, 270},
        };
        QStringList misplaced, tabOrder;
        QString focused;
        bool okIsDefault = false, cancelIsDefault = true, toolWindow = false, fixed = false;
        browse("Command2", [&](FolderSelect& chooser) {
            for (const Control& c : controls) {
                auto* widget = chooser.findChild<QWidget*>(c.name);
                if (!widget || widget->geometry() !=
                                   tumblot::TwipsRect(chooser, c.left, c.top, c.width, c.height))
                    misplaced << c.name;
            }
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
            for (std::size_t i = 0; i < std::size(controls) && QApplication::focusWidget(); ++i) {
                tabOrder << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            okIsDefault = chooser.findChild<QPushButton*>("TBNOK")->isDefault();
            cancelIsDefault = chooser.findChild<QPushButton*>("BTNCancel")->isDefault();
            toolWindow = (chooser.windowFlags() & Qt::WindowType_Mask) == Qt::Tool &&
                         !(chooser.windowFlags() & (Qt::WindowMinMaxButtonsHint));
            fixed = chooser.minimumSize() == chooser.maximumSize() &&
                    chooser.size() == tumblot::TwipsRect(chooser, 0, 0, 2790, 3120).size();
            chooser.reject();
        });
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(' ')));
        QCOMPARE(focused, QString("Drive1"));
        QCOMPARE(tabOrder, (QStringList{"Drive1", "Dir1", "TBNOK", "BTNCancel", "CurFolder"}));
        QVERIFY(okIsDefault);
        QVERIFY(!cancelIsDefault);
        QVERIFY(toolWindow);
        QVERIFY(fixed);
    }

    void enterConfirmsTypedText() {
        browse("Command3", [&](FolderSelect& chooser) {
            auto* curFolder = chooser.findChild<QLineEdit*>("CurFolder");
            curFolder->clear();
            QTest::keyClicks(curFolder, "/no/such folder/");
            QTest::keyClick(curFolder, Qt::Key_Return);
            if (chooser.isVisible()) chooser.reject();
        });
        QCOMPARE(box("TBXToFolder")->text(), QString("/no/such folder/"));
        QCOMPARE(box("TBXFolderName")->text(), QString("/target/before"));
    }

    void aBoxOnNoFolderOpensAtTheApplicationDirectory() {
        QString shown, listed, drive;
        browse("Command2", [&](FolderSelect& chooser) {
            shown = chooser.findChild<QLineEdit*>("CurFolder")->text();
            auto* tree = chooser.findChild<QTreeWidget*>("Dir1");
            listed = tree->currentItem() ? tree->currentItem()->data(0, Qt::UserRole).toString()
                                         : QString();
            drive = chooser.findChild<QComboBox*>("Drive1")->currentText();
            chooser.reject();
        });
        const QString app = QString::fromStdString(m_app.applicationDirectory);
        QCOMPARE(shown, app);
        QCOMPARE(listed, app);
        QVERIFY2(app.startsWith(drive), qPrintable(drive));
        QCOMPARE(box("TBXFolderName")->text(), QString("/target/before"));
    }

    void cancellingChangesNeitherBox_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Cancel button") << "Cancel";
        QTest::newRow("close box") << "close";
    }
    void cancellingChangesNeitherBox() {
        QFETCH(QString, how);
        box("TBXFolderName")->setText(tempPath("pics"));
        const QString target = box("TBXFolderName")->text();
        const QString destination = box("TBXToFolder")->text();
        int result = -1;
        browse("Command2", [&](FolderSelect& chooser) {
            auto* tree = chooser.findChild<QTreeWidget*>("Dir1");
            if (QTreeWidgetItem* sub = folderItem(tree, tempPath("pics/Sub Folder")))
                doubleClick(tree, sub);
            if (how == "Esc")
                QTest::keyClick(chooser.focusWidget() ? chooser.focusWidget() : &chooser,
                                Qt::Key_Escape);
            else if (how == "Cancel")
                QTest::mouseClick(chooser.findChild<QPushButton*>("BTNCancel"), Qt::LeftButton);
            else
                chooser.close();
            result = chooser.result();
            if (chooser.isVisible()) chooser.reject();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(box("TBXFolderName")->text(), target);
        QCOMPARE(box("TBXToFolder")->text(), destination);
    }
};

QTEST_MAIN(FolderSelectTest)
#include "folder_select_test.moc"
