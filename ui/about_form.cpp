#include "ui/about_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/app_identity.h"
#include "ui/handlers/about_form_handlers.h"
#include "ui/twips.h"

namespace {

constexpr const char* kAuthorship = "© 2026 開発チーム";
constexpr const char* kCopyingWarning =
    "警告: 本ソフトウェアの全部または一部を作者の許可なく複製・配布することは、"
    "著作権の侵害となる場合があります。";

// The designed face first, then Japanese faces found on Linux desktops, the proportional
// one first: the designed face is proportional and the labels are sized for it.
QFont japaneseFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"});
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(true);
    return font;
}

QString versionText() {
    return QString(" Version: %1.%2").arg(tumblot::kVersionMajor).arg(tumblot::kVersionMinor);
}

}  // namespace

AboutForm::AboutForm(const tumblot::Platform& platform, const QIcon& icon, QWidget* parent)
    : QDialog(parent) {
    Q_INIT_RESOURCE(about);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tumblot::TwipsRect(*this, 0, 0, 4755, 2100).size());

    auto place = [this](QWidget* widget, const char* name, int left, int top, int width,
                        int height) {
        widget->setObjectName(name);
        widget->setGeometry(tumblot::TwipsRect(*this, left, top, width, height));
    };

    auto* picIcon = new QLabel(this);
    place(picIcon, "picIcon", 240, 240, 540, 540);
    auto* lblTitle = new QLabel(this);
    place(lblTitle, "lblTitle", 1200, 360, 2445, 240);
    lblTitle->setFont(japaneseFont(12, true));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(titlePalette);
    auto* label2 = new QLabel("ファイルランダム抽出ソフトウェア", this);
    place(label2, "Label2", 960, 120, 2655, 255);
    label2->setFont(japaneseFont(9, false));
    auto* version = new QLabel(this);
    place(version, "Version", 1920, 600, 1335, 255);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* label1 = new QLabel(kAuthorship, this);
    place(label1, "Label1", 2640, 840, 1935, 255);
    auto* image1 = new QLabel(this);
    place(image1, "Image1", 4440, 826, 240, 240);
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1->setPixmap(QPixmap(":/about/seal-16.png"));
    auto* label3 = new QLabel(kCopyingWarning, this);
    place(label3, "Label3", 120, 1200, 3015, 855);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* cmdOK = new QPushButton("OK", this);
    place(cmdOK, "cmdOK", 3240, 1200, 1380, 345);
    cmdOK->setDefault(true);
    auto* cmdSysInfo = new QPushButton("ｼｽﾃﾑ情報(&S)...", this);
    place(cmdSysInfo, "cmdSysInfo", 3240, 1680, 1380, 345);
    cmdSysInfo->setAutoDefault(false);
    m_line = QLine(tumblot::TwipsPoint(*this, 120, 1080), tumblot::TwipsPoint(*this, 4680, 1080));

    // Only the buttons take the focus; the labels keep their designed places in the order.
    QWidget* tabOrder[] = {cmdOK, picIcon, cmdSysInfo, lblTitle, label1, version, label3, label2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Esc rejects the dialog and Enter presses the default button: both close it, as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [platform] {
        tumblot::StartSysInfo(platform.registry, platform.processes, platform.listing,
                              platform.dialogs);
    });

    // Loading: everything shown is built afresh at each opening.
    setWindowTitle(QString("About ") + tumblot::kApplicationTitle);
    version->setText(versionText());
    lblTitle->setText(tumblot::kApplicationTitle);
    const QPixmap picture = icon.pixmap(32, 32);
    if (!picture.isNull()) {
        picIcon->setPixmap(picture);
        picIcon->resize(picture.deviceIndependentSize().toSize());  // sizes itself to it
    }
    cmdOK->setFocus();
}

// Line1: a grey one-pixel line, then the white two-pixel line drawn over it.
void AboutForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(m_line);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(m_line);
}
