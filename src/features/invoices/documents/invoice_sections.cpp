/*
 * Turns an invoice sheet into blocks of the PDF kit, one method per section; nothing is painted
 * here, the blocks are laid out and drawn later by whoever holds them. The constructor fixes the
 * inputs: the sheet's texts and figures, the decoded pictures, the medium and the look derived
 * from the company's design. The section methods are const and read that shared state, so they can
 * be called in any order and repeatedly. The lines table comes in two parts, head and body, which
 * share one set of columns. The medium changes spacing only, in the totals and the signatures.
 */
#include "features/invoices/documents/invoice_sections.h"

#include "features/capture/documents/ink_image.h"

#include <cmath>

namespace merivane {

namespace {

const QColor sectionRuleGrey(221, 226, 222);

PdfTextStyle style(double size, bool bold, const QColor& color)
{
    PdfTextStyle s;
    s.size = size;
    s.weight = bold ? 700 : 400;
    s.color = color;
    return s;
}


// A box with no content: its minimum height is what gives it a height, and its fill shows over the
// width it is laid out in.
PdfBlockPtr filledBar(const QColor& color, double height)
{
    PdfBoxStyle box;
    box.fill = color;
    box.minHeight = height;
    return std::make_shared<PdfBox>(nullptr, box);
}

// A line of `weight` in the middle of a space `height` high.
PdfBlockPtr divider(double height, const PdfLine& line)
{
    // The line's own weight is taken off before halving, so the whole takes exactly `height`: 8
    // with a 0.8 line gives 3.6 above and 3.6 below. The line must not be heavier than the height,
    // or the gaps turn negative.
    const double space = (height - line.weight) / 2;
    return pdfStack({pdfGap(space), pdfRule(line), pdfGap(space)});
}

// A line of facts joined by " · " breaks only between facts: "Nr. TVSH" stays with its number.
// Other lines (an address) wrap as usual.
QString keepingFactsTogether(const QString& line)
{
    if (!line.contains(QStringLiteral(" · ")))
        return line;
    QStringList facts = line.split(QStringLiteral(" · "));
    // Spaces within a fact become no-break spaces. The join below puts ordinary spaces back around
    // the dots, so those are the places left where the line can wrap.
    for (QString& fact : facts)
        fact.replace(u' ', QChar(0x00A0));
    return facts.join(QStringLiteral(" · "));
}

// Text kept on one line: in a narrower space it is laid out at its natural width and runs past
// the space's right edge instead of wrapping.
class OneLineText : public PdfBlock {
public:
    explicit OneLineText(std::shared_ptr<PdfText> text) : text_(std::move(text)) {}
    // Measuring and drawing both go through widthFor(): if one used the plain width, the text
    // could be measured as two lines and drawn as one, or the other way round.
    double height(const PdfContext& context, double width) const override { return text_->height(context, widthFor(context, width)); }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        QRectF wide = rect;
        wide.setWidth(widthFor(context, rect.width()));
        text_->draw(context, painter, wide);
    }

private:
    // The wider of the space offered and the text's natural width. The extra 0.5 leaves slack, so
    // that a text laid out at just its measured width is not wrapped by a rounding difference.
    double widthFor(const PdfContext& context, double width) const { return std::max(width, text_->naturalWidth(context) + 0.5); }
    std::shared_ptr<PdfText> text_;
};

} // namespace

// Black becomes 97 in each channel (96.9 rounded) and white stays 255. The result is built from
// three channels, so it is opaque whatever alpha the ink had.
QColor InvoiceLook::mutedOf(QColor ink)
{
    auto blend = [](int channel) { return int(std::lround(channel * 0.62 + 255 * 0.38)); };
    return QColor(blend(ink.red()), blend(ink.green()), blend(ink.blue()));
}

