/*
 * Paints the user's companies as a grid of clickable cards and carries the user from there into
 * one company, or into the office's own. CompaniesHomeScreen creates its widgets once; each build
 * then refreshes texts from the watched providers and picks one page of a stack: skeleton, first
 * steps, no match or cards. Typing in the search field only stores the text and asks for another
 * build, so filtering happens in one place. CompanyCardsView draws its cards itself, so painting,
 * hit testing and height must share the same column arithmetic. MyBusinessScreen waits for two
 * providers, then runs one coroutine that looks up, asks, ensures, selects and navigates, in that
 * order.
 */
#include "features/companies/presentation/companies_home_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/domain/company_cards.h"
#include "features/companies/presentation/applications_card.h"
#include "features/companies/presentation/module_picker.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {

namespace HomeIcons {
inline constexpr AppIcon rocket = AppIcon(0xeba5);
} // namespace HomeIcons

} // namespace

QString companyFactsLine(const AppL10n& t, const Company& company)
{
    // Missing parts are left out before the join, so no separator stands alone. With no legal
    // form, city "Peja" and NUI 123 the line reads "Peja · NUI 123 · " and then the VAT text,
    // which is appended in either case.
    QStringList parts;
    for (const QString& part : {company.legalForm, company.city})
        if (!part.isEmpty())
            parts.append(part);
    if (!company.nui.isEmpty())
        parts.append(QStringLiteral("NUI ") + company.nui);
    parts.append(company.isVatRegistered ? t.translate("CompaniesHomeScreen", "Registered for VAT")
                                         : t.translate("CompaniesHomeScreen", "Exempt / 0 %"));
    return parts.join(QStringLiteral(" · "));
}

QList<std::pair<QString, PillTone>> companyCardPills(const AppL10n& t, const Company& company, const QString& ownFirm)
{
    QList<std::pair<QString, PillTone>> pills;
    // With an empty ownFirm, which the screen passes when no user is known, a company that has any
    // firm id counts as invited.
    if (company.firmId != ownFirm)
        pills.append({t.translate("CompaniesHomeScreen", "Invited"), PillTone::neutral});
    for (const CompanyModule module : company.modules)
        pills.append({moduleTitle(t, module), PillTone::accent});
    return pills;
}

