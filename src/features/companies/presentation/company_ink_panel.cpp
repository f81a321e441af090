/*
 * Shows a company's stamp and signature on two cards and stores the changes made to them. build
 * watches the language and the companies controller, creates the widgets when the language
 * changes, then fills both cards from the newest record. The buttons call add or remove, which put
 * the change on that record and hand it to persist, where the saving happens. changing_ is set
 * during that save and, with the controller's loading state, keeps the buttons disabled. The panel
 * may be gone after a wait, so code there reaches it through a QPointer.
 */
#include "features/companies/presentation/company_ink_panel.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/capture/presentation/add_ink_dialog.h"
#include "features/companies/actions/companies_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

namespace merivane {

namespace {

constexpr AppIcon wandIcon = AppIcon(0xe8c4);
// Panel width from which the two cards stand side by side: at 560 they do, at 559 resizeEvent
// stacks them.
constexpr int cardsBeside = 560;

// The image on white, scaled to fit inside a margin; the image icon without a picture.
class InkBox : public QWidget {
public:
    explicit InkBox(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("inkBox"));
        setFixedHeight(130);
    }
    // Bytes that do not decode leave the icon, never a broken picture.
    void setBytes(const std::optional<QByteArray>& bytes)
    {
        // fromData gives a null image for bytes it cannot read, the same state as no bytes, so
        // painting and showsPicture need only test isNull.
        image_ = bytes ? QImage::fromData(*bytes) : QImage();
        update();
    }
    bool showsPicture() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.fillPath(box, Qt::white);
        p.setPen(QPen(AppTheme::of(this).colors().outlineVariant, 1));
        p.drawPath(box);
        if (image_.isNull()) {
            p.setPen(QColor(0x9A, 0x9E, 0xA6));
            p.setFont(iconFont(32));
            p.drawText(rect(), Qt::AlignCenter, glyphOf(AppIcon::image));
            return;
        }
        // The margin of 12 on each side leaves 106 of the 130 height. In a box 300 wide the room
        // is 276 by 106, so a 400 by 200 image is scaled to 212 by 106 and drawn at x 12 + 32 =
        // 44, y 12.
        const QRect room = rect().adjusted(12, 12, -12, -12);
        const QImage fitted = image_.scaled(room.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPoint(room.left() + (room.width() - fitted.width()) / 2, room.top() + (room.height() - fitted.height()) / 2), fitted);
    }

private:
    QImage image_;
};

QString base64Of(const QByteArray& png) { return QString::fromLatin1(png.toBase64()); }

} // namespace

// ---- card

InkCard::InkCard(const QString& title, const QString& addLabel, std::function<void()> onAdd, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent)
    , addLabel_(addLabel)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(styledLabel(title, "titleSmall"), 1);
    status_ = new AppPill(QString(), PillTone::neutral);
    status_->setObjectName(QStringLiteral("inkStatus"));
    titleRow->addWidget(status_);
    column->addLayout(titleRow);
    box_ = new InkBox;
    column->addWidget(box_);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    add_ = new QPushButton;
    add_->setObjectName(QStringLiteral("addInk"));
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this, [onAdd] { onAdd(); });
    actions->addWidget(add_);
    remove_ = new QPushButton;
    remove_->setObjectName(QStringLiteral("removeInk"));
    remove_->setProperty("variant", QStringLiteral("text"));
    remove_->setCursor(Qt::PointingHandCursor);
    connect(remove_, &QPushButton::clicked, this, [onRemove] { onRemove(); });
    actions->addWidget(remove_);
    actions->addStretch(1);
    column->addLayout(actions);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(body));
}

void InkCard::setImage(const std::optional<QByteArray>& bytes, const AppL10n& t)
{
    // Active means that bytes are stored, not that they decode. An image that cannot be decoded
    // keeps its Change and Remove buttons while the box shows the icon; showsPicture tells the two
    // cases apart.
    hasImage_ = bytes.has_value() && !bytes->isEmpty();
    status_->setLabel(hasImage_ ? t.translate("CompanyInkPanel", "Active") : t.translate("CompanyInkPanel", "Missing"));
    status_->setTone(hasImage_ ? PillTone::success : PillTone::neutral);
    // box_ is a plain QWidget pointer because InkBox is local to this source file. The constructor
    // stores an InkBox there, which is what makes the static_cast valid.
    static_cast<InkBox*>(box_)->setBytes(bytes);
    const QColor ink = AppTheme::of(this).colors().onSecondaryContainer;
    add_->setText(hasImage_ ? t.translate("CompanyInkPanel", "Change") : addLabel_);
    add_->setIcon(iconOf(hasImage_ ? AppIcon::edit : AppIcon::add, ink, 18));
    remove_->setText(t.translate("CompanyInkPanel", "Remove"));
    remove_->setVisible(hasImage_);
}