InvoiceLook InvoiceLook::of(const InvoiceDesign& design)
{
    InvoiceLook look;
    // The stored number carries an alpha in its top byte. It is overridden with 255, since a
    // colour stored without one (0x00RRGGBB) would otherwise be drawn fully transparent.
    look.accent = QColor::fromRgba(design.accent);
    look.accent.setAlpha(255);
    look.ink = QColor::fromRgba(design.ink);
    look.ink.setAlpha(255);
    // Derived from the ink, so it has to follow the ink's assignment, just as the headline below
    // has to follow the layout that isMinimal() reads.
    look.muted = mutedOf(look.ink);
    const QString layout = design.layout;
    look.layout = layout == QLatin1String("band") || layout == QLatin1String("minimal") ? layout : QStringLiteral("classic");
    look.headline = look.isMinimal() ? look.ink : look.accent;
    return look;
}

QList<double> invoiceColumnFlexes(int columnCount)
{
    QList<double> flexes;
    for (int i = 0; i < columnCount; ++i) {
        double flex = 1.25;
        // The last column is tested before the fixed shares, so it gets 1.8 at any count: five
        // columns give 0.55, 4.4, 1.25, 1.0, 1.8, and seven give 0.55, 4.4, 1.25, 1.0, 1.5, 1.25,
        // 1.8. A count of 0 gives an empty list.
        if (i == columnCount - 1)
            flex = 1.8;
        else if (i < 5)
            flex = std::array{0.55, 4.4, 1.25, 1.0, 1.5}[size_t(i)];
        flexes.push_back(flex);
    }
    return flexes;
}

QImage InvoiceImages::pictureOf(const std::optional<QByteArray>& bytes)
{
    if (!bytes || bytes->isEmpty())
        return {};
    return InkImage::decode(*bytes).value_or(QImage());
}

InvoiceImages InvoiceImages::of(const Company& company)
{
    // A picture the company lacks stays a null QImage, which is what showsLogo() and signatures()
    // test for.
    InvoiceImages images;
    if (company.hasLogo())
        images.logo = pictureOf(company.logoBytes());
    if (company.hasStamp())
        images.stamp = pictureOf(company.stampBytes());
    if (company.hasSignature())
        images.signature = pictureOf(company.signatureBytes());
    return images;
}

// The look is read from the member sheet_, because the parameter has been moved from by then. This
// relies on sheet_ being declared before look_ in the class, as members are initialised in order
// of declaration.
InvoiceSections::InvoiceSections(InvoiceSheet sheet, InvoiceImages images, InvoiceMedium medium)
    : sheet_(std::move(sheet)), images_(std::move(images)), medium_(medium), look_(InvoiceLook::of(sheet_.company().invoiceDesign))
{
}

bool InvoiceSections::showsLogo() const
{
    return sheet_.company().invoiceDesign.showLogo && sheet_.company().hasLogo() && !images_.logo.isNull();
}

PdfTextStyle InvoiceSections::head() const { return style(7.5, true, look_.muted).withLetterSpacing(0.6).upper(); }
PdfTextStyle InvoiceSections::cell() const { return style(9.5, false, look_.ink); }
PdfTextStyle InvoiceSections::small() const { return style(8.5, false, look_.muted); }

PdfBlockPtr InvoiceSections::accentBar() const
{
    // The empty second cell takes up the rest of the row, which keeps the bar at its fixed width
    // of 56 instead of stretching over the page.
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{filledBar(look_.accent, 2.5), 0, 56}, {nullptr, 1}});
}

PdfBlockPtr InvoiceSections::band() const { return filledBar(look_.accent, 22); }

// The company's name appears once in either case: with a logo it heads the sender lines on the
// right, and without one it takes the logo's place on the left, larger and in the headline colour.
PdfBlockPtr InvoiceSections::header() const
{
    const Company& company = sheet_.company();
    const bool logo = showsLogo();
    std::vector<PdfBlockPtr> right;
    if (logo)
        right.push_back(pdfText(company.name, style(10.5, true, look_.ink), PdfAlign::right));
    for (const QString& line : sheet_.senderLines())
        right.push_back(pdfText(keepingFactsTogether(line), style(8.5, false, look_.muted), PdfAlign::right));
    // The logo is given a space 190 wide and as high as the design's logo size.
    const PdfBlockPtr left = logo ? std::make_shared<PdfImage>(images_.logo, QSizeF(190, company.invoiceDesign.logoSize), PdfAlign::left)
                                  : pdfText(company.name, style(16, true, look_.headline));
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{left, 1}, {pdfStack(std::move(right)), 1}}, 16);
}

