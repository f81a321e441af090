/*
 * Lays out a rental contract as an A4 PDF and adds a return record once the rental is closed. The
 * contract's amounts are worked out first from the company and the rental; the layout then turns
 * them and the stored fields into blocks, section by section, and the finished document is
 * rendered to bytes. The numbered sections show what was agreed, while the return record asks the
 * rental for its actual days and amounts. The background path loads the fonts first, then runs the
 * same build on a worker over its own copies and brings a failure back as a message.
 */
#include "features/rentacar/documents/rental_contract_pdf.h"

#include "core/async/errors.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/download_kind.h"
#include "core/utils/formats.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <variant>

namespace merivane {

QString contractPaymentText(const QString& paymentMethod)
{
    if (paymentMethod == u"card")
        return QStringLiteral("me kartelë");
    if (paymentMethod == u"bank")
        return QStringLiteral("me transfer bankar");
    // Whatever is neither card nor bank, an empty method included, is printed as cash, so a new
    // payment method needs its own branch above.
    return QStringLiteral("me para të gatshme");
}

namespace {

// Leaves empty parts out before joining, so no separator is left hanging: an empty address with
// the city "Prizren" gives "Prizren", not ", Prizren". When all parts are empty the result is
// empty too, and the caller drops that line.
QString joinFilled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& part : parts)
        if (!part.isEmpty())
            filled.append(part);
    return filled.join(separator);
}

// An empty value takes its label with it, so a company without a VAT number gets no bare "Nr.
// TVSH" line.
QString prefixed(const QString& label, const QString& value) { return value.isEmpty() ? QString() : label + value; }

} // namespace

// Works out the agreed side of the contract from planned days, never from the actual return. The
// layout prints these figures without recalculating them, so a change to the pricing of the
// contract belongs here.
RentalContractFigures RentalContractFigures::of(const Company& company, const VehicleRental& rental)
{
    RentalContractFigures f;
    f.plannedDays = rental.plannedDays();
    // Each amount goes through cents() before the next step uses it, so the printed rows add up to
    // the printed value. Three days at 25.50 give 76.50; a 10 % discount is 7.65, leaving 68.85;
    // booked extras of 12.00 bring the contracted value to 80.85.
    f.plannedRent = cents(f.plannedDays * rental.dailyRate);
    f.plannedDiscount = cents(f.plannedRent * rental.discountPercent / 100);
    double booked = 0;
    // Only the extras booked with the rental count here. The separate `extras` amount is left out
    // and appears in the return record alone.
    for (const ExtraLine& line : rental.extrasItems)
        booked += line.amount;
    f.contractedValue = cents(cents(f.plannedRent - f.plannedDiscount) + cents(booked));
    f.paymentText = contractPaymentText(rental.paymentMethod);
    // The order here is the order on paper, in both the letterhead and the lessor's frame.
    // Unfilled entries come out empty and are dropped by the loop below.
    const QStringList lines{joinFilled({company.address, company.city}, QStringLiteral(", ")),
        prefixed(QStringLiteral("NUI "), company.nui), prefixed(QStringLiteral("Nr. fiskal "), company.fiscalNumber),
        prefixed(QStringLiteral("Nr. TVSH "), company.vatNumber), joinFilled({company.phone, company.email}, QStringLiteral(" · "))};
    for (const QString& line : lines)
        if (!line.isEmpty())
            f.companyLines.append(line);
    // The status decides, not the return time, so a closed rental that lacks a return time still
    // gets its return record.
    f.returned = rental.status == RentalStatus::closed;
    return f;
}

namespace {

const QColor contractInk(0x17, 0x21, 0x1C);
const QColor contractMuted(0x5F, 0x6B, 0x64);
const QColor frame(0xDD, 0xE2, 0xDE);
const QColor accent(0xC9, 0xA2, 0x27);
// Stands for a missing value, so an unfilled field keeps its row in the contract.
const QString none = QStringLiteral("—");
const QString minus = QStringLiteral("−");

// Returns a fresh style each time, so callers can change line height or letter spacing on it
// without touching other text.
PdfTextStyle contractStyle(double size, bool bold = false, const QColor& color = contractInk)
{
    PdfTextStyle s;
    s.size = size;
    s.weight = bold ? 700 : 400;
    s.color = color;
    return s;
}


QString km(int value) { return QString::number(value) + QStringLiteral(" km"); }
QString money(double value) { return formatMoney(value); }
QString orNone(const QString& value) { return value.isEmpty() ? none : value; }

// A short bar in the accent colour at the left edge.
PdfBlockPtr accentBar()
{
    // The box has no content, so minHeight alone gives the bar its thickness. The empty second
    // cell takes up the rest of the row and keeps the bar 56 wide.
    PdfBoxStyle bar;
    bar.fill = accent;
    bar.minHeight = 2.5;
    return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{std::make_shared<PdfBox>(nullptr, bar), 0, 56}, {nullptr, 1}});
}

