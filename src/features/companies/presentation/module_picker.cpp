/*
 * Paints the module cards and turns taps on them into a new set of modules. The constructor makes
 * one card per entry of allCompanyModules(), so a card's index and its module's index must stay
 * the same; setSelected, cardFor and build all rely on that. A tap goes from the card through its
 * callback to tap() and toggledModules, and the card looks different only once the owner answers
 * with setSelected. Titles arrive later, in build. heightForWidth and placeCards share columnsFor,
 * cardHeight and cardGap, so the height asked of a layout is the height the grid fills.
 */
#include "features/companies/presentation/module_picker.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace merivane {

namespace {

// padding and iconBox enter both heightFor and paintEvent, so the reserved height and the drawing
// move together; markSize and innerGap do not enter the height.
constexpr int padding = 12;
constexpr int iconBox = 36;
constexpr int markSize = 20;
constexpr int innerGap = 12;

// The text cut to at most `lines` lines of `width`, the last one ending in an ellipsis when text remains.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int lines)
{
    QStringList result;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides where the line breaks, so it must be set before textStart and
        // textLength are used.
        line.setLineWidth(width);
        const bool last = i == lines - 1;
        const QString rest = text.mid(line.textStart());
        // On the last allowed line the whole remaining text is elided, not just this line's share,
        // so the ellipsis comes after as much as fits. simplified() turns line breaks in that rest
        // into spaces. Leaving the loop still reaches endLayout.
        if (last && line.textStart() + line.textLength() < text.size()) {
            result.append(QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        result.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return result;
}

// One module: its icon in a rounded square, title and description, and the selected mark at the right.
class ModuleCard : public QWidget {
public:
    ModuleCard(CompanyModule module, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , module_(module)
        , onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("module_") + toName(module));
        setCursor(Qt::PointingHandCursor);
        // Focus by Tab and by click is what lets keyPressEvent receive keys and paintEvent show
        // the focused outline.
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint the card when the pointer enters or leaves; paintEvent reads
        // underMouse() and would otherwise show a stale hover tint.
        setAttribute(Qt::WA_Hover);
    }

    // The texts are painted, not held by labels, so screen readers only learn them through the
    // accessible name and description set here, and a repaint has to be asked for.
    void setTexts(const QString& title, const QString& subtitle)
    {
        title_ = title;
        subtitle_ = subtitle;
        setAccessibleName(title);
        setAccessibleDescription(subtitle);
        setToolTip(QString());
        update();
    }
    void setSelected(bool selected)
    {
        selected_ = selected;
        update();
    }
    bool isSelected() const { return selected_; }
    QString title() const { return title_; }

    // Reserves two subtitle lines even when the text needs one, so cards with the same theme are
    // equally tall. With a title 20 high and a line spacing of 16 this is max(36, 20 + 2 + 32) +
    // 24 = 78.
    static int heightFor(const AppTheme& theme)
    {
        const QFontMetrics title(theme.text().titleSmall.font());
        const QFontMetrics subtitle(theme.text().bodySmall.font());
        return qMax(iconBox, title.height() + 2 + 2 * subtitle.lineSpacing()) + 2 * padding;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);

        const double border = selected_ ? 1.6 : 1.0;
        // A stroke is centred on its path, so the frame is inset by half the pen width; otherwise
        // the outer half would be clipped at the widget's edge.
        const QRectF frame = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        QColor fill = selected_ ? c.primary : Qt::transparent;
        fill.setAlphaF(selected_ ? 0.08 : 0);
        // Hover tints only an unselected card; a selected one keeps its faint primary fill.
        if (!selected_ && underMouse())
            fill = theme.hoverColor();
        // Focus borrows the selected outline colour; the thinner border, the fill and the empty
        // mark still tell a focused card from a selected one.
        painter.setPen(QPen(selected_ ? c.primary : (hasFocus() ? c.primary : c.outlineVariant), border));
        painter.setBrush(fill);
        painter.drawRoundedRect(frame, 12, 12);

        const QRectF iconRect(padding, (height() - iconBox) / 2.0, iconBox, iconBox);
        QColor iconFill = selected_ ? c.primary : c.surfaceContainerHigh;
        if (selected_)
            iconFill.setAlphaF(0.16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(iconFill);
        painter.drawRoundedRect(iconRect, 9, 9);
        painter.setFont(iconFont(20));
        painter.setPen(selected_ ? c.primary : c.onSurfaceVariant);
        painter.drawText(iconRect, Qt::AlignCenter, glyphOf(moduleIcon(module_)));

        const QRectF markRect(width() - padding - markSize, (height() - markSize) / 2.0, markSize, markSize);
        if (selected_) {
            paintCheckDisc(painter, markRect, c.primary, c.onPrimary, 15);
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(c.outline, 1.5));
            painter.drawEllipse(markRect.adjusted(1, 1, -1, -1));
        }

        const int textLeft = padding + iconBox + innerGap;
        // What is left between the icon and the mark: a card 300 wide has 300 - 60 - 12 - 20 - 12
        // = 196 for text. A very narrow card gets 0, not a negative width.
        const int textWidth = qMax(0, width() - textLeft - innerGap - markSize - padding);
        const QFont titleFont = theme.text().titleSmall.font();
        const QFont subtitleFont = theme.text().bodySmall.font();
        const QFontMetrics titleMetrics(titleFont);
        const QFontMetrics subtitleMetrics(subtitleFont);
        const QStringList lines = wrappedLines(subtitle_, subtitleFont, textWidth, 2);
        // Counts the lines really produced, so a card with a one-line subtitle is still centred
        // vertically within the two-line height.
        const int textHeight = titleMetrics.height() + 2 + int(lines.size()) * subtitleMetrics.lineSpacing();
        int y = (height() - textHeight) / 2;
        painter.setFont(titleFont);
        painter.setPen(c.onSurface);
        painter.drawText(QRect(textLeft, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(title_, Qt::ElideRight, textWidth));
        y += titleMetrics.height() + 2;
        painter.setFont(subtitleFont);
        painter.setPen(c.onSurfaceVariant);
        for (const QString& line : lines) {
            painter.drawText(QRect(textLeft, y, textWidth, subtitleMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += subtitleMetrics.lineSpacing();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Dragging off the card before letting go cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            onTap_();
            return;
        }
        // Other keys go to the base class, which leaves them unaccepted so that the parent can
        // handle them.
        QWidget::keyPressEvent(event);
    }

private:
    CompanyModule module_;
    std::function<void()> onTap_;
    QString title_;
    QString subtitle_;
    bool selected_ = false;
};

} // namespace

// There is no default case, so a compiler can warn about an enumerator left out. A new module
// needs a case here, in moduleSubtitle and in moduleIcon, and an entry in allCompanyModules.
QString moduleTitle(const AppL10n& t, CompanyModule module)
{
    switch (module) {
    case CompanyModule::accounting:
        return t.translate("ModulePicker", "Accounting");
    case CompanyModule::sef:
        return t.translate("ModulePicker", "Fiscal till (SEF)");
    case CompanyModule::pos:
        return t.translate("ModulePicker", "Shop till");
    case CompanyModule::rest:
        return t.translate("ModulePicker", "Venue");
    case CompanyModule::agent:
        return t.translate("ModulePicker", "Field agent");
    case CompanyModule::rent:
        return QStringLiteral("Rent-a-car");
    case CompanyModule::clinic:
        return t.translate("ModulePicker", "Clinic");
    }
    // A value outside the enumerators is undefined behaviour here and in moduleSubtitle;
    // moduleIcon answers AppIcon::none instead.
    Q_UNREACHABLE();
}

QString moduleSubtitle(const AppL10n& t, CompanyModule module)
{
    switch (module) {
    case CompanyModule::accounting:
        return t.translate("ModulePicker", "Books, VAT, declarations, payroll");
    case CompanyModule::sef:
        return t.translate("ModulePicker", "Fiscal receipts and the ATK reports");
    case CompanyModule::pos:
        return t.translate("ModulePicker", "The shop's till, items and stock");
    case CompanyModule::rest:
        return t.translate("ModulePicker", "Tables, orders and the kitchen");
    case CompanyModule::agent:
        return t.translate("ModulePicker", "Sales on the road, orders and debts");
    case CompanyModule::rent:
        return t.translate("ModulePicker", "Fleet, contracts and returns");
    case CompanyModule::clinic:
        return t.translate("ModulePicker", "Appointments, patients and the till");
    }
    Q_UNREACHABLE();
}

AppIcon moduleIcon(CompanyModule module)
{
    switch (module) {
    case CompanyModule::accounting:
        return AppIcon::menuBook;
    case CompanyModule::sef:
        return AppIcon::qrCode;
    case CompanyModule::pos:
        return AppIcon::pointOfSale;
    case CompanyModule::rest:
        return AppIcon::localCafe;
    case CompanyModule::agent:
        return AppIcon::place;
    case CompanyModule::rent:
        return AppIcon::directionsCar;
    case CompanyModule::clinic:
        return AppIcon::medicalServices;
    }
    return AppIcon::none;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Reordering the list reorders the grid.
const QList<CompanyModule>& allCompanyModules()
{
    static const QList<CompanyModule> modules {CompanyModule::accounting, CompanyModule::sef,   CompanyModule::pos,
                                               CompanyModule::rest,       CompanyModule::agent, CompanyModule::rent,
                                               CompanyModule::clinic};
    return modules;
}

std::optional<QList<CompanyModule>> toggledModules(const QList<CompanyModule>& selected, CompanyModule module)
{
    QList<CompanyModule> next = selected;
    // removeAll reports how many entries it took out, so one call both tests and removes,
    // duplicates included. From {accounting, pos}, a tap on pos gives {accounting} and a tap on
    // sef gives {accounting, pos, sef}; from {pos}, a tap on pos gives no set.
    if (next.removeAll(module) > 0)
        return next.isEmpty() ? std::nullopt : std::optional(next);
    next.append(module);
    return next;
}

ModulePicker::ModulePicker(QList<CompanyModule> selected, std::function<void(QList<CompanyModule>)> onChanged, QWidget* parent)
    : ConsumerWidget(parent)
    , selected_(std::move(selected))
    , onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("modulePicker"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth, and the grid could not grow
    // taller as its columns drop.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const CompanyModule module : allCompanyModules()) {
        // The card is a child of the picker and dies with it, so the captured this outlives the
        // callback.
        auto* card = new ModuleCard(module, [this, module] { tap(module); }, this);
        card->setSelected(selected_.contains(module));
        cards_.append(card);
    }
}

// Does not call onChanged_, so the owner can call it from inside that callback without starting a
// loop.
void ModulePicker::setSelected(QList<CompanyModule> selected)
{
    selected_ = std::move(selected);
    for (int i = 0; i < cards_.size(); ++i)
        static_cast<ModuleCard*>(cards_.at(i))->setSelected(selected_.contains(allCompanyModules().at(i)));
}

// A module missing from the list has index -1, for which value() returns a null pointer.
QWidget* ModulePicker::cardFor(CompanyModule module) const { return cards_.value(allCompanyModules().indexOf(module)); }

int ModulePicker::columnsFor(int width)
{
    if (width >= 720)
        return 3;
    if (width >= 440)
        return 2;
    return 1;
}

int ModulePicker::cardHeight() const { return ModuleCard::heightFor(AppTheme::of(this)); }

int ModulePicker::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    // Rounds up: seven cards take (7 + 2) / 3 = 3 rows in three columns, 4 rows in two and 7 in
    // one.
    const int rows = (int(cards_.size()) + columns - 1) / columns;
    return rows * cardHeight() + (rows - 1) * cardGap;
}

// The preferred size is the three-column grid; the minimum below is the single column at 200.
QSize ModulePicker::sizeHint() const { return {720, heightForWidth(720)}; }

QSize ModulePicker::minimumSizeHint() const { return {200, heightForWidth(200)}; }

void ModulePicker::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    for (int i = 0; i < cards_.size(); ++i) {
        const CompanyModule module = allCompanyModules().at(i);
        static_cast<ModuleCard*>(cards_.at(i))->setTexts(moduleTitle(*l10n, module), moduleSubtitle(*l10n, module));
    }
}

void ModulePicker::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    placeCards();
}

void ModulePicker::placeCards()
{
    const int columns = columnsFor(width());
    // At a width of 720 with three columns a card is (720 - 16) / 3 = 234 wide and the columns
    // start at 0, 242 and 484. Pixels lost to the integer division, here 2, stay free at the
    // right.
    const int cardWidth = (width() - (columns - 1) * cardGap) / columns;
    const int height = cardHeight();
    for (int i = 0; i < cards_.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        cards_.at(i)->setGeometry(column * (cardWidth + cardGap), row * (height + cardGap), cardWidth, height);
    }
}

void ModulePicker::tap(CompanyModule module)
{
    // Tapping the only chosen module yields no set, so nothing is reported and the card stays
    // selected.
    if (const std::optional<QList<CompanyModule>> next = toggledModules(selected_, module); next && onChanged_)
        onChanged_(*next);
}

} // namespace merivane
