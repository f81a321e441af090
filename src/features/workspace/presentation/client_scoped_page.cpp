/*
 * Asks which client an office page should work on, then shows that page under a bar where the
 * client can be changed. A stacked widget holds the chooser at index 0 and the wrapped page at
 * index 1, and build picks between them from picked_ and the selected company. Typing refills the
 * matches through showMatches; a click or Enter goes through pick, which sets picked_, asks the
 * shared notifier to select the client and requests a rebuild. The chooser's widgets are made in
 * build because their texts follow the language, so the pointers to them stay null until then.
 */
#include "features/workspace/presentation/client_scoped_page.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

QList<Company> clientMatches(const QList<Company>& companies, const QString& search)
{
    const QString query = search.trimmed().toLower();
    QList<Company> found;
    for (const Company& company : companies) {
        // The cap is tested before the next company is looked at: with 20 clients and a blank
        // search, the loop appends eight and stops at the ninth.
        if (found.size() == 8)
            break;
        if (query.isEmpty() || company.name.contains(query, Qt::CaseInsensitive) || company.nui.contains(query))
            found.append(company);
    }
    return found;
}

namespace {
// A dark rounded square holding the business icon.
class ClientMark : public QWidget {
public:
    explicit ClientMark(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(36, 36);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x24, 0x27, 0x2B));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        // The pen was switched off so the square gets no outline; text is drawn with the pen, so
        // it has to be set again before the glyph.
        painter.setPen(Qt::white);
        painter.setFont(iconFont(20));
        painter.drawText(rect(), Qt::AlignCenter, glyphOf(AppIcon::business));
    }
};

