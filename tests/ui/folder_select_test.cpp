// SPDX-License-Identifier: MIT
// The folder chooser on the in-memory file system (Windows style, drives C:, D: and E:, E:
// without a medium), serving an in-memory main window.

#include "ui/folder_select.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "platform/attributes.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/layout_checks.h"
#include "tests/support/memory_platform.h"
#include "ui/twips.h"

namespace {

using tumblot::FolderSelect;

// Matches the path held in the item's user role exactly, case included, so callers must spell it
// as the tree does: with the box at "c:\\PICS\\" the subfolder is "c:\\PICS\\Sub Folder". Returns
// null when nothing matches.
QTreeWidgetItem* folderItem(QTreeWidget* tree, const QString& path) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == path) return *it;
    return nullptr;
}

// The iterator goes parent first, then children, so comparing the result checks the order and
// nesting of the list as well as its content.
QStringList listedPaths(QTreeWidget* tree) {
    QStringList paths;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        paths << (*it)->data(0, Qt::UserRole).toString();
    return paths;
}

// A window system delivers a double click as a first click, then the double-click
// event: QTest's double click alone does not open the item in a tree view.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    // An item outside the visible area has no usable rectangle to click, so the scroll has to come
    // before the position is taken.
    tree->scrollToItem(item);
    // The rectangle is in viewport coordinates, which is why the clicks below go to the viewport
    // and not to the tree itself.
    const QPoint centre = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace

// Tests set the boxes and ToorFrom first, then call open(), then drive the chooser through real
// mouse and key events and read the result back from m_window.
class FolderSelectTest : public QObject {
    Q_OBJECT

  private:
    // The chooser is built on this platform's services and on m_window. It is declared last, so it
    // is also destroyed first.
    std::unique_ptr<tumblot::test::MemoryPlatform> m_platform;
    tumblot::test::FakeMainWindow m_window;
    std::unique_ptr<FolderSelect> m_chooser;