// Frames side by side that all take the height of the tallest, so the parties line up.
class EqualFrames : public PdfBlock {
public:
    EqualFrames(std::vector<PdfBlockPtr> contents, PdfBoxStyle box, double gap)
        : contents_(std::move(contents)), box_(std::move(box)), gap_(gap)
    {
    }
    // Measures each content at the width it will have inside its frame, because wrapping depends
    // on it, then adds the padding once. At a width of 500 with two frames, a gap of 10 and
    // padding of 10, a cell is 245 and its content 225 wide; contents 80 and 110 high give 130.
    double height(const PdfContext& context, double width) const override
    {
        const double inner = cellWidth(width) - box_.padding.left() - box_.padding.right();
        double tallest = 0;
        for (const PdfBlockPtr& content : contents_)
            tallest = std::max(tallest, content->height(context, inner));
        return tallest + box_.padding.top() + box_.padding.bottom();
    }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        const double w = cellWidth(rect.width());
        double x = rect.left();
        for (const PdfBlockPtr& content : contents_) {
            // Each box receives the full height of the row rather than its own, which is what
            // stretches the shorter frame to match the taller one. The cell width must come from
            // the same cellWidth() as in height(), or text would wrap differently from how it was
            // measured.
            PdfBox(content, box_).draw(context, painter, QRectF(x, rect.top(), w, rect.height()));
            x += w + gap_;
        }
    }

private:
    std::vector<PdfBlockPtr> contents_;
    PdfBoxStyle box_;
    double gap_;
    double cellWidth(double width) const
    {
        // Counting at least one cell avoids a division by zero when there are no contents, and the
        // floor of 1.0 keeps the width positive when the gaps use up the row.
        const auto n = double(std::max<size_t>(1, contents_.size()));
        return std::max(1.0, (width - gap_ * (n - 1)) / n);
    }
};

// Builds the blocks of one contract. The section helpers only create blocks; document() decides
// their order and the gaps between them.
class Layout {
public:
    Layout(const Company& company, const VehicleRental& rental, const FixedAsset& car)
        : company_(company), rental_(rental), car_(car), figures_(RentalContractFigures::of(company, rental))
    {
        // One frame style serves the parties, the fact boxes and the return record, so a change
        // here shows in all of them.
        box_.border = PdfLine{0.6, frame};
        box_.radius = 4;
        box_.padding = QMarginsF(10, 10, 10, 10);
    }

