#pragma once
// StatementForm: an office's own layout of a financial statement, an ordered list of rows that are
// section titles, lines drawn from the built-in statements, subtotals of earlier rows or spaces.
// Forms belong to the office, so every company it keeps shows the same forms.
#include "core/data/row.h"
#include "core/l10n/app_l10n.h"
#include "features/ledger/domain/financial_statements.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace merivane {

enum class FormRowType { section, line, subtotal, space };

QString toName(FormRowType type);
// A name that is none of the four reads as a line.
FormRowType formRowTypeFromName(const QString& name);

struct FormRow {
    FormRowType type = FormRowType::line;
    QString caption;
    QString source;     // a line row's built-in line key (isSales, bsCash, ...)
    bool subtract = false;
    double factor = 1.0;
    QList<int> sumOf;   // a subtotal row's 0-based positions of the rows it adds

    static FormRow fromJson(const Row& json);
    Row toJson() const;

    bool operator==(const FormRow&) const = default;
};

// The amounts of every built-in line key: (current period, previous period).
using StatementAmountMap = QHash<QString, std::pair<double, double>>;

struct StatementForm {
    QString id;
    QString base = QStringLiteral("is"); // "is", "bs", "cf" or "eq"
    QString name;
    QList<FormRow> rows;

    // Throws CodecError when "id" is not text or a value has the wrong kind.
    static StatementForm fromJson(const Row& json);
    // "id", "base", "name", "rows", in that order.
    Row toJson() const;
    // One (current, previous) pair per row, in row order, unrounded. A subtotal adds only the
    // positions above it; a position listed twice counts twice.
    QList<std::pair<double, double>> evaluate(const StatementAmountMap& lines) const;

    bool operator==(const StatementForm&) const = default;
};

// A line of a built-in statement as a copy sees it: its key and kind (2 line, 3 heading, 0 or 1 a
// total).
using BuiltInLine = std::pair<QString, int>;

// A new form (new id) copied from a built-in statement: lines become line rows, headings section
// rows, and totals subtotals of the line rows since the last heading, captioned in the user's
// language.
StatementForm formFromBuiltIn(const AppL10n& l10n, const QString& base, const QList<BuiltInLine>& lines, const QString& name);

// A built-in statement's lines as a copy takes them: each line's key and level, except that the
// five headings of the balance sheet are headings (kind 3).
QList<BuiltInLine> builtInLinesOf(const QList<StatementLine>& lines);
// The line keys of the built-in statement of a base ("is", "bs", "cf", "eq"), in statement order;
// none for another base.
QStringList builtInKeys(const QString& base);

// The editing rules of a form's rows. Moving and deleting keep every subtotal adding the same rows:
// exchanging rows 2 and 3 turns a subtotal's [2, 3] into [3, 2]; deleting row 1 turns [0, 1, 3]
// into [0, 2].
QList<FormRow> withRowsExchanged(QList<FormRow> rows, int first, int second);
QList<FormRow> withoutRow(QList<FormRow> rows, int position);
// A subtotal's positions with `position` added or removed, without duplicates, ascending.
QList<int> withPosition(QList<int> sumOf, int position, bool included);
// A typed factor: either decimal mark; empty or not a number is 1.
double factorOfText(const QString& text);
// The factor as the editor shows it: "1" for 1, else its decimal text ("2.0", "0.5").
QString factorText(double factor);

} // namespace merivane
