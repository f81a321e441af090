/*
 * Draws clients as painted cards in a grid and keeps that grid in step with a search text, a stage
 * chip and the language. ClientCards holds the entries, the profiles and the filter; build and
 * each change of these end in refilter, which works out what is shown and hands it to two grids,
 * one for the office's own business and one for the clients. A grid has no child widget per card:
 * painting, hit testing and keyboard access share the geometry of cardRect, and cards at rest are
 * drawn from cached pictures. Nothing is shown before the first build has supplied the texts.
 */
#include "features/firm/presentation/client_cards.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/text_style.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/applications/presentation/application_pending_screen.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/firm/data/firm_lists.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QCoro/QCoroTask>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace merivane {

namespace {

// paintCard and closingButtonRect both measure from these, in pixels. With a padding of 14 and an
// avatar of 42, the avatar covers pixels 14 to 55 from the card's top and left edges.
constexpr int padding = 14;
constexpr int avatarSize = 42;
constexpr int buttonSize = 32;
const QColor completeGreen(0x2F, 0x8F, 0x5B);

QColor stageColour(ClosingStage stage) { return QColor::fromRgb(stageColor(stage)); }

// "SH.P.K. · NUI 810000001 · Prishtinë": the legal form, the NUI and the city that are given.
QString identityLine(const Company& company)
{
    // Parts are collected before joining so that an empty one leaves no stray separator; a company
    // with none of the three gives an empty line.
    QStringList parts;
    if (!company.legalForm.isEmpty())
        parts.append(company.legalForm);
    if (!company.nui.isEmpty())
        parts.append(QStringLiteral("NUI ") + company.nui);
    if (!company.city.isEmpty())
        parts.append(company.city);
    return parts.join(QStringLiteral(" · "));
}

QPixmap stageDot(const QColor& colour)
{
    // The circle is 8 wide inside a picture of 10, which leaves one pixel on each side for its
    // smoothed edge.
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    return dot;
}

} // namespace

ClientCardsGrid::ClientCardsGrid(bool ownBusiness, std::function<void(const CompanyClosing&)> onOpen,
                                 std::function<void(const CompanyClosing&)> onClosing, QWidget* parent)
    : QWidget(parent)
    , own_(ownBusiness)
    , onOpen_(std::move(onOpen))
    , onClosing_(std::move(onClosing))
{
    setObjectName(ownBusiness ? QStringLiteral("ownGrid") : QStringLiteral("clientGrid"));
    // Without tracking, Qt sends move events only while a button is held, and the hover state
    // would not follow the pointer.
    setMouseTracking(true);
    enableCardAccess(this);
    // The layout asks heightForWidth only when the policy says so; the height depends on how many
    // columns the width allows.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Takes over the entries, profiles and texts together, so a repaint finds them matching. The
// language is compared by pointer and before l10n is moved from; pictures of unchanged cards
// survive a change of entries because they are kept by company id, not by position.
void ClientCardsGrid::setEntries(QList<CompanyClosing> entries, QHash<QString, ClientProfile> profiles,
                                 std::shared_ptr<const AppL10n> l10n)
{
    entries_ = std::move(entries);
    profiles_ = std::move(profiles);
    // Another language: every card's texts change.
    if (l10n != l10n_)
        painted_.clear();
    l10n_ = std::move(l10n);
    // The old index may now belong to another card or to none, so no card counts as hovered until
    // the pointer moves again.
    hovered_ = -1;
    if (l10n_)
        setAccessibleDescription(l10n_->translate("ClientCards", "Enter opens the client, Ctrl+Enter its closing sheet."));
    cardsChanged(this);
    // The number of entries decides the number of rows, so the layout has to ask for the height
    // again as well as repaint.
    updateGeometry();
    update();
}

// Builds the card's spoken text from what is painted on it: name, stage and steps, as in "name,
// stage, 3/4 steps", with the "My business" prefix in the own grid. It is empty before the texts
// are set or for an index outside the entries.
QString ClientCardsGrid::cardName(int index) const
{
    if (!l10n_ || index < 0 || index >= entries_.size())
        return {};
    const CompanyClosing& entry = entries_.at(index);
    const QString steps = l10n_->translate("ClientCards", "%1/%2 steps").arg(entry.doneSteps()).arg(entry.steps());
    QString name = QStringList {entry.company.name, stageLabel(*l10n_, entry.stage), steps}.join(QStringLiteral(", "));
    if (own_)
        name = l10n_->translate("ClientCards", "My business") + QStringLiteral(": ") + name;
    return name;
}

void ClientCardsGrid::openCard(int index)
{
    if (index < 0 || index >= entries_.size() || !onOpen_)
        return;
    // Copied: the callback may replace the entries.
    const CompanyClosing entry = entries_.at(index);
    onOpen_(entry);
}

// Returns whether a closing sheet was asked for: false for an index outside the entries or when
// there is no callback. The entry is copied for the same reason as in openCard.
bool ClientCardsGrid::openCardAlternate(int index)
{
    if (index < 0 || index >= entries_.size() || !onClosing_)
        return false;
    const CompanyClosing entry = entries_.at(index);
    onClosing_(entry);
    return true;
}

// Keys that cardKeyPressed does not take go to QWidget, which leaves them to the parent widget.
void ClientCardsGrid::keyPressEvent(QKeyEvent* event)
{
    if (!cardKeyPressed(this, event))
        QWidget::keyPressEvent(event);
}

void ClientCardsGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    cardsFocused(this);
}