// One match: icon, name cut to one line, NUI in the monospaced style; tapping picks the client.
class MatchRow : public QWidget {
public:
    // The highlight and the separator are fixed when the row is made. A change in the search text
    // therefore makes new rows instead of updating these.
    MatchRow(const Company& company, bool highlighted, bool separated, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , onTap_(std::move(onTap))
        , highlighted_(highlighted)
        , separated_(separated)
    {
        setObjectName(QStringLiteral("match-") + company.id);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        auto* icon = new QLabel(glyphOf(AppIcon::business), this);
        icon->setFont(iconFont(20));
        row->addWidget(icon);
        row->addWidget(new ElidedLabel(company.name, this), 1);
        row->addWidget(styledLabel(company.nui, "mono", "muted", this));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        QPainter painter(this);
        // Hover is read at paint time, which is why entering and leaving the row below must ask
        // for a repaint.
        if (highlighted_ || underMouse())
            painter.fillRect(rect(), theme.hoverColor());
        if (separated_) {
            painter.setPen(theme.colors().outlineVariant);
            painter.drawLine(rect().topLeft(), rect().topRight());
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override { onTap_(); }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    std::function<void()> onTap_;
    bool highlighted_;
    bool separated_;
};
} // namespace

ClientScopedPage::ClientScopedPage(QString title, QString subtitle, QWidget* child, QWidget* parent)
    : ConsumerWidget(parent)
    , title_(std::move(title))
    , subtitle_(std::move(subtitle))
{
    setObjectName(QStringLiteral("clientScopedPage"));
    // The order of the two addWidget calls on this stack matters: isPageShown and build rely on
    // the chooser being 0 and the page being 1.
    stack_ = new QStackedWidget(this);
    chooser_ = new QWidget;
    stack_->addWidget(chooser_);

    auto* shown = new QWidget;
    auto* shownColumn = new QVBoxLayout(shown);
    shownColumn->setContentsMargins(0, 0, 0, 0);
    shownColumn->setSpacing(0);
    auto* barBody = new QWidget;
    auto* bar = new QHBoxLayout(barBody);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(12);
    bar->addWidget(new ClientMark(barBody));
    clients_ = new QComboBox(barBody);
    clients_->setObjectName(QStringLiteral("clientChoice"));
    // QComboBox emits activated when the user chooses an entry, not when build refills the list,
    // so a refill never selects a client by itself.
    connect(clients_, &QComboBox::activated, this, [this](int index) {
        const QString id = clients_->itemData(index).toString();
        QCoro::connect(ref().notifier(selectedCompanyIdProvider).select(id), this, [] {});
    });
    bar->addWidget(clients_, 1);
    auto* change = new QPushButton(barBody);
    change->setObjectName(QStringLiteral("change"));
    change->setProperty("variant", QStringLiteral("text"));
    // Clearing picked_ is enough to bring the chooser back. The selected company stays as it is
    // until another one is picked.
    connect(change, &QPushButton::clicked, this, [this] {
        picked_ = false;
        markNeedsBuild();
    });
    changeButton_ = change;
    bar->addWidget(change);
    AppCard::Options options;
    options.padding = 10;
    auto* barCard = new AppCard(barBody, options);
    auto* barHolder = new QWidget;
    // Kept as a member because build sets the side margins again according to the width.
    barMargins_ = new QVBoxLayout(barHolder);
    barMargins_->addWidget(barCard);
    shownColumn->addWidget(barHolder);
    shownColumn->addWidget(child, 1);
    stack_->addWidget(shown);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
}

bool ClientScopedPage::isPageShown() const { return stack_->currentIndex() == 1; }

void ClientScopedPage::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    companies_ = ref.watch(firmCompaniesProvider);
    const std::optional<Company> selected = ref.watch(selectedCompanyProvider);

    // The chooser is made again just when the language changes, so ordinary rebuilds leave the
    // search field and its cursor alone.
    if (language_ != t.localeName()) {
        language_ = t.localeName();
        const QString previous = search_ ? search_->text() : QString();
        // The old layout has to go first, since a widget holds one layout at a time and a new one
        // is installed on chooser_ below. Deleting the direct children then takes the old search
        // field and match card with them.
        delete chooser_->layout();
        qDeleteAll(chooser_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        auto* column = new QWidget;
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 24);
        columnLayout->setSpacing(12);
        columnLayout->addWidget(new PageHeader(title_, subtitle_));
        auto* centre = new QWidget;
        centre->setMaximumWidth(640);
        chooserColumn_ = new QVBoxLayout(centre);
        chooserColumn_->setContentsMargins(0, 16, 0, 0);
        chooserColumn_->setSpacing(10);
        chooserColumn_->addWidget(styledLabel(t.translate("ClientScopedPage", "For which client?"), "titleLarge"));
        chooserColumn_->addWidget(styledLabel(t.translate("ClientScopedPage", "Type the name or the NUI. Enter opens the first one."),
                                              "bodySmall", "muted"));
        // The earlier text is put in before textChanged is connected, so showMatches does not run
        // while the column is half built.
        search_ = new QLineEdit(previous);
        search_->setObjectName(QStringLiteral("clientSearch"));
        search_->setPlaceholderText(t.translate("ClientScopedPage", "Search clients…"));
        setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
        connect(search_, &QLineEdit::textChanged, this, [this] { showMatches(); });
        // Enter computes the matches afresh and takes the first. A blank text matches every
        // client, so Enter then opens the first of the list.
        connect(search_, &QLineEdit::returnPressed, this, [this] {
            const QList<Company> found = clientMatches(companies_, search_->text());
            if (!found.isEmpty())
                pick(found.first());
        });
        chooserColumn_->addWidget(search_);
        // The old card was deleted with the chooser's children; without this reset showMatches
        // would delete it a second time.
        matches_ = nullptr;
        // As wide as the page allows up to 640, so client names are not cut, and in the middle.
        auto* centring = new QHBoxLayout;
        centring->addStretch(1);
        // The large stretch gives the column nearly the whole row until its maximum applies. In a
        // row 1000 wide it stops at 640 and the two side stretches share the other 360.
        centring->addWidget(centre, 1000);
        centring->addStretch(1);
        columnLayout->addLayout(centring);
        columnLayout->addStretch(1);
        auto* chooserLayout = new QVBoxLayout(chooser_);
        chooserLayout->setContentsMargins(0, 0, 0, 0);
        chooserLayout->addWidget(new PageBody(column, 1180));
        static_cast<QPushButton*>(changeButton_)->setText(t.translate("ClientScopedPage", "Change"));
    }
    showMatches();

    {
        // Clearing and refilling moves the current index; the blocker keeps those steps from going
        // out as signals.
        const QSignalBlocker quiet(clients_);
        clients_->clear();
        for (const Company& company : companies_)
            clients_->addItem(company.name, company.id);
        // findData also gives -1 when the selected client is not in the list, so the box then
        // shows no choice, as it does without a selection.
        clients_->setCurrentIndex(selected ? clients_->findData(selected->id) : -1);
    }
    const int side = ResponsiveContext::isCompact(this) ? 12 : 24;
    barMargins_->setContentsMargins(side, 12, side, 0);

    // Both are needed: a client already selected elsewhere does not skip the question, and a pick
    // shows nothing until a selected company is there.
    const bool showPage = picked_ && selected.has_value();
    const bool wasShown = isPageShown();
    stack_->setCurrentIndex(showPage ? 1 : 0);
    if (!showPage && wasShown)
        search_->setFocus();
    // While the chooser stays open, a rebuild returns the focus to the search field, but not
    // before the page is visible.
    if (!showPage && !wasShown && isVisible())
        search_->setFocus();
}

void ClientScopedPage::showMatches()
{
    if (!chooserColumn_)
        return;
    // The whole card is replaced on each call; on the first one the pointer is null and the delete
    // does nothing.
    delete matches_;
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    const QList<Company> found = clientMatches(companies_, search_->text());
    const bool typed = !search_->text().trimmed().isEmpty();
    for (int i = 0; i < found.size(); ++i) {
        const Company company = found.at(i);
        // The first row is marked once something is typed, as the one Enter will open. The click
        // handler holds its own copy of the company, so replacing companies_ does not affect it.
        rowsLayout->addWidget(new MatchRow(company, typed && i == 0, i > 0, [this, company] { pick(company); }, rows));
    }
    AppCard::Options options;
    options.padding = 0;
    matches_ = new AppCard(rows, options);
    matches_->setObjectName(QStringLiteral("clientMatches"));
    chooserColumn_->addWidget(matches_);
}

void ClientScopedPage::pick(const Company& company)
{
    // Set before the selection starts, so that both the rebuild requested at once and the one
    // after select finishes see it.
    picked_ = true;
    QCoro::connect(ref().notifier(selectedCompanyIdProvider).select(company.id), this, [this] { markNeedsBuild(); });
    markNeedsBuild();
}

} // namespace merivane
