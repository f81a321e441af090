#pragma once
// The header over a client's pages, and the small pieces the header and the client menu share.
#include "features/companies/domain/company.h"
#include "features/firm/domain/client_profile.h"

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace merivane {

class GoRouter;

// The header: the client's initials, its name with the trait pills, its facts line, the new
// declaration and EDI buttons (wide, with accounting) and the more-menu; compact, a button back to
// the companies leads it and the pills and buttons stay out.
QWidget* clientHeader(const Company& company, bool compact, const ClientProfile& profile, QWidget* parent);

// The router of the window `context` stands in (none outside a window's providers).
GoRouter* routerOf(QWidget* context);
// The client's initials in a rounded square `side` pixels wide.
QLabel* clientInitialsSquare(const QString& name, int side, QWidget* parent);
// The button that leads back to all companies, with the tip as its text beside the arrow or only as its tooltip.
QToolButton* allCompaniesButton(const QString& objectName, const QString& tip, bool withText, QWidget* parent);

} // namespace merivane
