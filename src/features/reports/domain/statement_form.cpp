/*
 * Reads, writes, computes and edits the rows of a statement form. A form comes either from JSON or
 * from formFromBuiltIn, which copies a built-in statement prepared by builtInLinesOf; evaluate
 * then turns its rows into amounts, looked up by line key. Subtotals refer to other rows by
 * position, so a change in the order or number of rows has to go through withRowsExchanged or
 * withoutRow, which renumber those references.
 */
#include "features/reports/domain/statement_form.h"

#include "core/utils/formats.h"
#include "features/reports/domain/statement_captions.h"

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {
const QString table = QStringLiteral("statement_forms");

const char* const typeNames[] = {"section", "line", "subtotal", "space"};

// A null factor means 1, while a value of another kind is reported as an error and not replaced by
// a default.
double factorOf(const RowReader& reader)
{
    const Row& value = reader.value("factor");
    if (value.is_null())
        return 1.0;
    if (!value.is_number())
        reader.failAt("factor", QStringLiteral("not a number"));
    return value.get<double>();
}

QList<int> positionsOf(const RowReader& reader)
{
    QList<int> positions;
    for (const Row& element : reader.list("sum_of")) {
        if (!element.is_number())
            reader.failAt("sum_of", QStringLiteral("not a list of numbers"));
        // Positions written as reals (2.5) are cut toward zero; one beyond any list is never a
        // row above the subtotal, so it is kept as -1, which evaluation skips.
        const double position = std::trunc(element.get<double>());
        // The bound keeps the value within the range of int before the cast, which would be
        // undefined for a larger real: 2.5 becomes 2, 3e9 becomes -1.
        positions.append(std::abs(position) < 1e9 ? int(position) : -1);
    }
    return positions;
}
} // namespace

QString toName(FormRowType type) { return QString::fromLatin1(typeNames[int(type)]); }

FormRowType formRowTypeFromName(const QString& name)
{
    // The 4 is the length of typeNames, whose order must match FormRowType for the cast to give
    // the right type.
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(typeNames[i]))
            return FormRowType(i);
    return FormRowType::line;
}

FormRow FormRow::fromJson(const Row& json)
{
    const RowReader reader(json, table + QStringLiteral(".rows"));
    FormRow row;
    const Row& type = reader.value("type");
    // Unlike the factor, a type that is not text raises no error and gives a line row.
    row.type = type.is_string() ? formRowTypeFromName(qstringOf(type.get<std::string>())) : FormRowType::line;
    row.caption = reader.text("caption");
    row.source = reader.text("source");
    const Row& subtract = reader.value("subtract");
    // The kind is tested first, so a number or a text counts as false and never reaches get<bool>.
    row.subtract = subtract.is_boolean() && subtract.get<bool>();
    row.factor = factorOf(reader);
    row.sumOf = positionsOf(reader);
    return row;
}

Row FormRow::toJson() const
{
    Row json = Row::object();
    json["type"] = toName(type).toStdString();
    json["caption"] = caption.toStdString();
    json["source"] = source.toStdString();
    json["subtract"] = subtract;
    json["factor"] = factor;
    Row positions = Row::array();
    for (const int position : sumOf)
        positions.push_back(position);
    json["sum_of"] = std::move(positions);
    return json;
}

StatementForm StatementForm::fromJson(const Row& json)
{
    const RowReader reader(json, table);
    StatementForm form;
    form.id = reader.requiredText("id");
    form.base = reader.text("base", QStringLiteral("is"));
    form.name = reader.text("name");
    for (const Row& element : reader.list("rows")) {
        if (!element.is_object())
            reader.failAt("rows", QStringLiteral("a row that is not an object"));
        form.rows.append(FormRow::fromJson(element));
    }
    return form;
}

Row StatementForm::toJson() const
{
    Row json = Row::object();
    json["id"] = id.toStdString();
    json["base"] = base.toStdString();
    json["name"] = name.toStdString();
    Row list = Row::array();
    for (const FormRow& row : rows)
        list.push_back(row.toJson());
    json["rows"] = std::move(list);
    return json;
}

// With line A at (100, 80) in row 0 and line B at (30, 20), subtracted, in row 1, a subtotal of
// [0, 1] in row 2 gives (70, 60).
QList<std::pair<double, double>> StatementForm::evaluate(const StatementAmountMap& lines) const
{
    QList<std::pair<double, double>> values;
    values.reserve(rows.size());
    for (const FormRow& row : rows) {
        std::pair<double, double> value {0, 0};
        if (row.type == FormRowType::line) {
            // A key missing from the amounts leaves the row at zero, so a form with an outdated
            // source still evaluates.
            const auto found = lines.constFind(row.source);
            if (found != lines.constEnd()) {
                // Subtracting flips the sign of the factor: a factor of 0.5 turns 200 into -100.
                const double scale = row.subtract ? -row.factor : row.factor;
                value = {found->first * scale, found->second * scale};
            }
        } else if (row.type == FormRowType::subtotal) {
            // Only rows already computed count: a subtotal never adds itself or what lies below.
            const int own = int(values.size());
            for (const int position : row.sumOf) {
                // A subtotal in row 2 that lists [0, 2, 5] adds row 0 alone.
                if (position < 0 || position >= own)
                    continue;
                value.first += values[position].first;
                value.second += values[position].second;
            }
        }
        // Sections and spaces add a zero pair too, which keeps the index in values equal to the
        // row's position; the subtotals rely on that.
        values.append(value);
    }
    return values;
}