    PdfDocument document() const
    {
        PdfPageSetup page = PdfPageSetup::a4();
        page.margins = QMarginsF(48, 42, 48, 40);
        PdfDocument doc(page);
        doc.setTitle(QStringLiteral("Kontrata ") + rental_.number);
        // The callback captures nothing, and footer() is static, because the document is rendered
        // after the temporary Layout that built it is gone. Capturing `this` here would leave a
        // dangling pointer.
        doc.setPageFooter([](int n, int count) { return footer(n, count); });

        doc.add(letterhead());
        doc.addGap(22);
        doc.add(accentBar());
        doc.addGap(10);
        doc.add(pdfText(QStringLiteral("KONTRATË PËR DHËNIEN ME QIRA TË VETURËS"), contractStyle(15, true)));
        doc.addGap(3);
        // The pickup time serves as the date the contract was concluded; the place follows only
        // when it is filled.
        QString concluded = QStringLiteral("Nr. ") + rental_.number + QStringLiteral(" · lidhur më ") + formatDateTime(rental_.pickedAt);
        if (!rental_.pickupPlace.isEmpty())
            concluded += QStringLiteral(" në ") + rental_.pickupPlace;
        doc.add(pdfText(concluded, contractStyle(9, false, contractMuted)));

        // Section numbers are part of the title texts, so inserting or removing a section means
        // renumbering the later ones by hand.
        section(doc, QStringLiteral("1. Palët kontraktuese"), parties());
        // An unset handover reading becomes an empty string, which fact() prints as a dash. A
        // stored reading of 0 is a real value and prints as "0 km".
        section(doc, QStringLiteral("2. Vetura dhe gjendja në dorëzim"),
            box({fact(QStringLiteral("Marka / modeli"), car_.name), fact(QStringLiteral("Targat"), car_.plate),
                fact(QStringLiteral("Numri i shasisë (VIN)"), car_.vin),
                fact(QStringLiteral("Kilometrazhi në dorëzim"), rental_.kmOut ? km(*rental_.kmOut) : QString()),
                fact(QStringLiteral("Karburanti në dorëzim"), rental_.fuelOut),
                fact(QStringLiteral("Gjendja fizike / pajisjet"), rental_.conditionOut)}));
        // Shows the agreed return and the planned days even when the rental is closed; the actual
        // return belongs to the record after the signatures.
        section(doc, QStringLiteral("3. Periudha dhe vendet"),
            box({fact(QStringLiteral("Dorëzimi"), formatDateTime(rental_.pickedAt)),
                fact(QStringLiteral("Kthimi i caktuar"), formatDateTime(rental_.dueAt)),
                fact(QStringLiteral("Ditët e kontraktuara"), QString::number(figures_.plannedDays)),
                fact(QStringLiteral("Vendi i dorëzimit"), rental_.pickupPlace),
                fact(QStringLiteral("Vendi i kthimit"), rental_.returnPlace)}));
        // The clause on started days is passed as `after`, so it stays together with the heading
        // and the price box it explains.
        section(doc, QStringLiteral("4. Çmimi, depozita dhe pagesa"), price(),
            p(QStringLiteral("Çdo ditë e filluar llogaritet si ditë e plotë. Vlera përfundimtare caktohet në kthimin e veturës "
                             "sipas ditëve të shfrytëzuara dhe shtesave (karburant, dëme, vonesë, shofer i dytë) dhe lëshohet "
                             "kupon fiskal / faturë.")));
        section(doc, QStringLiteral("5. Sigurimi dhe përgjegjësia"),
            p(QStringLiteral("Vetura është e regjistruar dhe e siguruar me sigurim të detyrueshëm të autopërgjegjësisë për dëmet "
                             "ndaj palëve të treta. Qiramarrësi përgjigjet për dëmet në veturë të shkaktuara me faj ose nga "
                             "shkelja e kësaj kontrate, deri në vlerën e dëmit; depozita mbahet si garanci dhe pjesa e "
                             "pashfrytëzuar kthehet. Gjobat, kundërvajtjet dhe pagesat e tjera gjatë periudhës së qirasë i "
                             "bart qiramarrësi.")));
        section(doc, QStringLiteral("6. Karburanti"),
            p(QStringLiteral("Vetura kthehet me të njëjtin nivel karburanti si në dorëzim. Mungesa ngarkohet në kthim sipas "
                             "çmimit të tregut, e shënuar si shtesë në kuponin fiskal.")));
        // Only an unset limit reads as unlimited. A stored 0 prints as an allowance of 0 km, and
        // price() treats it as a limit as well.
        const QString limit = rental_.kmLimit
            ? QStringLiteral("Kilometrazhi i lejuar: ") + km(*rental_.kmLimit) + QStringLiteral("; tejkalimi ngarkohet si shtesë.")
            : QStringLiteral("Kilometrazhi nuk është i kufizuar.");
        const QString abroad = rental_.abroadAllowed
            ? QStringLiteral("Dalja jashtë Republikës së Kosovës lejohet me kartonin e gjelbër; shpenzimet shtesë i bart "
                             "qiramarrësi.")
            : QStringLiteral("Dalja jashtë Republikës së Kosovës nuk lejohet pa pëlqim me shkrim.");
        // The mileage sentence opens the paragraph and the one about driving abroad closes it. The
        // fixed text between them carries the spaces on both sides, so neither variant should
        // bring its own.
        section(doc, QStringLiteral("7. Kufizimet e përdorimit"),
            p(limit
                + QStringLiteral(" Veturën e drejton vetëm qiramarrësi me patentë shoferi të vlefshme. Ndalohet nënqiraja, "
                                 "vozitja jashtë rrugëve, nën ndikimin e alkoolit a substancave, dhe çdo ndërhyrje teknike pa "
                                 "pëlqimin e qiradhënësit. ")
                + abroad));
        section(doc, QStringLiteral("8. Kthimi i veturës dhe aksidentet"),
            p(QStringLiteral("Vetura kthehet në vendin dhe kohën e caktuar, në gjendjen në të cilën u mor (neni 602 i Ligjit "
                             "04/L-077). Vonesa pa njoftim ngarkohet me çmimin ditor për çdo ditë të filluar. Në aksident, "
                             "dëmtim a vjedhje qiramarrësi njofton menjëherë Policinë dhe qiradhënësin dhe nuk e lëviz veturën "
                             "pa procesverbal.")));
        section(doc, QStringLiteral("9. Anulimi dhe ndryshimi"),
            p(QStringLiteral("Rezervimi mund të anulohet pa pagesë deri në kohën e caktuar të dorëzimit. Zgjatja e periudhës "
                             "kërkon pëlqimin e qiradhënësit dhe ngarkohet me të njëjtin çmim ditor. Kthimi i hershëm nuk krijon "
                             "të drejtë rimbursimi për ditët e kontraktuara, përveç nëse palët merren vesh ndryshe.")));
        section(doc, QStringLiteral("10. Mosmarrëveshjet dhe dispozitat përfundimtare"),
            p(QStringLiteral("Mosmarrëveshjet zgjidhen me marrëveshje, ndryshe nga gjykata kompetente sipas legjislacionit në "
                             "fuqi në Republikën e Kosovës. Për çka nuk rregullon kjo kontratë zbatohen dispozitat e Ligjit nr. "
                             "04/L-077 për Marrëdhëniet e Detyrimeve (nenet 585–612). Të dhënat personale ruhen vetëm për "
                             "qëllim të kësaj kontrate. Kontrata përpilohet në dy kopje, një për secilën palë.")));
        // The note has no number, so the ten numbered sections read the same with or without it.
        if (!rental_.note.isEmpty())
            section(doc, QStringLiteral("Shënim"), p(rental_.note));

        doc.addGap(26);
        doc.add(signatures());
        // The return record follows the signatures as a separate part. Bar, title and table are
        // added as one group, so the title is not parted from its table.
        if (figures_.returned) {
            doc.addGap(26);
            doc.addTogether({accentBar(), pdfGap(8), pdfText(QStringLiteral("PROCESVERBALI I KTHIMIT"), contractStyle(12, true)),
                pdfGap(6), returnRecord()});
        }
        return doc;
    }

private:
    // References, not copies: a Layout can be used only while the caller's three records are
    // alive.
    const Company& company_;
    const VehicleRental& rental_;
    const FixedAsset& car_;
    RentalContractFigures figures_;
    PdfBoxStyle box_;