// Repaints because paintEvent draws the focus mark, which would otherwise stay on screen after the
// focus has gone.
void ClientCardsGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Places the cards row by row from the current width, with no stored layout. With 3 columns, index
// 4 is in column 1 of row 1, so its left is one card width plus one gap and its top is 144 plus
// one gap.
QRect ClientCardsGrid::cardRect(int index) const
{
    const int cols = columns();
    const int w = cardWidth();
    return {(index % cols) * (w + clientGridGap), (index / cols) * (cardHeight + clientGridGap), w, cardHeight};
}

// Used for painting, for the tooltip and for clicks, so the three agree. QRect::right() is the
// last pixel inside, hence the + 1: a card from 0 with a width of 300 has right 299, and the
// button covers 254 to 285, leaving 14 pixels free. Vertically it is centred on the avatar, 5
// pixels below the avatar's top.
QRect ClientCardsGrid::closingButtonRect(int index) const
{
    const QRect card = cardRect(index);
    return {card.right() - padding - buttonSize + 1, card.top() + padding + (avatarSize - buttonSize) / 2, buttonSize, buttonSize};
}

QColor ClientCardsGrid::barColour(const CompanyClosing& entry) const
{
    if (entry.isComplete())
        return completeGreen;
    return own_ ? gold : stageColour(entry.stage);
}

int ClientCardsGrid::heightForWidth(int width) const
{
    // Without entries the formula below would give 0 rows and a height of minus one gap.
    if (entries_.isEmpty())
        return 0;
    const int cols = clientGridColumns(width);
    // Rounds up so that a last row that is not full still counts: 7 entries in 3 columns give (7 +
    // 2) / 3 = 3 rows, with 2 gaps between them.
    const int rows = (int(entries_.size()) + cols - 1) / cols;
    return rows * cardHeight + (rows - 1) * clientGridGap;
}

// The height is worked out for the real width once that exceeds 560, since a wider grid may need
// fewer rows than one of 560.
QSize ClientCardsGrid::sizeHint() const { return {560, heightForWidth(qMax(width(), 560))}; }

void ClientCardsGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new column count changes the height the grid needs.
    if (columns() != lastColumns_) {
        lastColumns_ = columns();
        updateGeometry();
    }
}

// The reverse of cardRect: divides the point by the pitch of the grid, then lets cardRect confirm
// it. It gives -1 for a point in a gap, beyond the last column or past the last entry.
int ClientCardsGrid::indexAt(const QPoint& point) const
{
    const int cols = columns();
    const int row = point.y() / (cardHeight + clientGridGap);
    const int column = point.x() / (cardWidth() + clientGridGap);
    // Division rounds towards zero, so a point at -5 would land in row or column 0. A column
    // beyond the last would otherwise be taken for a card of the next row.
    if (point.x() < 0 || point.y() < 0 || column >= cols)
        return -1;
    const int index = row * cols + column;
    if (index >= entries_.size() || !cardRect(index).contains(point))
        return -1;
    return index;
}