namespace {

// A pill drawn in place (the cards are painted, not made of widgets).
int paintPill(QPainter& painter, const QString& text, PillTone tone, const AppTheme& theme, QPoint at, const QFont& font)
{
    const auto [fill, ink] = AppPill::coloursOf(tone, theme);
    const QFontMetrics metrics(font);
    // The text gets 8 pixels on either side and 3 above and below. The width is returned so that
    // the caller can place the next pill: a text 40 wide gives a pill of 56.
    const QRect area(at, QSize(metrics.horizontalAdvance(text) + 16, metrics.height() + 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Half the height as the radius makes both ends full half circles, whatever the font size.
    painter.drawRoundedRect(area, area.height() / 2.0, area.height() / 2.0);
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, text);
    return area.width();
}

} // namespace

CompanyCardsView::CompanyCardsView(std::function<void(const Company&)> onOpen, QWidget* parent)
    : QWidget(parent)
    , onOpen_(std::move(onOpen))
{
    setObjectName(QStringLiteral("companyCards"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would never
    // highlight a card.
    setMouseTracking(true);
    enableCardAccess(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes the parent layout ask heightForWidth, since the number of rows, and so the height,
    // depends on the width given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CompanyCardsView::setCompanies(QList<Company> companies, QString ownFirm, std::shared_ptr<const AppL10n> l10n)
{
    companies_ = std::move(companies);
    ownFirm_ = std::move(ownFirm);
    l10n_ = std::move(l10n);
    // The hovered index refers to the old list and could mark a different company in the new one,
    // so it is dropped until the mouse moves again.
    hovered_ = -1;
    cardsChanged(this);
    // A different number of companies can mean a different height, so the layout has to ask again;
    // update alone would only repaint the old area.
    updateGeometry();
    update();
}

QString CompanyCardsView::cardName(int index) const
{
    // Before the first setCompanies there are no translations to build the facts line from, so the
    // name is empty then, as it is for an index outside the list.
    if (!l10n_ || index < 0 || index >= companies_.size())
        return {};
    const Company& company = companies_.at(index);
    const QString facts = companyFactsLine(*l10n_, company);
    return facts.isEmpty() ? company.name : company.name + QStringLiteral(", ") + facts;
}

void CompanyCardsView::openCard(int index)
{
    if (index < 0 || index >= companies_.size() || !onOpen_)
        return;
    // Copied, not referenced: the callback may lead to a new setCompanies call, which would
    // replace the list while the company is still in use.
    const Company company = companies_.at(index);
    onOpen_(company);
}

void CompanyCardsView::keyPressEvent(QKeyEvent* event)
{
    // Keys the card helper does not take go to QWidget, which ignores them so that they can reach
    // the parent.
    if (!cardKeyPressed(this, event))
        QWidget::keyPressEvent(event);
}

void CompanyCardsView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    cardsFocused(this);
}

void CompanyCardsView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

int CompanyCardsView::columnsFor(int width) const
{
    // Rounds (width + gap) / (520 + gap) up, so that cards shrink below 520 rather than grow past
    // it. A width of 520 gives 1063 / 532 = 1 column, 521 gives 1064 / 532 = 2, and 1100 gives
    // 1643 / 532 = 3. A change here has to fit cardRect and indexAt, which derive their card width
    // from the result.
    if (!ResponsiveContext::isCompact(this))
        return qMax(1, (width + gap + 520 + gap - 1) / (520 + gap));
    return 1;
}

int CompanyCardsView::columns() const { return columnsFor(width()); }

QRect CompanyCardsView::cardRect(int index) const
{
    const int cols = columns();
    // The cap of 520 is already met by the rounding in columnsFor; the one that takes effect is
    // 800, for the single column of the compact form.
    const int maxCard = ResponsiveContext::isCompact(this) ? 800 : 520;
    // The gaps between columns are taken off before dividing: at 1100 with three columns, (1100 -
    // 24) / 3 = 358. The division drops the remainder, so a pixel or two may stay free at the
    // right.
    const int cardWidth = qMin(maxCard, (width() - (cols - 1) * gap) / cols);
    // Cards fill row by row. With three columns of 358, index 4 is column 1 of row 1 and stands at
    // x = 370, y = 124.
    return {(index % cols) * (cardWidth + gap), (index / cols) * (cardHeight + gap), cardWidth, cardHeight};
}

int CompanyCardsView::heightForWidth(int width) const
{
    // An empty list needs its own answer, because zero rows would give minus one gap below.
    if (companies_.isEmpty())
        return 0;
    // Uses the width asked about, not the current one, because a layout asks before it resizes the
    // widget.
    const int cols = columnsFor(width);
    // Rounds up so that a partly filled last row counts. Seven companies in three columns take 3
    // rows, and 3 * 112 + 2 * 12 = 360 pixels.
    const int rows = (int(companies_.size()) + cols - 1) / cols;
    return rows * cardHeight + (rows - 1) * gap;
}

// The height is worked out for at least 520 pixels, so a widget that has not been laid out yet
// does not base its hint on a narrower width.
QSize CompanyCardsView::sizeHint() const { return {520, heightForWidth(qMax(width(), 520))}; }

int CompanyCardsView::indexAt(const QPoint& point) const
{
    const int cols = columns();
    const int row = point.y() / (cardHeight + gap);
    // Must stay the same calculation as in cardRect, or clicks and highlights would land on a
    // neighbouring card.
    const int maxCard = ResponsiveContext::isCompact(this) ? 800 : 520;
    const int cardWidth = qMin(maxCard, (width() - (cols - 1) * gap) / cols);
    const int column = point.x() / (cardWidth + gap);
    // Space to the right of the last column belongs to no card; carried into the index below, it
    // would name a card of the next row.
    if (column >= cols)
        return -1;
    const int index = row * cols + column;
    // The divisions count the gap after a card as part of that card's cell, so the rectangle test
    // is what rejects a point in a gap. It also rejects slightly negative points, which integer
    // division rounds to row or column 0.
    if (index < 0 || index >= companies_.size() || !cardRect(index).contains(point))
        return -1;
    return index;
}

void CompanyCardsView::paintEvent(QPaintEvent* event)
{
    // The translations arrive with setCompanies, and paintCard dereferences them without a check
    // of its own.
    if (!l10n_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the rows the page shows are drawn, so hundreds of companies cost no more than a screenful.
    const int cols = columns();
    // One row takes 124 pixels with its gap. An exposed area from y = 300 to 700 gives rows 2 to
    // 5; the first is included although only its lower part is visible.
    const int firstRow = qMax(0, event->rect().top() / (cardHeight + gap));
    const int lastRow = event->rect().bottom() / (cardHeight + gap);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < cols; ++column) {
            const int index = row * cols + column;
            // The last row may be partly filled, and the exposed area may reach below it.
            if (index < companies_.size())
                paintCard(painter, companies_.at(index), cardRect(index), index == hovered_);
        }
    // Comes after the cards so that the focus mark lies on top of them. The 16 equals the corner
    // radius used in paintCard.
    paintCardFocus(this, painter, 16);
}

void CompanyCardsView::paintCard(QPainter& painter, const Company& company, const QRect& rect, bool hovered) const
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    painter.setPen(QPen(hovered ? c.primary : c.outlineVariant, 1));
    painter.setBrush(hovered ? theme.hoverColor() : c.surfaceContainerLowest);
    // The half pixel inset centres the one pixel outline on whole pixels; on the bare rectangle
    // antialiasing would smear it over two.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);

    const QRect square(rect.left() + 16, rect.top() + (rect.height() - 48) / 2, 48, 48);
    QColor tint = c.primary;
    tint.setAlphaF(0.14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(square, 12, 12);
    QFont initialsFont = theme.text().titleMedium.font();
    initialsFont.setWeight(QFont::Bold);
    painter.setFont(initialsFont);
    painter.setPen(c.primary);
    painter.drawText(square, Qt::AlignCenter, companyInitials(company.name));

    // QRect::right() is the last pixel inside the square, so the texts start 14 pixels after it.
    // In a card 358 wide at x = 0, left is 78 and right is 313, which leaves 235 pixels for the
    // texts.
    const int left = square.right() + 15;
    // Keeps the texts clear of the arrow, whose box starts 40 pixels before the card's right edge.
    const int right = rect.right() - 44;
    // A card too narrow for square and arrow would give a negative width; zero leaves the texts no
    // room instead.
    const int width = qMax(0, right - left);
    const QFont nameFont = theme.text().titleSmall.font();
    const QFont factsFont = MonoTextStyle::mono(theme.text()).withSize(12).font();
    const QFont pillFont = theme.text().labelSmall.font();
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics factsMetrics(factsFont);
    // The top of the current text line; each block below moves it down by its own font height plus
    // a gap, so larger fonts push the pills down rather than overlap them.
    int y = rect.top() + 18;
    painter.setFont(nameFont);
    painter.setPen(c.onSurface);
    painter.drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(company.name, Qt::ElideRight, width));
    y += nameMetrics.height() + 4;
    painter.setFont(factsFont);
    painter.setPen(c.onSurfaceVariant);
    painter.drawText(QRect(left, y, width, factsMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     factsMetrics.elidedText(companyFactsLine(*l10n_, company), Qt::ElideRight, width));
    y += factsMetrics.height() + 8;

    // Pills are not shortened as the name and facts are, but cut off at the edge of the text area.
    // The clip has to end before the arrow is drawn, which lies outside that area; hence the save
    // and restore.
    painter.save();
    painter.setClipRect(QRect(left, y, width, rect.bottom() - y));
    int x = left;
    for (const auto& [label, tone] : companyCardPills(*l10n_, company, ownFirm_)) {
        // From here on pills would lie wholly outside the clip, so the remaining ones need not be
        // measured or drawn.
        if (x > right)
            break;
        x += paintPill(painter, label, tone, theme, QPoint(x, y), pillFont) + 6;
    }
    painter.restore();

    painter.setFont(iconFont(20));
    painter.setPen(hovered ? c.primary : c.onSurfaceVariant);
    painter.drawText(QRect(rect.right() - 40, rect.top(), 24, rect.height()), Qt::AlignCenter, glyphOf(AppIcon::arrowForward));
}

void CompanyCardsView::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    // Moving within one card changes nothing, so cursor and repaint are left alone until the index
    // differs; -1 stands for no card.
    if (index != hovered_) {
        hovered_ = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void CompanyCardsView::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

void CompanyCardsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = indexAt(event->position().toPoint());
    if (index < 0)
        return;
    // Set before opening, so that the keyboard position is already on the clicked card when the
    // callback leaves the page.
    setCurrentCard(this, index);
    openCard(index);
}

FirstCompany::FirstCompany(const AppL10n& t, std::function<void()> onApply, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("firstCompany"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 26, 28, 26);
    column->setSpacing(8);
    column->addWidget(styledLabel(t.translate("CompaniesHomeScreen", "Step one: your company"), "titleLarge", nullptr, this));
    auto* line = styledLabel(t.translate("CompaniesHomeScreen", "Everything in Merivane starts with a company. Applying takes two minutes."),
                             "bodyMedium", "muted", this);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addSpacing(8);
    struct Step {
        AppIcon icon;
        QString title;
        QString description;
    };
    const Step steps[] = {
        {AppIcon::badge, t.translate("CompaniesHomeScreen", "Apply with your NUI"),
         t.translate("CompaniesHomeScreen", "Name from ARBK, the units and what they do.")},
        {AppIcon::checklist, t.translate("CompaniesHomeScreen", "We check it"),
         t.translate("CompaniesHomeScreen", "Usually the same day; we e-mail you.")},
        {HomeIcons::rocket, t.translate("CompaniesHomeScreen", "You start work"), QString()},
    };
    const QColor accent = AppTheme::of(this).colors().primary;
    for (const Step& step : steps) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* icon = new QLabel(glyphOf(step.icon), this);
        icon->setFont(iconFont(22));
        icon->setFixedWidth(28);
        icon->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(styledLabel(step.title, "titleSmall", nullptr, this));
        // The last step has no description; skipping the label keeps an empty line out of the
        // layout.
        if (!step.description.isEmpty())
            texts->addWidget(styledLabel(step.description, "bodySmall", "muted", this));
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    column->addSpacing(8);
    auto* apply = new QPushButton(t.translate("CompaniesHomeScreen", "Apply for a company"), this);
    apply->setObjectName(QStringLiteral("firstCompanyApply"));
    apply->setProperty("variant", QStringLiteral("filled"));
    // Puts the arrow after the text, since a button draws its icon on the leading side.
    apply->setLayoutDirection(Qt::RightToLeft);
    apply->setIcon(iconOf(AppIcon::arrowForward, AppTheme::of(this).colors().onPrimary, 18));
    connect(apply, &QPushButton::clicked, this, [onApply] { onApply(); });
    // The button's own right-to-left direction would mirror a plain AlignLeft and move it to the
    // right edge; AlignAbsolute keeps it on the left.
    column->addWidget(apply, 0, Qt::AlignLeft | Qt::AlignAbsolute);
}

void FirstCompany::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors().outlineVariant, 1));
    painter.setBrush(theme.colors().surfaceContainerLowest);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

CompaniesHomeScreen::CompaniesHomeScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("companiesHomeScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    officeBoard_ = new QPushButton(this);
    officeBoard_->setObjectName(QStringLiteral("officeBoard"));
    connect(officeBoard_, &QPushButton::clicked, this, [this] { ref().read(goRouterProvider)->goNamed(toName(AppRoute::officeBoard)); });
    add_ = new QPushButton(this);
    add_->setObjectName(QStringLiteral("addCompany"));
    add_->setProperty("variant", QStringLiteral("filled"));
    connect(add_, &QPushButton::clicked, this, [this] { openWizard(); });
    // Kept because the header is made only in the first build and then has to go in at the top,
    // above the widgets added here.
    column_ = column;
    column->addWidget(new ApplicationsCard(content));

    searchField_ = new QLineEdit(content);
    searchField_->setObjectName(QStringLiteral("search"));
    searchField_->setFixedWidth(360);
    searchField_->setClearButtonEnabled(true);
    setSearchIcon(searchField_, AppTheme::of(this).colors().onSurfaceVariant);
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        search_ = text;
        markNeedsBuild();
    });
    column->addWidget(searchField_, 0, Qt::AlignLeft);

