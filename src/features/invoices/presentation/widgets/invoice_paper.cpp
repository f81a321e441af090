/*
 * Draws an invoice as a single page in page units and shows it in a scaled widget or a full-screen
 * dialog. InvoicePaper turns its inputs into sections, and one drawPage routine paints them for
 * the cached image, for the exposed part when zoomed in, and for render(). One scale formula ties
 * the widget's size to the page, so layout and painting agree. New inputs, zoom, language or
 * parent drop the cached image through changed(). The full-screen view sets the paper's zoom first
 * and its fixed size from that.
 */
#include "features/invoices/presentation/widgets/invoice_paper.h"

#include "core/l10n/widget_l10n.h"
#include "core/pdf/pdf_fonts.h"
#include "core/theme/app_icons.h"
#include "core/widgets/dialog_end.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace merivane {

namespace {

const QColor ruleColor(221, 226, 222);
constexpr double sideMargin = 48;
constexpr double bottomMargin = 36;
constexpr double contentWidth = paperWidth - 2 * sideMargin;

// The document fonts, registered once; the screen's Inter when they cannot be read.
const PdfFonts& paperFonts()
{
    // The static is set up on first use and kept, so a failed load is not tried again and the
    // substitute families stay until the program ends.
    static const PdfFonts fonts = [] {
        try {
            return loadPdfFonts();
        } catch (const std::exception&) {
            // The page is still drawn, in the interface's typeface.
            return PdfFonts{QStringLiteral("Inter"), QStringLiteral("Inter"), QStringLiteral("JetBrains Mono"), QStringLiteral("JetBrains Mono")};
        }
    }();
    return fonts;
}

// An image whose logical resolution is 72 dots per inch, so a point of the page is one unit.
QImage pageImage(QSize size)
{
    // At least one pixel each way, since a QImage without pixels cannot be painted on. 72 dots per
    // inch is 72 / 0.0254 = 2834.6, rounded to 2835 dots per metre.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = int(std::lround(72 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// Draws the page in page units: the band, the content from the top margin down, and at the foot
// the signatures and the footer row. Content that reaches the foot zone is cut there.
void drawPage(QPainter& painter, const PdfContext& context, const InvoiceSections& sections)
{
    const PaperGeometry geometry = PaperGeometry::of(sections);
    painter.fillRect(QRectF(0, 0, paperWidth, paperHeight), Qt::white);
    if (geometry.band)
        sections.band()->draw(context, painter, QRectF(0, 0, paperWidth, 22));

    // The foot, from the bottom up: footer row, 6, a 1-high divider, 14, then the signatures.
    const PdfBlockPtr footer = sections.footerRow(1, 1);
    const double footerHeight = footer->height(context, contentWidth);
    // footTop moves up as each part of the foot is placed. With a footer 10 high it goes to
    // paperHeight - 46, past the divider to paperHeight - 53 and with the gap to paperHeight - 67;
    // signatures 50 high then leave the content paperHeight - 133.
    double footTop = paperHeight - bottomMargin - footerHeight;
    footer->draw(context, painter, QRectF(sideMargin, footTop, contentWidth, footerHeight));
    footTop -= 6 + 1;
    drawPdfLine(painter, PdfLine{0.6, ruleColor}, QPointF(sideMargin, footTop + 0.5), QPointF(sideMargin + contentWidth, footTop + 0.5));
    footTop -= 14;
    if (geometry.signatureRow) {
        const PdfBlockPtr signatures = sections.signatures();
        const double height = signatures->height(context, contentWidth);
        footTop -= height;
        signatures->draw(context, painter, QRectF(sideMargin, footTop, contentWidth, height));
        footTop -= 16;
    }

    painter.save();
    // A block that starts above the foot but is taller than the room left is cut here, so that it
    // cannot run over the signatures or the footer. The foot is measured first to give this limit.
    painter.setClipRect(QRectF(0, 0, paperWidth, footTop));
    double y = geometry.topMargin;
    // Blocks wholly below the foot zone are neither measured nor drawn.
    auto put = [&](const PdfBlockPtr& block) {
        // A null block takes no room. gap() moves y regardless, so the optional intro, fiscal and
        // footer texts keep their gaps inside their own tests.
        if (!block || y >= footTop)
            return;
        const double height = block->height(context, contentWidth);
        block->draw(context, painter, QRectF(sideMargin, y, contentWidth, height));
        y += height;
    };
    auto gap = [&](double height) { y += height; };
    if (geometry.accentBar) {
        put(sections.accentBar());
        gap(18);
    }
    put(sections.header());
    gap(34);
    put(sections.title());
    if (PdfBlockPtr intro = sections.intro()) {
        gap(6);
        put(intro);
    }
    gap(16);
    put(sections.parties());
    gap(26);
    put(pdfTableBlocks(sections.linesHead()).rows.front());
    for (const PdfBlockPtr& row : pdfTableBlocks(sections.linesBody()).rows)
        put(row);
    gap(12);
    put(sections.totals());
    gap(22);
    if (PdfBlockPtr fiscal = sections.fiscal()) {
        put(fiscal);
        gap(10);
    }
    for (const PdfBlockPtr& note : sections.notes())
        put(note);
    if (PdfBlockPtr footerText = sections.footerText()) {
        gap(4);
        put(footerText);
    }
    painter.restore();
}

} // namespace

// 1 is the natural size: half of paperWidth gives 0.5, while very narrow or wide places stop at
// 0.2 and 1.4.
double paperScaleFor(double availableWidth) { return std::clamp(availableWidth / paperWidth, 0.2, 1.4); }

PaperGeometry PaperGeometry::of(const InvoiceSections& sections)
{
    const InvoiceSheet& sheet = sections.sheet();
    PaperGeometry geometry;
    geometry.look = sections.look();
    geometry.band = geometry.look.isBand();
    // The band is drawn 22 high, so with it the content starts 4 units below its edge.
    geometry.topMargin = geometry.band ? 26 : 42;
    geometry.accentBar = geometry.look.isMinimal();
    geometry.logo = sections.showsLogo();
    geometry.columnFlexes = invoiceColumnFlexes(int(sheet.columns().size()));
    geometry.vatBreakdown = sheet.vatBreakdown().size() >= 2;
    geometry.qrRow = sheet.coupon().has_value();
    geometry.signatureRow = sheet.company().invoiceDesign.showSignatures;
    geometry.signatureLabels = sheet.signatureLabels();
    // The mark is fixed at 1/1, since drawPage puts everything on one page and cuts what does not
    // fit.
    geometry.pageMark = sheet.translate("InvoicePaper", "Page") + QStringLiteral(" 1/1");
    return geometry;
}

InvoicePaper::InvoicePaper(Invoice invoice, Company company, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon,
                           QWidget* parent)
    : QWidget(parent), invoice_(std::move(invoice)), company_(std::move(company)), partner_(std::move(partner)), coupon_(std::move(coupon))
{
    setObjectName(QStringLiteral("invoicePaper"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets a layout ask heightForWidth(), so the widget can get the page's proportions at the
    // width it is given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void InvoicePaper::setInputs(Invoice invoice, Company company, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon)
{
    invoice_ = std::move(invoice);
    company_ = std::move(company);
    partner_ = std::move(partner);
    coupon_ = std::move(coupon);
    changed();
}

void InvoicePaper::setZoom(double zoom)
{
    // Limited to 0.5 to 4, so callers may multiply freely. updateGeometry() is needed below
    // because heightForWidth() depends on the zoom.
    zoom_ = std::clamp(zoom, 0.5, 4.0);
    changed();
    updateGeometry();
}

void InvoicePaper::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    update();
}

// The page is first fitted to the width without the zoom, so the limits of paperScaleFor apply to
// the size at zoom 1. A widget twice paperWidth wide at zoom 2 fits at 1 and gives 2; without the
// division the limit would give 1.4 times 2, or 2.8, wider than the widget.
double InvoicePaper::scale() const { return paperScaleFor(width() / zoom_) * zoom_; }

QRectF InvoicePaper::pageRect() const
{
    const double s = scale();
    return QRectF((width() - paperWidth * s) / 2, 0, paperWidth * s, paperHeight * s);
}

// Uses the same formula as scale() and rounds up, so the page's last row of pixels is not lost.
int InvoicePaper::heightForWidth(int width) const { return int(std::ceil(paperHeight * paperScaleFor(width / zoom_) * zoom_)); }

QSize InvoicePaper::sizeHint() const { return QSize(int(paperWidth), int(paperHeight)); }

QSize InvoicePaper::minimumSizeHint() const { return QSize(int(paperWidth * 0.2), int(paperHeight * 0.2)); }

InvoiceSections InvoicePaper::sections() const
{
    // Pictures are decoded again only when the stored ones change.
    auto refresh = [](const std::optional<QString>& stored, std::optional<QString>& decodedFrom, QImage& image,
                      const std::function<std::optional<QByteArray>()>& bytes) {
        // A missing picture and an empty string count as the same. decodedFrom is empty until the
        // first call, so that call goes on to decode.
        const QString now = stored.value_or(QString());
        if (decodedFrom && *decodedFrom == now)
            return;
        decodedFrom = now;
        image = InvoiceImages::pictureOf(bytes());
    };
    refresh(company_.logoBase64, logoOf_, images_.logo, [this] { return company_.logoBytes(); });
    refresh(company_.stampBase64, stampOf_, images_.stamp, [this] { return company_.stampBytes(); });
    refresh(company_.signatureBase64, signatureOf_, images_.signature, [this] { return company_.signatureBytes(); });
    return InvoiceSections(InvoiceSheet(invoice_, company_, partner_, l10nFor(this), coupon_), images_, InvoiceMedium::paper);
}

PaperGeometry InvoicePaper::geometry() const { return PaperGeometry::of(sections()); }

QImage InvoicePaper::render(double pixelsPerUnit) const
{
    QImage image = pageImage(QSize(int(std::ceil(paperWidth * pixelsPerUnit)), int(std::ceil(paperHeight * pixelsPerUnit))));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    PdfContext context;
    context.fonts = paperFonts();
    context.device = &image;
    drawPage(painter, context, sections());
    return image;
}

void InvoicePaper::paintEvent(QPaintEvent* event)
{
    const double s = scale();
    const double dpr = devicePixelRatioF();
    const QRectF page = pageRect();
    QPainter painter(this);
    if (cornerRadius_ > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(page, cornerRadius_, cornerRadius_);
        painter.setClipPath(rounded);
    }
    if (zoom_ <= 1) {
        const QSize wanted(int(std::ceil(paperWidth * s * dpr)), int(std::ceil(paperHeight * s * dpr)));
        // The size test in device pixels catches a new widget width or screen density. changed()
        // covers the rest by emptying the cache, whose size then cannot match.
        if (cache_.size() != wanted) {
            cache_ = render(s * dpr);
            // Set after drawing: render() has already scaled by dpr, and a ratio set on the image
            // earlier would make the painter scale twice.
            cache_.setDevicePixelRatio(dpr);
        }
        painter.drawImage(page.topLeft(), cache_);
        return;
    }
    // Zoomed in, only the part being shown is drawn: the whole page would take hundreds of MB.
    const QRect exposed = event->rect() & page.toAlignedRect();
    if (exposed.isEmpty())
        return;
    QImage part = pageImage(QSize(int(std::ceil(exposed.width() * dpr)), int(std::ceil(exposed.height() * dpr))));
    {
        QPainter partPainter(&part);
        partPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        partPainter.scale(dpr, dpr);
        // Painter transforms apply in the reverse order of the calls: a page point is scaled by s,
        // moved so that the exposed corner lies at 0, 0, then scaled by dpr.
        partPainter.translate(page.topLeft() - QPointF(exposed.topLeft()));
        partPainter.scale(s, s);
        PdfContext context;
        context.fonts = paperFonts();
        context.device = &part;
        drawPage(partPainter, context, sections());
    }
    part.setDevicePixelRatio(dpr);
    painter.drawImage(exposed.topLeft(), part);
}

void InvoicePaper::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The paper speaks the language of the place it is shown in.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange)
        changed();
}

void InvoicePaper::changed()
{
    cache_ = QImage();
    update();
}

namespace {

// The scroll view of the full-screen paper: Ctrl + wheel, pinch or +/- zoom; dragging pans.
class PaperZoomView : public QScrollArea {
public:
    PaperZoomView(InvoicePaper* paper, QWidget* parent) : QScrollArea(parent), paper_(paper)
    {
        setObjectName(QStringLiteral("invoiceFullScreenView"));
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setWidgetResizable(false);
        viewport()->setAutoFillBackground(false);
        auto* holder = new QWidget;
        holder->setAutoFillBackground(false);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(8, 56, 8, 56);
        // Adding the paper to this layout makes it a child of holder, which setWidget() gives to
        // the scroll area, so the paper is destroyed with the view.
        layout->addWidget(paper_, 0, Qt::AlignHCenter);
        setWidget(holder);
        viewport()->setCursor(Qt::OpenHandCursor);
    }

