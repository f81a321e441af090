/*
 * Builds the card of a user's own company applications and the status pill and facts line that
 * describe one application. Each build watches the texts and the live list, drops the approved
 * applications, and recreates a row for each one left, so the card keeps no row state between
 * builds. A pending row carries a withdraw button. Pressing it only sends the request; the row
 * changes when the live list reports the change.
 */
#include "features/companies/presentation/applications_card.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/text_style.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/presentation/module_picker.h"

#include <QCoro/QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

inline constexpr AppIcon hourglass = AppIcon(0xea5b);

// Takes the repository and the id by value, so the coroutine frame owns both and the request can
// finish after the card is gone. Catching everything here means no exception leaves the task, and
// the caller needs no error path.
QCoro::Task<> withdrawQuietly(std::shared_ptr<CompanyApplicationsRepository> repository, QString id)
{
    try {
        co_await repository->withdraw(id);
    } catch (...) {
        // The live list keeps the row, which is all the user needs to see that nothing changed.
        qWarning("withdrawing application %s failed: %s", qPrintable(id), qPrintable(errorMessageOf(std::current_exception())));
    }
}

} // namespace

// The comparison is exact and case-sensitive. The pending status has no branch of its own: it
// falls through to the last line together with any status not known here.
ApplicationStatusPill applicationStatusPillOf(const AppL10n& t, const QString& status)
{
    if (status == QLatin1String("approved"))
        return {t.translate("ApplicationsCard", "Approved"), PillTone::success};
    if (status == QLatin1String("rejected"))
        return {t.translate("ApplicationsCard", "Rejected"), PillTone::danger};
    // An unknown status therefore reads "Under review", yet its row gets no withdraw button unless
    // isPending() also holds.
    return {t.translate("ApplicationsCard", "Under review"), PillTone::warning};
}

// The fixed object name lets style sheets and lookups find the pill without knowing its label,
// which changes with the language.
AppPill* applicationStatusPill(const AppL10n& l10n, const QString& status, QWidget* parent)
{
    const ApplicationStatusPill pill = applicationStatusPillOf(l10n, status);
    auto* widget = new AppPill(pill.label, pill.tone, AppIcon::none, parent);
    widget->setObjectName(QStringLiteral("statusPill"));
    return widget;
}

// Collects the parts in display order and joins them at the end, so a missing NUI or city leaves
// no stray separator. With NUI 810000001 and city Peja the line starts "NUI 810000001 · Peja".
QString applicationFactsLine(const AppL10n& l10n, const CompanyApplication& application)
{
    QStringList parts;
    if (!application.nui().isEmpty())
        parts.append(QStringLiteral("NUI ") + application.nui());
    if (!application.city().isEmpty())
        parts.append(application.city());
    // A company without a "modules" key hands an empty Row to parseAllModules, so the key is not
    // read where it does not exist.
    const Row modules = application.company.contains("modules") ? application.company["modules"] : Row();
    QStringList titles;
    for (const CompanyModule module : parseAllModules(modules))
        titles.append(moduleTitle(l10n, module));
    parts.append(titles.join(QStringLiteral(", ")));
    // Converted to local time before the date is taken, because the day can differ: an application
    // sent at 23:30 UTC on 3 May shows 4 May in a zone two hours ahead.
    if (application.createdAt)
        parts.append(formatDate(application.createdAt->toLocalTime().date()));
    return parts.join(QStringLiteral(" · "));
}

// Rejected applications stay in the list, so the user can still read the reviewer's note.
QList<CompanyApplication> applicationsToShow(const QList<CompanyApplication>& applications)
{
    QList<CompanyApplication> shown;
    for (const CompanyApplication& application : applications)
        if (!application.isApproved())
            shown.append(application);
    return shown;
}

// Lays out the fixed parts once and leaves their texts empty, as the language is only known in
// build(). The object names given here are the keys by which build() finds the labels again, so a
// name has to change in both places.
ApplicationsCard::ApplicationsCard(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("applicationsCard"));
    body_ = new QWidget;
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QWidget(body_);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(8);
    auto* icon = new QLabel(glyphOf(hourglass), heading);
    icon->setObjectName(QStringLiteral("hourglass"));
    icon->setFont(iconFont(20));
    headingRow->addWidget(icon);
    auto* title = styledLabel(QString(), "titleMedium", nullptr, heading);
    title->setObjectName(QStringLiteral("heading"));
    headingRow->addWidget(title, 1);
    column->addWidget(heading);
    auto* line = styledLabel(QString(), "bodySmall", "muted", body_);
    line->setObjectName(QStringLiteral("explanation"));
    line->setWordWrap(true);
    column->addWidget(line);
    column->addSpacing(6);
    // Only this inner layout is emptied on a rebuild; the heading and the explanation above it
    // stay.
    rows_ = new QVBoxLayout;
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    column->addLayout(rows_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppCard(body_, AppCard::Options {16, {}, {}, 16}, this));
}

