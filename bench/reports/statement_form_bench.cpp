// A statement form of 200 rows: evaluating it over the amounts of all 70 line keys, and opening the
// form editor on it.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/auth/data/auth_providers.h"
#include "features/reports/domain/statement_form.h"
#include "features/reports/presentation/form_editor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// 200 rows: a section every 20 rows, lines over every key, a subtotal of the lines of each block
// and a grand subtotal of the block subtotals at the end.
StatementForm largeForm()
{
    const Balances none;
    const StatementAmountMap amounts = statementAmounts(none, {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    // Empty balances are enough here, since only the keys of the map are used. The list must not
    // be empty: the source lookup below takes a remainder by its size.
    const QStringList keys = amounts.keys();
    StatementForm form;
    form.id = QStringLiteral("bench");
    form.name = QStringLiteral("Bench");
    QList<int> blockTotals;
    // Each block adds 20 rows: a section, 18 lines and a subtotal. Block 0 has its section at row
    // 0, lines at 1 to 18 and subtotal at 19; block 1 starts at row 20.
    for (int block = 0; block < 10; ++block) {
        FormRow section;
        section.type = FormRowType::section;
        section.caption = QStringLiteral("Block %1").arg(block + 1);
        form.rows.append(section);
        QList<int> lines;
        for (int i = 0; i < 18; ++i) {
            FormRow line;
            line.caption = QStringLiteral("Line %1.%2").arg(block + 1).arg(i + 1);
            line.source = keys[(block * 18 + i) % keys.size()];
            line.subtract = i % 3 == 0;
            line.factor = i % 5 == 0 ? 0.5 : 1.0;
            // Subtotals refer to rows by position, so the index has to be taken before the append,
            // while the size still equals the position the line is about to get.
            lines.append(int(form.rows.size()));
            form.rows.append(line);
        }
        FormRow subtotal;
        subtotal.type = FormRowType::subtotal;
        subtotal.caption = QStringLiteral("Total %1").arg(block + 1);
        subtotal.sumOf = lines;
        blockTotals.append(int(form.rows.size()));
        form.rows.append(subtotal);
    }
    // The last row, 199, trades its own block's lines for the first nine subtotals, rows 19, 39
    // and so on up to 179. The tenth index is left out because it is this row itself, which would
    // then be summing itself.
    form.rows.last().sumOf = blockTotals.mid(0, 9);
    return form;
}

StatementAmountMap amountsOfAllKeys()
{
    StatementAmountMap amounts = statementAmounts(Balances(), {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    // Gives each key its own non-zero pair: the first gets 1 and 0.5, the second 14.37 and 7.185.
    double value = 1;
    for (auto it = amounts.begin(); it != amounts.end(); ++it, value += 13.37)
        *it = {value, value / 2};
    return amounts;
}

} // namespace

static void BM_EvaluateA200RowForm(benchmark::State& state)
{
    const StatementForm form = largeForm();
    const StatementAmountMap amounts = amountsOfAllKeys();
    for (auto _ : state) {
        const auto values = form.evaluate(amounts);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_EvaluateA200RowForm)->Unit(benchmark::kMicrosecond);

static void BM_OpenTheFormEditorOnA200RowForm(benchmark::State& state)
{
    const StatementForm form = largeForm();
    const QStringList keys = builtInKeys(QStringLiteral("is"));
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    AppUser user;
    user.id = QStringLiteral("u1");
    user.teamId = QStringLiteral("f1");
    // Overrides the current user with a fixed one for whatever reads it through this container.
    // Declared outside the loop, the container outlives every editor attached to it.
    ProviderContainer container({currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user))});
    for (auto _ : state) {
        FormEditor editor(QStringLiteral("is"), form, keys, l10n);
        setProviderContainer(&editor, &container);
        editor.resize(1052, 780);
        editor.show();
        // Handles the events queued by `show()` within the pass, so that work counts towards the
        // time of opening.
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.rows().size());
    }
}
BENCHMARK(BM_OpenTheFormEditorOnA200RowForm)->Unit(benchmark::kMillisecond)->Iterations(5);