PdfBlockPtr InvoiceSections::title() const
{
    return pdfText(sheet_.title() + u' ' + sheet_.invoice().number, style(17, true, look_.headline));
}

PdfBlockPtr InvoiceSections::intro() const
{
    // An introduction of nothing but white space counts as none, and the caller gets a null block.
    const QString intro = sheet_.introLine().trimmed();
    return intro.isEmpty() ? nullptr : pdfText(intro, style(9.5, false, look_.ink));
}

// Two columns in the shares 5 to 4: the recipient on the left, the facts on the right. The first
// recipient line is set larger and bold, the following ones muted and with their facts kept whole.
PdfBlockPtr InvoiceSections::parties() const
{
    std::vector<PdfBlockPtr> left{pdfText(sheet_.translate("InvoiceSections", "Billed to"), head()), pdfGap(4)};
    const QStringList recipient = sheet_.recipientLines();
    for (qsizetype i = 0; i < recipient.size(); ++i)
        left.push_back(i == 0 ? pdfText(recipient[i], style(11.5, true, look_.ink))
                              : pdfText(keepingFactsTogether(recipient[i]), style(9.5, false, look_.muted)));
    std::vector<PdfBlockPtr> facts;
    for (const SheetFact& fact : sheet_.facts()) {
        // Label and value share the width 4 to 5 in each fact's row, so the values line up on the
        // right from one fact to the next.
        facts.push_back(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
            {pdfText(fact.label, style(9, false, look_.muted)), 4}, {pdfText(fact.value, style(9, true, look_.ink), PdfAlign::right), 5}}));
        facts.push_back(pdfGap(3));
    }
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{pdfStack(std::move(left)), 5}, {pdfStack(std::move(facts)), 4}}, 24);
}

// The head and the body are separate tables, and both take their columns from here; that is what
// keeps the headings above their figures. The number of columns follows the sheet's headings, so
// each row of the sheet should have as many cells.
std::vector<PdfColumn> InvoiceSections::lineColumns() const
{
    // The position, the description and the unit read from the left; figures from the right.
    auto isNumeric = [](int column) { return column >= 2 && column != 3; };
    std::vector<PdfColumn> columns;
    const QList<double> flexes = invoiceColumnFlexes(int(sheet_.columns().size()));
    for (int i = 0; i < flexes.size(); ++i)
        columns.push_back(PdfColumn{flexes[i], 0, isNumeric(i) ? PdfAlign::right : PdfAlign::left});
    return columns;
}

PdfTable InvoiceSections::linesHead() const
{
    // The head row has its own padding (none above), so it is a table of its own.
    PdfTable table;
    table.columns = lineColumns();
    // No padding above and 6 below. The left and right padding of 4 has to match linesBody(), or
    // the headings would shift against the cells beneath them.
    table.cellInsets = QMarginsF(4, 0, 4, 6);
    PdfTableRow row;
    for (const QString& column : sheet_.columns())
        row.cells.push_back(PdfCell(column));
    // The position column is the narrowest: its head ("NR.") stays on one line, running into the
    // cell's inner margin rather than putting its dot on a line of its own.
    if (!row.cells.empty())
        row.cells.front().block = std::make_shared<OneLineText>(std::make_shared<PdfText>(row.cells.front().text, head()));
    // This style covers the cells given as plain text. The first cell is a block of its own by
    // now, which is why it was handed head() directly.
    row.style = head();
    row.bottomRule = PdfLine{0.8, look_.ink};
    table.rows.push_back(row);
    return table;
}