    // Waits until the window is exposed because the clicks, focus and geometry checks need a shown
    // window. QVERIFY returns without a value and cannot be used in a function that returns one,
    // so a failure here ends the whole run through qFatal.
    FolderSelect& open() {
        m_chooser = std::make_unique<FolderSelect>(m_window, m_platform->Services());
        m_chooser->show();
        if (!QTest::qWaitForWindowExposed(m_chooser.get())) qFatal("chooser not shown");
        return *m_chooser;
    }
    // Looks a control up by object name and type together. A control of another type counts as not
    // found, and the run stops there, so callers use the result without a null check.
    template <typename T>
    T* control(const char* name) {
        T* found = m_chooser->findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QString curFolder() { return control<QLineEdit>("CurFolder")->text(); }
    // Reads the current item, which is the one keyboard movement shifts, and gives an empty string
    // when the tree has none.
    QString listedFolder() {
        QTreeWidgetItem* current = control<QTreeWidget>("Dir1")->currentItem();
        return current ? current->data(0, Qt::UserRole).toString() : QString();
    }
    QString drive() { return control<QComboBox>("Drive1")->currentText(); }

  private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // folders or boxes changed by an earlier one.
    void init() {
        m_platform = std::make_unique<tumblot::test::MemoryPlatform>();
        auto& fs = m_platform->fs;
        fs.AddFolder("C:\\pics\\Sub Folder");
        fs.AddFolder("C:\\pics\\Hidden", tumblot::kAttrHidden);
        fs.AddFile("C:\\pics\\photo.jpg", 100);
        fs.AddFolder("D:\\music\\live");
        m_platform->volumes.roots = {"C:\\", "D:\\", "E:\\"};
        // One test object serves the whole run, so the window has to be reset here. Neither folder
        // named below is added to the file system.
        m_window = {};
        m_window.folderName = "C:\\target\\before";
        m_window.toFolder = "D:\\destination\\before";
    }
    void cleanup() {
        // The chooser goes before the platform whose services it was given. This also runs after a
        // failed check, when the chooser may still be open.
        m_chooser.reset();
        m_platform.reset();
    }

    void navigatingAndConfirmingWritesTheServedBox_data() {
        QTest::addColumn<int>("toorFrom");
        QTest::newRow("target") << 0;
        QTest::newRow("destination") << -1;
    }
    void navigatingAndConfirmingWritesTheServedBox() {
        QFETCH(int, toorFrom);
        const bool destination = toorFrom != 0;
        // A reference, so that the checks at the end see what the chooser wrote. The other box is
        // copied instead, to show that it kept its old value.
        std::string& served = destination ? m_window.toFolder : m_window.folderName;
        const std::string other = destination ? m_window.folderName : m_window.toFolder;
        m_window.State().ToorFrom = static_cast<std::int16_t>(toorFrom);
        served = "c:\\PICS\\";  // shown exactly as the box holds it

        open();
        QCOMPARE(m_chooser->windowTitle(), QString("フォルダの選択"));
        QCOMPARE(curFolder(), QString("c:\\PICS\\"));
        QCOMPARE(drive(), QString("C:\\"));
        auto* tree = control<QTreeWidget>("Dir1");
        // The list holds the chain from the root to the open folder, then that folder's
        // subfolders, in the spelling of the box but without its trailing backslash. The hidden
        // folder and photo.jpg are left out.
        QCOMPARE(listedPaths(tree), QStringList({"c:\\", "c:\\PICS", "c:\\PICS\\Sub Folder"}));
        doubleClick(tree, folderItem(tree, "c:\\PICS\\Sub Folder"));
        QCOMPARE(curFolder(), QString("c:\\PICS\\Sub Folder"));
        QCOMPARE(listedFolder(), QString("c:\\PICS\\Sub Folder"));
        QTest::mouseClick(control<QPushButton>("TBNOK"), Qt::LeftButton);

        QVERIFY(!m_chooser->isVisible());
        QCOMPARE(m_chooser->result(), int(QDialog::Accepted));
        QCOMPARE(served, std::string("c:\\PICS\\Sub Folder"));
        QCOMPARE(destination ? m_window.folderName : m_window.toFolder, other);
    }

    // A folder name that is not UTF-8 is shown with a replacement character, and opened
    // and chosen by its bytes.
    void foldersNotInUtf8AreChosenByTheirBytes() {
        // The byte E9 announces a longer UTF-8 sequence, but a backslash follows, so it decodes to
        // a single U+FFFD.
        m_platform->fs.AddFolder("C:\\caf\xE9\\live");
        m_window.folderName = "C:\\caf\xE9";
        open();
        QCOMPARE(curFolder(), QString("C:\\caf\uFFFD"));
        auto* tree = control<QTreeWidget>("Dir1");
        // Taken by position under the open folder, so the lookup does not depend on how the
        // undecodable path reads as text. child(0) is null if the folder lists nothing.
        auto* live = tree->currentItem()->child(0);
        QVERIFY(live);
        doubleClick(tree, live);
        QCOMPARE(curFolder(), QString("C:\\caf\uFFFD\\live"));
        QTest::mouseClick(control<QPushButton>("TBNOK"), Qt::LeftButton);
        // U+FFFD cannot be turned back into E9, so this holds only if the chooser keeps the bytes
        // apart from the text it shows.
        QCOMPARE(m_window.folderName, std::string("C:\\caf\xE9\\live"));
    }

    // The drive list drives the directory list: another drive shows its root, and a drive
    // whose root cannot be shown brings all three controls back to the application folder.
    void choosingADriveMovesTheDirectoryList() {
        m_window.folderName = "C:\\pics";
        open();
        auto* drives = control<QComboBox>("Drive1");
        // E: is offered although it has no medium; that shows only when it is chosen.
        QCOMPARE(drives->count(), 3);
        drives->setFocus();
        QTest::keyClick(drives, Qt::Key_Down);
        QCOMPARE(drive(), QString("D:\\"));
        QCOMPARE(listedFolder(), QString("D:\\"));
        QCOMPARE(curFolder(), QString("D:\\"));
        // Only one level below the root is listed: D:\\music appears, D:\\music\\live does not.
        QCOMPARE(listedPaths(control<QTreeWidget>("Dir1")), QStringList({"D:\\", "D:\\music"}));

        QTest::keyClick(drives, Qt::Key_Down);
        QCOMPARE(drive(), QString("C:\\"));
        QCOMPARE(listedFolder(), QString("C:\\Tumblot"));
        QCOMPARE(curFolder(), QString("C:\\Tumblot"));
    }

    // Enter has two meanings in the tree: on a folder that is merely selected it opens it and
    // leaves the chooser up, on the open folder it confirms.
    void enterOpensTheSelectedFolderThenConfirms() {
        m_window.folderName = "C:\\pics";
        open();
        auto* tree = control<QTreeWidget>("Dir1");
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);  // from pics to Sub Folder
        QCOMPARE(tree->currentItem()->text(0), QString("Sub Folder"));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(m_chooser->isVisible());
        QCOMPARE(curFolder(), QString("C:\\pics\\Sub Folder"));

        // Enter on the folder already open confirms it.
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(!m_chooser->isVisible());
        QCOMPARE(m_window.folderName, std::string("C:\\pics\\Sub Folder"));
    }

