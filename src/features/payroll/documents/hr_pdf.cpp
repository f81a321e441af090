/*
 * Lays out two printable documents as PDF bytes: an employment contract and a two-page leave form.
 * Small helpers turn the company, employee and request into blocks, which are added to a
 * PdfDocument from top to bottom and rendered once at the end. A block is asked for its height at
 * a width and later drawn into a rectangle, so both methods of the blocks defined here must wrap
 * text at the same inner width. The contract is a run of two-cell rows, while each leave page is
 * one stack inside a frame. Missing values mostly end up as the blank of hr_texts, to be filled in
 * on paper.
 */
#include "features/payroll/documents/hr_pdf.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/download_kind.h"
#include "core/utils/formats.h"
#include "features/payroll/presentation/hr_texts.h"

#include <QPainter>

namespace merivane {

namespace {

namespace t = hr_texts;

// Decodes the text as UTF-8 and nothing more: no translation is looked up.
QString tr(const char* text) { return QString::fromUtf8(text); }

const QColor hrInk{26, 26, 26};
const QColor headGrey{127, 127, 127};
const QColor hintGrey{102, 102, 102};
const QColor gridGrey{191, 191, 191};
const QColor tint{252, 228, 214};

// Line spacing is the space added between the lines of a paragraph, in points.
PdfTextStyle spaced(PdfTextStyle style, double extra)
{
    style.lineGap = extra;
    return style;
}

// The other text styles here start from this one, so a change of its size, ink or line gap reaches
// each style that does not set its own.
PdfTextStyle bodyStyle()
{
    PdfTextStyle style;
    style.size = 9.5;
    style.color = hrInk;
    return spaced(style, 1.5);
}
// Bold values sit on the lines of the body text around them, so they keep its spacing.
PdfTextStyle strongStyle() { return bodyStyle().bold(); }
PdfTextStyle headingStyle()
{
    PdfTextStyle style = bodyStyle().withSize(13).bold();
    style.lineGap = 0;
    return style;
}
PdfTextStyle sectionHeadStyle() { return bodyStyle().bold().withColor(headGrey); }
PdfTextStyle hintStyle()
{
    PdfTextStyle style = bodyStyle().withSize(8).withColor(hintGrey);
    style.lineGap = 0;
    return style;
}
PdfTextStyle legalStyle() { return spaced(bodyStyle().withSize(8.5).bold(), 1.4); }

// A value of spaces only counts as empty; any other value is returned as it is, untrimmed.
QString orBlank(const QString& value) { return value.trimmed().isEmpty() ? tr(t::blank) : value; }
// A missing date becomes an empty string, which labelled then prints as the blank.
QString dateText(const std::optional<QDateTime>& moment) { return moment ? formatDate(*moment) : QString(); }

// "Label: value", the value bold unless `strong` is false; an empty value leaves a line to
// write on.
std::vector<PdfRun> labelled(const char* label, const QString& value, bool strong = true)
{
    // The colon belongs to the first run, so it stays in regular weight beside a bold value. The
    // value has to remain the last run, because FittedText shortens only that one.
    return {{tr(label) + QStringLiteral(": "), bodyStyle()}, {orBlank(value), strong ? strongStyle() : bodyStyle()}};
}
PdfBlockPtr kv(const char* label, const QString& value, bool strong = true, PdfAlign align = PdfAlign::left)
{
    return std::make_shared<PdfText>(labelled(label, value, strong), align);
}
PdfBlockPtr body(const QString& text, PdfAlign align = PdfAlign::left) { return pdfText(text, bodyStyle(), align); }
PdfBlockPtr inset(PdfBlockPtr block, QMarginsF padding)
{
    PdfBoxStyle style;
    style.padding = padding;
    return std::make_shared<PdfBox>(std::move(block), style);
}
// Margins are given as left, top, right, bottom: the bullet stands 6 pt in from the left with 2 pt
// of space below it.
PdfBlockPtr bullet(const QString& text) { return inset(body(QStringLiteral("-  ") + text), QMarginsF(6, 0, 0, 2)); }

// Empty parts are dropped before joining, so a company with only a city gets no stray comma. With
// both empty the result is empty, and kv prints the blank.
QString companyAddressLine(const Company& company)
{
    QStringList parts;
    for (const QString& part : {company.address.trimmed(), company.city.trimmed()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}
// The company's name stands in when no representative is stored.
QString signatoryOf(const Company& company)
{
    return company.representative.trimmed().isEmpty() ? company.name : company.representative;
}

// One row of a contract table: two cells of equal width, each with its own fill, the whole grid
// drawn around them.
class ContractRow : public PdfBlock {
public:
    // A null block makes an empty cell, which still gets its fill and border; a fill of nullopt
    // paints nothing. The padding applies to both cells alike.
    ContractRow(PdfBlockPtr left, PdfBlockPtr right, std::optional<QColor> leftFill, std::optional<QColor> rightFill,
                QMarginsF padding)
        : left_(std::move(left)), right_(std::move(right)), leftFill_(leftFill), rightFill_(rightFill), padding_(padding)
    {
    }
    // The taller cell decides for the whole row. At a width of 480 with 7 pt of padding on each
    // side, each cell wraps at 240 - 14 = 226; contents of 20 and 34 pt with 6 pt above and below
    // give a row of 46 pt.
    double height(const PdfContext& context, double width) const override
    {
        const double inner = width / 2 - padding_.left() - padding_.right();
        double tallest = 0;
        for (const PdfBlockPtr& cell : {left_, right_})
            if (cell)
                tallest = std::max(tallest, cell->height(context, inner));
        return tallest + padding_.top() + padding_.bottom();
    }
    // Both cells take the full height of the row, so the fill of the shorter one reaches the
    // bottom while its content stays at the top. Removing the padding gives the same inner width
    // that height measured with.
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        const double half = rect.width() / 2;
        const QRectF cells[] = {QRectF(rect.left(), rect.top(), half, rect.height()),
                                QRectF(rect.left() + half, rect.top(), half, rect.height())};
        const std::optional<QColor> fills[] = {leftFill_, rightFill_};
        const PdfBlockPtr blocks[] = {left_, right_};
        for (int i = 0; i < 2; ++i) {
            // The fill goes first, as it would otherwise cover the cell's content.
            if (fills[i])
                painter.fillRect(cells[i], *fills[i]);
            if (blocks[i])
                blocks[i]->draw(context, painter, cells[i].marginsRemoved(padding_));
        }
        // The grid is drawn after both cells, so the fill of the right one cannot cover half of
        // the middle line. The brush is cleared because a content block may have left one set, and
        // drawRect would then paint over the text.
        painter.setPen(QPen(gridGrey, 0.5));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF& cell : cells)
            painter.drawRect(cell);
    }

private:
    PdfBlockPtr left_, right_;
    std::optional<QColor> leftFill_, rightFill_;
    QMarginsF padding_;
};

// The fills of a row: tint and white apply to both cells, tintLeft tints the left one and makes
// the right one white, even when the right one is empty.
enum class Fill { none, tint, white, tintLeft };

PdfBlockPtr row(PdfBlockPtr left, PdfBlockPtr right, Fill fill)
{
    const std::optional<QColor> white = QColor(Qt::white);
    std::optional<QColor> leftFill, rightFill;
    switch (fill) {
    case Fill::none: break;
    case Fill::tint: leftFill = rightFill = tint; break;
    case Fill::white: leftFill = rightFill = white; break;
    case Fill::tintLeft: leftFill = tint; rightFill = white; break;
    }
    return std::make_shared<ContractRow>(std::move(left), std::move(right), leftFill, rightFill, QMarginsF(7, 6, 7, 6));
}
// A section heading is a row without fill whose right cell is empty, so the heading wraps at half
// the table's width. The 9 pt above and 4 pt below tie it to the rows that follow.
PdfBlockPtr head(const char* text)
{
    return std::make_shared<ContractRow>(pdfText(tr(text), sectionHeadStyle()), nullptr, std::nullopt, std::nullopt,
                                         QMarginsF(7, 9, 7, 4));
}
// Stacks bold texts with 4 pt between them and none before the first or after the last: three
// texts make five blocks.
PdfBlockPtr lines(std::initializer_list<const char*> texts)
{
    std::vector<PdfBlockPtr> blocks;
    for (const char* text : texts) {
        if (!blocks.empty())
            blocks.push_back(pdfGap(4));
        blocks.push_back(pdfText(tr(text), strongStyle()));
    }
    return pdfStack(std::move(blocks));
}
// A label on one line and its value, bold, on the next.
PdfBlockPtr twoLines(const char* label, const char* value)
{
    // The line break is part of the first run, so label and value form one paragraph and share its
    // line gap.
    return std::make_shared<PdfText>(std::vector<PdfRun>{{tr(label) + QLatin1Char('\n'), bodyStyle()}, {tr(value), strongStyle()}});
}

// Full time is handled after the switch, so a value outside the enum prints as full time too.
// Without a default branch, compilers can still warn about an enumerator that has no case.
QString employmentKindText(EmploymentType type)
{
    switch (type) {
    case EmploymentType::partTime: return tr(t::partTime);
    case EmploymentType::intern: return tr(t::intern);
    case EmploymentType::fullTime: break;
    }
    return tr(t::fullTime);
}

void addRows(PdfDocument& doc, std::initializer_list<PdfBlockPtr> rows)
{
    for (const PdfBlockPtr& block : rows)
        doc.add(block);
}

// ---- the leave form's pieces

// Text underlined across its own width (the addressee line).
class UnderlinedText : public PdfBlock {
public:
    UnderlinedText(QString text, PdfTextStyle style) : text_(std::move(text), style) {}
    double height(const PdfContext& context, double width) const override { return text_.height(context, width) + 2; }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        text_.draw(context, painter, rect);
        const double y = rect.top() + text_.height(context, rect.width()) - 1;
        // The line ends with the text when that fits on one line. A wrapped text is naturally
        // wider than the rectangle, so the line then stops at the rectangle's edge, under the last
        // line only.
        const double end = rect.left() + std::min(rect.width(), text_.naturalWidth(context));
        drawPdfLine(painter, PdfLine{0.7, hrInk}, QPointF(rect.left(), y), QPointF(end, y));
    }

private:
    PdfText text_;
};

// A paragraph of runs kept to at most `maxLines` lines: when longer, the last run is cut and ends
// with "…", so the page it stands on never grows.
class FittedText : public PdfBlock {
public:
    // There must be at least one run, since the last one is read and replaced without a check.
    FittedText(std::vector<PdfRun> runs, int maxLines) : runs_(std::move(runs)), maxLines_(maxLines) {}
    // height and draw both go through fitted, so at the same width they cut the text at the same
    // place. The cut is worked out anew on each call.
    double height(const PdfContext& context, double width) const override { return fitted(context, width).height(context, width); }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        fitted(context, rect.width()).draw(context, painter, rect);
    }

private:
    // Works on a copy of the runs and changes only the last one's text; its style and the runs
    // before it, such as a bold or regular label, stay as they are.
    PdfText withLast(const QString& last) const
    {
        std::vector<PdfRun> runs = runs_;
        runs.back().text = last;
        return PdfText(std::move(runs));
    }
    PdfText fitted(const PdfContext& context, double width) const
    {
        PdfText whole(runs_);
        // A text that fits is returned untouched, without trimming or ellipsis.
        if (int(whole.lineHeights(context, width).size()) <= maxLines_)
            return whole;
        // The longest start of the last run that still fits with the ellipsis.
        const QString text = runs_.back().text;
        // Binary search over the number of characters kept. If 5 of 8 fit, it tries 4 (fits), 6
        // (too long), then 5 (fits) and ends with low at 5. A length of 0 is taken as fitting
        // without a test, so the earlier runs and the ellipsis must fit in maxLines_ by
        // themselves.
        qsizetype low = 0, high = text.size();
        while (low < high) {
            // Rounded up on purpose: with low 4 and high 5, rounding down would try 4 again and
            // again and the loop would not end.
            const qsizetype middle = (low + high + 1) / 2;
            if (int(withLast(text.left(middle).trimmed() + QStringLiteral("…")).lineHeights(context, width).size()) <= maxLines_)
                low = middle;
            else
                high = middle - 1;
        }
        // Trimming drops a space left at the cut, so the ellipsis follows the last word directly.
        // The cut may fall inside a word.
        return withLast(text.left(low).trimmed() + QStringLiteral("…"));
    }

