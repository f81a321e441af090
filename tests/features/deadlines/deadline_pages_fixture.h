#pragma once
// One deadlines or rent page under its own container: the demo backend, the company "co-7" (or
// none), a fixed moment in Central European time, English texts and temporary preferences.
#include "core/preferences/preferences_providers.h"
#include "core/widgets/snack_bar.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/ledger/page_fixture.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "support/failing_repository.h"
#include "support/local_zone.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace merivane::testing {

inline Company companyCo7(bool vat = false)
{
    Company c;
    c.id = QStringLiteral("co-7");
    c.name = QStringLiteral("Alfa");
    c.isVatRegistered = vat;
    return c;
}

inline QDateTime midnightOf(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// Every label's text inside `widget`.
inline QStringList labelsIn(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The child of that name that is shown: a page that rebuilds keeps its old views, hidden, until the
// event loop deletes them.
template <class T>
T* shownChild(const QWidget* root, const char* name)
{
    for (T* child : root->findChildren<T*>(QString::fromLatin1(name)))
        if (child->isVisibleTo(root))
            return child;
    return nullptr;
}

struct DeadlinePage {
    LocalZone zone {"CET-1CEST,M3.5.0,M10.5.0/3"};
    TemporaryPreferences prefs;
    std::unique_ptr<PageWindow> page;

    DeadlinePage(std::optional<QString> companyId, const QDateTime& now, QList<Company> companies, std::vector<Override> extra = {},
                 int width = 1200)
    {
        std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                         companiesStreamProvider.overrideWithValue(std::move(companies))};
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        page = std::make_unique<PageWindow>(std::move(companyId), now, width, std::move(overrides));
    }
    ~DeadlinePage()
    {
        while (QDialog* dialog = openDialog()) {
            dialog->reject();
            drainEvents();
        }
        drainEvents();
        page.reset();
    }
    template <class T>
    void store(const std::shared_ptr<EntityRepository<T>>& repository, QList<T> values)
    {
        for (T& value : values)
            await(repository->upsert(std::move(value)));
    }
    QString snack() const { return currentSnackBarText(&page->window); }
};

} // namespace merivane::testing
