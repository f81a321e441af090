/*
 * Shows a company's logo, name and address on a card and lets the user change or remove the logo.
 * Either action is a coroutine: it takes the newest record of the company, alters only the logo
 * and passes the record to store, which awaits the companies controller. Both leave the card's own
 * company_ alone, so a new logo appears once setCompany brings the updated record. The card can be
 * destroyed during a wait, which is why the coroutines check a QPointer before touching it again.
 * While busy_ is set both buttons are disabled.
 */
#include "features/companies/presentation/letterhead_card.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/app_card.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/capture/documents/ink_image.h"
#include "features/companies/actions/companies_controller.h"

#include <QCoro/QCoroFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

constexpr int tileSide = 64;

QString notAnImage(const AppL10n& l10n)
{
    return l10n.translate("LetterheadCard", "That file is not an image.");
}

// The logo inside a rounded square, or the first letter of the name when there is none (or the
// stored logo is no picture).
QPixmap tileOf(const Company& company, const AppColors& colors, qreal dpr)
{
    // Sized in device pixels but painted in logical ones: at a ratio of 1.5 the pixmap has 96 by
    // 96 pixels and the drawing still reckons with 64.
    QPixmap pixmap(QSize(tileSide, tileSide) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF square(0.5, 0.5, tileSide - 1, tileSide - 1);
    // logo stays empty both without a stored logo and when the bytes do not decode, so both cases
    // end at the letter below.
    const std::optional<QImage> logo = company.hasLogo() ? InkImage::decode(company.logoBytes().value_or(QByteArray())) : std::nullopt;
    painter.setPen(QPen(colors.outlineVariant, 1));
    painter.setBrush(logo ? QColor(Qt::white) : colors.primaryContainer);
    painter.drawRoundedRect(square, 12, 12);
    if (logo) {
        const QSizeF room(tileSide - 12, tileSide - 12);
        // Fits the picture into 52 by 52, also enlarging a small one: 200 by 100 becomes 52 by 26
        // and is drawn centred at (6, 19).
        const QSizeF size = QSizeF(logo->size()).scaled(room, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((tileSide - size.width()) / 2, (tileSide - size.height()) / 2), size), *logo);
        return pixmap;
    }
    QFont font = painter.font();
    font.setPixelSize(26);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(colors.onPrimaryContainer);
    painter.drawText(square, Qt::AlignCenter, letterheadInitial(company.name));
    return pixmap;
}

} // namespace

// Trims first, so " arta" gives "A" and a blank name gives "?".
QString letterheadInitial(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}

LetterheadCard::LetterheadCard(Company company, QWidget* parent)
    : ConsumerWidget(parent), company_(std::move(company))
{
    setObjectName(QStringLiteral("letterheadCard"));
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    tile_ = new QLabel(content);
    tile_->setObjectName(QStringLiteral("logoTile"));
    tile_->setFixedSize(tileSide, tileSide);
    row->addWidget(tile_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    name_ = styledLabel(QString(), "titleMedium", nullptr, content);
    name_->setObjectName(QStringLiteral("letterheadName"));
    detail_ = styledLabel(QString(), "bodySmall", "muted", content);
    detail_->setObjectName(QStringLiteral("letterheadDetail"));
    detail_->setWordWrap(true);
    texts->addStretch();
    texts->addWidget(name_);
    texts->addWidget(detail_);
    texts->addStretch();
    row->addLayout(texts, 1);
    remove_ = new QPushButton(content);
    remove_->setObjectName(QStringLiteral("removeLogo"));
    remove_->setProperty("variant", QStringLiteral("text"));
    remove_->setCursor(Qt::PointingHandCursor);
    connect(remove_, &QPushButton::clicked, this, [this] { QCoro::connect(remove(), this, [] {}); });
    row->addWidget(remove_);
    change_ = new QPushButton(content);
    change_->setObjectName(QStringLiteral("changeLogo"));
    change_->setCursor(Qt::PointingHandCursor);
    connect(change_, &QPushButton::clicked, this, [this] { QCoro::connect(change(), this, [] {}); });
    row->addWidget(change_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(content, this));
    showCompany();
}

void LetterheadCard::setCompany(Company company)
{
    company_ = std::move(company);
    showCompany();
}

void LetterheadCard::build(WidgetRef& ref)
{
    ref.watch(appL10nProvider);
    showCompany();
}

// Rewrites the card's texts, icons and logo from company_, busy_ and the current language; the
// constructor, setCompany and build all end here. It reads busy_ for the buttons, so a record
// arriving in the middle of a store does not enable them early.
void LetterheadCard::showCompany()
{
    const auto l10n = l10nFor(this);
    // The stored record decides here, not whether the picture decodes: a logo that cannot be read
    // shows the letter, yet can still be removed.
    const bool hasLogo = company_.hasLogo();
    tile_->setPixmap(tileOf(company_, AppTheme::of(this).colors(), devicePixelRatioF()));
    name_->setText(company_.name);
    if (hasLogo) {
        QStringList place;
        for (const QString& part : {company_.address.trimmed(), company_.city.trimmed()})
            if (!part.isEmpty())
                place.push_back(part);
        detail_->setText(place.join(QStringLiteral(", ")));
    } else {
        detail_->setText(l10n->translate("LetterheadCard", "No logo yet. PNG or JPEG, up to 1 MB."));
    }
    // With a logo but neither address nor city the line is empty, and hiding it keeps it from
    // taking room under the name.
    detail_->setVisible(!detail_->text().isEmpty());
    remove_->setVisible(hasLogo);
    remove_->setIcon(iconOf(AppIcon::delete_, AppTheme::of(this).colors().error, 18));
    remove_->setToolTip(l10n->translate("LetterheadCard", "Remove"));
    change_->setText(hasLogo ? l10n->translate("LetterheadCard", "Change logo") : l10n->translate("LetterheadCard", "Add logo"));
    change_->setIcon(iconOf(AppIcon::upload, AppTheme::of(this).colors().primary, 18));
    remove_->setEnabled(!busy_);
    change_->setEnabled(!busy_);
}

void LetterheadCard::setBusy(bool busy)
{
    busy_ = busy;
    remove_->setEnabled(!busy_);
    change_->setEnabled(!busy_);
}

// Gives false when the card has no provider container. Nothing after the co_await uses the card,
// so the card may be destroyed while the controller is still saving.
QCoro::Task<bool> LetterheadCard::store(Company company)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return false;
    // The controller lives while it is watched; this keeps it for the whole store.
    const ProviderSubscription keep = container->listen(companiesControllerProvider, [](const AsyncValue<Void>&) {});
    QCoro::Task<bool> saving = container->notifier(companiesControllerProvider).saveCompany(std::move(company));
    const bool saved = co_await saving;
    co_return saved;
}