    std::vector<PdfRun> runs_;
    int maxLines_;
};

// "1. Pushim vjetor" followed by its box: filled with an "x" when marked, empty otherwise.
class OptionBox : public PdfBlock {
public:
    OptionBox(QString text, bool marked) : text_(std::move(text), marked ? strongStyle() : bodyStyle()), marked_(marked) {}
    double height(const PdfContext& context, double width) const override
    {
        // The box and its gap are taken off the width before the text wraps, so 400 pt leave 381
        // pt for the text. The row is never lower than the box, and 6 pt below separate it from
        // the next option.
        return std::max(text_.height(context, width - boxSize - boxGap), boxSize) + 6;
    }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        // The box follows the end of the text instead of standing in a fixed column; for a wrapped
        // text it stands at the right edge.
        const double textWidth = std::min(text_.naturalWidth(context), rect.width() - boxSize - boxGap);
        const double lineHeight = text_.height(context, rect.width() - boxSize - boxGap);
        text_.draw(context, painter, QRectF(rect.left(), rect.top(), rect.width() - boxSize - boxGap, lineHeight));
        const double first = text_.lineHeights(context, rect.width() - boxSize - boxGap).front();
        const QRectF box(rect.left() + textWidth + boxGap, rect.top() + (first - boxSize) / 2, boxSize, boxSize);
        painter.setPen(QPen(hrInk, 0.8));
        painter.setBrush(marked_ ? QBrush(hrInk) : QBrush(Qt::white));
        painter.drawRect(box);
        // Cleared so that the ink fill does not carry over into shapes drawn later with the same
        // painter.
        painter.setBrush(Qt::NoBrush);
        if (marked_) {
            // White on the ink fill; in the ink colour of the body text the mark would not show.
            const PdfTextStyle cross = bodyStyle().withSize(8).bold().withColor(Qt::white);
            painter.setFont(context.fontOf(cross));
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("x"));
        }
    }

