/*
 * Shows the compliance findings of the selected company as a heading with counts, followed by one
 * clickable card per finding or a single card when there are none. `build` reads the watched
 * providers, empties the column and lets `showFindings` fill it again, so no child widget survives
 * from one build to the next. `findings_` keeps the whole list, which the heading and the chips
 * count, while the rows stop at `limit_`. A click on a row runs `beforeNavigate_`, if set, and
 * then goes to the route that belongs to the kind of the issue.
 */
#include "features/compliance/presentation/compliance_card.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/compliance/presentation/compliance_findings.h"
#include "features/compliance/presentation/compliance_texts.h"
#include "routing/app_router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// A theme may leave onSurfaceVariant unset. The name of an invalid QColor is plain black, which
// would end up in the style sheets, hence the fallback.
QColor mutedOf(const AppColors& colours) { return colours.onSurfaceVariant.isValid() ? colours.onSurfaceVariant : colours.onSurface; }

QColor colourOf(IssueSeverity severity, const AppColors& colours)
{
    // Has no default label, so a compiler can warn when a severity is added without a case. Info
    // leaves the switch and shares the return below it.
    switch (severity) {
    case IssueSeverity::error:
        return colours.error;
    case IssueSeverity::warning:
        return colours.secondary;
    case IssueSeverity::info:
        break;
    }
    return mutedOf(colours);
}

// Built like colourOf: a new severity needs a case in both, or it looks like a note.
AppIcon iconOf(IssueSeverity severity)
{
    switch (severity) {
    case IssueSeverity::error:
        return AppIcon::error;
    case IssueSeverity::warning:
        return AppIcon::warning;
    case IssueSeverity::info:
        break;
    }
    return AppIcon::info;
}

QLabel* glyphLabel(AppIcon icon, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(20));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // Keeps the icon level with the first line of a text that wraps.
    label->setAlignment(Qt::AlignTop);
    return label;
}

// A small fully rounded label in its colour on a faint tint of it.
QLabel* chip(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = styledLabel(text, "labelSmall", nullptr, parent);
    QColor tint = colour;
    tint.setAlphaF(0.12f);
    // The background is spelled out as rgba because QColor::name() gives only red, green and blue;
    // the faint tint would become the full colour and swallow the text.
    label->setStyleSheet(QStringLiteral("color: %1; background: rgba(%2, %3, %4, %5); border-radius: 9px; padding: 2px 8px;")
                             .arg(colour.name())
                             .arg(tint.red())
                             .arg(tint.green())
                             .arg(tint.blue())
                             .arg(tint.alphaF()));
    return label;
}

} // namespace

// `limit` caps the rows alone. With 0 the heading and its chips still appear, without any row
// below them.
ComplianceCard::ComplianceCard(int limit, QWidget* parent)
    : ConsumerWidget(parent)
    , limit_(limit)
{
    setObjectName(QStringLiteral("complianceCard"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
}

void ComplianceCard::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    const QDateTime now = ref.watch(clockProvider)->now();
    // Called before the test for a company, so every build watches the same providers whether or
    // not one is selected.
    QList<ComplianceIssue> findings = watchComplianceFindings(ref, company, now);

    clearLayout(column_);
    // Without a company the card hides itself. An empty list alone would not do, since
    // showFindings would then announce that nothing is wrong with books that do not exist.
    if (!company) {
        findings_.clear();
        setVisible(false);
        return;
    }
    findings_ = std::move(findings);
    setVisible(true);
    showFindings(*l10n);
}

void ComplianceCard::showFindings(const AppL10n& l10n)
{
    QString heading = l10n.translate("ComplianceCard", "Checks");
    // Counts every finding, so the heading can name more than the rows below it show.
    if (!findings_.isEmpty())
        heading += QStringLiteral(" · ") + findingsPhrase(l10n, findings_.size());
    auto* title = new SectionTitle(heading, findings_.isEmpty() ? nullptr : chipsFor(l10n), this);
    title->setObjectName(QStringLiteral("complianceHeading"));
    column_->addWidget(title);
    if (findings_.isEmpty()) {
        column_->addWidget(nothingToFlag(l10n));
        return;
    }
    // Rows keep the order of the list, so with errors sorted first the limit cuts off the mildest
    // findings.
    for (qsizetype i = 0; i < findings_.size() && i < limit_; ++i)
        column_->addWidget(rowFor(l10n, findings_.at(i)));
}

QWidget* ComplianceCard::chipsFor(const AppL10n& l10n)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors colours = theme.colors();
    // Indexed by the severity's enum value. A fourth severity would write past the end, so this
    // array and the table below must grow together with the enum.
    qsizetype counts[3] = {0, 0, 0};
    for (const ComplianceIssue& issue : findings_)
        ++counts[int(issue.severity)];
    auto* chips = new QWidget;
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Fixes the order of the chips from left to right, and the object name of each.
    const struct {
        IssueSeverity severity;
        QString word;
        const char* name;
    } kinds[] {{IssueSeverity::error, l10n.translate("ComplianceCard", "errors"), "errorsChip"},
               {IssueSeverity::warning, l10n.translate("ComplianceCard", "warnings"), "warningsChip"},
               {IssueSeverity::info, l10n.translate("ComplianceCard", "notes"), "notesChip"}};
    for (const auto& kind : kinds) {
        const qsizetype n = counts[int(kind.severity)];
        // A severity without findings gets no chip: two errors and three notes show two chips,
        // with no zero for the warnings between them.
        if (n == 0)
            continue;
        auto* label = chip(QString::number(n) + QLatin1Char(' ') + kind.word, colourOf(kind.severity, colours), chips);
        label->setObjectName(QString::fromLatin1(kind.name));
        row->addWidget(label);
    }
    return chips;
}

