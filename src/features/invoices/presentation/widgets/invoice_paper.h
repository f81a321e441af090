#pragma once
// InvoicePaper: the printed invoice drawn on screen as one white A4 page in the company's design, at
// a scale that follows the width it is given, so what the user sees is what the PDF prints. It never
// paginates: content taller than the page is cut above the signatures and the footer, which keep
// their place at its foot. showInvoiceFullScreen shows a paper over the whole window, zoomable.
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/documents/invoice_sections.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QWidget>

#include <optional>

namespace merivane {

inline constexpr double paperWidth = 595;
inline constexpr double paperHeight = 842;

// The page's scale for an available width: width / 595, held between 0.2 and 1.4.
double paperScaleFor(double availableWidth);

// What the paper draws, in page units; read by the painting and by tests.
struct PaperGeometry {
    InvoiceLook look;
    double topMargin = 42; // 26 under the band
    bool band = false;     // a 22-high accent band across the page's top
    bool accentBar = false; // a 56 × 2.5 accent bar above the header
    bool logo = false;     // the logo at the top left, the name small and bold above the sender lines
    QList<double> columnFlexes;
    bool vatBreakdown = false; // the VAT-by-rate table beside the totals
    bool qrRow = false;        // the fiscal receipt's QR code and lines
    bool signatureRow = false;
    QStringList signatureLabels;
    QString pageMark; // "Faqe 1/1"

    static PaperGeometry of(const InvoiceSections& sections);
};

class InvoicePaper : public QWidget {
public:
    InvoicePaper(Invoice invoice, Company company, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon,
                 QWidget* parent = nullptr);
    // New inputs drawn in place (the live preview follows the editor this way).
    void setInputs(Invoice invoice, Company company, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon);
    // A factor over the width's scale, for the full-screen view's zoom (1 elsewhere).
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Corners rounded by `radius` (the page's content is clipped to them).
    void setCornerRadius(double radius);

    // The scale the page is drawn at in the current width.
    double scale() const;
    // Where the page is drawn in the widget: at the top, centred across.
    QRectF pageRect() const;
    PaperGeometry geometry() const;
    const Invoice& invoice() const { return invoice_; }
    const Company& company() const { return company_; }
    const std::optional<Partner>& partner() const { return partner_; }
    const std::optional<FiscalCoupon>& coupon() const { return coupon_; }

    // The page drawn at `pixelsPerUnit` (white, 595 × 842 units).
    QImage render(double pixelsPerUnit) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    InvoiceSections sections() const;
    void changed();

    Invoice invoice_;
    Company company_;
    std::optional<Partner> partner_;
    std::optional<FiscalCoupon> coupon_;
    double zoom_ = 1;
    double cornerRadius_ = 0;
    // The decoded pictures of the stored ones they were decoded from (decoding a logo on every
    // keystroke would cost more than drawing the page).
    mutable InvoiceImages images_;
    mutable std::optional<QString> logoOf_, stampOf_, signatureOf_;
    mutable QImage cache_;
};

// Shows `paper` (the dialog takes it) over the whole window on a near-black ground, zoomable between
// 0.5 and 4 times and pannable, with a close button at the top right; completes when it closes.
QCoro::Task<> showInvoiceFullScreen(QWidget* context, InvoicePaper* paper);

} // namespace merivane