    void deepNamesScrollIntoView() {
        std::string deep = "C:\\deep";
        // Nests "level 1" to "level 20" under C:\\deep, so the last name is indented far enough to
        // need horizontal scrolling.
        for (int level = 1; level <= 20; ++level) deep += "\\level " + std::to_string(level);
        m_platform->fs.AddFolder(deep);
        m_window.folderName = deep;
        open();
        auto* tree = control<QTreeWidget>("Dir1");
        QTreeWidgetItem* deepest = tree->currentItem();
        QCOMPARE(deepest->text(0), QString("level 20"));
        QScrollBar* scroll = tree->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        // Measured after scrolling, since the rectangle moves with the scroll bar. The text's
        // right end must then fall within the viewport.
        const QRect shown = tree->visualItemRect(deepest);
        const int textEnd = shown.left() + tree->indentation() +
                            tree->fontMetrics().horizontalAdvance(deepest->text(0));
        QVERIFY2(textEnd <= tree->viewport()->width(), qPrintable(QString::number(textEnd)));
    }

    // The place of every control inside the client area, overlapping none, each caption
    // fitting; the tab order from Drive1 on, the focus on opening, the default button and
    // the tool-window frame.
    void layoutTabOrderAndFrame() {
        open();
        QCOMPARE(m_chooser->size(), tumblot::test::ClientTwipsSize(*m_chooser));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(m_chooser->minimumSize(), m_chooser->maximumSize());
        const QStringList names = {"Drive1", "Dir1", "TBNOK", "BTNCancel", "CurFolder"};
        const QStringList faults = tumblot::test::LayoutFaults(*m_chooser, names);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        for (const char* button : {"TBNOK", "BTNCancel"}) {
            auto* push = control<QPushButton>(button);
            QVERIFY2(push->fontMetrics().horizontalAdvance(push->text()) < push->width(), button);
        }

        // Records the focused control before each Tab, so the first entry also checks the focus on
        // opening. If focus is lost the loop ends early and the shorter list fails the comparison.
        QStringList tabOrder;
        for (int i = 0; i < names.size() && QApplication::focusWidget(); ++i) {
            tabOrder << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(tabOrder, names);
        QVERIFY(control<QPushButton>("TBNOK")->isDefault());
        QVERIFY(!control<QPushButton>("BTNCancel")->isDefault());
        // Qt::Tool shares bits with other window types such as Qt::Dialog, so the type is masked
        // out and compared whole instead of testing for a bit.
        QCOMPARE(m_chooser->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(m_chooser->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    // Typed text is taken as it stands: X: is not among the drives, yet the path is written with
    // its trailing backslash. ToorFrom of -1 sends it to toFolder.
    void enterConfirmsTypedText() {
        m_window.State().ToorFrom = -1;
        open();
        auto* typed = control<QLineEdit>("CurFolder");
        typed->clear();
        QTest::keyClicks(typed, "X:\\no such folder\\");
        QTest::keyClick(typed, Qt::Key_Return);
        QVERIFY(!m_chooser->isVisible());
        QCOMPARE(m_window.toFolder, std::string("X:\\no such folder\\"));
        QCOMPARE(m_window.folderName, std::string("C:\\target\\before"));
    }

    // Four ways for a box to name no folder: a path that was never added, no text, a drive outside
    // the roots, and a path that init() added as a file.
    void aBoxOnNoFolderOpensAtTheApplicationDirectory_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("missing folder") << "C:\\target\\before";
        QTest::newRow("empty") << "";
        QTest::newRow("no such drive") << "Q:\\x";
        QTest::newRow("a file") << "C:\\pics\\photo.jpg";
    }
    void aBoxOnNoFolderOpensAtTheApplicationDirectory() {
        QFETCH(QString, box);
        m_window.folderName = box.toStdString();
        open();
        QCOMPARE(curFolder(), QString("C:\\Tumblot"));
        QCOMPARE(listedFolder(), QString("C:\\Tumblot"));
        QCOMPARE(drive(), QString("C:\\"));
    }

    void cancellingChangesNeitherBox_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Cancel button") << "Cancel";
        QTest::newRow("close box") << "close";
    }
    void cancellingChangesNeitherBox() {
        QFETCH(QString, how);
        m_window.folderName = "C:\\pics";
        open();
        auto* tree = control<QTreeWidget>("Dir1");
        // Moves to another folder first, so that cancelling has a choice to discard: the path box
        // already differs from folderName.
        doubleClick(tree, folderItem(tree, "C:\\pics\\Sub Folder"));
        QCOMPARE(curFolder(), QString("C:\\pics\\Sub Folder"));
        if (how == "Esc")
            QTest::keyClick(m_chooser->focusWidget(), Qt::Key_Escape);
        else if (how == "Cancel")
            QTest::mouseClick(control<QPushButton>("BTNCancel"), Qt::LeftButton);
        else
            m_chooser->close();
        QVERIFY(!m_chooser->isVisible());
        QCOMPARE(m_chooser->result(), int(QDialog::Rejected));
        QCOMPARE(m_window.folderName, std::string("C:\\pics"));
        QCOMPARE(m_window.toFolder, std::string("D:\\destination\\before"));
    }
};

// Supplies a main() that creates the QApplication and runs the private slots. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FolderSelectTest)
#include "folder_select_test.moc"