private:
    static constexpr double boxSize = 11;
    static constexpr double boxGap = 8;
    PdfText text_;
    bool marked_;
};

// The 0.25 pt taken off each gap makes up for the rule's own 0.5 pt: 15.75 + 0.5 + 15.75 = 32 pt
// in all.
PdfBlockPtr dashedRule()
{
    // A 16 pt band with the rule in its middle, and 8 pt of space on either side.
    return pdfStack({pdfGap(8 + 8 - 0.25), pdfRule(PdfLine{0.5, hintGrey, true, 3, 3}), pdfGap(8 - 0.25 + 8)});
}
PdfBlockPtr withSpaceBelow(PdfBlockPtr block, double below) { return pdfStack({std::move(block), pdfGap(below)}); }

// Annual leave is also the answer for a value without a case. A new kind therefore needs a case
// here and in lawOf, and a place in the list of requestPage, or it prints as annual leave with no
// option marked.
QString kindText(LeaveKind kind)
{
    switch (kind) {
    case LeaveKind::medical: return tr(t::kindMedical);
    case LeaveKind::bereavement: return tr(t::kindBereavement);
    case LeaveKind::parental: return tr(t::kindParental);
    case LeaveKind::unpaid: return tr(t::kindUnpaid);
    case LeaveKind::annual: break;
    }
    return tr(t::kindAnnual);
}
// Follows the same cases as kindText, so the name of the leave and the legal text on the decision
// page belong together.
QString lawOf(LeaveKind kind)
{
    switch (kind) {
    case LeaveKind::medical: return tr(t::lawMedical);
    case LeaveKind::bereavement: return tr(t::lawBereavement);
    case LeaveKind::parental: return tr(t::lawParental);
    case LeaveKind::unpaid: return tr(t::lawUnpaid);
    case LeaveKind::annual: break;
    }
    return tr(t::lawAnnual);
}