    body_ = new QStackedWidget(content);
    loading_ = new SkeletonList(3, 84);
    body_->addWidget(loading_);
    firstHolder_ = new QWidget;
    // A layout constructed with a widget installs itself there, so later code reaches it through
    // firstHolder_->layout().
    new QVBoxLayout(firstHolder_);
    firstHolder_->layout()->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(firstHolder_);
    noMatch_ = new EmptyState(AppIcon::searchOff, QString(), QString());
    noMatch_->setObjectName(QStringLiteral("noMatch"));
    body_->addWidget(noMatch_);
    cards_ = new CompanyCardsView([this](const Company& company) {
        ref().read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), company.id}});
    });
    body_->addWidget(cards_);
    column->addWidget(body_);

    closingNote_ = styledLabel(QString(), "bodySmall", "muted", content);
    closingNote_->setObjectName(QStringLiteral("closingNote"));
    closingNote_->setWordWrap(true);
    column->addWidget(closingNote_);
    column->addStretch(1);

    auto* scroll = scrollingPageBody(content, 1100, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void CompaniesHomeScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AsyncValue<QList<Company>> companies = ref.watch(companiesStreamProvider);
    // Until the answer arrives the user counts as not being an office: the board button stays
    // hidden and the add button speaks of applying.
    const bool office = ref.watch(firmIsOfficeProvider).valueOr(false);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const AppL10n& t = *l10n;

    // Empty while the list is still loading, so an empty result alone does not mean that the user
    // has no companies; the first load is told apart further down.
    const QList<Company> shown = shownCompanies(companies.valueOr({}));
    officeBoard_->setText(t.translate("CompaniesHomeScreen", "Office board"));
    add_->setText(office ? t.translate("CompaniesHomeScreen", "New client") : t.translate("CompaniesHomeScreen", "Apply for a company"));
    if (!header_) {
        // Made once the buttons carry their texts: the header fits its actions when it arranges them.
        header_ = new PageHeader(QString(), QString(), {}, {officeBoard_, add_});
        header_->setObjectName(QStringLiteral("header"));
        column_->insertWidget(0, header_);
    }
    header_->setTitle(t.translate("CompaniesHomeScreen", "Companies"));
    header_->setSubtitle(shown.size() == 1 ? t.translate("CompaniesHomeScreen", "Open the company and get to work.")
                                           : t.translate("CompaniesHomeScreen", "%n companies · open one to work in it", nullptr, shown.size()));
    officeBoard_->setVisible(office);
    add_->setVisible(true); // the header takes it in hidden, as a widget that changes its parent is
    officeBoard_->setIcon(iconOf(AppIcon::dashboard, AppTheme::of(this).colors().onSurface, 18));
    add_->setIcon(iconOf(AppIcon::add, AppTheme::of(this).colors().onPrimary, 18));
    searchField_->setPlaceholderText(t.translate("CompaniesHomeScreen", "Search clients…"));
    // The search appears from six companies on.
    searchField_->setVisible(shown.size() > 5);
    closingNote_->setText(t.translate("CompaniesHomeScreen", "Every company has its own menu, by the modules it uses. To add another, apply and Merivane opens it after a check."));

    // Must come before the test for an empty list, or the first-steps panel would show to users
    // whose companies are still on their way.
    if (companies.isFirstLoad()) {
        body_->setCurrentWidget(loading_);
        return;
    }
    if (shown.isEmpty()) {
        // Made again for each language; it holds nothing the user typed.
        QLayoutItem* old = firstHolder_->layout()->takeAt(0);
        // takeAt hands over the layout item without deleting anything, so both the panel and its
        // item are deleted here. On the first pass there is none.
        if (old) {
            delete old->widget();
            delete old;
        }
        firstHolder_->layout()->addWidget(new FirstCompany(t, [this] { openWizard(); }));
        body_->setCurrentWidget(firstHolder_);
        return;
    }
    // Text left in a hidden field must not filter, as the user could neither see nor clear it. If
    // six companies become five while a search is typed, the field disappears and all five show.
    const QList<Company> matching = companiesMatching(shown, searchField_->isVisible() ? search_ : QString());
    if (matching.isEmpty()) {
        noMatch_->findChildren<QLabel*>().value(1)->setText(t.translate("CompaniesHomeScreen", "No client matches."));
        body_->setCurrentWidget(noMatch_);
        return;
    }
    // The firm id is the user's team if there is one, else the user's own id. Companies with
    // another firm id get the "Invited" pill.
    cards_->setCompanies(matching, user ? user->teamId.value_or(user->id) : QString(), l10n);
    body_->setCurrentWidget(cards_);
}

