// SPDX-License-Identifier: MIT
#include "ui/about_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/text_catalogue.h"
#include "platform/app_identity.h"
#include "ui/desktop_font.h"
#include "ui/handlers/about_form_handlers.h"
#include "ui/handlers/accessible_names.h"
#include "ui/qt_translation.h"
#include "ui/twips.h"

// Resources are initialised by name outside any namespace (see mainform.cpp).
static void initAboutResources() { Q_INIT_RESOURCE(about); }

namespace tumblot {
namespace {

constexpr QRect kClientArea(0, 0, 4755, 2100);
constexpr QLine kLine1(120, 1080, 4680, 1080);

// picIcon sizes itself to its picture from its designed top left corner.
constexpr TwipsPlace kLayout[] = {
    {"picIcon", {240, 240, 540, 540}},       {"lblTitle", {1200, 360, 2445, 240}},
    {"Label2", {960, 120, 2655, 255}},       {"Version", {1920, 600, 1335, 255}},
    {"Label1", {2640, 840, 1935, 255}},      {"Image1", {4440, 826, 240, 240}},
    {"Label3", {120, 1200, 3015, 855}},      {"cmdOK", {3240, 1200, 1380, 345}},
    {"cmdSysInfo", {3240, 1680, 1380, 345}},
};

// The designed face first, then Japanese faces found on Linux desktops, the proportional
// one first: the designed face is proportional and the labels are sized for it.
QFont japaneseFont(int designedPoints, bool bold) {
    QFont font = ScaledFont({"ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"},
                            designedPoints);
    font.setBold(bold);
    font.setItalic(true);
    return font;
}

QString versionText() {
    return TrQt(texts::kAboutVersion,
                {std::to_string(kVersionMajor), std::to_string(kVersionMinor)});
}

}  // namespace

AboutForm::AboutForm(const Platform& platform, const QIcon& icon, QWidget* parent)
    : QDialog(parent) {
    initAboutResources();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont());
    setFixedSize(SetClientTwips(*this, kClientArea));

    auto* iconPicture = Named(new QLabel(this), "picIcon");
    auto* titleLabel = Named(new QLabel(this), "lblTitle");
    titleLabel->setFont(japaneseFont(12, true));  // in the palette's text colour
    auto* descriptionLabel = Named(new QLabel(TrQt(texts::kAboutDescription), this), "Label2");
    descriptionLabel->setFont(japaneseFont(9, false));
    auto* versionLabel = Named(new QLabel(this), "Version");
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* authorshipLabel = Named(new QLabel(TrQt(texts::kAboutAuthorship), this), "Label1");
    auto* sealImage = Named(new QLabel(this), "Image1");
    sealImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sealImage->setPixmap(QPixmap(":/about/seal-16.png"));
    sealImage->setAccessibleName(TrQt(texts::kSealImageName));
    iconPicture->setAccessibleName(TrQt(texts::kIconPictureName));
    auto* warningLabel = Named(new QLabel(TrQt(texts::kAboutCopyingWarning), this), "Label3");
    warningLabel->setWordWrap(true);
    warningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* okButton = Named(new QPushButton(TrQt(texts::kAboutOk), this), "cmdOK");
    okButton->setDefault(true);
    auto* sysInfoButton = Named(new QPushButton(TrQt(texts::kAboutSysInfo), this), "cmdSysInfo");
    PlaceControls(*this, kLayout);
    m_line = QLine(TwipsPoint(*this, kLine1.x1(), kLine1.y1()),
                   TwipsPoint(*this, kLine1.x2(), kLine1.y2()));

    // Only the buttons take the focus; the labels keep their designed places in the order.
    QWidget* tabOrder[] = {okButton,        iconPicture,  sysInfoButton, titleLabel,
                           authorshipLabel, versionLabel, warningLabel,  descriptionLabel};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Esc rejects the dialog; Enter presses the button that has the focus (both are the
    // dialog's auto-default buttons), which is OK on opening.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfoButton, &QPushButton::clicked, this, [platform] {
        StartSysInfo(platform.registry, platform.processes, platform.listing, platform.dialogs);
    });

    // Loading: everything shown is built afresh at each opening.
    setWindowTitle(TrQt(texts::kAboutTitle, {kApplicationTitle}));
    versionLabel->setText(versionText());
    titleLabel->setText(kApplicationTitle);
    const QPixmap picture = icon.pixmap(32, 32);
    if (!picture.isNull()) {
        iconPicture->setPixmap(picture);
        iconPicture->resize(picture.deviceIndependentSize().toSize());  // sizes itself to it
    }
    okButton->setFocus();
}

std::string AboutForm::WindowName() const { return "AboutForm"; }

void AboutForm::RunModal() { exec(); }

// Line1: a grey one-pixel line, then the white two-pixel line drawn over it.
void AboutForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(m_line);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(m_line);
}

}  // namespace tumblot