// The frame of a leave page along the margins, its content 22 pt inside; as tall as the page's
// content area, so each part of the form fills its own page.
PdfBlockPtr framedPage(std::vector<PdfBlockPtr> blocks, double pageHeight)
{
    PdfBoxStyle frame;
    frame.border = PdfLine{0.8, hrInk};
    frame.padding = QMarginsF(22, 22, 22, 22);
    // This is a minimum and does not cut anything: taller content makes the frame taller than the
    // page area, which is why the free texts on both pages are limited in lines. The one point
    // less leaves a little slack below the full height.
    frame.minHeight = pageHeight - 1;
    return std::make_shared<PdfBox>(pdfStack(std::move(blocks)), frame);
}

std::vector<PdfBlockPtr> formHead(const char* heading, const Company& company, const char* addressee)
{
    // Both pages open with these blocks, so anything added here takes room from each of them and
    // counts against noteLines and remarkLines.
    return {pdfText(tr(heading), headingStyle(), PdfAlign::center), pdfGap(6), kv(t::institution, company.name, true, PdfAlign::center),
            dashedRule(), withSpaceBelow(std::make_shared<UnderlinedText>(tr(addressee), bodyStyle().withSize(10.5).bold()), 8)};
}

// The longest note and remark the two pages hold with everything else on them.
constexpr int noteLines = 10;
// Lower than noteLines; the remark shares its page with the legal text, whose length depends on
// the kind of leave.
constexpr int remarkLines = 6;