void ClientCardsGrid::paintEvent(QPaintEvent* event)
{
    if (!l10n_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the rows in view are drawn: an office of hundreds of clients costs one screenful.
    const int cols = columns();
    // The rows come from the area to be repainted: an area that starts at 700 begins in row 700 /
    // (144 + gap), and the rows above it are skipped.
    const int firstRow = qMax(0, event->rect().top() / (cardHeight + clientGridGap));
    const int lastRow = event->rect().bottom() / (cardHeight + clientGridGap);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < cols; ++column) {
            const int index = row * cols + column;
            // The last row may be partly filled, and the area may reach below the last row.
            if (index >= entries_.size())
                continue;
            // The card under the pointer follows it, so it is drawn as it is.
            if (index == hovered_)
                paintCard(painter, index);
            else
                painter.drawPixmap(cardRect(index).topLeft(), cardPixmap(index));
        }
    // Comes after the cards, so that none of them covers the focus mark.
    paintCardFocus(this, painter, 14);
}

// Returns the stored picture if nothing it was painted from has changed, otherwise paints and
// stores a new one. Callers pass only cards that are not hovered, since the hover state is not
// part of the comparison.
QPixmap ClientCardsGrid::cardPixmap(int index) const
{
    const CompanyClosing& entry = entries_.at(index);
    // A company without a profile gets a default one, which is compared and painted like any
    // other.
    const ClientProfile profile = profiles_.value(entry.company.id);
    const QRect rect = cardRect(index);
    const qreal ratio = devicePixelRatioF();
    const bool dark = AppTheme::of(this).isDark();
    // The comparison has to cover what paintCard reads. The language is missing here because
    // setEntries empties the cache when it changes; anything new that paintCard depends on must be
    // added, or an old picture stays on screen.
    if (const PaintedCard* painted = painted_.object(entry.company.id);
        painted && painted->size == rect.size() && painted->ratio == ratio && painted->isDark == dark && painted->entry == entry && painted->profile == profile)
        return painted->pixmap;
    // Sized in device pixels and then told its ratio: a card of 300 by 144 at ratio 2 becomes 600
    // by 288 and is still drawn as 300 by 144.
    QPixmap pixmap(rect.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished before the pixmap is copied
        // into the cache.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // paintCard draws at the card's place in the grid; the shift brings that place to the
        // picture's origin.
        painter.translate(-rect.topLeft());
        paintCard(painter, index);
    }
    // The cache owns the new object and drops the one it had for this company. With the default
    // cost of 1 per card it holds at most 48 and discards the least recently used.
    painted_.insert(entry.company.id, new PaintedCard {entry, profile, rect.size(), ratio, dark, pixmap});
    return pixmap;
}

