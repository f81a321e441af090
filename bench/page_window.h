#pragma once
// A window holding one page under a container of its own, for the benchmarks of whole screens:
// demo backend, preferences in a temporary folder, one selected company (or none), a fixed moment
// and English texts. `extra` overrides come after these.
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "features/companies/data/companies_repository.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace merivane::bench {

class FixedSelection : public SelectedCompanyId {
public:
    explicit FixedSelection(std::optional<QString> id) : id_(std::move(id)) {}
    std::optional<QString> build() override { return id_; }

private:
    std::optional<QString> id_;
};

inline std::vector<Override> pageOverrides(const QTemporaryDir& folder, std::optional<QString> companyId, const QDateTime& now,
    std::vector<Override> extra)
{
    std::vector<Override> overrides {backendProvider.overrideWithValue(Backend::local),
        sharedPreferencesProvider.overrideWithValue(PreferencesStore::open(folder.filePath(QStringLiteral("preferences.json")))),
        selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<FixedSelection>(companyId); }),
        clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(now))),
        appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))};
    overrides.insert(overrides.end(), extra.begin(), extra.end());
    return overrides;
}

struct PageWindow {
    QTemporaryDir folder;
    ProviderContainer container;
    QWidget window;

    PageWindow(std::optional<QString> companyId, const QDateTime& now, std::vector<Override> extra, int width = 1300)
        : container(pageOverrides(folder, std::move(companyId), now, std::move(extra)))
    {
        setProviderContainer(&window, &container);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.resize(width, 900);
    }

    // The page built, laid out and painted once: its first frame.
    template <class Page>
    Page* show(Page* page)
    {
        window.layout()->addWidget(page);
        window.show();
        page->buildNow();
        paint();
        return page;
    }

    // What is pending (deliveries, builds, layouts) done, then one frame painted now.
    void paint()
    {
        QApplication::processEvents();
        window.repaint();
    }

    // The events handled until `ready` holds (the data has reached the page), then one frame
    // painted; false when it does not hold within ten seconds.
    template <class Ready>
    bool paintWhen(Ready ready)
    {
        QElapsedTimer waited;
        waited.start();
        while (!ready()) {
            if (waited.elapsed() > 10'000)
                return false;
            QApplication::processEvents();
        }
        paint();
        return true;
    }
};

} // namespace merivane::bench