std::vector<PdfBlockPtr> requestPage(const Company& company, const Employee& employee, const LeaveRequest& request)
{
    std::vector<PdfBlockPtr> page = formHead(t::requestHeading, company, t::toEmployee);
    // The trade name serves as the unit, with the company's name in its place when there is none.
    const QString unit = company.tradeName.trimmed().isEmpty() ? company.name : company.tradeName;
    // Each block is taken by value because the elements of an initializer list are const and could
    // not be moved from.
    for (PdfBlockPtr block : {kv(t::employeeFullName, employee.name), kv(t::position, employee.position), kv(t::unit, unit, false)})
        page.push_back(withSpaceBelow(std::move(block), 6));
    page.push_back(pdfGap(10));
    // The order here is the printed numbering: medical leave is option 2 because it stands at
    // index 1. Reordering the list renumbers the form.
    const LeaveKind kinds[] = {LeaveKind::annual, LeaveKind::medical, LeaveKind::bereavement, LeaveKind::parental, LeaveKind::unpaid};
    for (int i = 0; i < 5; ++i)
        page.push_back(std::make_shared<OptionBox>(QString::number(i + 1) + QStringLiteral(". ") + kindText(kinds[i]), kinds[i] == request.kind));
    page.push_back(pdfGap(8));
    page.push_back(withSpaceBelow(kv(t::from, formatDate(request.from)), 6));
    page.push_back(withSpaceBelow(kv(t::to, formatDate(request.to)), 6));
    // The number of days is printed as stored in the request; it is not worked out from the two
    // dates above.
    page.push_back(withSpaceBelow(kv(t::days, QString::number(request.days)), 6));
    // Unlike the other fields, an empty note leaves out its whole line instead of printing the
    // blank.
    if (!request.note.trimmed().isEmpty())
        page.push_back(withSpaceBelow(std::make_shared<FittedText>(labelled(t::reason, request.note, false), noteLines), 6));
    page.push_back(withSpaceBelow(kv(t::requestedOn, formatDate(request.requestedOn), false), 6));
    page.push_back(pdfGap(22));
    page.push_back(pdfText(tr(t::employeeSignature), strongStyle()));
    page.push_back(inset(pdfText(tr(t::byTheEmployee), hintStyle()), QMarginsF(70, 0, 0, 0)));
    return page;
}

std::vector<PdfBlockPtr> decisionPage(const Company& company, const Employee& employee, const LeaveRequest& request)
{
    std::vector<PdfBlockPtr> page = formHead(t::decisionHeading, company, t::toManager);
    // No spaces are added around the texts for "until" and the working days, so these have to
    // bring their own or the words run together.
    const QString span = formatDate(request.from) + tr(t::until) + formatDate(request.to) + QStringLiteral(" · ")
        + QString::number(request.days) + tr(t::workingDays);
    // The kind is put in lower case because it stands in the middle of a sentence.
    page.push_back(withSpaceBelow(body(tr(t::leavePrefix) + kindText(request.kind).toLower() + tr(t::requestedBy) + employee.name
                               + QStringLiteral(", ") + span + QLatin1Char('.')),
                          6 + 8));
    // The three boxes compare one status with different values, so at most one is marked. A
    // request not yet decided leaves all three empty.
    page.push_back(std::make_shared<OptionBox>(tr(t::approved), request.status == LeaveStatus::approved));
    page.push_back(std::make_shared<OptionBox>(tr(t::modified), request.status == LeaveStatus::modified));
    page.push_back(std::make_shared<OptionBox>(tr(t::rejected), request.status == LeaveStatus::rejected));
    if (!request.decisionNote.trimmed().isEmpty()) {
        page.push_back(pdfGap(4));
        page.push_back(withSpaceBelow(std::make_shared<FittedText>(labelled(t::remark, request.decisionNote, false), remarkLines), 6));
    }
    page.push_back(dashedRule());
    page.push_back(body(tr(t::legalGrounds)));
    page.push_back(pdfGap(4));
    PdfBoxStyle legalBox;
    legalBox.border = PdfLine{0.6, hrInk};
    legalBox.padding = QMarginsF(8, 8, 8, 8);
    page.push_back(std::make_shared<PdfBox>(pdfText(lawOf(request.kind), legalStyle(), PdfAlign::justify), legalBox));
    page.push_back(pdfGap(30));
    const bool decided = request.status != LeaveStatus::requested;
    // The date is printed only once the status has left requested, even if one is stored; a
    // decision without a date prints the blank as well.
    const QString decidedOn = decided ? dateText(request.decidedOn) : QString();
    PdfBlockPtr signature = pdfStack({pdfText(tr(t::signatureLine), strongStyle()), pdfGap(2),
                                   inset(pdfText(signatoryOf(company), strongStyle()), QMarginsF(70, 0, 0, 0))});
    page.push_back(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{signature, 3}, {kv(t::date, decidedOn, true, PdfAlign::right), 2}}));
    return page;
}

} // namespace

