/*
 * Turns a table reading failure into words three ways: a short name, an English exception message
 * and a translated sentence for the user. The constructor builds the message once from the English
 * sentence and the technical detail, while the failure and the detail are also kept apart. The
 * translated sentence is chosen from the failure alone, so the detail does not reach it. A new
 * failure needs a case in each of the three switches.
 */
#include "core/utils/table_read_error.h"

namespace merivane {

QString toName(TableReadFailure failure)
{
    switch (failure) {
    case TableReadFailure::empty: return QStringLiteral("empty");
    case TableReadFailure::notZip: return QStringLiteral("notZip");
    case TableReadFailure::notXlsx: return QStringLiteral("notXlsx");
    case TableReadFailure::tooLarge: return QStringLiteral("tooLarge");
    case TableReadFailure::tooManyEntries: return QStringLiteral("tooManyEntries");
    case TableReadFailure::tooManyRows: return QStringLiteral("tooManyRows");
    case TableReadFailure::tooManyColumns: return QStringLiteral("tooManyColumns");
    case TableReadFailure::forbiddenXml: return QStringLiteral("forbiddenXml");
    case TableReadFailure::malformed: return QStringLiteral("malformed");
    }
    // Reached only by a value outside the enumerators, which is then named like a damaged file.
    return QStringLiteral("malformed");
}

namespace {

// These sentences carry no final period because the constructor may append the detail in
// parentheses.
QString englishOf(TableReadFailure failure)
{
    switch (failure) {
    case TableReadFailure::empty: return QStringLiteral("The file is empty");
    case TableReadFailure::notZip: return QStringLiteral("The file is not a valid spreadsheet");
    case TableReadFailure::notXlsx: return QStringLiteral("Not an xlsx file");
    case TableReadFailure::tooLarge: return QStringLiteral("The file is too large to import");
    case TableReadFailure::tooManyEntries: return QStringLiteral("The file has too many parts to be a spreadsheet");
    case TableReadFailure::tooManyRows: return QStringLiteral("The file has too many rows");
    case TableReadFailure::tooManyColumns: return QStringLiteral("The file has too many columns");
    case TableReadFailure::forbiddenXml: return QStringLiteral("The file contains XML declarations that are not allowed");
    case TableReadFailure::malformed: return QStringLiteral("The file is damaged");
    }
    return {};
}

} // namespace

// An empty detail leaves the sentence bare: notXlsx gives "Not an xlsx file". Otherwise
// tooManyRows with "more than 1048576 rows" gives "The file has too many rows (more than 1048576
// rows)". The base is initialised before the members, so the message is built from the parameters,
// not from failure_ and detail_.
TableReadError::TableReadError(TableReadFailure failure, const QString& detail)
    : AppException(detail.isEmpty() ? englishOf(failure) : englishOf(failure) + QStringLiteral(" (") + detail + u')')
    , failure_(failure)
    , detail_(detail)
{
}

QString tableReadMessage(TableReadFailure failure, const AppL10n& l10n)
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged. The pointer
    // stays valid after the lambda returns because literals have static storage.
    const char* text = [failure]() -> const char* {
        switch (failure) {
        case TableReadFailure::empty:
            return QT_TRANSLATE_NOOP("TableReadError", "The file is empty.");
        case TableReadFailure::notZip:
            return {QT_TRANSLATE_NOOP("TableReadError", "The file is not a valid spreadsheet (xlsx, csv or txt).")};
        case TableReadFailure::notXlsx:
            return QT_TRANSLATE_NOOP("TableReadError", "Not an xlsx file.");
        case TableReadFailure::tooLarge:
            return QT_TRANSLATE_NOOP("TableReadError", "The file is too large to import.");
        case TableReadFailure::tooManyEntries:
            return QT_TRANSLATE_NOOP("TableReadError", "The file has too many parts to be a spreadsheet.");
        case TableReadFailure::tooManyRows:
            return QT_TRANSLATE_NOOP("TableReadError", "The file has too many rows to import.");
        case TableReadFailure::tooManyColumns:
            return QT_TRANSLATE_NOOP("TableReadError", "The file has too many columns to import.");
        case TableReadFailure::forbiddenXml:
            return QT_TRANSLATE_NOOP("TableReadError", "The file contains XML declarations that are not allowed.");
        case TableReadFailure::malformed:
            return QT_TRANSLATE_NOOP("TableReadError", "The file is damaged.");
        }
        // Keeps the pointer non-null for a value outside the enumerators.
        return QT_TRANSLATE_NOOP("TableReadError", "The file is damaged.");
    }();
    // The lookup happens here, so the context must stay the same as in the markers above or the
    // extracted texts would not be found.
    return l10n.translate("TableReadError", text);
}

} // namespace merivane
