/*
 * Lets the user choose how printed invoices look, with data going round one way. A tap, a typed
 * colour, a switch or a slider move ends in report, which changes one field in a copy of the held
 * design and hands that copy to the host's callback; the held design stays as it was. The host
 * answers through setDesign, and showDesign then writes the design into the controls. While it
 * does so showing_ is set, so signals caused by its own writes are not taken for choices of the
 * user. Captions come separately, from build.
 */
#include "features/companies/presentation/invoice_design_panel.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// Half the range: (72 - 28) / 2 = 22, so the stops are 28, 50 and 72. Should the limits change,
// their difference has to stay even, or the integer division leaves the last stop short of
// largestLogo.
constexpr int logoStep = (InvoiceDesignPanel::largestLogo - InvoiceDesignPanel::smallestLogo) / 2;

// Swatches and tiles mark the current choice with the "selected" property; they are not
// checkable, so tapping the current one reports it again and leaves it marked.
bool isSelected(const QWidget* widget) { return widget->property("selected").toBool(); }
// Painting reads the property, and Qt does not repaint a widget by itself when a dynamic property
// changes, hence the update().
void setSelected(QWidget* widget, bool selected)
{
    widget->setProperty("selected", selected);
    widget->update();
}

QColor opaque(quint32 argb) { return QColor::fromRgb(QRgb(argb | 0xFF000000u)); }

// Decides whether an unmarked swatch gets an outline. Green weighs most in the sum: white gives 1,
// while C9A227 gives about 0.38 and so counts as dark.
bool isLight(const QColor& color)
{
    // Relative luminance of sRGB.
    auto linear = [](double channel) { return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF()) > 0.5;
}

// A round swatch of a colour; the current one bears a white check mark and an outline.
class Swatch : public QAbstractButton {
public:
    Swatch(quint32 color, int size, QWidget* parent) : QAbstractButton(parent), color_(color)
    {
        setFixedSize(size, size);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("swatch_") + colorHex(color));
        setToolTip(QStringLiteral("#") + colorHex(color));
    }
    quint32 color() const { return color_; }
    void setColor(quint32 color)
    {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor fill = opaque(color_);
        // Two pixels stay free on each side for the outline of the marked state: its pen is 2 wide
        // and centred 1 pixel in, so it covers 0 to 2 and is not cut off at the edge.
        const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(area);
        if (isSelected(this)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(AppTheme::of(this).colors().onSurface, 2));
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
            QPainterPath tick;
            const QPointF c = area.center();
            const double r = area.width() / 4;
            tick.moveTo(c.x() - r, c.y());
            tick.lineTo(c.x() - r / 3, c.y() + r * 0.7);
            tick.lineTo(c.x() + r, c.y() - r * 0.6);
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
        } else if (isLight(fill)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(AppTheme::of(this).colors().outline, 1));
            painter.drawEllipse(area);
        }
    }

private:
    quint32 color_;
};

