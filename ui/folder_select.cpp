#include "ui/folder_select.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "platform/volumes.h"
#include "ui/handlers/folder_lists.h"
#include "ui/handlers/folder_select_handlers.h"
#include "ui/twips.h"

namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }
std::string fromQt(const QString& text) { return text.toStdString(); }

// The mounted volumes by their root paths. Changing the current item, by the user or by
// code, raises the change notification at once.
class VolumeCombo final : public QComboBox, public tumblot::DriveList {
  public:
    VolumeCombo(tumblot::Volumes& volumes, QWidget* parent)
        : QComboBox(parent), m_roots(volumes.Roots()) {
        for (const std::string& root : m_roots) addItem(toQt(root));
        const std::string working = fromQt(QDir::toNativeSeparators(QDir::currentPath()));
        setCurrentIndex(std::max(tumblot::VolumeIndexForPath(m_roots, working), 0));
        m_notification = connect(this, &QComboBox::currentIndexChanged, this, [this] {
            if (m_onChange) m_onChange();
        });
    }
    // The combo box may still report its index while its base class is torn down.
    ~VolumeCombo() override { disconnect(m_notification); }

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    std::string CurrentDrive() const override {
        const int index = currentIndex();
        return index < 0 ? std::string() : m_roots[static_cast<std::size_t>(index)];
    }

    bool SetDriveFromPath(const std::string& path) override {
        const int index = tumblot::VolumeIndexForPath(m_roots, path);
        if (index < 0) return false;
        setCurrentIndex(index);
        return true;
    }

  private:
    std::vector<std::string> m_roots;
    std::function<void()> m_onChange;
    QMetaObject::Connection m_notification;
};

// The current folder under its ancestors, each on its own level, with its subfolders
// below it. A double-click opens a folder; a path change, by the user or by code, raises
// the change notification at once.
class FolderTree final : public QTreeWidget, public tumblot::DirectoryList {
  public:
    explicit FolderTree(QWidget* parent) : QTreeWidget(parent) {
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setExpandsOnDoubleClick(false);
        setIndentation(style()->pixelMetric(QStyle::PM_SmallIconSize) / 2);
        connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
            SetPath(fromQt(item->data(0, Qt::UserRole).toString()));
        });
    }

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    std::string CurrentPath() const override { return m_path; }

    bool SetPath(const std::string& path) override {
        if (path.empty()) return false;
        const QString folder = QDir::cleanPath(QFileInfo(toQt(path)).absoluteFilePath());
        if (!canList(folder)) return false;
        showFolder(folder);
        const std::string shown = fromQt(QDir::toNativeSeparators(folder));
        if (shown == m_path) return true;
        m_path = shown;
        if (m_onChange) m_onChange();
        return true;
    }

  private:
    // A folder can be shown when it can be opened for listing: a missing path, a file,
    // a folder without permission or a drive without a medium cannot.
    static bool canList(const QString& folder) {
        std::error_code error;
        std::filesystem::directory_iterator probe(std::filesystem::path(folder.toStdU16String()),
                                                  error);
        return !error;
    }

    QTreeWidgetItem* addFolderItem(QTreeWidgetItem* parentItem, const QString& folder,
                                   const QString& label, QStyle::StandardPixmap icon) {
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, label);
        item->setIcon(0, style()->standardIcon(icon));
        item->setData(0, Qt::UserRole, QDir::toNativeSeparators(folder));
        return item;
    }

    void showFolder(const QString& folder) {
        clear();
        QStringList chain{folder};  // the folder and its ancestors, innermost first
        for (QDir up(folder); !up.isRoot() && up.cdUp();) chain.prepend(up.absolutePath());

        QTreeWidgetItem* current = nullptr;
        for (const QString& level : chain) {
            const QString label = QDir(level).isRoot() ? QDir::toNativeSeparators(level)
                                                       : QFileInfo(level).fileName();
            current = addFolderItem(current, level, label, QStyle::SP_DirOpenIcon);
        }
        // Hidden folders stay out, as do links to folders and names that the line-based
        // output files could not hold.
        const QDir dir(folder);
        const QStringList subfolders = dir.entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : subfolders) {
            if (name.contains('\n') || name.contains('\r')) continue;
            addFolderItem(current, dir.filePath(name), name, QStyle::SP_DirClosedIcon);
        }
        expandAll();
        setCurrentItem(current);
        scrollToItem(current);
    }

    std::string m_path;
    std::function<void()> m_onChange;
};

class LineEditBox final : public tumblot::FolderTextBox {
  public:
    explicit LineEditBox(QLineEdit* edit) : m_edit(edit) {}
    std::string Text() const override { return fromQt(m_edit->text()); }
    void SetText(const std::string& text) override { m_edit->setText(toQt(text)); }

  private:
    QLineEdit* m_edit;
};

}  // namespace

struct FolderSelect::Controls {
    Controls(tumblot::MainWindow& window, tumblot::AppIdentity& app, VolumeCombo* drive,
             FolderTree* dir, QLineEdit* curFolder)
        : drive(drive),
          dir(dir),
          curFolderBox(curFolder),
          handlers(window, app, *drive, *dir, curFolderBox) {}

    VolumeCombo* drive;
    FolderTree* dir;
    LineEditBox curFolderBox;
    tumblot::FolderSelectHandlers handlers;
};

FolderSelect::FolderSelect(tumblot::MainWindow& window, const tumblot::Platform& platform,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("フォルダの選択");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(tumblot::TwipsRect(*this, 0, 0, 2790, 3120).size());

    auto place = [this](QWidget* widget, const char* name, QRect rect) {
        widget->setObjectName(name);
        widget->setGeometry(rect);
    };
    auto* curFolder = new QLineEdit(this);
    place(curFolder, "CurFolder", tumblot::TwipsRect(*this, 120, 120, 2535, 270));
    auto* dir = new FolderTree(this);
    place(dir, "Dir1", tumblot::TwipsRect(*this, 120, 480, 2535, 1560));
    auto* drive = new VolumeCombo(platform.volumes, this);
    place(drive, "Drive1", tumblot::TwipsRect(*this, 120, 2160, 2535, 300));
    auto* ok = new QPushButton("OK", this);
    place(ok, "TBNOK", tumblot::TwipsRect(*this, 120, 2640, 1215, 375));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    place(cancel, "BTNCancel", tumblot::TwipsRect(*this, 1440, 2640, 1215, 375));

    setTabOrder(drive, dir);
    setTabOrder(dir, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, curFolder);

    m_controls = std::make_unique<Controls>(window, platform.app, drive, dir, curFolder);
    tumblot::FolderSelectHandlers* handlers = &m_controls->handlers;
    drive->setOnChange([handlers] { handlers->DriveChanged(); });
    dir->setOnChange([handlers] { handlers->DirectoryChanged(); });
    connect(ok, &QPushButton::clicked, this, [this, handlers] {
        handlers->Confirm();
        accept();
    });
    // Cancel, Esc and the close box all reject: the main window stays as it was.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    handlers->Open();
    drive->setFocus();
}

// The lists outlive the handlers by a moment: they must not call them any more.
FolderSelect::~FolderSelect() {
    m_controls->drive->setOnChange(nullptr);
    m_controls->dir->setOnChange(nullptr);
}
