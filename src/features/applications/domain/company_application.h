#pragma once
// CompanyApplication: a request to open a company (an office's client or a business's own), with
// the company's data and registration certificate, reviewed by the service's staff.
#include "core/data/row.h"
#include "features/business_units/domain/business_unit.h"
#include "features/companies/domain/company.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct CompanyApplication {
    QString id;
    QString firmId; // the applying firm: the applicant's team id, or his own id without a team
    QString applicantId;
    QString applicantEmail;
    QString kind = QStringLiteral("client"); // "client" (an office's client) or "own" (own business)
    QString status = QStringLiteral("pending"); // "pending", "approved" or "rejected"
    Row company = Row::object();             // the company's data, see draftOf
    std::optional<QString> certificatePath;  // in bucket "applications", or the file name (demo)
    QString note;
    QString reviewNote;
    std::optional<QString> reviewedBy;
    std::optional<QDateTime> reviewedAt;
    std::optional<QString> companyId; // the company created on approval
    std::optional<QDateTime> createdAt;

    static constexpr const char* table = "company_applications";
    static constexpr const char* bucket = "applications";

    bool isPending() const { return status == QLatin1String("pending"); }
    bool isApproved() const { return status == QLatin1String("approved"); }
    bool isRejected() const { return status == QLatin1String("rejected"); }
    // Texts of the company object ("" when missing) and its business units.
    QString name() const;
    QString nui() const;
    QString city() const;
    QList<BusinessUnit> units() const;

    // The company object of an application: its identity, contact, tax regime by the enumeration's
    // name ("presumptiveServices"), modules and non-empty units; texts trimmed except the legal
    // form and the sector.
    static Row draftOf(const Company& company);

    // A row read back; throws CodecError for a row without "id" or "firm_id" texts, or whose
    // "company" is not an object. Date-times that do not parse read as none.
    static CompanyApplication fromRow(const Row& row);
    // The row inserted on submit: the nine columns the applicant writes, in the stored order.
    Row toRow() const;

    bool operator==(const CompanyApplication&) const = default;
};

// A certificate's file name as stored: every run of characters other than A-Z, a-z, 0-9, ".", "_"
// and "-" becomes one "_" ("Certifikata e biznesit (1).pdf" -> "Certifikata_e_biznesit_1_.pdf").
// Nothing of a path survives, so the object stays in its firm's and application's folder.
QString cleanCertificateName(const QString& fileName);
// Where a certificate lies in the bucket: firm id / application id / clean name.
QString certificateObjectPath(const QString& firmId, const QString& applicationId, const QString& fileName);

} // namespace merivane