// Tied to this screen and without a follow-up step: the list is not refreshed from here, since
// build watches the companies stream.
void CompaniesHomeScreen::openWizard() { QCoro::connect(showNewClientWizard(this), this, [] {}); }

MyBusinessScreen::MyBusinessScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("myBusinessScreen"));
    body_ = new QStackedWidget(this);
    // Has to stay the first page, because build returns to the loading state by index 0.
    body_->addWidget(new PageBody(new SkeletonPage(3), 1100));
    errorHolder_ = new QWidget;
    new QVBoxLayout(errorHolder_);
    body_->addWidget(errorHolder_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body_);
}

void MyBusinessScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const bool companiesArrived = ref.watch(companiesStreamProvider).hasValue();
    const bool officeIdArrived = ref.watch(officeCompanyIdProvider).hasValue();
    // Build runs again whenever a watched value changes; started_ makes sure that later runs do
    // not start the look-up a second time.
    if (companiesArrived && officeIdArrived && !started_) {
        started_ = true;
        // Runs open after this build has returned, because open can itself request builds and
        // change the selected company. The timer is bound to the screen and does not fire once it
        // is destroyed.
        QTimer::singleShot(0, this, [this] { open(); });
    }
    const QString message = stateMessage();
    if (message.isEmpty()) {
        body_->setCurrentIndex(0);
        return;
    }
    QLayoutItem* old = errorHolder_->layout()->takeAt(0);
    if (old) {
        delete old->widget();
        delete old;
    }
    // Stays null when there is no own company yet: that state offers no button.
    QPushButton* action = nullptr;
    if (unanswered_) {
        action = new QPushButton(l10n->translate("CompaniesHomeScreen", "Answer"));
        action->setObjectName(QStringLiteral("myBusinessAsk"));
        connect(action, &QPushButton::clicked, this, [this] {
            // Cleared before open runs again, so that the message becomes empty and the next build
            // shows the skeleton during the new look-up.
            unanswered_.reset();
            markNeedsBuild();
            open();
        });
    } else if (error_) {
        action = new QPushButton(l10n->translate("CompaniesHomeScreen", "Try again"));
        action->setObjectName(QStringLiteral("myBusinessRetry"));
        connect(action, &QPushButton::clicked, this, [this] {
            error_.reset();
            markNeedsBuild();
            open();
        });
    }
    auto* state = new EmptyState(AppIcon::storefront, l10n->translate("CompaniesHomeScreen", "My business"), message, action);
    state->setObjectName(QStringLiteral("myBusinessError"));
    // A service's message is long: the message keeps the state's full width so that it wraps into
    // lines the state has room for instead of a narrow column it cuts off.
    if (auto* label = state->findChild<QLabel*>(QStringLiteral("emptyMessage"))) {
        label->setMinimumWidth(320);
        label->setTextFormat(Qt::PlainText);
    }
    errorHolder_->layout()->addWidget(new PageBody(new AppCard(state), 720));
    body_->setCurrentWidget(errorHolder_);
}