// Runs again when the language or the list of applications changes, since it watches both. Texts,
// the icon colour and rows are all set here, so none of them can lag behind.
void ApplicationsCard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // Without a value the list counts as empty, so the card stays hidden instead of showing a bare
    // heading.
    const QList<CompanyApplication> shown = applicationsToShow(ref.watch(myApplicationsProvider).valueOr({}));
    setVisible(!shown.isEmpty());
    const AppTheme theme = AppTheme::of(this);
    // The result of findChild is used without a null check; it relies on the constructor having
    // named a label "hourglass" inside body_. The same holds for the two lookups below.
    auto* icon = body_->findChild<QLabel*>(QStringLiteral("hourglass"));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(AppPill::coloursOf(PillTone::warning, theme).second.name()));
    body_->findChild<QLabel*>(QStringLiteral("heading"))->setText(l10n->translate("ApplicationsCard", "Company applications"));
    body_->findChild<QLabel*>(QStringLiteral("explanation"))
        ->setText(l10n->translate("ApplicationsCard", "The company is created once Merivane approves the application, usually the same day."));
    // Stored before the rows are made, so shown() and the rows on screen come from the same list.
    shown_ = shown;
    clearLayout(rows_);
    for (const CompanyApplication& application : shown_)
        rows_->addWidget(rowFor(*l10n, application));
}

QWidget* ApplicationsCard::rowFor(const AppL10n& l10n, const CompanyApplication& application)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = styledLabel(application.name(), "titleSmall", nullptr, content);
    name->setObjectName(QStringLiteral("name"));
    name->setWordWrap(true);
    texts->addWidget(name);
    auto* facts = styledLabel(applicationFactsLine(l10n, application), "bodySmall", "muted", content);
    facts->setObjectName(QStringLiteral("facts"));
    facts->setWordWrap(true);
    texts->addWidget(facts);
    // The note appears only for a rejection with text in it; a note on an application in another
    // state is not shown.
    if (application.isRejected() && !application.reviewNote.isEmpty()) {
        auto* note = styledLabel(application.reviewNote, "bodySmall", "error", content);
        note->setObjectName(QStringLiteral("reviewNote"));
        note->setWordWrap(true);
        texts->addWidget(note);
    }
    // The stretch of 1 gives spare width to the texts, so the pill and the button keep their own
    // size at the right edge.
    row->addLayout(texts, 1);
    row->addWidget(applicationStatusPill(l10n, application.status, content), 0, Qt::AlignVCenter);
    if (application.isPending()) {
        auto* withdrawButton = new QToolButton(content);
        withdrawButton->setObjectName(QStringLiteral("withdraw"));
        withdrawButton->setText(glyphOf(AppIcon::close));
        withdrawButton->setFont(iconFont(18));
        withdrawButton->setAutoRaise(true);
        withdrawButton->setCursor(Qt::PointingHandCursor);
        withdrawButton->setToolTip(l10n.translate("ApplicationsCard", "Withdraw application"));
        // The button's text is only an icon glyph, so a screen reader gets the tooltip's wording
        // instead.
        withdrawButton->setAccessibleName(withdrawButton->toolTip());
        // Copied because the click comes long after the reference to the application has ended.
        const QString id = application.id;
        connect(withdrawButton, &QToolButton::clicked, this, [this, id] { withdraw(id); });
        row->addWidget(withdrawButton, 0, Qt::AlignVCenter);
    }
    auto* card = new AppCard(content, AppCard::Options {12, {}, {}, 10});
    card->setObjectName(QStringLiteral("application_") + application.id);
    return card;
}

// Starts the request and returns at once. The empty callback is tied to this card, so nothing runs
// on it after its destruction, and the row is left alone until the live list changes.
void ApplicationsCard::withdraw(const QString& id)
{
    const auto repository = ref().read(companyApplicationsRepositoryProvider);
    QCoro::connect(withdrawQuietly(repository, id), this, [] {});
}

} // namespace merivane
