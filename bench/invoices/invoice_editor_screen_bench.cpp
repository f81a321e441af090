// What one keystroke costs in the invoice editor page of a long invoice with the live preview
// beside it: the state update, the rows and totals updated in place and the preview drawn again.
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/text_form_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/presentation/invoice_editor_screen.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

void BM_InvoiceEditorScreenKeystroke(benchmark::State& state)
{
    Company company;
    company.id = QStringLiteral("bench-company");
    company.name = QStringLiteral("Dardania Tregti SH.P.K.");
    company.isVatRegistered = true;
    company.vatNumber = QStringLiteral("330123456");
    // The page reads the language and theme from the preferences; a store of its own
    // in a temporary folder keeps the user's real ones out of the run.
    QTemporaryDir folder;
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 sharedPreferencesProvider.overrideWithValue(
                                     PreferencesStore::open(folder.filePath(QStringLiteral("preferences.json")))),
                                 selectedCompanyProvider.overrideWithValue(std::optional<Company>(company)),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(
                                     std::make_shared<FixedClock>(QDateTime(QDate(2027, 6, 14), QTime(9, 30)))))});
    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    auto* screen = new InvoiceEditorScreen(InvoiceKind::sale, std::nullopt, false);
    layout->addWidget(screen);
    window.resize(1400, 900);
    window.show();
    screen->buildNow();
    for (int turn = 0; turn < 200 && !screen->state().loaded; ++turn)
        QApplication::processEvents();
    auto* add = screen->findChild<QPushButton*>(QStringLiteral("addLine"));
    while (screen->state().lines.size() < state.range(0))
        add->click();
    QApplication::processEvents();
    QLineEdit* number = screen->findChild<TextFormField*>(QStringLiteral("numberField"))->input();
    auto* paper = screen->findChild<InvoicePaper*>(QStringLiteral("livePaper"));
    number->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(number, &press);
        paper->repaint();
    }
    state.counters["lines"] = double(screen->state().lines.size());
}
BENCHMARK(BM_InvoiceEditorScreenKeystroke)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