    // A section: its heading stays on the page of what follows it.
    static void section(PdfDocument& doc, const QString& title, PdfBlockPtr body, PdfBlockPtr after = nullptr)
    {
        // The gap is added on its own, outside the group, so it is not part of what has to stay
        // together. A null `after` adds no block.
        doc.addGap(12);
        std::vector<PdfBlockPtr> blocks{h(title), pdfGap(4), std::move(body)};
        if (after)
            blocks.push_back(std::move(after));
        doc.addTogether(std::move(blocks));
    }

    static PdfBlockPtr h(const QString& text)
    {
        return pdfText(text, contractStyle(8, true, contractMuted).withLetterSpacing(0.7).upper());
    }

    static PdfBlockPtr p(const QString& text)
    {
        // Inter's own line (ascent and descent, 1.21 of the size) and 1.6 pt more between lines.
        PdfTextStyle body = contractStyle(9);
        // The line height is a factor of the font size: 9 × 1.21 + 1.6 = 12.49 pt per line,
        // divided by 9, is about 1.388. Both nines must follow the size given to contractStyle()
        // above.
        body.lineHeight = (9 * 1.21 + 1.6) / 9;
        return pdfStack({pdfText(text, body), pdfGap(3)});
    }

    // One row of label and value. The label column is fixed at 120, so values line up down a box
    // and also between boxes; the value takes the remaining width.
    static PdfBlockPtr fact(const QString& label, const QString& value)
    {
        return pdfStack({std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{
                          {pdfText(label, contractStyle(8.5, false, contractMuted)), 0, 120}, {pdfText(orNone(value), contractStyle(9)), 1}}),
            pdfGap(2.5)});
    }

    PdfBlockPtr box(std::vector<PdfBlockPtr> children) const { return std::make_shared<PdfBox>(pdfStack(std::move(children)), box_); }

    PdfBlockPtr letterhead() const
    {
        std::shared_ptr<PdfImage> logo;
        if (company_.hasLogo()) {
            // A logo that is announced but has no bytes, or empty ones, is treated as no logo.
            if (const std::optional<QByteArray> bytes = company_.logoBytes(); bytes && !bytes->isEmpty()) {
                logo = std::make_shared<PdfImage>(*bytes, QSizeF(170, 48), PdfAlign::left);
                // Bytes that give no usable image are dropped here, so the letterhead falls back
                // to the company name instead of an empty space.
                if (logo->isNull())
                    logo.reset();
            }
        }
        std::vector<PdfBlockPtr> right;
        // The company name is placed once in either case: small at the top of the right column
        // beside a logo, or large in the left column when it has to stand in for one.
        if (logo)
            right.push_back(pdfText(company_.name, contractStyle(10.5, true), PdfAlign::right));
        for (const QString& line : figures_.companyLines)
            right.push_back(pdfText(line, contractStyle(8.5, false, contractMuted), PdfAlign::right));
        const PdfBlockPtr left = logo ? PdfBlockPtr(logo) : pdfText(company_.name, contractStyle(16, true));
        return std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{left, 1}, {pdfStack(std::move(right)), 1}}, 16);
    }

    PdfBlockPtr parties() const
    {
        const PdfTextStyle role = contractStyle(7.5, true, contractMuted);
        std::vector<PdfBlockPtr> lessor{pdfText(QStringLiteral("QIRADHËNËSI"), role), pdfGap(4), pdfText(company_.name, contractStyle(10, true))};
        for (const QString& line : figures_.companyLines)
            lessor.push_back(pdfText(line, contractStyle(8.5)));
        std::vector<PdfBlockPtr> lessee{pdfText(QStringLiteral("QIRAMARRËSI"), role), pdfGap(4),
            pdfText(rental_.partnerName, contractStyle(10, true)), pdfText(QStringLiteral("Nr. personal: ") + orNone(rental_.idNumber), contractStyle(8.5)),
            pdfText(QStringLiteral("Patentë shoferi: ") + orNone(rental_.driverLicense), contractStyle(8.5)),
            pdfText(QStringLiteral("Telefon: ") + orNone(rental_.phone), contractStyle(8.5))};
        // A second driver made up only of spaces counts as none. Unlike the identity fields above,
        // this row is then left out rather than shown with a dash.
        if (!rental_.secondDriver.trimmed().isEmpty())
            lessee.push_back(pdfText(QStringLiteral("Shofer i dytë: ") + rental_.secondDriver, contractStyle(8.5)));
        // The stacks go in without a frame because EqualFrames draws box_ around each one;
        // wrapping them in box() would frame them twice.
        return std::make_shared<EqualFrames>(std::vector<PdfBlockPtr>{pdfStack(std::move(lessor)), pdfStack(std::move(lessee))}, box_, 10);
    }

    PdfBlockPtr price() const
    {
        QString rate = money(rental_.dailyRate);
        // This changes the wording only: the daily rate is printed as stored, and no amount is
        // recalculated for VAT.
        if (company_.isVatRegistered)
            rate += QStringLiteral(" (TVSH 18 % e përfshirë)");
        std::vector<PdfBlockPtr> rows{fact(QStringLiteral("Çmimi ditor"), rate),
            fact(QStringLiteral("Qiraja"), QString::number(figures_.plannedDays) + QStringLiteral(" × ") + money(rental_.dailyRate)
                    + QStringLiteral(" = ") + money(figures_.plannedRent))};
        // The row explains a reduction that contractedValue already contains, so nothing is
        // subtracted here. Without a discount the row is left out.
        if (rental_.discountPercent > 0) {
            QString discount = formatNumber(rental_.discountPercent, 0) + QStringLiteral(" %");
            if (!rental_.discountNote.isEmpty())
                discount += QStringLiteral(" (") + rental_.discountNote + QStringLiteral(")");
            rows.push_back(fact(QStringLiteral("Zbritja"), discount + QStringLiteral(" = ") + minus + money(figures_.plannedDiscount)));
        }
        addBookedExtras(rows);
        if (rental_.kmLimit)
            rows.push_back(fact(QStringLiteral("Kilometrazhi i përfshirë"), km(*rental_.kmLimit)));
        rows.push_back(fact(QStringLiteral("Vlera e kontraktuar"), money(figures_.contractedValue)));
        rows.push_back(fact(QStringLiteral("Depozita e garancisë"), money(rental_.deposit)));
        rows.push_back(fact(QStringLiteral("Mënyra e pagesës"), figures_.paymentText));
        // The gap below the box belongs to the body, which separates the box from the clause that
        // section() places after it.
        return pdfStack({box(std::move(rows)), pdfGap(6)});
    }

    // Appends to the caller's rows. The price box and the return record both use it, so booked
    // extras read the same at handover and at return.
    void addBookedExtras(std::vector<PdfBlockPtr>& rows) const
    {
        for (const ExtraLine& line : rental_.extrasItems)
            rows.push_back(fact(QStringLiteral("Shtesë"), line.name + QStringLiteral(" = ") + money(line.amount)));
    }

    PdfBlockPtr signatures() const
    {
        auto column = [](const QString& caption) {
            // The rule is the line to sign on; the gap that document() adds before this block
            // leaves room above it for the signature.
            return pdfStack({pdfRule(PdfLine{0.8, contractInk}), pdfGap(4), pdfText(caption, contractStyle(8.5, false, contractMuted))});
        };
        return std::make_shared<PdfRowBlock>(
            std::vector<PdfRowCell>{{column(QStringLiteral("Qiradhënësi")), 1}, {column(QStringLiteral("Qiramarrësi")), 1}}, 40);
    }

    PdfBlockPtr returnRecord() const
    {
        // A closed rental without a return time counts to the agreed return, as its amounts do.
        const QDateTime back = rental_.returnedAt.value_or(rental_.dueAt);
        QString kmIn;
        if (rental_.kmIn) {
            kmIn = km(*rental_.kmIn);
            // The distance driven is shown only when both readings exist and the later one is not
            // lower: 44850 out and 45200 in add "350 km" in brackets. Otherwise the return reading
            // stands alone, so a negative distance is never printed.
            if (rental_.kmOut && *rental_.kmIn >= *rental_.kmOut)
                kmIn += QStringLiteral(" (") + km(*rental_.kmIn - *rental_.kmOut) + QStringLiteral(" të kaluara)");
        }
        // A missing return time shows as a dash in the first row, although `back` stands in for it
        // in the rent row. That row counts its days from `back` but takes its amount from
        // rentalAmount(), so both must count days by the same rule for the printed multiplication
        // to hold.
        std::vector<PdfBlockPtr> rows{
            fact(QStringLiteral("Kthyer më"), rental_.returnedAt ? formatDateTime(*rental_.returnedAt) : QString()),
            fact(QStringLiteral("Kilometrazhi në kthim"), kmIn), fact(QStringLiteral("Karburanti në kthim"), rental_.fuelIn),
            fact(QStringLiteral("Gjendja në kthim"), rental_.conditionIn),
            fact(QStringLiteral("Ditët e shfrytëzuara"), QString::number(rental_.days())),
            fact(QStringLiteral("Qiraja"), QString::number(VehicleRental::daysBetween(rental_.pickedAt, back)) + QStringLiteral(" × ")
                    + money(rental_.dailyRate) + QStringLiteral(" = ") + money(rental_.rentalAmount()))};
        // Half a cent is the threshold because amounts are doubles: a tiny remainder from the
        // arithmetic would otherwise print as a row of zero.
        if (rental_.discount() > 0.005)
            rows.push_back(fact(QStringLiteral("Zbritja"), minus + money(rental_.discount())));
        addBookedExtras(rows);
        // This amount is separate from the booked lines above and carries one note for all of it.
        if (rental_.extras > 0.005) {
            QString extras = money(rental_.extras);
            if (!rental_.extrasNote.isEmpty())
                extras += QStringLiteral(" · ") + rental_.extrasNote;
            rows.push_back(fact(QStringLiteral("Shtesat"), extras));
        }
        // The total comes from the rental rather than from adding up the rows, so a new kind of
        // charge needs a row here as well as a place in total().
        rows.push_back(fact(QStringLiteral("Gjithsej"), money(rental_.total())));
        rows.push_back(fact(QStringLiteral("Paguar"), figures_.paymentText));
        rows.push_back(fact(QStringLiteral("Depozita"), QStringLiteral("kthyer: ") + money(rental_.deposit)));
        return box(std::move(rows));
    }

    static PdfBlockPtr footer(int page, int count)
    {
        // Built on the first call and shared by later pages and documents. C++ initialises a local
        // static once even when several workers render at the same moment.
        static const QString basis = QStringLiteral(
            "Baza ligjore: UA MIPT nr. 11/2023 për kushtet dhe kriteret e ofrimit të shërbimeve të dhënies me qira të "
            "veturave, neni 5 (përmbajtja e kontratës) dhe neni 4 (kushtet e ofruesit); Ligji nr. 04/L-077 për "
            "Marrëdhëniet e Detyrimeve, nenet 585–612 (kontrata e qirasë: dorëzimi, përdorimi sipas kontratës, pagimi i "
            "qirasë, kthimi i sendit).");
        const QString pages = QStringLiteral("Faqe ") + QString::number(page) + QStringLiteral("/") + QString::number(count);
        // The page number has a fixed column of 44, so the long legal text wraps beside it and
        // cannot push it aside.
        return pdfStack({pdfGap(10), pdfRule(PdfLine{0.6, frame}), pdfGap(5),
            std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{pdfText(basis, contractStyle(6.6, false, contractMuted)), 1},
                                              {pdfText(pages, contractStyle(6.8, false, contractMuted), PdfAlign::right), 0, 44}},
                12)});
    }
};

} // namespace