    void zoomBy(double factor) { setZoom(paper_->zoom() * factor); }
    void setZoom(double zoom)
    {
        // The paper limits the zoom, so place() runs after it and reads the limited value back.
        // From 3.5, a step of 1.25 gives 4.375 and ends at 4.
        paper_->setZoom(zoom);
        place();
    }

    // The paper's size: the width of the window less 16 at zoom 1, times the zoom.
    void place()
    {
        // Takes the width of the view, not of the viewport, so a vertical scroll bar coming or
        // going does not change the size. The 16 matches the holder's two side margins of 8.
        const double s = paperScaleFor(std::max(0, width() - 16)) * paper_->zoom();
        paper_->setFixedSize(int(std::round(paperWidth * s)), int(std::round(paperHeight * s)));
        // The scroll area does not resize its widget here, so the holder must be fitted to the new
        // paper size by hand.
        widget()->adjustSize();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        place();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (event->modifiers() & Qt::ControlModifier) {
            // 1.25 and 0.8 are inverse factors, so one step in and one out return to the same zoom
            // unless a limit was hit.
            zoomBy(event->angleDelta().y() > 0 ? 1.25 : 0.8);
            event->accept();
            return;
        }
        QScrollArea::wheelEvent(event);
    }
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::NativeGesture) {
            auto* gesture = static_cast<QNativeGestureEvent*>(event);
            if (gesture->gestureType() == Qt::ZoomNativeGesture) {
                // The gesture gives a change, not a factor: 0.1 becomes a factor of 1.1.
                zoomBy(1 + gesture->value());
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            dragFrom_ = mouse->position().toPoint();
            viewport()->setCursor(Qt::ClosedHandCursor);
        } else if (event->type() == QEvent::MouseMove && dragFrom_) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint delta = mouse->position().toPoint() - *dragFrom_;
            // The start moves along with the pointer, so each delta is just the last step.
            // Subtracting it makes the paper follow the hand: 10 to the right lowers the
            // horizontal value by 10.
            dragFrom_ = mouse->position().toPoint();
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
            verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            dragFrom_.reset();
            viewport()->setCursor(Qt::OpenHandCursor);
        }
        return QScrollArea::viewportEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            zoomBy(1.25);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            zoomBy(0.8);
            return;
        }
        if (event->key() == Qt::Key_0) {
            setZoom(1);
            return;
        }
        QScrollArea::keyPressEvent(event);
    }

