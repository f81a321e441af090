/*
 * Shows the certificate attached to an application as a framed row and lets the user choose,
 * change or clear it. A click does not alter the row itself: the new value goes to the owner's
 * callback, and the display follows once the owner calls setPicked, which stores it and refreshes.
 * Chosen files pass through readCertificate, which yields a value only for a readable regular file
 * within the size limit.
 */
#include "features/business_units/presentation/certificate_picker.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/text_style.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

std::optional<PickedCertificate> readCertificate(const QString& path)
{
    // isFile also turns away directories and paths that do not exist.
    const QFileInfo info(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!info.isFile() || info.size() > PickedCertificate::maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asks for one byte more than the limit, so a file that grew after the size check is still
    // noticed: 10,485,761 bytes read means refusal, while exactly 10,485,760 pass.
    QByteArray bytes = file.read(PickedCertificate::maxBytes + 1);
    if (bytes.size() > PickedCertificate::maxBytes)
        return std::nullopt;
    return PickedCertificate {info.fileName(), std::move(bytes)};
}

// Creates the row with empty texts; refresh fills them, because they depend on the language and on
// whether there is a pick.
CertificatePicker::CertificatePicker(std::optional<PickedCertificate> picked,
                                     std::function<void(std::optional<PickedCertificate>)> onChanged, QWidget* parent)
    : ConsumerWidget(parent)
    , picked_(std::move(picked))
    , onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("certificatePicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    icon_ = new QLabel(this);
    icon_->setFont(iconFont(26));
    row->addWidget(icon_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = styledLabel(QString(), "titleSmall", nullptr, this);
    detail_ = new ElidedLabel(QString(), this);
    detail_->setObjectName(QStringLiteral("certificateDetail"));
    setTextStyle(detail_, "bodySmall", "muted");
    texts->addWidget(title_);
    texts->addWidget(detail_);
    row->addLayout(texts, 1);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("clearCertificate"));
    clear_->setText(glyphOf(AppIcon::close));
    clear_->setFont(iconFont(18));
    connect(clear_, &QToolButton::clicked, this, [this]() {
        if (onChanged_)
            onChanged_(std::nullopt);
    });
    row->addWidget(clear_);
    choose_ = new QPushButton(this);
    choose_->setObjectName(QStringLiteral("chooseCertificate"));
    connect(choose_, &QPushButton::clicked, this, &CertificatePicker::pick);
    row->addWidget(choose_);
}

void CertificatePicker::setPicked(std::optional<PickedCertificate> picked)
{
    picked_ = std::move(picked);
    refresh();
}

void CertificatePicker::build(WidgetRef& ref)
{
    // Watched so that a change of translations runs build again and the texts follow.
    ref.watch(appL10nProvider);
    refresh();
}

void CertificatePicker::refresh()
{
    const auto l10n = l10nFor(this);
    const AppTheme theme = AppTheme::of(this);
    const bool has = picked_.has_value();
    icon_->setText(glyphOf(has ? AppIcon::task : AppIcon::uploadFile));
    icon_->setStyleSheet(QStringLiteral("color: %1;").arg((has ? theme.colors().primary : theme.colors().onSurfaceVariant).name()));
    title_->setText(l10n->translate("CertificatePicker", "ARBK certificate"));
    detail_->setFullText(has ? picked_->name
                             : l10n->translate("CertificatePicker", "PDF or photo, up to 10 MB. Optional."));
    clear_->setVisible(has);
    clear_->setToolTip(l10n->translate("CertificatePicker", "Clear"));
    choose_->setText(has ? l10n->translate("CertificatePicker", "Change") : l10n->translate("CertificatePicker", "Choose file"));
    // The frame's colour depends on picked_ but is drawn in paintEvent, so the widget itself needs
    // a repaint besides the changes to its children.
    update();
}

void CertificatePicker::pick()
{
    const auto dialogs = fileDialogsFor(this);
    const QString filter = QStringLiteral("PDF / PNG / JPG / WEBP (*.pdf *.png *.jpg *.jpeg *.webp)");
    auto task = dialogs->chooseFileToOpen(this, filter);
    // The dialog finishes later. Passing `this` as the context means the callback is not run if
    // the picker has been destroyed by then.
    QCoro::connect(std::move(task), this, [this](const QString& path) {
        // A cancelled dialog or an oversized file leaves the current pick as it was.
        if (path.isEmpty())
            return;
        // An unreadable file ends here as well, without a message.
        auto certificate = readCertificate(path);
        if (certificate && onChanged_)
            onChanged_(std::move(certificate));
    });
}

void CertificatePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppTheme theme = AppTheme::of(this);
    QColor outline = picked_ ? theme.colors().primary : theme.colors().outlineVariant;
    if (picked_)
        outline.setAlphaF(0.6);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the inset of 0.5 keeps the whole 1-pixel line inside the
    // widget instead of cutting half of it off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace merivane