// One layout tile: a small page sketch in the accent colour with the layout's name under it.
class LayoutTile : public QAbstractButton {
public:
    LayoutTile(QString layout, QWidget* parent) : QAbstractButton(parent), layout_(std::move(layout))
    {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("layout_") + layout_);
        setFixedSize(118, 132);
    }
    // accent_ is an invalid QColor until this has run; showDesign calls it at the end of the
    // panel's constructor, before the first paint.
    void setAccent(quint32 accent)
    {
        accent_ = opaque(accent);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppColors c = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor fill = c.primary;
        fill.setAlphaF(0.08);
        painter.setPen(isSelected(this) ? QPen(c.primary, 2) : QPen(c.outlineVariant, 1));
        painter.setBrush(isSelected(this) ? QBrush(fill) : Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

        // The page: white, with the accent where the layout puts it.
        const QRectF page(frame.center().x() - 32, frame.top() + 12, 64, 84);
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(page, 3, 3);
        painter.setPen(Qt::NoPen);
        const QColor grey(0xD5, 0xD8, 0xDC);
        // y is the top of the next bar. Band and minimal first draw their accent and push y down,
        // to 14 and 16 below the page's top; classic keeps 10 and colours the heading bar instead.
        // Even the lowest sketch, minimal, ends 71 below the top, inside the page's 84.
        double y = page.top() + 10;
        if (layout_ == QLatin1String("band")) {
            painter.setBrush(accent_);
            painter.drawRect(QRectF(page.left() + 0.5, page.top() + 0.5, page.width() - 1, 8));
            y = page.top() + 14;
        } else if (layout_ == QLatin1String("minimal")) {
            painter.setBrush(accent_);
            painter.drawRect(QRectF(page.left() + 7, y, 12, 2));
            y += 6;
        }
        painter.setBrush(layout_ == QLatin1String("classic") ? accent_ : grey);
        painter.drawRoundedRect(QRectF(page.left() + 7, y, 30, 5), 1, 1);
        y += 12;
        painter.setBrush(grey);
        for (const double width : {50.0, 42.0, 50.0, 36.0, 46.0, 28.0}) {
            painter.drawRoundedRect(QRectF(page.left() + 7, y, width, 3), 1, 1);
            y += 8;
        }
        painter.setPen(isSelected(this) ? c.primary : c.onSurface);
        QFont font = this->font();
        font.setWeight(isSelected(this) ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        painter.drawText(QRectF(frame.left() + 4, page.bottom() + 6, frame.width() - 8, frame.bottom() - page.bottom() - 8),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    QString layout_;
    QColor accent_;
};

QLabel* caption(QWidget* parent) { return styledLabel(QString(), "titleSmall", nullptr, parent); }

// A caption with a switch at the row's right end.
QWidget* switchRow(QLabel* label, AppSwitch* toggle, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(label, 1);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// The mask drops the alpha byte and the padding keeps leading zeros: 0xFF00000A becomes "00000A",
// which colorOfHex turns back into the same opaque colour.
QString colorHex(quint32 argb) { return QStringLiteral("%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper(); }

// Filters first and counts afterwards: "#1e 3a 5f" leaves six digits and gives 0xFF1E3A5F, while
// "fff" leaves three and gives nothing, as the short form is not expanded. With the count fixed at
// six, toUInt can neither fail nor overflow.
std::optional<quint32> colorOfHex(const QString& typed)
{
    QString digits;
    for (const QChar ch : typed) {
        if ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F'))
            digits += ch;
    }
    if (digits.size() != 6)
        return std::nullopt;
    return 0xFF000000u | digits.toUInt(nullptr, 16);
}

// Builds the caption, the preset swatches and the hex field. A tap only calls onChosen; the mark
// moves when the host answers through setCurrent, so a colour the host refuses leaves the mark
// where it was.
ColorRow::ColorRow(QList<quint32> presets, quint32 current, std::function<void(quint32)> onChosen, QWidget* parent)
    : QWidget(parent), presets_(std::move(presets)), current_(current), onChosen_(std::move(onChosen))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    caption_ = caption(this);
    layout->addWidget(caption_);
    auto* swatchRow = new QWidget(this);
    auto* swatches = new FlowLayout(swatchRow, 8, 8);
    for (const quint32 preset : std::as_const(presets_)) {
        auto* swatch = new Swatch(preset, 32, swatchRow);
        // Both sides get alpha FF, so a stored colour with another alpha byte still finds its
        // preset. A colour outside the presets leaves all swatches unmarked.
        setSelected(swatch, (preset | 0xFF000000u) == (current_ | 0xFF000000u));
        connect(swatch, &QAbstractButton::clicked, this, [this, preset] {
            if (onChosen_)
                onChosen_(preset);
        });
        swatches->addWidget(swatch);
        swatches_.push_back(swatch);
    }
    layout->addWidget(swatchRow);

    hex_ = new TextFormField(this);
    hex_->setObjectName(QStringLiteral("hexField"));
    hex_->setMaximumWidth(260);
    QLineEdit* input = hex_->input();
    input->setMaxLength(6);
    // "#" stands before the text inside the input; it is not part of the text.
    auto* hash = new QLabel(QStringLiteral("#"), input);
    hash->setObjectName(QStringLiteral("hexHash"));
    // A click on the "#" falls through to the input, which then takes the focus.
    hash->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inside = new QHBoxLayout(input);
    inside->setContentsMargins(10, 0, 0, 0);
    inside->addWidget(hash);
    inside->addStretch();
    input->setTextMargins(hash->sizeHint().width() + 2, 0, 0, 0);
    input->setText(colorHex(current_));
    auto* swatch = new Swatch(current_, 22, hex_);
    swatch->setEnabled(false);
    swatch->setObjectName(QStringLiteral("currentSwatch"));
    currentSwatch_ = swatch;
    hex_->addTrailing(swatch);
    connect(hex_, &TextFormField::textEdited, this, &ColorRow::typed);
    layout->addWidget(hex_);
}

void ColorRow::setTexts(const QString& caption, const QString& fieldLabel)
{
    caption_->setText(caption);
    hex_->setLabel(fieldLabel);
}

QLineEdit* ColorRow::hexInput() const { return hex_->input(); }

// Runs on each edit and stays silent until the text reads as a whole colour: after "1E3A5" nothing
// is reported, and the sixth digit reports the colour.
void ColorRow::typed(const QString& text)
{
    if (const auto color = colorOfHex(text); color && onChosen_)
        onChosen_(*color);
}

// Moves the mark and recolours the trailing swatch without calling onChosen itself. The casts hold
// because the constructor puts nothing but Swatch objects into swatches_ and currentSwatch_.
void ColorRow::setCurrent(quint32 current)
{
    current_ = current;
    for (QAbstractButton* swatch : std::as_const(swatches_))
        setSelected(swatch, (static_cast<Swatch*>(swatch)->color() | 0xFF000000u) == (current | 0xFF000000u));
    static_cast<Swatch*>(currentSwatch_)->setColor(current);
    // Leaves a matching text alone, so the cursor does not jump while the user types. Lower-case
    // input does differ: once "1e3a5f" is reported and handed back, the field is rewritten as
    // "1E3A5F".
    if (hex_->text() != colorHex(current))
        hex_->setText(colorHex(current));
}

QList<quint32> InvoiceDesignPanel::accentPresets()
{
    return {0xFFC9A227, 0xFF17212E, 0xFF2454DA, 0xFF087F75, 0xFFB91C1C, 0xFF7C3AED, 0xFF6B7280};
}

QList<quint32> InvoiceDesignPanel::inkPresets()
{
    return {0xFF17211C, 0xFF000000, 0xFF1F2937, 0xFF1E3A5F, 0xFF3B2F2F, 0xFF14532D, 0xFF4A044E, 0xFF4B5563};
}

// Creates the controls and wires them to report, except the logo switch, whose callback showDesign
// installs or takes away depending on whether there is a logo. Captions stay empty here.
InvoiceDesignPanel::InvoiceDesignPanel(InvoiceDesign design, bool hasLogo, OnChanged onChanged, QWidget* parent)
    : ConsumerWidget(parent), design_(std::move(design)), hasLogo_(hasLogo), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("invoiceDesignPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    layoutCaption_ = caption(this);
    layout->addWidget(layoutCaption_);
    auto* tiles = new QWidget(this);
    auto* tileRow = new FlowLayout(tiles, 10, 10);
    // The names serve three ends: the value written into the design, the suffix of the tile's
    // object name that showDesign compares, and the order in which build hands out the translated
    // texts.
    for (const char* name : {"classic", "band", "minimal"}) {
        const QString value = QString::fromLatin1(name);
        auto* tile = new LayoutTile(value, tiles);
        connect(tile, &QAbstractButton::clicked, this, [this, value] { report([value](InvoiceDesign& d) { d.layout = value; }); });
        tileRow->addWidget(tile);
        tiles_.push_back(tile);
    }
    layout->addWidget(tiles);

    accent_ = new ColorRow(accentPresets(), design_.accent, [this](quint32 color) { report([color](InvoiceDesign& d) { d.accent = color; }); }, this);
    accent_->setObjectName(QStringLiteral("accentRow"));
    layout->addWidget(accent_);
    ink_ = new ColorRow(inkPresets(), design_.ink, [this](quint32 color) { report([color](InvoiceDesign& d) { d.ink = color; }); }, this);
    ink_->setObjectName(QStringLiteral("inkRow"));
    layout->addWidget(ink_);

    logoCaption_ = styledLabel(QString(), "bodyMedium", nullptr, this);
    logo_ = new AppSwitch(design_.showLogo, {}, this);
    logo_->setObjectName(QStringLiteral("showLogo"));
    layout->addWidget(switchRow(logoCaption_, logo_, this));

    auto* sizeRow = new QWidget(this);
    auto* sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeCaption_ = styledLabel(QString(), "bodyMedium", nullptr, sizeRow);
    size_ = new QSlider(Qt::Horizontal, sizeRow);
    size_->setObjectName(QStringLiteral("logoSize"));
    size_->setRange(smallestLogo, largestLogo);
    size_->setSingleStep(logoStep);
    size_->setPageStep(logoStep);
    size_->setTickInterval(logoStep);
    size_->setTickPosition(QSlider::TicksBelow);
    // A drag reports once, where it is let go.
    size_->setTracking(false);
    sizeValue_ = styledLabel(QString(), "labelLarge", nullptr, sizeRow);
    sizeValue_->setObjectName(QStringLiteral("logoSizeValue"));
    sizeValue_->setMinimumWidth(28);
    sizeValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeLayout->addWidget(sizeCaption_);
    sizeLayout->addWidget(size_, 1);
    sizeLayout->addWidget(sizeValue_);
    connect(size_, &QSlider::valueChanged, this, &InvoiceDesignPanel::sizeMoved);
    layout->addWidget(sizeRow);

    signaturesCaption_ = styledLabel(QString(), "bodyMedium", nullptr, this);
    signatures_ = new AppSwitch(design_.showSignatures, [this](bool on) { report([on](InvoiceDesign& d) { d.showSignatures = on; }); }, this);
    signatures_->setObjectName(QStringLiteral("showSignatures"));
    layout->addWidget(switchRow(signaturesCaption_, signatures_, this));
    // Has to come last: it writes to the controls, and their pointers have no value before they
    // are created above.
    showDesign();
}

// Replaces the held design and the knowledge of a logo, then redraws. Nothing is reported back, so
// host and panel cannot keep answering each other.
void InvoiceDesignPanel::setDesign(InvoiceDesign design, bool hasLogo)
{
    design_ = std::move(design);
    hasLogo_ = hasLogo;
    showDesign();
}

void InvoiceDesignPanel::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    layoutCaption_->setText(l10n->translate("InvoiceDesignPanel", "Layout"));
    const QStringList names{l10n->translate("InvoiceDesignPanel", "Classic"), l10n->translate("InvoiceDesignPanel", "Colour band"),
                            l10n->translate("InvoiceDesignPanel", "Minimal")};
    // names must keep the order and number of the tiles made in the constructor, as it is read by
    // the same index.
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        tiles_[i]->setText(names[i]);
    const QString field = l10n->translate("InvoiceDesignPanel", "Own colour (hex)");
    accent_->setTexts(l10n->translate("InvoiceDesignPanel", "Accent colour"), field);
    ink_->setTexts(l10n->translate("InvoiceDesignPanel", "Text colour"), field);
    logoCaption_->setText(l10n->translate("InvoiceDesignPanel", "Print the logo"));
    sizeCaption_->setText(l10n->translate("InvoiceDesignPanel", "Logo size"));
    signaturesCaption_->setText(l10n->translate("InvoiceDesignPanel", "Signature lines (issued by / received by)"));
}

// Works on a copy, so design_ changes only through setDesign and each report starts from what the
// host last passed. The host has to answer one report before the next, or the later copy lacks the
// earlier change.
void InvoiceDesignPanel::report(const std::function<void(InvoiceDesign&)>& change)
{
    if (showing_ || !onChanged_)
        return;
    InvoiceDesign next = design_;
    change(next);
    onChanged_(next);
}

void InvoiceDesignPanel::showDesign()
{
    // Setting the slider emits valueChanged at once. Without this flag a stored 44 would count as
    // a move, snap to 50 and be reported, so merely showing a design would change it.
    showing_ = true;
    for (QAbstractButton* tile : std::as_const(tiles_)) {
        setSelected(tile, tile->objectName() == QStringLiteral("layout_") + design_.layout);
        static_cast<LayoutTile*>(tile)->setAccent(design_.accent);
    }
    accent_->setCurrent(design_.accent);
    ink_->setCurrent(design_.ink);
    logo_->setValue(design_.showLogo);
    logo_->setOnChanged(hasLogo_ ? std::function<void(bool)>([this](bool on) { report([on](InvoiceDesign& d) { d.showLogo = on; }); })
                                 : std::function<void(bool)>());
    logo_->setEnabled(hasLogo_);
    // A stored size between the stops (the default 44) is shown where it lies until moved.
    size_->setValue(int(std::lround(design_.logoSize)));
    size_->setEnabled(hasLogo_ && design_.showLogo);
    sizeValue_->setText(QString::number(std::lround(design_.logoSize)));
    signatures_->setValue(design_.showSignatures);
    showing_ = false;
}

// Follows a move by the user. The distance from 28 is counted in steps of 22 and rounded: 38 gives
// 0.45 and goes to 28, while 39 gives exactly 0.5, which lround takes up, and goes to 50.
void InvoiceDesignPanel::sizeMoved(int value)
{
    if (showing_)
        return;
    // The slider stops at 28, 50 and 72: a position in between goes to the nearest stop.
    const int stop = smallestLogo + int(std::lround(double(value - smallestLogo) / logoStep)) * logoStep;
    if (stop != value) {
        // Otherwise valueChanged would call this method again from within setValue.
        const QSignalBlocker blocker(size_);
        size_->setValue(stop);
    }
    sizeValue_->setText(QString::number(stop));
    // A stored size may be fractional, so the comparison allows a small difference; letting go at
    // the stop already held reports nothing.
    if (std::abs(stop - design_.logoSize) > 0.001)
        report([stop](InvoiceDesign& d) { d.logoSize = stop; });
}

} // namespace merivane
