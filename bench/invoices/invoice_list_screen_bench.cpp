// The invoice list page of a large company, 100,000 and 1,000,000 invoices: the first rows
// painted after the list arrives from the service, and one keystroke of its search (the rows
// filtered again and the page painted).
#include "core/async/stream.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/invoice_row.h"
#include "features/invoices/presentation/invoices_screen.h"
#include "features/partners/data/partner_repositories.h"
#include "page_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Invoice> madeInvoices(int count)
{
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("inv-%1").arg(i);
        invoice.companyId = QStringLiteral("c1");
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.number = QStringLiteral("F-2026-%1").arg(i, 6, 10, QLatin1Char('0'));
        invoice.partnerId = QStringLiteral("p-%1").arg(i % 700);
        invoice.partnerName = QStringLiteral("Partneri %1 SH.P.K.").arg(i % 700);
        invoice.status = i % 10 == 0 ? InvoiceStatus::draft : i % 3 == 0 ? InvoiceStatus::paid : InvoiceStatus::issued;
        invoice.date = QDateTime(QDate(2024, 1, 1).addDays(i % 900), QTime(8 + i % 12, 0));
        invoice.dueDate = invoice.date.addDays(30);
        for (int j = 0; j < 3; ++j) {
            InvoiceLine line;
            line.id = QStringLiteral("l%1").arg(j);
            line.description = QStringLiteral("Shërbim %1").arg(j);
            line.quantity = 1 + j;
            line.unitPrice = 12.5 + i % 97 + j * 3.3;
            line.vatRate = j % 2 ? VatRate::standard : VatRate::reduced;
            invoice.lines.append(line);
        }
        if (invoice.status == InvoiceStatus::paid)
            invoice.payments = {Payment {QStringLiteral("pay-%1").arg(i), invoice.date, 100, QStringLiteral("bank")}};
        all.append(invoice);
    }
    return all;
}