// Paints one card in grid coordinates, either straight onto the widget or through the shifted
// painter of cardPixmap. The upper part is laid out from the top edge and the stage line and bar
// from the bottom edge. It needs l10n_ to be set, which paintEvent checks.
void ClientCardsGrid::paintCard(QPainter& painter, int index) const
{
    const CompanyClosing& entry = entries_.at(index);
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const QRect rect = cardRect(index);
    const bool hovered = index == hovered_;
    const QColor stage = stageColour(entry.stage);

    QColor border = own_ ? gold : (hovered ? c.primary : c.outlineVariant);
    if (own_)
        border.setAlphaF(0.6f);
    painter.setPen(QPen(border, own_ ? 1.5 : 1));
    painter.setBrush(hovered ? theme.hoverColor() : c.surfaceContainerLowest);
    // Half a pixel inwards, so that the outline falls on whole pixels and is not cut off at the
    // picture's edge.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);

    const QRect avatar(rect.left() + padding, rect.top() + padding, avatarSize, avatarSize);
    QColor avatarFill = own_ ? gold : stage;
    if (!own_)
        avatarFill.setAlphaF(0.16f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(avatarFill);
    painter.drawRoundedRect(avatar, 10, 10);
    QFont letterFont = theme.text().titleMedium.font();
    letterFont.setWeight(QFont::Bold);
    painter.setFont(letterFont);
    painter.setPen(own_ ? QColor(0x1F, 0x1A, 0x0A) : stage);
    painter.drawText(avatar, Qt::AlignCenter, nameInitial(entry.company.name));

    const QRect button = closingButtonRect(index);
    // The avatar's last pixel plus 13 leaves 12 free between them. In a card from 0 with a width
    // of 300 the text starts at 55 + 13 = 68 and may use 254 - 8 - 68 = 178 pixels before the
    // button.
    const int left = avatar.right() + 13;
    const int width = qMax(0, button.left() - 8 - left);
    const QFont nameFont = theme.text().titleSmall.font();
    const QFont factsFont = MonoTextStyle::mono(theme.text()).withSize(11.5).font();
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics factsMetrics(factsFont);
    int y = avatar.top() + 2;
    painter.setFont(nameFont);
    painter.setPen(c.onSurface);
    painter.drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(entry.company.name, Qt::ElideRight, width));
    y += nameMetrics.height() + 2;
    painter.setFont(factsFont);
    painter.setPen(c.onSurfaceVariant);
    painter.drawText(QRect(left, y, width, factsMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     factsMetrics.elidedText(identityLine(entry.company), Qt::ElideRight, width));

    painter.setFont(iconFont(20));
    painter.setPen(hovered ? c.primary : c.onSurfaceVariant);
    painter.drawText(button, Qt::AlignCenter, glyphOf(AppIcon::checklist));

    // The dense trait pills on one line; those that do not fit are left out.
    const int innerLeft = rect.left() + padding;
    const int innerRight = rect.right() - padding;
    int pillsTop = avatar.bottom() + 11;
    int x = innerLeft;
    for (const TraitPill& pill : traitPillsOf(*l10n_, profiles_.value(entry.company.id))) {
        const QSize size = AppPill::sizeFor(pill.label, pill.icon);
        // Stops at the first pill that is too wide, even if a later one would fit, so the pills
        // shown are the leading ones in their order.
        if (x + size.width() > innerRight)
            break;
        AppPill::paint(painter, QRectF(QPointF(x, pillsTop), size), pill.label, pill.tone, pill.icon, theme);
        x += size.width() + ClientTraitPills::denseGap;
    }

    const QFont stageFont = theme.text().labelMedium.font();
    const QFontMetrics stageMetrics(stageFont);
    // Counted up from the bottom: the padding, the bar of 5, a gap of 8 and the height of the
    // text. A larger font therefore moves the line up and never into the bar.
    const int lineTop = rect.bottom() - padding - 5 - 8 - stageMetrics.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(stage);
    painter.drawEllipse(QRectF(innerLeft, lineTop + (stageMetrics.height() - 8) / 2.0, 8, 8));
    painter.setFont(stageFont);
    painter.setPen(stage);
    const QString stepsText = l10n_->translate("ClientCards", "%1/%2 steps").arg(entry.doneSteps()).arg(entry.steps());
    const QFont stepsFont = MonoTextStyle::mono(theme.text()).withSize(11.5).font();
    // The steps text is measured first because it is drawn in full; the stage label gets what
    // remains after the dot's 14 pixels and a gap of 8.
    const int stepsWidth = QFontMetrics(stepsFont).horizontalAdvance(stepsText) + 2;
    painter.drawText(QRect(innerLeft + 14, lineTop, qMax(0, innerRight - innerLeft - 14 - stepsWidth - 8), stageMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, stageLabel(*l10n_, entry.stage));
    painter.setFont(stepsFont);
    painter.setPen(c.onSurfaceVariant);
    painter.drawText(QRect(innerRight - stepsWidth, lineTop, stepsWidth, stageMetrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     stepsText);

    const QRectF track(innerLeft, rect.bottom() - padding - 5, innerRight - innerLeft, 5);
    QColor trackColour = c.onSurface;
    trackColour.setAlphaF(0.08f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 2.5, 2.5);
    // Without steps the share is 0, which avoids a division by zero, and at 0 no bar is drawn.
    // With 3 of 4 steps the share is 0.75, so three quarters of the track are filled.
    const double share = entry.steps() > 0 ? double(entry.doneSteps()) / entry.steps() : 0;
    if (share > 0) {
        painter.setBrush(barColour(entry));
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * share, track.height()), 2.5, 2.5);
    }
}

// Tooltips are answered here because the closing button is only painted and has no widget to carry
// one. Elsewhere on the grid an open tooltip is hidden.
bool ClientCardsGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && l10n_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = indexAt(help->pos());
        if (index >= 0 && closingButtonRect(index).contains(help->pos()))
            QToolTip::showText(help->globalPos(), l10n_->translate("ClientCards", "Closing"), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ClientCardsGrid::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    // Repaints only when the pointer enters another card or leaves one, not at every move.
    if (index != hovered_) {
        hovered_ = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void ClientCardsGrid::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

// A click is decided on release, from the place where the button comes up. Other mouse buttons and
// the gaps between cards do nothing.
void ClientCardsGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int index = indexAt(at);
    if (index < 0)
        return;
    // Copied: the callback may replace the entries.
    setCurrentCard(this, index);
    const CompanyClosing entry = entries_.at(index);
    // The button lies inside the card, so it is tested first. A click on it never opens the
    // client, even without a closing callback.
    if (closingButtonRect(index).contains(at)) {
        if (onClosing_)
            onClosing_(entry);
    } else if (onOpen_) {
        onOpen_(entry);
    }
}

// Builds the widgets once, with empty texts that build fills in later. The stage chips are missing
// here because their labels need the language; refilter adds them.
ClientCards::ClientCards(std::function<void(const CompanyClosing&)> onClosing, QWidget* parent)
    : ConsumerWidget(parent)
    , onClosing_(std::move(onClosing))
{
    setObjectName(QStringLiteral("clientCards"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    const auto open = [this](const CompanyClosing& entry) { openClient(entry); };
    // Reads onClosing_ at the time of the click and tolerates an empty one, so both grids can
    // share this function.
    const auto closing = [this](const CompanyClosing& entry) {
        if (onClosing_)
            onClosing_(entry);
    };

    ownSection_ = new QWidget(this);
    auto* ownColumn = new QVBoxLayout(ownSection_);
    ownColumn->setContentsMargins(0, 0, 0, 8);
    ownColumn->setSpacing(10);
    auto* ownHead = new QHBoxLayout;
    ownHead->setSpacing(8);
    auto* shop = new QLabel(glyphOf(AppIcon::storefront), ownSection_);
    shop->setFont(iconFont(20));
    shop->setStyleSheet(QStringLiteral("color: %1;").arg(ClientCardsGrid::gold.name()));
    ownHead->addWidget(shop);
    ownHeading_ = styledLabel(QString(), "titleMedium", nullptr, ownSection_);
    ownHeading_->setObjectName(QStringLiteral("ownHeading"));
    ownHeading_->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(ClientCardsGrid::gold.name()));
    ownHead->addWidget(ownHeading_, 1);
    ownColumn->addLayout(ownHead);
    ownGrid_ = new ClientCardsGrid(true, open, closing, ownSection_);
    ownColumn->addWidget(ownGrid_);
    column->addWidget(ownSection_);

    auto* toolbar = new QWidget(this);
    toolbar_ = new FlowLayout(toolbar, 12, 10);
    heading_ = styledLabel(QString(), "titleMedium", nullptr, toolbar);
    heading_->setObjectName(QStringLiteral("clientsHeading"));
    toolbar_->addWidget(heading_);
    search_ = new QLineEdit(toolbar);
    search_->setObjectName(QStringLiteral("clientSearch"));
    search_->setFixedWidth(240);
    search_->setClearButtonEnabled(true);
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    // Also runs when the clear button empties the field. Before the first build the text is just
    // kept in the filter, and refilter returns at once.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_.search = text;
        refilter();
    });
    toolbar_->addWidget(search_);
    newClient_ = new QPushButton(toolbar);
    newClient_->setObjectName(QStringLiteral("newClient"));
    newClient_->setProperty("variant", QStringLiteral("tonal"));
    newClient_->setCursor(Qt::PointingHandCursor);
    connect(newClient_, &QPushButton::clicked, this, [this] { openWizard(); });
    toolbar_->addWidget(newClient_);
    column->addWidget(toolbar);

    grid_ = new ClientCardsGrid(false, open, closing, this);
    column->addWidget(grid_);

    auto* noMatchBody = new QWidget;
    auto* noMatchLine = new QHBoxLayout(noMatchBody);
    noMatchLine->setContentsMargins(0, 0, 0, 0);
    noMatchText_ = styledLabel(QString(), "bodyMedium", "muted", noMatchBody);
    noMatchText_->setObjectName(QStringLiteral("noClientMatches"));
    noMatchLine->addWidget(noMatchText_);
    noMatch_ = new AppCard(noMatchBody, AppCard::Options {16, {}, {}, 12}, this);
    column->addWidget(noMatch_);
}

void ClientCards::setEntries(QList<CompanyClosing> entries)
{
    entries_ = std::move(entries);
    markNeedsBuild();
    // Shows the new entries at once if the texts are there; before that, the first build does it.
    refilter();
}

// Runs again when a watched provider changes. It sets the fixed texts and leaves whatever depends
// on the filter or the entries to refilter.
void ClientCards::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AsyncValue<std::optional<QString>> own = ref.watch(officeCompanyIdProvider);
    // While the office's company id has no value, no business is set apart as its own.
    ownCompanyId_ = own.valueOr(std::nullopt);
    // One watch of every profile, not one provider per card.
    profiles_ = *ref.watch(clientProfilesProvider);

    ownHeading_->setText(l10n_->translate("ClientCards", "My business"));
    search_->setPlaceholderText(l10n_->translate("ClientCards", "Search clients…"));
    newClient_->setText(l10n_->translate("ClientCards", "New client"));
    newClient_->setIcon(iconOf(AppIcon::add, AppTheme::of(this).colors().primary, 18));
    noMatchText_->setText(l10n_->translate("ClientCards", "No client matches."));
    refilter();
}