QWidget* ComplianceCard::rowFor(const AppL10n& l10n, const ComplianceIssue& issue)
{
    const AppColors colours = AppTheme::of(this).colors();
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = glyphLabel(iconOf(issue.severity), colourOf(issue.severity, colours), content);
    icon->setObjectName(QStringLiteral("severityIcon"));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* message = styledLabel(issueText(l10n, issue), "bodyMedium", nullptr, content);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    texts->addWidget(message);
    auto* legal = styledLabel(legalReferenceOf(issue.kind), "bodySmall", "muted", content);
    legal->setObjectName(QStringLiteral("legalReference"));
    legal->setWordWrap(true);
    texts->addWidget(legal);
    // The stretch gives the texts all the width left over, so the icon column stays narrow.
    row->addLayout(texts, 1);

    // Worked out now and captured by value, so the click does not depend on `issue`, a reference
    // into `findings_` that the next build replaces.
    const QString route = toName(fixRouteOf(issue.kind));
    // Becomes null when the card is destroyed, which lets the click handler notice that and do
    // nothing.
    QPointer<ComplianceCard> self(this);
    auto* card = new AppCard(content, AppCard::Options {14, [self, route] {
                                                            if (!self)
                                                                return;
                                                            // Fetched before the callback runs, because the
                                                            // callback may close whatever holds this card and
                                                            // `self` could be gone afterwards. From then on only
                                                            // the local router and route are used. It is read
                                                            // and not watched, as a click needs the value once.
                                                            const auto router = self->ref().read(goRouterProvider);
                                                            if (self->beforeNavigate_)
                                                                self->beforeNavigate_();
                                                            router->goNamed(route);
                                                        },
                                                        {}, 12});
    card->setObjectName(QStringLiteral("finding"));
    card->setCursor(Qt::PointingHandCursor);
    return card;
}

QWidget* ComplianceCard::nothingToFlag(const AppL10n& l10n)
{
    const AppColors colours = AppTheme::of(this).colors();
    // The same guard as in mutedOf, for a theme without a tertiary colour.
    const QColor good = colours.tertiary.isValid() ? colours.tertiary : colours.secondary;
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(glyphLabel(AppIcon::verified, good, content), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* text = styledLabel(l10n.translate("ComplianceCard", "Nothing to flag. The books pass every check in the rule book."),
                             "bodyMedium", nullptr, content);
    text->setObjectName(QStringLiteral("message"));
    text->setWordWrap(true);
    texts->addWidget(text);
    auto* note = styledLabel(l10n.translate("ComplianceCard", "Rules from the law, run on every change. Not a model: no cost, no guessing."),
                             "bodySmall", "muted", content);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    texts->addWidget(note);
    row->addLayout(texts, 1);
    // The empty second option is the place of the click handler in rowFor: this card leads nowhere
    // and so keeps the normal cursor.
    auto* card = new AppCard(content, AppCard::Options {14, {}, {}, 12});
    card->setObjectName(QStringLiteral("nothingToFlag"));
    return card;
}

} // namespace merivane