const QList<Invoice>& invoices()
{
    static const QList<Invoice> made = madeInvoices(100'000);
    return made;
}

const QList<Invoice>& millionInvoices()
{
    static const QList<Invoice> made = madeInvoices(1'000'000);
    return made;
}

// The process's resident memory now and at its peak, in MiB.
double residentMib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

struct ListPage {
    StreamController<QList<Invoice>> stream = StreamController<QList<Invoice>>::broadcast();
    bench::PageWindow page;
    InvoicesScreen* screen = nullptr;

    ListPage()
        : page(QStringLiteral("c1"), QDateTime(QDate(2026, 6, 15), QTime(10, 0)),
              {invoicesStreamProvider.overrideWith([s = stream](Ref&) { return s.stream(); }),
                  partnersStreamProvider.overrideWithValue(QList<Partner> {})})
    {
        screen = page.show(new InvoicesScreen(InvoiceKind::sale));
    }

    // Hands the page `list` and waits for its rows.
    void arrive(const QList<Invoice>& list)
    {
        stream.add(list);
        const int before = screen->model()->rowCount();
        while (screen->model()->rowCount() == before)
            QApplication::processEvents();
    }

    // Hands the page `list` and waits for its rows; then paints.
    void deliver(const QList<Invoice>& list)
    {
        arrive(list);
        page.paint();
    }

    // What the page does while idle after a list arrived (folding the search texts) done, as
    // while the user's hand goes to the search.
    void settle()
    {
        const auto* folding = screen->findChild<QTimer*>(QStringLiteral("searchTextFolding"));
        while (folding->isActive())
            QApplication::processEvents();
    }
};

// From the list handed to the page to its first rows painted; every other round a list one
// invoice shorter, so that each round is news to the page.
void BM_InvoiceListFirstRowsOf100000(benchmark::State& state)
{
    ListPage list;
    QList<Invoice> fewer = invoices();
    fewer.removeLast();
    bool full = false;
    for (auto _ : state) {
        full = !full;
        list.deliver(full ? invoices() : fewer);
    }
    state.counters["rows"] = double(list.screen->model()->rowCount());
}
BENCHMARK(BM_InvoiceListFirstRowsOf100000)->Unit(benchmark::kMillisecond);

// Keys typed into the page's search as a user typing new words: each round one key and the page
// painted after it, each word three digits never typed before in the run, the field emptied
// between words (not measured). A word's first digit comes back nine words on, when the page no
// longer keeps it among its last searches, so every round searches anew or among the hits of
// the text typed just before.
void typeNewWords(benchmark::State& state, ListPage& list)
{
    list.settle();
    auto* search = list.screen->findChild<QLineEdit*>(QStringLiteral("invoiceSearch"));
    search->setFocus();
    int word = 0;
    int typed = 0;
    for (auto _ : state) {
        if (typed == 3) {
            state.PauseTiming();
            search->selectAll();
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(search, &erase);
            list.page.paint();
            typed = 0;
            ++word;
            state.ResumeTiming();
        }
        // The first digit runs through 1 to 9; the other two differ for each word of one first digit.
        const int lead = 1 + word % 9;
        const QString digits = QString::number(100 * lead + (word / 9 * 37 + lead * 13) % 100).rightJustified(3, u'0');
        const QChar digit = digits.at(typed++);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(search, &press);
        list.page.paint();
    }
    state.counters["rows"] = double(list.screen->model()->rowCount());
    state.counters["words"] = double(word + 1);
}

void BM_InvoiceListSearchKeystrokeOf100000(benchmark::State& state)
{
    ListPage list;
    list.deliver(invoices());
    typeNewWords(state, list);
}
BENCHMARK(BM_InvoiceListSearchKeystrokeOf100000)->Unit(benchmark::kMillisecond);

// The same page with 1,000,000 invoices: the first rows need no full sort of the list, nor the
// search's folded texts. The counters give the process's resident memory with the list in it.
void BM_InvoiceListFirstRowsOf1000000(benchmark::State& state)
{
    const QList<Invoice>& all = millionInvoices();
    const double listed = residentMib("VmRSS:");
    ListPage list;
    QList<Invoice> fewer = all;
    fewer.removeLast();
    bool full = false;
    for (auto _ : state) {
        full = !full;
        list.deliver(full ? all : fewer);
    }
    state.counters["rows"] = double(list.screen->model()->rowCount());
    state.counters["list_mib"] = listed;
    state.counters["rss_mib"] = residentMib("VmRSS:");
    state.counters["peak_mib"] = residentMib("VmHWM:");
}
BENCHMARK(BM_InvoiceListFirstRowsOf1000000)->Unit(benchmark::kMillisecond);

void BM_InvoiceListSearchKeystrokeOf1000000(benchmark::State& state)
{
    ListPage list;
    list.deliver(millionInvoices());
    typeNewWords(state, list);
    state.counters["rss_mib"] = residentMib("VmRSS:");
}
BENCHMARK(BM_InvoiceListSearchKeystrokeOf1000000)->Unit(benchmark::kMillisecond);

// One digit typed into the search of a list that has just arrived, which most invoices hold. Each
// round, outside the timing, empties the search and has `arrive` hand the page a list new to it
// (the million invoices and one fewer, in turns); then the digit is typed and the page painted.
void typeDigitIntoArrivedList(benchmark::State& state, void (*arrive)(ListPage&, const QList<Invoice>&))
{
    const QList<Invoice>& all = millionInvoices();
    ListPage list;
    QList<Invoice> fewer = all;
    fewer.removeLast();
    auto* search = list.screen->findChild<QLineEdit*>(QStringLiteral("invoiceSearch"));
    search->setFocus();
    bool full = false;
    for (auto _ : state) {
        state.PauseTiming();
        search->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(search, &erase);
        full = !full;
        arrive(list, full ? all : fewer);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
        QApplication::sendEvent(search, &press);
        list.page.paint();
    }
    state.counters["rows"] = double(list.screen->model()->rowCount());
}

// The first key typed after the page has done what it does while idle, as it would while the
// user's hand goes to the search.
void BM_InvoiceListFirstSearchOf1000000(benchmark::State& state)
{
    typeDigitIntoArrivedList(state, [](ListPage& list, const QList<Invoice>& invoices) {
        list.deliver(invoices);
        list.settle();
    });
}
BENCHMARK(BM_InvoiceListFirstSearchOf1000000)->Unit(benchmark::kMillisecond);

// The same key typed the moment the list has arrived, before the page was idle: what is not
// folded yet is folded at this key.
void BM_InvoiceListSearchAsTheListArrivesOf1000000(benchmark::State& state)
{
    typeDigitIntoArrivedList(state, [](ListPage& list, const QList<Invoice>& invoices) { list.arrive(invoices); });
}
BENCHMARK(BM_InvoiceListSearchAsTheListArrivesOf1000000)->Unit(benchmark::kMillisecond);

} // namespace
