/*
 * Lists the purchased lots that Expiry::alerts reports for the selected company and lets the user
 * tick them off. Each build throws away the previous content and recreates it from the watched
 * company, language, invoices and clock, plus the ticks read from preferences. Ticking a row goes
 * through setChecked, which stores the changed set and asks for a new build once the write is
 * done. The button for ticked lots flips showChecked_, the one piece of view state that survives a
 * rebuild, and tapping a row navigates to its purchase.
 */
#include "features/stock/presentation/expiry_card.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/stock/domain/expiry.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// The tolerance lets a quantity with a tiny floating-point residue count as whole: 3.0000000001 is
// 1e-10 away from 3 and shows no decimals, while 1.25 shows two.
QString quantityText(double quantity)
{
    const bool whole = std::abs(quantity - std::round(quantity)) < 1e-9;
    return formatNumber(quantity, whole ? 0 : 2);
}

// "Lot A12 · 1,25 kuti · F-204 · Pharma Import": the non-empty parts.
QString detailOf(const ExpiringBatch& batch)
{
    QStringList parts;
    if (!batch.line.batch.isEmpty())
        parts << QStringLiteral("Lot ") + batch.line.batch;
    parts << quantityText(batch.line.quantity) + QLatin1Char(' ') + batch.line.unit;
    parts << batch.invoice.number;
    if (!batch.invoice.partnerName.isEmpty())
        parts << batch.invoice.partnerName;
    return parts.join(QStringLiteral(" · "));
}

// A negative count means the date has passed, and it is negated for the text: -3 reads as expired
// 3 days ago. From 1 to 30 days the tone is warning, from 31 on neutral.
std::pair<QString, PillTone> pillOf(int daysLeft, const AppL10n& t)
{
    if (daysLeft < 0)
        return {t.translate("ExpiryCard", "expired %n days ago", nullptr, -daysLeft), PillTone::danger};
    if (daysLeft == 0)
        return {t.translate("ExpiryCard", "expires today"), PillTone::warning};
    return {t.translate("ExpiryCard", "expires in %n days", nullptr, daysLeft),
            daysLeft <= 30 ? PillTone::warning : PillTone::neutral};
}

// One lot: its tick, what it is, when it expires and how soon. A tap outside the tick opens the
// purchase it came with.
class ExpiryRow : public QWidget {
public:
    // Precondition: the batch's line has an expiry date, since it is dereferenced below. The batch
    // is only read here; what the row needs later lives in the two callbacks.
    ExpiryRow(const ExpiringBatch& batch, bool checked, const AppL10n& t, std::function<void(bool)> onTicked,
              std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("expiryRow"));
        setProperty("lotKey", batch.key());
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 6, 0, 6);
        row->setSpacing(12);
        auto* tick = new QCheckBox(this);
        tick->setObjectName(QStringLiteral("tick"));
        // Set before toggled is connected. The other way round, creating a ticked row would itself
        // report a tick, writing the preferences and asking for another build each time.
        tick->setChecked(checked);
        tick->setCursor(Qt::ArrowCursor);
        connect(tick, &QCheckBox::toggled, this, [onTicked = std::move(onTicked)](bool on) { onTicked(on); });
        row->addWidget(tick);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* description = new ElidedLabel(batch.line.description, this);
        description->setObjectName(QStringLiteral("description"));
        setTextStyle(description, "bodyMedium");
        // Ticked rows are created only while the card shows checked lots, so the strike-through
        // tells them apart from the open ones in the mixed list.
        if (checked)
            description->setStyleSheet(QStringLiteral("text-decoration: line-through;"));
        texts->addWidget(description);
        auto* detail = new ElidedLabel(detailOf(batch), this);
        detail->setObjectName(QStringLiteral("detail"));
        setTextStyle(detail, "bodySmall", "muted");
        texts->addWidget(detail);
        row->addLayout(texts, 1);

        auto* date = styledLabel(formatDate(*batch.line.expiryDate), "mono", nullptr, this);
        date->setObjectName(QStringLiteral("expiryDate"));
        row->addWidget(date);
        const auto [text, tone] = pillOf(batch.daysLeft, t);
        auto* pill = new AppPill(text, tone, AppIcon::none, this);
        pill->setObjectName(QStringLiteral("daysPill"));
        row->addWidget(pill);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acts on release and only inside the row, so dragging off before letting go cancels the
        // tap. The checkbox handles its own clicks, which therefore do not open the purchase.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

