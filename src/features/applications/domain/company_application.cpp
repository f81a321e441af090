/*
 * Turns applications into database rows and back, and builds the names under which certificates
 * are stored. draftOf packs a company into a JSON object that travels unchanged in the "company"
 * column, and the text accessors and units() later look up their values in that object. Reading is
 * strict about the ids and the shape of "company" but lenient about dates, while toRow leaves out
 * what the review fills in.
 */
#include "features/applications/domain/company_application.h"

#include <QRegularExpression>

namespace merivane {

namespace {

// The enumeration's own name, which the review procedure reads (not the companies column's text).
const char* regimeName(TaxRegime regime)
{
    // There is no default label, so a compiler that checks enumeration switches can point at a
    // regime added later. The return below the switch covers a value outside the enumeration.
    switch (regime) {
    case TaxRegime::auto_:
        return "auto";
    case TaxRegime::real:
        return "real";
    case TaxRegime::presumptiveTrade:
        return "presumptiveTrade";
    case TaxRegime::presumptiveServices:
        return "presumptiveServices";
    }
    return "auto";
}

// A missing key, a null and a value of another type all give an empty text, so a half-filled
// company object can still be shown.
QString companyText(const Row& company, const char* key)
{
    const auto it = company.find(key);
    return it != company.end() && it->is_string() ? qstringOf(it->get<std::string>()) : QString();
}

// Turns the reader's CodecError into none, so a badly written date costs the date and not the
// whole application. Other exceptions pass through.
std::optional<QDateTime> lenientDate(const RowReader& reader, const char* column)
{
    try {
        return reader.date(column);
    } catch (const CodecError&) {
        return std::nullopt;
    }
}

} // namespace

QString CompanyApplication::name() const { return companyText(company, "name"); }
QString CompanyApplication::nui() const { return companyText(company, "nui"); }
QString CompanyApplication::city() const { return companyText(company, "city"); }

QList<BusinessUnit> CompanyApplication::units() const
{
    // Only a missing key is handled here; a value that is present, whatever its type, goes to
    // listFrom.
    const auto it = company.find("units");
    return it == company.end() ? QList<BusinessUnit>() : BusinessUnit::listFrom(*it);
}

// The keys "name", "nui", "city" and "units" are the ones the accessors above look up, so a key
// renamed here must be renamed there too.
Row CompanyApplication::draftOf(const Company& company)
{
    Row modules = Row::array();
    for (CompanyModule module : company.modules)
        modules.push_back(toName(module).toStdString());
    Row draft = Row::object();
    draft["name"] = jsonOf(company.name.trimmed());
    draft["nui"] = jsonOf(company.nui.trimmed());
    draft["fiscal_number"] = jsonOf(company.fiscalNumber.trimmed());
    draft["vat_number"] = jsonOf(company.vatNumber.trimmed());
    draft["is_vat_registered"] = company.isVatRegistered;
    draft["address"] = jsonOf(company.address.trimmed());
    draft["city"] = jsonOf(company.city.trimmed());
    draft["email"] = jsonOf(company.email.trimmed());
    draft["phone"] = jsonOf(company.phone.trimmed());
    draft["bank_name"] = jsonOf(company.bankName.trimmed());
    draft["iban"] = jsonOf(company.iban.trimmed());
    draft["legal_form"] = jsonOf(company.legalForm);
    draft["sector"] = jsonOf(company.sector);
    draft["trade_name"] = jsonOf(company.tradeName.trimmed());
    draft["tax_regime"] = regimeName(company.taxRegime);
    draft["modules"] = modules;
    draft["units"] = BusinessUnit::listTo(company.units);
    return draft;
}

// Absent kind and status fall back to "client" and "pending", the same defaults the struct has.
CompanyApplication CompanyApplication::fromRow(const Row& row)
{
    const RowReader r(row, QString::fromLatin1(table));
    CompanyApplication a;
    a.id = r.requiredText("id");
    a.firmId = r.requiredText("firm_id");
    a.applicantId = r.text("applicant_id");
    a.applicantEmail = r.text("applicant_email");
    a.kind = r.text("kind", QStringLiteral("client"));
    a.status = r.text("status", QStringLiteral("pending"));
    // Null becomes an empty object, in which the accessors find nothing; an array, text or number
    // is refused.
    const Row& company = r.value("company");
    if (!company.is_null() && !company.is_object())
        r.failAt("company", QStringLiteral("not an object"));
    a.company = company.is_object() ? company : Row::object();
    a.certificatePath = r.optionalText("certificate_path");
    a.note = r.text("note");
    a.reviewNote = r.text("review_note");
    a.reviewedBy = r.optionalText("reviewed_by");
    a.reviewedAt = lenientDate(r, "reviewed_at");
    a.companyId = r.optionalText("company_id");
    a.createdAt = lenientDate(r, "created_at");
    return a;
}

// reviewNote, reviewedBy, reviewedAt, companyId and createdAt are not written, so values set in
// them before a submit do not reach the table. Adding one here would make the applicant's insert
// carry it.
Row CompanyApplication::toRow() const
{
    Row row = Row::object();
    row["id"] = jsonOf(id);
    row["firm_id"] = jsonOf(firmId);
    row["applicant_id"] = jsonOf(applicantId);
    row["applicant_email"] = jsonOf(applicantEmail);
    row["kind"] = jsonOf(kind);
    row["status"] = jsonOf(status);
    row["company"] = company;
    row["certificate_path"] = textOrNull(certificatePath);
    row["note"] = jsonOf(note);
    return row;
}

// Letters outside ASCII are replaced as well: "Çertifikatë.pdf" becomes "_ertifikat_.pdf". Slashes
// go the same way, so "a/../b.pdf" becomes "a_.._b.pdf". Different names can therefore end up
// equal.
QString cleanCertificateName(const QString& fileName)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    // The star also matches an empty text, so an empty file name becomes "_" too and the object
    // path does not end in a slash.
    static const QRegularExpression onlyDots(QStringLiteral("^\\.*$"));
    QString clean = fileName;
    clean.replace(unsafe, QStringLiteral("_"));
    // "." and ".." would name a folder, not a file inside it.
    return onlyDots.match(clean).hasMatch() ? QStringLiteral("_") : clean;
}

QString certificateObjectPath(const QString& firmId, const QString& applicationId, const QString& fileName)
{
    // Firm "f1", application "a1" and file "leje biznesi.pdf" give "f1/a1/leje_biznesi.pdf".
    return firmId + QLatin1Char('/') + applicationId + QLatin1Char('/') + cleanCertificateName(fileName);
}

} // namespace merivane