// Captions are copied as plain text, so a form keeps the language it was made in.
StatementForm formFromBuiltIn(const AppL10n& l10n, const QString& base, const QList<BuiltInLine>& lines, const QString& name)
{
    StatementForm form;
    form.id = newId();
    form.base = base;
    form.name = name;
    int start = 0;
    for (const auto& [key, kind] : lines) {
        FormRow row;
        row.caption = statementCaption(l10n, key);
        if (kind == 2) {
            row.type = FormRowType::line;
            row.source = key;
        } else if (kind == 3) {
            row.type = FormRowType::section;
            // The heading itself is not appended yet, so the row after it is one past the current
            // size. With a heading in row 0, lines in 1 and 2 and totals in 3 and 4, both totals
            // get [1, 2], since only a heading moves the start.
            start = int(form.rows.size()) + 1;
        } else {
            // A copied total adds the line rows since the last heading; the user mends the rest.
            row.type = FormRowType::subtotal;
            for (int position = start; position < form.rows.size(); ++position)
                if (form.rows[position].type == FormRowType::line)
                    row.sumOf.append(position);
        }
        form.rows.append(row);
    }
    return form;
}

QList<BuiltInLine> builtInLinesOf(const QList<StatementLine>& lines)
{
    // A line with one of these keys gets kind 3 in place of its level, which makes formFromBuiltIn
    // begin a new section there.
    static const QStringList headings {QStringLiteral("bsNonCurrentAssets"), QStringLiteral("bsCurrentAssets"),
                                       QStringLiteral("bsEquity"), QStringLiteral("bsNonCurrentLiabilities"),
                                       QStringLiteral("bsCurrentLiabilities")};
    QList<BuiltInLine> built;
    built.reserve(lines.size());
    for (const StatementLine& line : lines)
        built.append({line.key, headings.contains(line.key) ? 3 : line.level});
    return built;
}

QStringList builtInKeys(const QString& base)
{
    // The statements of an empty journal: only their keys matter here.
    const Balances none;
    const Period year {QDate(2000, 1, 1), QDate(2000, 12, 31)};
    QList<StatementLine> lines;
    if (base == QLatin1String("is"))
        lines = FinancialStatements::incomeStatement(none, year);
    else if (base == QLatin1String("bs"))
        lines = FinancialStatements::balanceSheet(none, year);
    else if (base == QLatin1String("cf"))
        lines = FinancialStatements::cashFlow(none, year);
    else if (base == QLatin1String("eq"))
        lines = FinancialStatements::equityStatement(none, year);
    QStringList keys;
    for (const StatementLine& line : lines)
        keys << line.key;
    return keys;
}

// Equal or out-of-range positions leave the rows as they are. A subtotal moved above a row it adds
// keeps that position; evaluate skips it until the subtotal is moved back below.
QList<FormRow> withRowsExchanged(QList<FormRow> rows, int first, int second)
{
    if (first == second || first < 0 || second < 0 || first >= rows.size() || second >= rows.size())
        return rows;
    rows.swapItemsAt(first, second);
    for (FormRow& row : rows) {
        for (int& position : row.sumOf) {
            if (position == first)
                position = second;
            else if (position == second)
                position = first;
        }
    }
    return rows;
}

QList<FormRow> withoutRow(QList<FormRow> rows, int position)
{
    if (position < 0 || position >= rows.size())
        return rows;
    rows.removeAt(position);
    for (FormRow& row : rows) {
        // The deleted position has to go before the others shift. Deleting row 1 turns [0, 1, 2]
        // into [0, 2] and then [0, 1]; shifting first would give [0, 1, 1], and the removal would
        // then drop the surviving row as well.
        row.sumOf.removeAll(position);
        for (int& listed : row.sumOf)
            if (listed > position)
                --listed;
    }
    return rows;
}

QList<int> withPosition(QList<int> sumOf, int position, bool included)
{
    sumOf.removeAll(position);
    if (included)
        sumOf.append(position);
    // std::unique drops only neighbouring duplicates, so the list is sorted first: [3, 1, 3] with
    // 2 added becomes [1, 2, 3].
    std::sort(sumOf.begin(), sumOf.end());
    sumOf.erase(std::unique(sumOf.begin(), sumOf.end()), sumOf.end());
    return sumOf;
}

double factorOfText(const QString& text)
{
    bool ok = false;
    const double factor = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(factor) ? factor : 1.0;
}

QString factorText(double factor)
{
    if (factor == 1.0)
        return QStringLiteral("1");
    if (factor == std::trunc(factor) && std::abs(factor) < 1e15)
        return QString::number(factor, 'f', 1);
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3.
    return QString::number(factor, 'g', 15);
}

} // namespace merivane