QString MyBusinessScreen::stateMessage() const
{
    const auto l10n = l10nFor(this);
    // The first state set wins, with a failure ahead of the others. An empty result is what build
    // takes as the sign to keep the skeleton.
    if (error_)
        return *error_;
    if (unanswered_)
        return l10n->translate("CompaniesHomeScreen", "Is %1 your own business, or a client?")
            .arg(unanswered_->name);
    if (noOwnCompany_)
        return l10n->translate("CompaniesHomeScreen", "Your own business is not set up yet. Send an application for your own business; it is created once approved.");
    return {};
}

QCoro::Task<int> MyBusinessScreen::askAbout(Company candidate)
{
    // Held in the coroutine's frame, because the reference t below must stay valid until the
    // dialog has been answered.
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    const Question question = questionDialog(
        this, t,
        t.translate("CompaniesHomeScreen", "Is “%1” your own business?").arg(candidate.name),
        t.translate("CompaniesHomeScreen", "The office keeps its own books under “My business”. If %1 is a client, it stays among the clients.")
            .arg(candidate.name),
        t.translate("CompaniesHomeScreen", "Yes, it is mine"), 460);
    question.dialog->setObjectName(QStringLiteral("officeCompanyQuestion"));
    question.title->setTextFormat(Qt::PlainText);
    // "No" is an answer of its own, apart from closing the question.
    QPushButton* no = question.buttons.cancel;
    no->setText(t.translate("CompaniesHomeScreen", "No, it is a client"));
    // Removes the slots the button came with, so that a click ends the dialog only through the
    // done(2) below and not also as an ordinary cancel.
    QObject::disconnect(no, &QPushButton::clicked, nullptr, nullptr);
    QDialog* dialog = question.dialog;
    // 2 is free for this use: QDialog itself ends with 0 for rejected and 1 for accepted.
    connect(no, &QPushButton::clicked, dialog, [dialog] { dialog->done(2); });
    // The dialog can be destroyed together with the screen while the coroutine waits, and then
    // must not be touched afterwards.
    const QPointer<QDialog> shown(dialog);
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog);
    const std::optional<int> answer = co_await ending;
    if (shown)
        shown->deleteLater();
    // Closing the dialog gives 0, and an ending without a result compares unequal to both values,
    // so either counts as not answered.
    co_return answer == QDialog::Accepted ? 1 : answer == 2 ? 2 : 0;
}

