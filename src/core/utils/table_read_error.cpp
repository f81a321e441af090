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
    return QStringLiteral("malformed");
}

namespace {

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

TableReadError::TableReadError(TableReadFailure failure, const QString& detail)
    : AppException(detail.isEmpty() ? englishOf(failure) : englishOf(failure) + QStringLiteral(" (") + detail + u')')
    , failure_(failure)
    , detail_(detail)
{
}

QString tableReadMessage(TableReadFailure failure, const AppL10n& l10n)
{
    struct Texts {
        const char* sq;
        const char* en;
        const char* sr;
    };
    const Texts texts = [failure]() -> Texts {
        switch (failure) {
        case TableReadFailure::empty:
            return {"Skedari është bosh.", "The file is empty.", "Datoteka je prazna."};
        case TableReadFailure::notZip:
            return {"Skedari nuk është tabelë e vlefshme (xlsx, csv ose txt).",
                "The file is not a valid spreadsheet (xlsx, csv or txt).",
                "Datoteka nije ispravna tabela (xlsx, csv ili txt)."};
        case TableReadFailure::notXlsx:
            return {"Skedari nuk është xlsx.", "Not an xlsx file.", "Datoteka nije xlsx."};
        case TableReadFailure::tooLarge:
            return {"Skedari është shumë i madh për t'u importuar.", "The file is too large to import.",
                "Datoteka je prevelika za uvoz."};
        case TableReadFailure::tooManyEntries:
            return {"Skedari ka shumë pjesë për të qenë tabelë.", "The file has too many parts to be a spreadsheet.",
                "Datoteka ima previše delova da bi bila tabela."};
        case TableReadFailure::tooManyRows:
            return {"Skedari ka shumë rreshta për t'u importuar.", "The file has too many rows to import.",
                "Datoteka ima previše redova za uvoz."};
        case TableReadFailure::tooManyColumns:
            return {"Skedari ka shumë kolona për t'u importuar.", "The file has too many columns to import.",
                "Datoteka ima previše kolona za uvoz."};
        case TableReadFailure::forbiddenXml:
            return {"Skedari përmban deklarata XML që nuk lejohen.", "The file contains XML declarations that are not allowed.",
                "Datoteka sadrži XML deklaracije koje nisu dozvoljene."};
        case TableReadFailure::malformed:
            return {"Skedari është i dëmtuar.", "The file is damaged.", "Datoteka je oštećena."};
        }
        return {"", "", ""};
    }();
    return l10n.pick(texts.sq, texts.en, texts.sr);
}

} // namespace merivane
