#pragma once
// The codecs of "employees" and "payslips". Only a null or missing value takes a field's default;
// a value of another type fails the read.
#include "core/data/entity_codec.h"
#include "features/payroll/domain/payslip.h"

namespace merivane {

class EmployeeCodec : public EntityCodec<Employee> {
public:
    QString table() const override { return QStringLiteral("employees"); }
    QString id(const Employee& employee) const override { return employee.id; }
    QString companyId(const Employee& employee) const override { return employee.companyId; }
    Employee fromRow(const Row& row) const override;
    Row toRow(const Employee& employee) const override;
};

class PayslipCodec : public EntityCodec<Payslip> {
public:
    QString table() const override { return QStringLiteral("payslips"); }
    QString id(const Payslip& payslip) const override { return payslip.id; }
    QString companyId(const Payslip& payslip) const override { return payslip.companyId; }
    Payslip fromRow(const Row& row) const override;
    Row toRow(const Payslip& payslip) const override;
};

} // namespace merivane
