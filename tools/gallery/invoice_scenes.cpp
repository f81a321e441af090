/*
 * Draws the invoice widgets and dialogs with fixed data and shows them or saves a picture. After
 * the common setup of preferences, theme, container and window, each group of scenes has a branch
 * that builds its sample values, fills the layout and returns, so the two stock scenes are what
 * remains at the end. Plain widgets are captured with the window, dialogs are found or created and
 * captured on their own. Most values reach the widgets as constructor arguments rather than
 * through the container.
 */
#include "tools/gallery/invoice_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "features/invoices/domain/issue_rules.h"
#include "features/invoices/presentation/invoice_fill.h"
#include "features/invoices/presentation/issue_checks.h"
#include "features/invoices/presentation/widgets/doc_type_blocks.h"
#include "features/invoices/presentation/widgets/line_editor.h"
#include "features/invoices/presentation/widgets/invoice_alerts.h"
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"
#include "features/companies/presentation/letterhead_card.h"
#include "core/widgets/app_card.h"
#include "tools/gallery/scene_kit.h"

#include <QBuffer>
#include <QPainter>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

// Serves both as the fixed clock and as the base of the sample dates, so moving it moves them
// together.
const QDateTime now(QDate(2027, 5, 14), QTime(9, 30));

// An issued sale with a single line of quantity 1, so the net amount is simply the unit price. It
// is dated three days before now, 11 May 2027, which keeps it in the same month.
Invoice saleOf(const char* id, double net, VatRate rate)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.kind = InvoiceKind::sale;
    invoice.status = InvoiceStatus::issued;
    invoice.date = now.addDays(-3);
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Mall");
    line.quantity = 1;
    line.unitPrice = net;
    line.vatRate = rate;
    invoice.lines = {line};
    return invoice;
}

// The VAT number follows the registration flag: an unregistered company has an empty one.
Company companyOf(bool registered)
{
    Company company;
    company.id = QStringLiteral("gallery-shop");
    company.isVatRegistered = registered;
    company.vatNumber = registered ? QStringLiteral("330123456") : QString();
    return company;
}

// The dialog's own shot (or the open scene without `out`); the dialog is closed after its shot.
int showOrWriteDialog(QDialog* dialog, const QString& out)
{
    // A dialog that could not be found by its name arrives here as null and makes the run fail
    // with 1.
    if (!dialog)
        return 1;
    if (out.isEmpty())
        return QApplication::exec();
    // The picture has to be taken before reject() hides the dialog. The short settling afterwards
    // lets work that waited for the answer finish while the caller's objects still exist.
    const int code = writeShot(dialog->grab(), out);
    dialog->reject();
    settle(50);
    return code;
}