// Picks a file, checks it, converts it on a worker and stores it. The buttons are disabled only
// once there are bytes to work on, so a cancelled choice leaves nothing to undo.
QCoro::Task<> LetterheadCard::change()
{
    QPointer<LetterheadCard> self(this);
    const std::shared_ptr<const AppL10n> l10n = l10nFor(this);
    QCoro::Task<QList<PickedFile>> picking = FilePicker::pick(this, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")},
                                                              false, logoFileBytes);
    const QList<PickedFile> picked = co_await picking;
    // The card may have gone while the dialog was open; an empty list means there is no file to
    // use.
    if (!self || picked.isEmpty())
        co_return;
    const PickedFile file = picked.first();
    if (file.failure == PickedFileFailure::tooLarge) {
        showSnackBar(this, l10n->translate("LetterheadCard", "The image is larger than 1 MB."));
        co_return;
    }
    if (!file.isRead()) {
        showSnackBar(this, file.message.isEmpty() ? notAnImage(*l10n) : file.message);
        co_return;
    }
    if (file.bytes.isEmpty())
        co_return;

    setBusy(true);
    // Decoding a photo takes long enough to freeze the window: it runs on a worker.
    QFuture<std::optional<QByteArray>> normalizing = QtConcurrent::run([bytes = file.bytes]() -> std::optional<QByteArray> {
        // An exception must not leave the worker: the co_await would throw it again and
        // setBusy(false) below would be skipped, leaving both buttons disabled.
        try {
            return InkImage::normalize(bytes);
        } catch (...) {
            // Not a picture (or one too large to hold): the message says the file is no image.
            return std::nullopt;
        }
    });
    const std::optional<QByteArray> png = co_await std::move(normalizing);
    if (!self)
        co_return;
    if (!png) {
        setBusy(false);
        showSnackBar(this, notAnImage(*l10n));
        co_return;
    }
    // The newest record this program knows of the company, so a change stored a moment ago (its
    // design, say) is not undone by the copy the card was given.
    Company next = company_;
    if (ProviderContainer* container = providerContainerOf(this))
        next = container->notifier(companiesControllerProvider).newestCompany(company_.id).value_or(company_);
    next.logoBase64 = QString::fromLatin1(png->toBase64());
    QCoro::Task<bool> storing = store(std::move(next));
    co_await storing;
    // Runs whether or not the record was saved, so the user can try again.
    if (self)
        setBusy(false);
}

// Takes the same path as change, without a file: busy from the start, the newest record, and only
// the logo cleared. The reset leaves no value at all, rather than an empty text.
QCoro::Task<> LetterheadCard::remove()
{
    QPointer<LetterheadCard> self(this);
    setBusy(true);
    Company next = company_;
    if (ProviderContainer* container = providerContainerOf(this))
        next = container->notifier(companiesControllerProvider).newestCompany(company_.id).value_or(company_);
    next.logoBase64.reset();
    QCoro::Task<bool> storing = store(std::move(next));
    co_await storing;
    if (self)
        setBusy(false);
}

} // namespace merivane