// The one place that brings the heading, the chips and both grids in line with entries_,
// ownCompanyId_, profiles_ and filter_. Code that changes one of these has to call it afterwards.
void ClientCards::refilter()
{
    if (!l10n_)
        return;
    shown_ = shownClientsOf(entries_, ownCompanyId_, filter_);
    heading_->setText(l10n_->translate("ClientCards", "Clients · %1").arg(shown_.clientCount));

    // The chips carry the counts: a search changes their labels, the chips stay.
    const QList<ClosingStage>& stages = allClosingStages();
    // The counts are matched by position: stageCounts at i belongs to the i-th stage of
    // allClosingStages. The option's value is the stage's name, which chooseStage turns back into
    // a stage.
    QList<ChipOption> options;
    for (qsizetype i = 0; i < stages.size(); ++i)
        options.append({toName(stages[i]), stageLabel(*l10n_, stages[i]) + QLatin1Char(' ') + QString::number(shown_.stageCounts.value(i))});
    const QString selected = filter_.stage ? toName(*filter_.stage) : QString();
    if (chips_) {
        chips_->relabel(options);
        if (chips_->selected() != selected)
            chips_->setSelected(selected);
    } else {
        chips_ = new FilterChips(options, selected, [this](const QString& name) { chooseStage(name); });
        chips_->setObjectName(QStringLiteral("stageChips"));
        for (const ClosingStage stage : stages)
            if (QPushButton* chip = chips_->chipFor(toName(stage)))
                chip->setIcon(QIcon(stageDot(stageColour(stage))));
        // Between the search field and the button.
        toolbar_->addWidget(chips_);
        // Taken out and added again so that it comes after the chips; the button itself, its
        // connection and its parent stay as they are.
        toolbar_->removeWidget(newClient_);
        toolbar_->addWidget(newClient_);
    }

    ownSection_->setVisible(shown_.own.has_value());
    // The own grid gets one entry or an empty list, so an earlier business does not stay in it
    // when the section is hidden.
    ownGrid_->setEntries(shown_.own ? QList<CompanyClosing> {*shown_.own} : QList<CompanyClosing> {}, profiles_, l10n_);
    grid_->setEntries(shown_.clients, profiles_, l10n_);
    grid_->setVisible(!shown_.clients.isEmpty());
    // Also shown when there are no clients at all, not just when the filter excludes them.
    noMatch_->setVisible(shown_.clients.isEmpty());
}

void ClientCards::chooseStage(const QString& name)
{
    // A name that is no stage gives none and so clears the filter. With submitted already chosen,
    // tapping it gives none; tapping another chip replaces it. The filter changes at once, and
    // only the redrawing waits for the event loop.
    const std::optional<ClosingStage> stage = closingStageFromName(name);
    // Tapping the selected chip again clears the filter.
    filter_.stage = (stage && filter_.stage == stage) ? std::nullopt : stage;
    // Not now: the tapped chip is still emitting.
    QMetaObject::invokeMethod(this, [this] { refilter(); }, Qt::QueuedConnection);
}

void ClientCards::openWizard() { QCoro::connect(showNewClientWizard(this), this, [] {}); }

void ClientCards::openClient(const CompanyClosing& entry)
{
    ref().read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), entry.company.id}});
}

} // namespace merivane