PdfDocument RentalContractPdf::document(const Company& company, const VehicleRental& rental, const FixedAsset& car)
{
    return Layout(company, rental, car).document();
}

// Does the layout and the rendering on the calling thread and lets errors out as exceptions, which
// buildInBackground() catches around this call.
QByteArray RentalContractPdf::build(const Company& company, const VehicleRental& rental, const FixedAsset& car)
{
    return document(company, rental, car).render();
}

// The records are taken by value because a coroutine outlives the call that starts it: references
// could dangle once it is suspended.
QCoro::Task<QByteArray> RentalContractPdf::buildInBackground(Company company, VehicleRental rental, FixedAsset car)
{
    // The fonts are read (and registered once) here, so a missing font fails before any work
    // starts; the layout and the painting run on a worker.
    loadPdfFonts();
    using Outcome = std::variant<QByteArray, QString>;
    // The records move into the lambda, so the worker owns what it reads and shares none of the
    // caller's objects. The return type is spelled out because the two returns give different
    // types that only the variant can hold.
    QFuture<Outcome> future = QtConcurrent::run([company = std::move(company), rental = std::move(rental), car = std::move(car)]() -> Outcome {
        try {
            return build(company, rental, car);
        } catch (...) {
            // Turned into text on the worker, because QtConcurrent would replace an exception not
            // derived from QException with a generic one and the message would be lost.
            return errorMessageOf(std::current_exception());
        }
    });
    const Outcome outcome = co_await std::move(future);
    // The error is raised again here, for whoever awaits the task. fail() has to throw: if it
    // returned, std::get below would find text instead of bytes and throw std::bad_variant_access
    // in place of the message.
    if (const auto* error = std::get_if<QString>(&outcome))
        fail(*error);
    co_return std::get<QByteArray>(outcome);
}

QString RentalContractPdf::fileName(const VehicleRental& rental)
{
    // The extension is added after the name has been cleaned, so nothing done to the rental number
    // can alter it.
    return safeFileName(QStringLiteral("Kontrata-") + rental.number) + QStringLiteral(".pdf");
}

} // namespace merivane
