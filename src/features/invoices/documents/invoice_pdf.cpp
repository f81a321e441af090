#include "features/invoices/documents/invoice_pdf.h"

#include "core/async/errors.h"
#include "core/pdf/pdf_document.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <variant>

namespace merivane {

namespace {

const QColor grey(221, 226, 222);

struct Look {
    QColor accent, ink, muted, heading;
    QString layout;
};

Look lookOf(const InvoiceDesign& design)
{
    Look look;
    look.accent = QColor::fromRgba(design.accent);
    look.ink = QColor::fromRgba(design.ink);
    look.muted = QColor::fromRgbF(look.ink.redF() * 0.62f + 0.38f, look.ink.greenF() * 0.62f + 0.38f, look.ink.blueF() * 0.62f + 0.38f);
    const QString layout = design.layout;
    look.layout = layout == QLatin1String("band") || layout == QLatin1String("minimal") ? layout : QStringLiteral("classic");
    look.heading = look.layout == QLatin1String("minimal") ? look.ink : look.accent;
    return look;
}

PdfTextStyle style(double size, bool bold, const QColor& color)
{
    PdfTextStyle s;
    s.size = size;
    s.weight = bold ? 700 : 400;
    s.color = color;
    return s;
}

PdfBlockPtr stack(std::vector<PdfBlockPtr> blocks) { return std::make_shared<PdfStack>(std::move(blocks)); }

PdfBlockPtr filledBar(const QColor& color, double height)
{
    PdfBoxStyle box;
    box.fill = color;
    box.minHeight = height;
    return std::make_shared<PdfBox>(nullptr, box);
}

// The image of stored bytes, or null when there are none or they are no image.
std::shared_ptr<PdfImage> imageOf(const std::optional<QByteArray>& bytes, QSizeF box, PdfAlign align)
{
    if (!bytes || bytes->isEmpty())
        return nullptr;
    auto image = std::make_shared<PdfImage>(*bytes, box, align);
    return image->isNull() ? nullptr : image;
}

class Layout {
public:
    Layout(const InvoiceSheet& sheet) : sheet_(sheet), company_(sheet.company()), look_(lookOf(sheet.company().invoiceDesign)) {}

    PdfTextStyle head() const { return style(7.5, true, look_.muted).withLetterSpacing(0.6).upper(); }
    PdfTextStyle cell() const { return style(9.5, false, look_.ink); }
    PdfTextStyle small() const { return style(8.5, false, look_.muted); }
    static bool isNumeric(int column) { return column >= 2 && column != 3; }

    PdfBlockPtr header() const
    {
        const auto logo = company_.invoiceDesign.showLogo && company_.logoBase64 && !company_.logoBase64->isEmpty()
            ? imageOf(company_.logoBytes(), QSizeF(190, company_.invoiceDesign.logoSize), PdfAlign::left)
            : nullptr;
        std::vector<PdfBlockPtr> right;
        if (logo)
            right.push_back(pdfText(company_.name, style(10.5, true, look_.ink), PdfAlign::right));
        for (const QString& line : sheet_.senderLines())
            right.push_back(pdfText(line, style(8.5, false, look_.muted), PdfAlign::right));
        const PdfBlockPtr left = logo ? PdfBlockPtr(logo) : pdfText(company_.name, style(16, true, look_.heading));
        return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{left, 1}, {stack(std::move(right)), 1}}, 16);
    }