PdfTable InvoiceSections::linesBody() const
{
    PdfTable table;
    table.columns = lineColumns();
    table.cellInsets = QMarginsF(4, 6, 4, 6);
    table.style = cell();
    const QList<QStringList> rows = sheet_.rows();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        PdfTableRow row;
        for (const QString& text : rows[r])
            row.cells.push_back(PdfCell(text));
        // The last row is closed with a line of 1.0, twice the weight of the lines between rows.
        row.bottomRule = PdfLine{r == rows.size() - 1 ? 1.0 : 0.5, sectionRuleGrey};
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The VAT breakdown on the left and the totals on the right, in a column 240 wide. The totals keep
// that column when there is no breakdown, because the left cell is then empty but still takes the
// remaining width.
PdfBlockPtr InvoiceSections::totals() const
{
    PdfBlockPtr breakdown;
    const QList<SheetVatEntry> entries = sheet_.vatBreakdown();
    // With a single rate the breakdown would only repeat the totals beside it, so it starts at two
    // entries.
    if (entries.size() >= 2) {
        PdfTable table;
        table.columns = {{1.2}, {1.6, 0, PdfAlign::right}, {1.4, 0, PdfAlign::right}, {1.6, 0, PdfAlign::right}};
        table.cellInsets = QMarginsF(4, 6, 4, 6);
        table.style = cell();
        PdfTableRow heads;
        heads.cells = {PdfCell(sheet_.translate("InvoiceSections", "VAT")), PdfCell(sheet_.translate("InvoiceSections", "Base")),
            PdfCell(sheet_.translate("InvoiceSections", "VAT")), PdfCell(sheet_.translate("InvoiceSections", "With VAT"))};
        heads.style = head();
        table.rows.push_back(heads);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            PdfTableRow row;
            row.cells = {PdfCell(entries[i].treatment), PdfCell(entries[i].base), PdfCell(entries[i].vat), PdfCell(entries[i].withVat)};
            // Lines go between entries, so the last one has none: three entries get two lines, and
            // the heading row gets its own after the loop.
            if (i < entries.size() - 1)
                row.bottomRule = PdfLine{0.5, sectionRuleGrey};
            table.rows.push_back(row);
        }
        table.rows.front().bottomRule = PdfLine{0.5, sectionRuleGrey};
        std::vector<PdfBlockPtr> blocks{pdfText(sheet_.translate("InvoiceSections", "VAT by rate"), head()), pdfGap(4)};
        // The rows are placed in the same stack as the caption, so caption and table share one
        // padded box.
        for (PdfBlockPtr& row : pdfTableBlocks(table).rows)
            blocks.push_back(std::move(row));
        PdfBoxStyle padding;
        padding.padding = QMarginsF(0, 2, 24, 0);
        breakdown = std::make_shared<PdfBox>(pdfStack(std::move(blocks)), padding);
    }
    std::vector<PdfBlockPtr> lines;
    for (const SheetTotal& total : sheet_.totals()) {
        // An emphasised total is set off by a line above it. On paper the line sits in the middle
        // of a space 8 high; in the PDF it is the bare line, and the row's own padding of 3 makes
        // the distance.
        if (total.emphasised) {
            const PdfLine line{0.8, look_.ink};
            lines.push_back(medium_ == InvoiceMedium::paper ? divider(8, line) : pdfRule(line));
        }
        const PdfTextStyle label = total.emphasised ? style(11.5, true, look_.ink) : style(9.5, false, look_.muted);
        const PdfTextStyle value = total.emphasised ? style(11.5, true, look_.ink) : style(9.5, false, look_.ink);
        PdfBoxStyle padding;
        padding.padding = QMarginsF(0, 3, 0, 3);
        lines.push_back(std::make_shared<PdfBox>(
            std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{pdfText(total.label, label), 1}, {pdfText(total.value, value, PdfAlign::right), 1}}, 8),
            padding));
    }
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{breakdown, 1}, {pdfStack(std::move(lines)), 0, 240}});
}