QCoro::Task<> MyBusinessScreen::open()
{
    // The user may leave the page during any wait below. The pointer turns null when the screen is
    // destroyed, so it is tested after each co_await before members are used.
    const QPointer<MyBusinessScreen> self(this);
    // Fetched before the first wait, while the screen is certain to exist, so that the provider
    // calls below do not go through its ref().
    ProviderContainer* container = &ref().container();
    const Ref reader(*container, {});
    try {
        QCoro::Task<OfficeCompanyLookUp> finding = findOfficeCompany(reader);
        const OfficeCompanyLookUp found = co_await std::move(finding);
        if (!self)
            co_return;
        bool adopt = false;
        if (found.candidate) {
            QCoro::Task<int> asking = self->askAbout(*found.candidate);
            const int answer = co_await std::move(asking);
            if (!self)
                co_return;
            // No answer stops the sequence before anything is recorded; the page then offers the
            // question again.
            if (answer == 0) {
                self->unanswered_ = found.candidate;
                self->markNeedsBuild();
                co_return;
            }
            // A refusal is recorded but does not end the run: adopt stays false, and the step
            // below still decides whether there is a company to open.
            if (answer == 2)
                declineOfficeCompany(reader, found.candidate->id);
            adopt = answer == 1;
        }
        QCoro::Task<std::optional<Company>> ensuring = ensureOfficeCompany(reader, adopt);
        const std::optional<Company> company = co_await std::move(ensuring);
        if (!self)
            co_return;
        if (!company) {
            self->noOwnCompany_ = true;
            self->markNeedsBuild();
            co_return;
        }
        // Selection is awaited before navigating, so the dashboard opens with this company already
        // chosen.
        QCoro::Task<> selecting = container->notifier(selectedCompanyIdProvider).select(company->id);
        co_await std::move(selecting);
        if (self)
            self->ref().read(goRouterProvider)->goNamed(toName(AppRoute::client));
    } catch (...) {
        // Reached by a failure in any step above, possibly after the screen is gone; then there is
        // nowhere to show the message and it is dropped.
        if (self) {
            self->error_ = errorMessageOf(std::current_exception());
            self->markNeedsBuild();
        }
    }
}

} // namespace merivane