// The arguments are taken by value, so the coroutine owns its copies. It awaits nothing, so the
// whole document is built in one go. Whether the contract is fixed-term selects the title, the
// rows on validity and the notice texts.
QCoro::Task<QByteArray> HrPdf::employmentContract(Company company, Employee employee, QDateTime today)
{
    const bool fixed = employee.contractKind == ContractKind::fixed;
    const QString courtCity = company.city.trimmed().isEmpty() ? tr(t::defaultCourtCity) : company.city;
    const QString signingPlace = employee.contractPlace.trimmed().isEmpty() ? company.city : employee.contractPlace;
    // Without a signing date the start date is printed in its place. With neither, the contract
    // shows the blank, and only the leave entitlement below falls back to today.
    const std::optional<QDateTime> signedOn = employee.contractSignedOn ? employee.contractSignedOn : employee.startDate;
    const int annualLeave = employee.leaveEntitlement(signedOn.value_or(today));
    const QString registration = company.nui.trimmed().isEmpty() ? company.fiscalNumber : company.nui;
    const QString addressLine = companyAddressLine(company);

    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(54, 52, 54, 48);
    PdfDocument doc(setup);
    doc.setTitle(tr(t::contractTitle) + employee.name);

    doc.add(body(tr(t::contractPreamble), PdfAlign::justify));
    doc.addGap(18);
    doc.add(pdfText(tr(fixed ? t::headingFixed : t::headingIndefinite), headingStyle().withLetterSpacing(0.4), PdfAlign::center));
    doc.addGap(18);

    // Rows with a null right cell keep the two-column grid, so a single value such as the address
    // still wraps at half the width.
    addRows(doc, {head(t::headEmployer), row(kv(t::companyName, company.name), kv(t::registrationNumber, registration), Fill::tint),
                  row(kv(t::address, addressLine), nullptr, Fill::white),
                  row(kv(t::representative, company.representative), nullptr, Fill::tintLeft),
                  head(t::headEmployee), row(kv(t::employeeName, employee.name), kv(t::personalNumber, employee.personalNumber), Fill::tint),
                  row(kv(t::residence, employee.address), kv(t::profession, employee.position, false), Fill::white),
                  row(kv(t::employmentKind, employmentKindText(employee.employmentType), false), nullptr, Fill::tintLeft),
                  head(t::headValidity)});
    // A fixed term needs an end date beside the start date, which moves the probation to a row of
    // its own; otherwise the probation takes that place.
    if (fixed) {
        doc.add(row(kv(t::startDate, dateText(employee.startDate)), kv(t::endDate, dateText(employee.endDate)), Fill::tint));
        doc.add(row(kv(t::probation, employee.probation, false), nullptr, Fill::white));
    } else {
        doc.add(row(kv(t::startDate, dateText(employee.startDate)), kv(t::probation, employee.probation, false), Fill::tint));
    }
    // The work place is the company's address line, the same text as in the employer's section,
    // not a field of the employee.
    addRows(doc, {head(t::headHours),
                  row(pdfStack({kv(t::weeklyHours, QString::number(employee.weeklyHours) + tr(t::hoursUnit)), pdfGap(3),
                             kv(t::workHours, employee.workHours)}),
                      body(tr(t::overtime)), Fill::tint),
                  row(kv(t::breakDuringWork, QString::number(employee.breakMinutes) + tr(t::breakUnit)), kv(t::workPlace, addressLine, false),
                      Fill::white),
                  head(t::headPay), row(kv(t::grossPay, formatMoney(employee.grossSalary, false) + tr(t::perMonth)), nullptr, Fill::tintLeft),
                  row(body(tr(t::overtimePay)), nullptr, Fill::white),
                  row(lines({t::onCall, t::nightWork, t::afterHours}), lines({t::holidayWork, t::weekendWork}), Fill::tint),
                  head(t::headLeave), row(kv(t::annualLeave, QString::number(annualLeave) + tr(t::annualLeaveUnit)), nullptr, Fill::tintLeft),
                  row(twoLines(t::regularSickLeave, t::regularSickDays), twoLines(t::compensationRight, t::fullCompensation), Fill::white),
                  row(twoLines(t::injurySickLeave, t::injurySickDays), twoLines(t::compensationRight, t::injuryCompensation), Fill::tint)});

    // Termination and all that follows start on a new page, however much room the first part
    // leaves.
    doc.pageBreak();
    // Built ahead of the table because the number of reasons comes from a list. The vector is
    // moved into its row below and must not be used after that.
    std::vector<PdfBlockPtr> employerNotice {body(tr(fixed ? t::employerNoticeFixed : t::employerNoticeIndefinite)), pdfGap(3)};
    for (const char* reason : t::employerReasons)
        employerNotice.push_back(bullet(tr(reason)));
    addRows(doc, {head(t::headTermination), row(body(tr(t::byAgreement)), body(tr(t::byLaw)), Fill::tint),
                  row(pdfStack(std::move(employerNotice)),
                      pdfStack({body(tr(t::byEmployee)), pdfGap(3), bullet(tr(fixed ? t::employeeNoticeFixed : t::employeeNoticeIndefinite))}),
                      Fill::white),
                  head(t::headDisputes), row(body(tr(t::disputes) + courtCity + QLatin1Char('.'), PdfAlign::justify), nullptr, Fill::white),
                  head(t::headLaw), row(body(tr(t::applicableLaw), PdfAlign::justify), nullptr, Fill::white)});
    doc.addGap(16);
    // One block serves both cells: drawing is const and takes its position from the rectangle it
    // is given, so sharing the pointer does no harm.
    const PdfBlockPtr signatureLine = pdfStack({pdfGap(18), body(tr(t::signatureLine))});
    addRows(doc, {head(t::headSignatures), row(kv(t::employerSigns, signatoryOf(company)), kv(t::employeeSigns, employee.name), Fill::tint),
                  row(signatureLine, signatureLine, Fill::white),
                  row(kv(t::signedOn, dateText(signedOn)), kv(t::signedIn, signingPlace), Fill::tint)});
    co_return doc.render();
}