PdfBlockPtr InvoiceSections::fiscal() const
{
    if (!sheet_.coupon())
        return nullptr;
    std::vector<PdfBlockPtr> lines;
    for (const QString& line : sheet_.fiscalLines())
        lines.push_back(pdfText(line, small()));
    // Stays null for a coupon without a QR code; its cell is 64 wide either way.
    PdfBlockPtr qr;
    if (!sheet_.coupon()->qrCode.isEmpty())
        qr = std::make_shared<PdfQrCode>(sheet_.coupon()->qrCode, 64, QrLevel::medium, 0);
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{qr, 0, 64}, {pdfStack(std::move(lines)), 1}}, 10);
}

// Each note is a block of its own, followed by a gap of 6, the last one included. No notes give an
// empty list.
std::vector<PdfBlockPtr> InvoiceSections::notes() const
{
    std::vector<PdfBlockPtr> blocks;
    for (const QString& note : sheet_.notes()) {
        blocks.push_back(pdfText(note, style(9, false, look_.ink)));
        blocks.push_back(pdfGap(6));
    }
    return blocks;
}

PdfBlockPtr InvoiceSections::footerText() const
{
    const QString footer = sheet_.footerText().trimmed();
    return footer.isEmpty() ? nullptr : pdfText(footer, small());
}

PdfBlockPtr InvoiceSections::signatures() const
{
    const QStringList labels = sheet_.signatureLabels();
    const bool paper = medium_ == InvoiceMedium::paper;
    std::vector<PdfRowCell> boxes;
    // The first box can carry the signature and the second the stamp; the third has no picture. A
    // missing picture leaves the area above the line empty.
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<PdfImage> image;
        if (i == 0 && !images_.signature.isNull())
            image = std::make_shared<PdfImage>(images_.signature, QSizeF(0, 40), PdfAlign::left);
        if (i == 1 && !images_.stamp.isNull())
            image = std::make_shared<PdfImage>(images_.stamp, QSizeF(0, 50), PdfAlign::center);
        // An area 52 high whose content sits on its bottom edge.
        const PdfBlockPtr area = std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{pdfGap(52), 0, 0.01}, {image, 1, 0, Qt::AlignBottom}});
        // value() gives an empty text when the sheet has fewer than three labels, where indexing
        // would run past the end.
        const PdfBlockPtr label = pdfText(labels.value(i), small(), i == 1 ? PdfAlign::center : PdfAlign::left);
        const PdfLine line{0.6, look_.ink};
        // On paper the 0.6 line has 3.7 on either side; in the PDF it lies directly under the
        // area, with 3 before the label.
        const PdfBlockPtr box = paper ? pdfStack({area, divider(8, line), label}) : pdfStack({area, pdfRule(line), pdfGap(3), label});
        boxes.push_back({box, 1, 0, Qt::AlignBottom});
    }
    return pdfStack({std::make_shared<PdfRowBlock>(std::move(boxes), 36), pdfGap(paper ? 4 : 18)});
}

// The page count is printed on each page, so the caller must know the total before it builds the
// first footer row.
PdfBlockPtr InvoiceSections::footerRow(int page, int pageCount) const
{
    const PdfTextStyle text = style(6.8, false, look_.muted);
    std::vector<PdfRowCell> columns;
    for (const QStringList& column : sheet_.footerColumns())
        columns.push_back({pdfText(column.join(QLatin1Char('\n')), text), 1});
    // The numbers are filled into the literal before it is joined to the translated word, so a
    // percent sign in a translation is left alone. Page 2 of 3 ends in " 2/3".
    columns.push_back(
        {pdfText(sheet_.translate("InvoiceSections", "Page") + QStringLiteral(" %1/%2").arg(page).arg(pageCount), text, PdfAlign::right), 0, 80});
    return std::make_shared<PdfRowBlock>(std::move(columns), 12);
}

} // namespace merivane
