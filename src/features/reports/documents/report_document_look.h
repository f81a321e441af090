#pragma once
// The look the statement and table documents share: colours, the company block with the
// product name at its right, and the footer style.
#include "core/pdf/pdf_blocks.h"
#include "features/companies/domain/company.h"

namespace merivane::report_look {

inline const QColor ink{30, 33, 36};
inline const QColor muted{91, 96, 102};
inline const QColor accent{140, 109, 0};
inline const QColor rule{213, 214, 210};
inline const QColor headFill{244, 244, 241};

// "NUI 810000123 · NF 601000456 · TVSH 330000789 · Rr. Nëna Terezë 12, Prizren": each part only
// when its value is not empty; address and city joined by ", ".
QString companyInfoLine(const Company& company);

// The company's name over its info line at the left, "Merivane" at the right, tops aligned.
PdfBlockPtr companyBlock(const Company& company, double nameSize, double infoSize);

PdfTextStyle text(double size, bool bold = false, QColor color = ink);

} // namespace merivane::report_look