// Creates just the outer layout, which lasts as long as the card; build puts a fresh content_ into
// it each time.
ExpiryCard::ExpiryCard(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("expiryCard"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void ExpiryCard::build(WidgetRef& ref)
{
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    const auto l10n = ref.watch(appL10nProvider);
    // While the stream has no value the list is empty, and the card is built as if there were no
    // invoices.
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOr({});
    const QDate today = ref.watch(clockProvider)->today();
    // Deletes the old rows and their connections at once; Qt takes a deleted widget out of its
    // layout by itself. The pointer is cleared before the early return, so a build without a
    // company leaves nothing for the next one to delete twice.
    delete content_;
    content_ = nullptr;
    if (!companyId)
        return;
    const AppL10n& t = *l10n;
    // Read, not watched: a change to the ticks does not rebuild the card by itself, which is why
    // setChecked asks for it.
    const QSet<QString> checked = ref.read(preferencesServiceProvider)->readExpiryChecked(*companyId);
    const QList<ExpiringBatch> alerts = Expiry::alerts(invoices, today);
    QList<ExpiringBatch> unchecked;
    for (const ExpiringBatch& batch : alerts)
        if (!checked.contains(batch.key()))
            unchecked.append(batch);
    const QList<ExpiringBatch>& listed = showChecked_ ? alerts : unchecked;

    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QPushButton* flip = nullptr;
    // True when at least one current alert is ticked. Otherwise both lists are equal and the
    // button would change nothing. Stored ticks of lots that are no longer among the alerts do not
    // count.
    if (unchecked.size() < alerts.size()) {
        flip = new QPushButton(showChecked_ ? t.translate("ExpiryCard", "Checked")
                                            : t.translate("ExpiryCard", "Show checked"));
        flip->setObjectName(QStringLiteral("showChecked"));
        flip->setProperty("variant", QStringLiteral("text"));
        connect(flip, &QPushButton::clicked, this, [this] {
            showChecked_ = !showChecked_;
            markNeedsBuild();
        });
    }
    QString heading = t.translate("ExpiryCard", "Medicines expiring");
    // Counts all unticked lots, whether or not ticked ones are shown and regardless of the row
    // limit: with 40 open lots the heading says 40 and the card lists 30.
    if (!unchecked.isEmpty())
        heading += QStringLiteral(" · ") + QString::number(unchecked.size());
    column->addWidget(new SectionTitle(heading, flip, content_));

    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto* note = styledLabel(
        t.translate("ExpiryCard", "From the purchase book, 90 days ahead. Tick a batch once the shelf is checked. Expired, damaged or falsified "
               "products are withdrawn and destroyed (Law 04/L-190, art. 15)."),
        "bodySmall", "muted", body);
    note->setObjectName(QStringLiteral("expiryNote"));
    note->setWordWrap(true);
    lines->addWidget(note);
    lines->addSpacing(8);
    if (listed.isEmpty()) {
        auto* none = new QWidget(body);
        none->setObjectName(QStringLiteral("noExpiring"));
        auto* row = new QHBoxLayout(none);
        row->setContentsMargins(0, 8, 0, 8);
        auto* icon = new QLabel(glyphOf(AppIcon::checkCircle), none);
        icon->setFont(iconFont(20));
        icon->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().primary.name()));
        row->addWidget(icon);
        auto* text = styledLabel(t.translate("ExpiryCard", "No batch expires in the next 90 days."),
                                 "bodyMedium", nullptr, none);
        text->setObjectName(QStringLiteral("noExpiringText"));
        row->addWidget(text, 1);
        lines->addWidget(none);
    }
    // The company, key and invoice id are copied because the callbacks run long after this build's
    // local lists are gone. A tick is thus stored for the company the row was built for.
    const QString company = *companyId;
    // Beyond maxRows the rest is dropped, so the order Expiry::alerts returns decides which lots
    // are seen.
    for (int i = 0; i < listed.size() && i < maxRows; ++i) {
        const ExpiringBatch& batch = listed.at(i);
        const QString key = batch.key();
        const QString invoiceId = batch.invoice.id;
        lines->addWidget(new ExpiryRow(
            batch, checked.contains(key), t, [this, company, key](bool on) { setChecked(company, key, on); },
            [this, invoiceId] {
                // `this->` is needed because build's parameter `ref` hides the member function of
                // the same name.
                this->ref().read(goRouterProvider)->goNamed(toName(AppRoute::purchaseDetail), {{QStringLiteral("invoiceId"), invoiceId}});
            },
            body));
    }
    column->addWidget(new AppCard(body, content_));
    column_->addWidget(content_);
}

// Reads the stored set afresh, changes one key and writes the whole set back, so the ticks of
// other lots are kept. Unticking a key that is not stored changes nothing.
void ExpiryCard::setChecked(QString companyId, QString key, bool checked)
{
    const std::shared_ptr<PreferencesService> preferences = ref().read(preferencesServiceProvider);
    QSet<QString> keys = preferences->readExpiryChecked(companyId);
    if (checked)
        keys.insert(key);
    else
        keys.remove(key);
    QPointer<ExpiryCard> self(this);
    QCoro::Task<> writing = preferences->writeExpiryChecked(companyId, keys);
    // The rebuild waits for the write because build reads the ticks back from the preferences. The
    // card may be destroyed in the meantime, hence the guarded pointer. After the rebuild a newly
    // ticked lot leaves the list unless checked lots are shown.
    QCoro::connect(std::move(writing), this, [self] {
        if (self)
            self->markNeedsBuild();
    });
}

} // namespace merivane
