#pragma once
// A window holding one bookkeeping page under its own container: demo backend, one selected
// company (or none), a fixed moment and English texts.
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "features/companies/data/companies_repository.h"
#include "support/closing_dialogs.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace merivane::testing {

// `extra` overrides come after the page's own.
inline std::vector<Override> pageOverrides(std::optional<QString> companyId, const QDateTime& now,
                                           std::vector<Override> extra = {})
{
    std::vector<Override> overrides {backendProvider.overrideWithValue(Backend::local),
                                     merivane::testing::selectedCompanyAt(companyId),
                                     fixedClockAt(now), appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))};
    overrides.insert(overrides.end(), extra.begin(), extra.end());
    return overrides;
}

struct PageWindow {
    ProviderContainer container;
    QWidget window;

    PageWindow(std::optional<QString> companyId, const QDateTime& now, int width = 1200, std::vector<Override> extra = {})
        : container(pageOverrides(std::move(companyId), now, std::move(extra)))
    {
        setProviderContainer(&window, &container);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.resize(width, 900);
    }
    ~PageWindow() { closeDialogs(); }
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    template <class Page>
    Page* show(Page* page)
    {
        window.layout()->addWidget(page);
        window.show();
        page->buildNow();
        drainEvents();
        return page;
    }
};

// The form sheet or dialog open now, if any.
inline QDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Replaces the input's text as typing would; letters outside ASCII (which key events of the test
// library cannot type) are inserted.
inline void typeInto(QLineEdit* input, const QString& text)
{
    input->selectAll();
    input->del();
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(input, ch.toLatin1());
        else
            input->insert(QString(ch));
    }
}

} // namespace merivane::testing