    PdfBlockPtr parties() const
    {
        std::vector<PdfBlockPtr> left{pdfText(sheet_.pick3("Blerësi", "Billed to", "Kupac"), head()), pdfGap(4)};
        const QStringList recipient = sheet_.recipientLines();
        for (qsizetype i = 0; i < recipient.size(); ++i)
            left.push_back(pdfText(recipient[i], i == 0 ? style(11.5, true, look_.ink) : style(9.5, false, look_.muted)));
        std::vector<PdfBlockPtr> facts;
        for (const SheetFact& fact : sheet_.facts()) {
            facts.push_back(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
                {pdfText(fact.label, style(9, false, look_.muted)), 4},
                {pdfText(fact.value, style(9, true, look_.ink), PdfAlign::right), 5}}));
            facts.push_back(pdfGap(3));
        }
        return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{stack(std::move(left)), 5}, {stack(std::move(facts)), 4}}, 24);
    }

    void addLines(PdfDocument& doc) const
    {
        const QStringList columns = sheet_.columns();
        std::vector<PdfColumn> widths;
        for (int i = 0; i < columns.size(); ++i) {
            double flex = 1.25;
            if (i == columns.size() - 1)
                flex = 1.8;
            else if (i < 5)
                flex = std::array{0.55, 4.4, 1.25, 1.0, 1.5}[size_t(i)];
            widths.push_back(PdfColumn{flex, 0, isNumeric(i) ? PdfAlign::right : PdfAlign::left});
        }
        // The head row has its own padding (none above), so it is a table of its own, printed once.
        PdfTable headTable;
        headTable.columns = widths;
        headTable.cellInsets = QMarginsF(4, 0, 4, 6);
        PdfTableRow headRow;
        for (const QString& column : columns)
            headRow.cells.push_back(PdfCell(column));
        headRow.style = head();
        headRow.bottomRule = PdfLine{0.8, look_.ink};
        headTable.rows.push_back(headRow);
        doc.addTable(headTable);

        PdfTable body;
        body.columns = widths;
        body.cellInsets = QMarginsF(4, 6, 4, 6);
        body.style = cell();
        const QList<QStringList> rows = sheet_.rows();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            PdfTableRow row;
            for (const QString& text : rows[r])
                row.cells.push_back(PdfCell(text));
            row.bottomRule = PdfLine{r == rows.size() - 1 ? 1.0 : 0.5, grey};
            body.rows.push_back(std::move(row));
        }
        doc.addTable(body);
    }

    PdfBlockPtr totals() const
    {
        PdfBlockPtr breakdown;
        const QList<SheetVatEntry> entries = sheet_.vatBreakdown();
        if (entries.size() >= 2) {
            PdfTable table;
            table.columns = {{1.2}, {1.6, 0, PdfAlign::right}, {1.4, 0, PdfAlign::right}, {1.6, 0, PdfAlign::right}};
            table.cellInsets = QMarginsF(4, 6, 4, 6);
            table.style = cell();
            PdfTableRow heads;
            heads.cells = {PdfCell(sheet_.pick3("TVSH", "VAT", "PDV")), PdfCell(sheet_.pick3("Baza", "Base", "Osnovica")),
                PdfCell(sheet_.pick3("TVSH", "VAT", "PDV")), PdfCell(sheet_.pick3("Me TVSH", "With VAT", "Sa PDV"))};
            heads.style = head();
            table.rows.push_back(heads);
            for (qsizetype i = 0; i < entries.size(); ++i) {
                PdfTableRow row;
                row.cells = {PdfCell(entries[i].treatment), PdfCell(entries[i].base), PdfCell(entries[i].vat), PdfCell(entries[i].withVat)};
                if (i < entries.size() - 1)
                    row.bottomRule = PdfLine{0.5, grey};
                table.rows.push_back(row);
            }
            table.rows.front().bottomRule = PdfLine{0.5, grey};
            std::vector<PdfBlockPtr> blocks{pdfText(sheet_.pick3("TVSH sipas normave", "VAT by rate", "PDV po stopama"), head()), pdfGap(4)};
            for (PdfBlockPtr& row : pdfTableBlocks(table).rows)
                blocks.push_back(std::move(row));
            PdfBoxStyle padding;
            padding.padding = QMarginsF(0, 2, 24, 0);
            breakdown = std::make_shared<PdfBox>(stack(std::move(blocks)), padding);
        }
        std::vector<PdfBlockPtr> lines;
        for (const SheetTotal& total : sheet_.totals()) {
            if (total.emphasised)
                lines.push_back(pdfRule(PdfLine{0.8, look_.ink}));
            const PdfTextStyle label = total.emphasised ? style(11.5, true, look_.ink) : style(9.5, false, look_.muted);
            const PdfTextStyle value = total.emphasised ? style(11.5, true, look_.ink) : style(9.5, false, look_.ink);
            PdfBoxStyle padding;
            padding.padding = QMarginsF(0, 3, 0, 3);
            lines.push_back(std::make_shared<PdfBox>(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
                                                         {pdfText(total.label, label), 1}, {pdfText(total.value, value, PdfAlign::right), 1}}, 8),
                padding));
        }
        return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{breakdown, 1}, {stack(std::move(lines)), 0, 240}});
    }

    PdfBlockPtr fiscal(const FiscalCoupon& coupon) const
    {
        std::vector<PdfBlockPtr> lines;
        for (const QString& line : sheet_.fiscalLines())
            lines.push_back(pdfText(line, small()));
        PdfBlockPtr qr;
        if (!coupon.qrCode.isEmpty())
            qr = std::make_shared<PdfQrCode>(coupon.qrCode, 64, QrLevel::medium, 0);
        return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{qr, 0, 64}, {stack(std::move(lines)), 1}}, 10);
    }

    PdfBlockPtr signatures() const
    {
        const QStringList labels = sheet_.signatureLabels();
        std::vector<PdfRowCell> boxes;
        for (int i = 0; i < 3; ++i) {
            std::shared_ptr<PdfImage> image;
            if (i == 0 && company_.hasSignature())
                image = imageOf(company_.signatureBytes(), QSizeF(0, 40), PdfAlign::left);
            if (i == 1 && company_.hasStamp())
                image = imageOf(company_.stampBytes(), QSizeF(0, 50), PdfAlign::center);
            // An area 52 high whose content sits on its bottom edge.
            const PdfBlockPtr area = std::make_shared<PdfRowBlock>(
                std::vector<PdfRowCell>{{pdfGap(52), 0, 0.01}, {image, 1, 0, Qt::AlignBottom}});
            const PdfBlockPtr label = pdfText(labels.value(i), small(), i == 1 ? PdfAlign::center : PdfAlign::left);
            boxes.push_back({stack({area, pdfRule(PdfLine{0.6, look_.ink}), pdfGap(3), label}), 1, 0, Qt::AlignBottom});
        }
        return stack({std::make_shared<PdfRowBlock>(std::move(boxes), 36), pdfGap(18)});
    }

    PdfBlockPtr pageFooter(int page, int count) const
    {
        const PdfTextStyle text = style(6.8, false, look_.muted);
        std::vector<PdfRowCell> columns;
        for (const QStringList& column : sheet_.footerColumns())
            columns.push_back({pdfText(column.join(QLatin1Char('\n')), text), 1});
        columns.push_back({pdfText(sheet_.pick3("Faqe", "Page", "Strana") + QStringLiteral(" %1/%2").arg(page).arg(count), text,
                               PdfAlign::right),
            0, 80});
        return stack({pdfRule(PdfLine{0.6, grey}), pdfGap(4), std::make_shared<PdfRowBlock>(std::move(columns), 12)});
    }

    PdfDocument document(QSizeF format) const
    {
        PdfPageSetup setup;
        setup.size = format.isEmpty() ? InvoicePdf::a4 : format;
        setup.margins = QMarginsF(48, look_.layout == QLatin1String("band") ? 48 : 42, 48, 36);
        PdfDocument doc(setup);
        doc.setTitle(sheet_.title() + u' ' + sheet_.invoice().number);
        if (look_.layout == QLatin1String("band"))
            doc.setPageBackground(filledBar(look_.accent, 22));
        if (look_.layout == QLatin1String("minimal")) {
            doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{filledBar(look_.accent, 2.5), 0, 56}, {nullptr, 1}}));
            doc.addGap(18);
        }
        doc.add(header());
        doc.addGap(34);
        doc.add(pdfText(sheet_.title() + u' ' + sheet_.invoice().number, style(17, true, look_.heading)));
        if (const QString intro = sheet_.introLine().trimmed(); !intro.isEmpty()) {
            doc.addGap(6);
            doc.add(pdfText(intro, style(9.5, false, look_.ink)));
        }
        doc.addGap(16);
        doc.add(parties());
        doc.addGap(26);
        addLines(doc);
        doc.addGap(12);
        doc.add(totals());
        doc.addGap(22);
        if (sheet_.coupon()) {
            doc.add(fiscal(*sheet_.coupon()));
            doc.addGap(10);
        }
        for (const QString& note : sheet_.notes()) {
            doc.add(pdfText(note, style(9, false, look_.ink)));
            doc.addGap(6);
        }
        if (const QString footer = sheet_.footerText(); !footer.isEmpty()) {
            doc.addGap(4);
            doc.add(pdfText(footer, small()));
        }
        doc.setPageFooter([layout = *this](int page, int count) { return layout.pageFooter(page, count); });
        if (company_.invoiceDesign.showSignatures)
            doc.setLastPageBlock(signatures());
        return doc;
    }

private:
    InvoiceSheet sheet_;
    Company company_;
    Look look_;
};

} // namespace

PdfDocument InvoicePdf::document(const InvoiceSheet& sheet, QSizeF format) { return Layout(sheet).document(format); }

QCoro::Task<QByteArray> InvoicePdf::build(Company company, Invoice invoice, std::shared_ptr<const AppL10n> l10n,
    std::optional<Partner> partner, std::optional<FiscalCoupon> coupon, QSizeF format)
{
    // The fonts are read (and registered once) here, so a missing font fails before any work
    // starts; the layout and the painting run on a worker.
    loadPdfFonts();
    const InvoiceSheet sheet(std::move(invoice), std::move(company), std::move(partner), std::move(l10n), std::move(coupon));
    using Outcome = std::variant<QByteArray, QString>;
    QFuture<Outcome> future = QtConcurrent::run([sheet, format]() -> Outcome {
        try {
            return InvoicePdf::document(sheet, format).render();
        } catch (...) {
            return errorMessageOf(std::current_exception());
        }
    });
    const Outcome outcome = co_await std::move(future);
    if (const auto* error = std::get_if<QString>(&outcome))
        fail(*error);
    co_return std::get<QByteArray>(outcome);
}

} // namespace merivane