QCoro::Task<QByteArray> HrPdf::leave(Company company, Employee employee, LeaveRequest request)
{
    PdfPageSetup setup = PdfPageSetup::a4();
    setup.margins = QMarginsF(60, 56, 60, 56);
    // The height between the margins: A4 is about 842 pt high, so 56 pt above and below leave
    // about 730 pt for each frame.
    const double pageHeight = setup.pageSize().height() - setup.margins.top() - setup.margins.bottom();
    PdfDocument doc(setup);
    doc.setTitle(tr(t::leaveTitle) + employee.name);
    doc.add(framedPage(requestPage(company, employee, request), pageHeight));
    doc.pageBreak();
    doc.add(framedPage(decisionPage(company, employee, request), pageHeight));
    co_return doc.render();
}

QString contractFileName(const QString& employeeName)
{
    // Works on a copy because replace changes the string in place. "First Last" becomes
    // "Kontrata-First-Last" before safeFileName sees it, and the extension is added afterwards, so
    // it does not pass through that call.
    return safeFileName(QStringLiteral("Kontrata-") + QString(employeeName).replace(QLatin1Char(' '), QLatin1Char('-')))
        + QStringLiteral(".pdf");
}

QString leaveFileName(const QString& employeeName)
{
    // Built like the contract's name with another prefix. It holds neither dates nor kind, so two
    // requests of one employee get the same name.
    return safeFileName(QStringLiteral("Pushimi-") + QString(employeeName).replace(QLatin1Char(' '), QLatin1Char('-')))
        + QStringLiteral(".pdf");
}

} // namespace merivane