// A small round logo drawn for the gallery.
QByteArray galleryLogo()
{
    QImage image(360, 160, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared first; transparency lets the paper show
    // around the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x24, 0x54, 0xDA));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10, 10, 140, 140));
    painter.setPen(QColor(0x17, 0x21, 0x2E));
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    // The text box starts at x = 165, 15 pixels right of the circle, which ends at 150.
    painter.drawText(QRectF(165, 0, 195, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("DT"));
    // Painting must be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A registered company with a full address block. The accent is set only for the "band" layout,
// and the others keep the default of the design. The logo is stored as Base64 text of the PNG.
Company paperCompany(const QString& layout, bool logo)
{
    Company company = companyOf(true);
    company.name = QStringLiteral("Dardania Tregti SH.P.K.");
    company.nui = QStringLiteral("810000123");
    company.fiscalNumber = QStringLiteral("601000456");
    company.address = QStringLiteral("Rr. Nëna Terezë 12");
    company.city = QStringLiteral("Prizren");
    company.phone = QStringLiteral("044 123 456");
    company.invoiceDesign.layout = layout;
    if (layout == QLatin1String("band"))
        company.invoiceDesign.accent = 0xFF087F75;
    if (logo)
        company.logoBase64 = QString::fromLatin1(galleryLogo().toBase64());
    return company;
}

// Starts from saleOf and throws its line away, keeping the kind, status and date. The due date is
// 15 days after the invoice date: 11 May gives 26 May.
Invoice paperInvoice(int lines)
{
    Invoice invoice = saleOf("p", 0, VatRate::standard);
    invoice.number = QStringLiteral("F-2027-0042");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.dueDate = invoice.date.addDays(15);
    invoice.intro = QStringLiteral("Shërbime për muajin prill 2027, sipas kontratës nr. 12/2026.");
    invoice.note = QStringLiteral("Ju faleminderit për bashkëpunimin!");
    invoice.lines.clear();
    const QStringList names{QStringLiteral("Kafe e zezë 250 g"), QStringLiteral("Mirëmbajtje e rrjetit"), QStringLiteral("Letër A4, 500 fletë"),
                            QStringLiteral("Ujë mineral 0,5 l")};
    // The values vary by index so that the rows differ but repeat on each run. Row 0 has quantity
    // 1 at 3.50 and the standard rate; row 2 has quantity 3 at 8.00 and the reduced rate; row 4
    // starts the names again with quantity 1 at 12.50.
    for (int i = 0; i < lines; ++i) {
        InvoiceLine line;
        line.id = QStringLiteral("l%1").arg(i);
        line.description = names[i % names.size()];
        line.quantity = 1 + i % 4;
        line.unitPrice = 3.5 + i * 2.25;
        line.vatRate = i % 3 == 2 ? VatRate::reduced : VatRate::standard;
        invoice.lines.append(line);
    }
    return invoice;
}

} // namespace

// The names must agree with the tests in runInvoiceScene. A name listed here without a branch of
// its own ends in the stock question, the last case.
QStringList invoiceSceneNames()
{
    return {QStringLiteral("invoice-alerts"), QStringLiteral("stock-question"), QStringLiteral("stock-refusal"),
            QStringLiteral("invoice-form-pieces"), QStringLiteral("invoice-line-rows"), QStringLiteral("draft-review"),
            QStringLiteral("draft-review-mismatch"), QStringLiteral("purchase-kind"), QStringLiteral("paper-classic"),
            QStringLiteral("paper-band-logo"), QStringLiteral("paper-minimal-coupon"), QStringLiteral("paper-plain"),
            QStringLiteral("paper-fullscreen"), QStringLiteral("invoice-design")};
}

int runInvoiceScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    // An unknown name stops here with 2, before anything is created.
    if (!isKnownScene(invoiceSceneNames(), scene))
        return 2;
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(now)))});

    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    resizeTo(window, size);

    if (scene == QLatin1String("invoice-alerts")) {
        // Below the threshold, past it, and a registered company's month.
        const std::vector<std::pair<Company, QList<Invoice>>> cards = {
            {companyOf(false), {saleOf("a", 12480.50, VatRate::exempt)}},
            {companyOf(false), {saleOf("b", 31250.00, VatRate::exempt)}},
            {companyOf(true), {saleOf("c", 4200.00, VatRate::standard)}},
        };
        // The sales are dated in the month of now, which is also handed to the card as its
        // reference time, so they fall in the period it looks at.
        for (const auto& [company, invoices] : cards) {
            auto* card = new InvoiceAlertCard;
            layout->addWidget(card);
            card->setAlert(company, invoices, now);
        }
        layout->addStretch(1);
        window.show();
        settle(200);
        return showOrWrite(window, out, SceneShot::window);
    }

    if (scene.startsWith(QLatin1String("paper-"))) {
        const bool fullScreen = scene == QLatin1String("paper-fullscreen");
        // Options are read from parts of the name: "paper-band-logo" gives the band layout with a
        // logo, "paper-minimal-coupon" the minimal one with a coupon. "paper-plain" and
        // "paper-fullscreen" name no layout and fall back to classic.
        const QString layoutName = scene.contains(QLatin1String("band")) ? QStringLiteral("band")
                                 : scene.contains(QLatin1String("minimal")) ? QStringLiteral("minimal") : QStringLiteral("classic");
        Company company = paperCompany(layoutName, scene.contains(QLatin1String("logo")) || fullScreen);
        company.invoiceDesign.showSignatures = scene != QLatin1String("paper-plain");
        std::optional<FiscalCoupon> coupon;
        // The full-screen scene has both logo and coupon although its name mentions neither.
        if (scene.contains(QLatin1String("coupon")) || fullScreen) {
            FiscalCoupon c;
            c.couponId = 45678;
            c.verificationNo = QStringLiteral("A1B2-C3D4");
            c.status = QStringLiteral("fiscalized");
            c.qrCode = QStringLiteral("https://example.com/verify?iic=A1B2C3D4&tin=810000123&crtd=2027-05-14");
            coupon = c;
        }
        // The plain paper gets 30 lines to show a long table, the others 5.
        auto* paper = new InvoicePaper(paperInvoice(scene == QLatin1String("paper-plain") ? 30 : 5), company, std::nullopt, coupon, &window);
        // The rule is bound to the object name so that only the window takes the grey; a rule for
        // QWidget alone would also colour the widgets inside it.
        window.setStyleSheet(QStringLiteral("QWidget#galleryGround { background: #E9ECEF; }"));
        window.setObjectName(QStringLiteral("galleryGround"));
        layout->addWidget(paper);
        window.show();
        if (fullScreen) {
            // The paper in the window is hidden and only lends its invoice to a second one made
            // for the full-screen dialog, which is then found by its object name among the
            // window's children.
            paper->hide();
            QCoro::Task<> showing = showInvoiceFullScreen(&window, new InvoicePaper(paper->invoice(), company, std::nullopt, coupon));
            settle(300);
            return showOrWriteDialog(window.findChild<QDialog*>(QStringLiteral("invoiceFullScreen")), out);
        }
        settle(300);
        return showOrWrite(window, out, SceneShot::window);
    }

    if (scene == QLatin1String("invoice-design")) {
        // The same two companies feed the letterhead cards and the panels below, and the panel's
        // flag matches whether the company has a logo. The callbacks are empty because nothing is
        // saved here.
        Company plain = paperCompany(QStringLiteral("classic"), false);
        Company withLogo = paperCompany(QStringLiteral("band"), true);
        layout->addWidget(new LetterheadCard(plain, &window));
        layout->addWidget(new LetterheadCard(withLogo, &window));
        auto* row = new QHBoxLayout;
        InvoiceDesign banded = withLogo.invoiceDesign;
        row->addWidget(new AppCard(new InvoiceDesignPanel(plain.invoiceDesign, false, [](InvoiceDesign) {})), 1, Qt::AlignTop);
        row->addWidget(new AppCard(new InvoiceDesignPanel(banded, true, [](InvoiceDesign) {})), 1, Qt::AlignTop);
        layout->addLayout(row);
        layout->addStretch(1);
        window.show();
        settle(300);
        return showOrWrite(window, out, SceneShot::window);
    }

    if (scene == QLatin1String("invoice-form-pieces")) {
        layout->addWidget(new DocTypeSelector(InvoiceKind::sale, DocType::saleExport, [](DocType) {}, &window));
        layout->addWidget(new DocTypeSelector(InvoiceKind::purchase, DocType::purchaseImport, [](DocType) {}, &window));
        ImportCosting costing;
        costing.transport = 30;
        costing.dutyPercent = 5;
        costing.afterCosts = 20;
        costing.dudNumber = QStringLiteral("C-4412");
        costing.dudDate = now.date().addDays(-2);
        // Two lines with equal value but different quantities, 4 × 25.00 and 2 × 50.00, so costs
        // spread over them can be compared per piece.
        Invoice lines = saleOf("i", 25.00, VatRate::standard);
        lines.lines.first().quantity = 4;
        InvoiceLine second = lines.lines.first();
        second.id = QStringLiteral("l2");
        second.quantity = 2;
        second.unitPrice = 50.00;
        lines.lines.append(second);
        auto* row = new QHBoxLayout;
        row->addWidget(new ImportCostingCard(costing, lines.lines, [](ImportCosting) {}, &window), 1);
        ExportShipment shipment;
        shipment.dudNumber = QStringLiteral("EX-118");
        shipment.netWeight = 1200;
        shipment.grossWeight = 1265.5;
        shipment.packages = 3;
        shipment.plate = QStringLiteral("01-234-AB");
        row->addWidget(new ExportShipmentCard(shipment, [](ExportShipment) {}, &window), 1, Qt::AlignTop);
        layout->addLayout(row);
        layout->addStretch(1);
        window.show();
        settle(200);
        return showOrWrite(window, out, SceneShot::window);
    }
    if (scene == QLatin1String("invoice-line-rows")) {
        Item kafe;
        kafe.id = QStringLiteral("kafe");
        kafe.name = QStringLiteral("Kafe e zezë 250 g");
        kafe.code = QStringLiteral("K-250");
        kafe.tracksStock = true;
        // Nothing is in stock while the line below sells 2, so the row is drawn for an item that
        // is short.
        kafe.stock = 0;
        kafe.salePrice = 3.2;
        InvoiceLine sold;
        sold.id = QStringLiteral("s1");
        sold.itemId = kafe.id;
        sold.description = kafe.name;
        sold.quantity = 2;
        sold.unitPrice = 3.2;
        sold.account = QStringLiteral("7000");
        LineEditorInputs sale;
        sale.items = {kafe};
        sale.serialFields = true;
        layout->addWidget(new LineEditor(sold, sale, &window));
        // Copied from the sold line and then changed: without an item id it is a free-text
        // purchase. It expires 300 days after now, on 9 March 2028.
        InvoiceLine bought = sold;
        bought.id = QStringLiteral("b1");
        bought.itemId.reset();
        bought.description = QStringLiteral("Amoxicillin 500 mg");
        bought.expiryDate = now.date().addDays(300);
        bought.batch = QStringLiteral("A2291");
        bought.account = QStringLiteral("5900");
        LineEditorInputs pharmacy;
        pharmacy.sale = false;
        pharmacy.expiryFields = true;
        // Only this row is given a remove action; the sale row above leaves it unset.
        pharmacy.remove = [] {};
        layout->addWidget(new LineEditor(bought, pharmacy, &window));
        layout->addStretch(1);
        window.show();
        settle(200);
        return showOrWrite(window, out, SceneShot::window);
    }
    if (scene.startsWith(QLatin1String("draft-review")) || scene == QLatin1String("purchase-kind")) {
        window.show();
        settle(100);
        QDialog* dialog = nullptr;
        // Declared outside the branch so that the task lives until the dialog has been captured
        // and closed. It stays empty in the draft scenes, which create their dialog directly.
        std::optional<QCoro::Task<std::optional<DocType>>> asking;
        if (scene == QLatin1String("purchase-kind")) {
            asking.emplace(askPurchaseKind(&window));
            settle(300);
            dialog = window.findChild<QDialog*>(QStringLiteral("purchaseKind"));
        } else {
            InvoiceDraft draft;
            draft.partner = DraftPartner {QStringLiteral("Furra Sh.p.k."), QStringLiteral("810000001")};
            draft.number = QStringLiteral("INV-77");
            draft.date = QDateTime(now.date().addDays(-9), QTime(0, 0));
            draft.dueDate = QDateTime(now.date().addDays(21), QTime(0, 0));
            draft.used = 7;
            draft.limit = 50;
            DraftLine line;
            line.description = QStringLiteral("Miell tip 500");
            line.quantity = 2;
            line.unitPrice = 50;
            draft.lines = {line, line};
            // Two lines of 2 × 50 make 200 net, and 18 % on top gives 236.00, which fits the
            // stated total. The mismatch scene states 250.00, so it is 14.00 off.
            draft.grossTotal = scene.endsWith(QLatin1String("mismatch")) ? 250.00 : 236.00;
            dialog = new DraftReviewDialog(draft, draft.toLines(QStringLiteral("5900"), QString(), true), std::nullopt, &window);
            // show() returns at once, unlike exec(), so the picture can be taken from here.
            dialog->show();
            settle(300);
        }
        return showOrWriteDialog(dialog, out);
    }

    // Both items fall short of the sale below: sugar has 4 and 7 are sold, flour has 1.25 and 2.5
    // are sold. One invoice thus yields two lines of shortage, one whole and one fractional.
    Item sugar;
    sugar.id = QStringLiteral("sugar");
    sugar.name = QStringLiteral("Sheqer 1 kg");
    sugar.tracksStock = true;
    sugar.stock = 4;
    Item flour = sugar;
    flour.id = QStringLiteral("flour");
    flour.name = QStringLiteral("Miell tip 500");
    flour.stock = 1.25;
    Invoice sale = saleOf("s", 1, VatRate::standard);
    // A copy, so changing the first line afterwards leaves it alone; it needs its own line id
    // before it is appended.
    InvoiceLine second = sale.lines.first();
    sale.lines.first().itemId = sugar.id;
    sale.lines.first().quantity = 7;
    second.id = QStringLiteral("l2");
    second.itemId = flour.id;
    second.quantity = 2.5;
    sale.lines.append(second);
    const auto l10n = container.read(appL10nProvider);
    layout->addStretch(1);
    window.show();
    settle(100);
    if (scene == QLatin1String("stock-refusal")) {
        // The same sale is judged twice over the two scenes, and only the last argument differs:
        // with false the refusal text is used, with true the lines to ask about.
        showSnackBarFor(&window, IssueRules::stockVerdict(*l10n, sale, {sugar, flour}, std::nullopt, false).refusal, 8000);
        settle(200);
        return showOrWrite(window, out, SceneShot::window);
    }
    // Both the question and its task are locals of this function, so they outlast the capture and
    // the rejection of the dialog in the return statement.
    StockDialogQuestion question;
    QCoro::Task<bool> asking = question.ask(&window, IssueRules::stockVerdict(*l10n, sale, {sugar, flour}, std::nullopt, true).lines);
    settle(300);
    return showOrWriteDialog(window.findChild<QDialog*>(QStringLiteral("stockQuestion")), out);
}