void InkCard::setActionsEnabled(bool enabled)
{
    add_->setEnabled(enabled);
    remove_->setEnabled(enabled);
}

QString InkCard::status() const { return status_->label(); }
bool InkCard::showsPicture() const { return static_cast<InkBox*>(box_)->showsPicture(); }

// ---- panel

CompanyInkPanel::CompanyInkPanel(Company company, QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
    , addInk_([](QWidget* context, InkKind kind) { return showAddInkDialog(context, kind); })
{
    setObjectName(QStringLiteral("companyInkPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CompanyInkPanel::setCompany(const Company& company)
{
    if (company == company_)
        return;
    company_ = company;
    markNeedsBuild();
}

void CompanyInkPanel::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Any save of the company holds the images' buttons until it is done.
    const bool busy = ref.watch(companiesControllerProvider).isLoading() || changing_;
    // language_ starts empty, so the first build creates the widgets before the lines below use
    // them. Later builds keep them and refresh only images and buttons, until the locale name
    // changes.
    if (language_ != l10n_->localeName()) {
        language_ = l10n_->localeName();
        buildUi(*l10n_);
    }
    // company_ is the record given from outside; latest prefers what the controller holds, so an
    // image saved a moment ago shows without waiting for setCompany.
    const Company shown = latest();
    stamp_->setImage(shown.stampBytes(), *l10n_);
    signature_->setImage(shown.signatureBytes(), *l10n_);
    stamp_->setActionsEnabled(!busy);
    signature_->setActionsEnabled(!busy);
    both_->setEnabled(!busy);
}

void CompanyInkPanel::buildUi(const AppL10n& t)
{
    // Deleting the old content also deletes its cards and layouts, so the pointers into it must be
    // assigned again below. On the first call content_ is null and the delete does nothing.
    delete content_;
    content_ = new QWidget(this);
    layout()->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(styledLabel(t.translate("CompanyInkPanel", "Stamp & signature"), "titleMedium"));
    auto* explanation = styledLabel(
        t.translate("CompanyInkPanel", "Printed on the invoices this company issues when the design shows signature lines: the signature on the line, the stamp "
               "beside it. Upload a photo, take one with the phone, scan or draw; the paper is removed."),
        "bodySmall", "muted");
    explanation->setWordWrap(true);
    heading->addWidget(explanation);
    column->addLayout(heading);

    // The clicks start coroutines that nothing awaits. QCoro::connect ties the callback to the
    // panel, and the callback is empty because add shows its own message and the bool is for
    // direct callers.
    stamp_ = new InkCard(t.translate("CompanyInkPanel", "Stamp"), t.translate("CompanyInkPanel", "Add the stamp"),
                         [this] { QCoro::connect(add(InkKind::stamp), this, [](bool) {}); },
                         [this] { QCoro::connect(remove(InkKind::stamp), this, [](bool) {}); });
    stamp_->setObjectName(QStringLiteral("stampCard"));
    signature_ = new InkCard(t.translate("CompanyInkPanel", "Signature"), t.translate("CompanyInkPanel", "Add the signature"),
                             [this] { QCoro::connect(add(InkKind::signature), this, [](bool) {}); },
                             [this] { QCoro::connect(remove(InkKind::signature), this, [](bool) {}); });
    signature_->setObjectName(QStringLiteral("signatureCard"));
    cards_ = new QBoxLayout(QBoxLayout::LeftToRight);
    cards_->setSpacing(12);
    cards_->addWidget(stamp_, 1);
    cards_->addWidget(signature_, 1);
    column->addLayout(cards_);

    const AppColors& c = AppTheme::of(this).colors();
    auto* bothBody = new QWidget;
    auto* bothRow = new QHBoxLayout(bothBody);
    bothRow->setContentsMargins(0, 0, 0, 0);
    bothRow->setSpacing(14);
    auto* wand = new QLabel(glyphOf(wandIcon));
    wand->setFont(iconFont(22));
    wand->setAlignment(Qt::AlignCenter);
    wand->setFixedSize(40, 40);
    wand->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px;").arg(c.primary.name(), c.onPrimary.name()));
    bothRow->addWidget(wand);
    auto* bothTexts = new QVBoxLayout;
    bothTexts->setSpacing(2);
    bothTexts->addWidget(styledLabel(t.translate("CompanyInkPanel", "Both on one sheet?"), "titleSmall"));
    auto* bothLine = styledLabel(t.translate("CompanyInkPanel", "Scan or upload once: the stamp and the signature are separated and cleaned on their own."),
                                 "bodySmall", "muted");
    bothLine->setWordWrap(true);
    bothTexts->addWidget(bothLine);
    bothRow->addLayout(bothTexts, 1);
    auto* arrow = new QLabel(glyphOf(AppIcon::arrowForward));
    arrow->setFont(iconFont(20));
    bothRow->addWidget(arrow);
    AppCard::Options options;
    // build disables this card during a save, and the tap checks for that before it starts a
    // change. both_ is read at the time of the tap, when the assignment below has long been made.
    options.onTap = [this] {
        if (both_->isEnabled())
            QCoro::connect(add(InkKind::both), this, [](bool) {});
    };
    QColor faint = c.primary;
    faint.setAlphaF(0.35);
    options.borderColor = faint;
    both_ = new AppCard(bothBody, options);
    both_->setObjectName(QStringLiteral("bothOnOneSheet"));
    column->addWidget(both_);
}

void CompanyInkPanel::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    if (cards_)
        cards_->setDirection(width() >= cardsBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

Company CompanyInkPanel::latest()
{
    // company_ is the fallback twice: when no provider container is found for the panel, and when
    // the controller has no record under this id.
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return company_;
    return container->notifier(companiesControllerProvider).newestCompany(company_.id).value_or(company_);
}

QCoro::Task<bool> CompanyInkPanel::persist(Company company)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return false;
    // The flag is raised before the wait, so the rebuild asked for here already disables the
    // buttons, and a further add or remove returns false at its start.
    changing_ = true;
    markNeedsBuild();
    const QPointer<CompanyInkPanel> self(this);
    QCoro::Task<bool> saving = container->notifier(companiesControllerProvider).saveCompany(std::move(company));
    const bool saved = co_await std::move(saving);
    // The flag is cleared after a failed save too, or the buttons would stay disabled. If the
    // panel is gone, only the result is passed on.
    if (self) {
        self->changing_ = false;
        self->markNeedsBuild();
    }
    co_return saved;
}

QCoro::Task<bool> CompanyInkPanel::add(InkKind kind)
{
    if (changing_)
        co_return false;
    const QPointer<CompanyInkPanel> self(this);
    QCoro::Task<std::optional<InkResult>> asking = addInk_(this, kind);
    const std::optional<InkResult> images = co_await std::move(asking);
    // No images means the dialog was cancelled, and a null self that the panel went away while it
    // was open. Nothing is stored in either case.
    if (!images || !self)
        co_return false;
    // Read after the dialog has closed, not before it opened, so that a change saved in the
    // meantime is part of the record.
    Company record = self->latest();
    // An image the dialog did not give leaves the stored one as it is.
    if (images->stamp)
        record.stampBase64 = base64Of(*images->stamp);
    // What is stored depends on the images returned, not on kind: a result with only a signature
    // for InkKind::both leaves the old stamp.
    if (images->signature)
        record.signatureBase64 = base64Of(*images->signature);
    // Holding this shared pointer keeps the texts alive even if a rebuild gives the panel another
    // language during the save.
    const auto l10n = self->l10n_;
    QCoro::Task<bool> persisting = self->persist(std::move(record));
    const bool saved = co_await std::move(persisting);
    if (saved && self)
        showSnackBar(self, l10n->translate("CompanyInkPanel", "Saved. It prints on the invoices."));
    co_return saved;
}

QCoro::Task<bool> CompanyInkPanel::remove(InkKind kind)
{
    if (changing_)
        co_return false;
    Company record = latest();
    // Expects stamp or signature, the two kinds the Remove buttons pass, since the else clears the
    // signature for whatever is not a stamp. reset leaves the field without a value, rather than
    // with an empty text.
    if (kind == InkKind::stamp)
        record.stampBase64.reset();
    else
        record.signatureBase64.reset();
    QCoro::Task<bool> persisting = persist(std::move(record));
    co_return co_await std::move(persisting);
}

} // namespace merivane