private:
    InvoicePaper* paper_;
    std::optional<QPoint> dragFrom_;
};

// The dialog over the whole window: black at 87 % behind the paper, the close button on top.
class FullScreenPaper : public QDialog {
public:
    FullScreenPaper(InvoicePaper* paper, QWidget* window) : QDialog(window, Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("invoiceFullScreen"));
        setAttribute(Qt::WA_TranslucentBackground);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new PaperZoomView(paper, this);
        view_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        layout->addWidget(view_);
        close_ = new QToolButton(this);
        close_->setObjectName(QStringLiteral("invoiceFullScreenClose"));
        close_->setIcon(iconOf(AppIcon::close, QColor(0x1D, 0x1B, 0x20), 22));
        close_->setIconSize(QSize(22, 22));
        close_->setFixedSize(40, 40);
        close_->setCursor(Qt::PointingHandCursor);
        close_->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255,255,255,0.86); border: none; border-radius: 20px; }"
                                             "QToolButton:hover { background: rgba(255,255,255,1.0); }"));
        connect(close_, &QToolButton::clicked, this, &QDialog::accept);
        // Laid over the window's area without its frame, in global coordinates; without a window
        // the geometry is left to Qt.
        if (window)
            setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // 222 of 255 is about 0.87. The translucent background attribute lets what lies behind
        // show through.
        painter.fillRect(rect(), QColor(0, 0, 0, 222));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        close_->move(width() - close_->width() - 8, 8);
        close_->raise();
    }

private:
    PaperZoomView* view_;
    QToolButton* close_;
};

} // namespace

QCoro::Task<> showInvoiceFullScreen(QWidget* context, InvoicePaper* paper)
{
    QWidget* window = context ? context->window() : nullptr;
    // The dialog's view takes the paper as a child, and the dialog deletes itself on closing, so
    // the caller gives the paper away here and must not use it afterwards.
    QPointer<FullScreenPaper> dialog = new FullScreenPaper(paper, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    DialogEnd ending(dialog);
    co_await ending;
}

} // namespace merivane
