/*
 * Builds the surroundings a partner widget needs and hands tests the handles to steer them.
 * PartnersWindow puts its repositories and router into a ProviderContainer and attaches that to a
 * plain window; show() then places a widget there and lets it settle. Partners should be stored
 * before the widget is shown if it is to start with them. FlakyPartners wraps the local store so
 * that a test can switch failures on and off midway and look at the stored rows directly.
 */
#pragma once
// A window under its own container for the partner widgets: demo backend, company "c1" selected
// (or another company record, such as a weapons seller), English texts, a register of two entries,
// a partners store whose writes can be made to fail, and a router that records where a page went.
#include "core/async/errors.h"
#include "core/data/local_entity_repository.h"
#include "features/arbk/data/arbk_repository.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/domain/partner_codec.h"
#include "features/partners/data/partner_repositories.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace merivane::testing {

// The demo store of partners, whose writes fail with "permission denied" while `failing` is set.
class FlakyPartners : public EntityRepository<Partner> {
public:
    // Read at each upsert, so a test can change it between two clicks. Reads and deletes do not
    // look at it.
    bool failing = false;
    std::shared_ptr<LocalEntityRepository<Partner>> store =
        std::make_shared<LocalEntityRepository<Partner>>(std::make_shared<PartnerCodec>());

    Stream<QList<Partner>> watch(const QString& companyId) override { return store->watch(companyId); }
    Stream<QList<Partner>> watchMany(const QList<QString>& ids) override { return store->watchMany(ids); }
    QCoro::Task<> upsert(Partner partner) override
    {
        // Comes before the inner store is touched, so a failed write leaves the rows as they were.
        // The failure reaches whoever awaits the task.
        if (failing)
            fail(QStringLiteral("permission denied"));
        co_await store->upsert(std::move(partner));
    }
    QCoro::Task<std::optional<Partner>> getById(QString companyId, QString id) override { return store->getById(companyId, id); }
    QCoro::Task<> delete_(QString id) override { return store->delete_(id); }
    QCoro::Task<> deleteIn(QString companyId, QString id) override { return store->deleteIn(companyId, id); }
    // Leaves the inner store open, so stored() does not depend on whether the repository has been
    // disposed of.
    void dispose() override {}

    // Bypasses the streams and gives the rows as they are now, archived partners and other
    // companies included.
    QList<Partner> stored() const { return store->table().rows(); }
};

// Shares the start of its name with the second entry, so one search brings up both and the index
// decides.
inline const ArbkBusiness registeredTrader {QStringLiteral("810555111"), QStringLiteral("Dukagjini Trade SH.P.K."),
                                            QStringLiteral("SH.P.K."), QStringLiteral("Aktiv"), QString::fromUtf8("Pejë")};
// Has an empty city, for the case where a register entry cannot fill that field.
inline const ArbkBusiness registeredWithoutSeat {QStringLiteral("810555222"), QStringLiteral("Dukagjini Print B.I."),
                                                 QStringLiteral("B.I."), QStringLiteral("Aktiv"), QString()};

// The id must stay "c1": the tests store their partners under that company.
inline Company companyInSector(const QString& sector)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QStringLiteral("Arma Shop");
    company.sector = sector;
    return company;
}

// The window is declared last and so destroyed first, which lets its widgets go while the
// container they read from still exists.
struct PartnersWindow {
    std::shared_ptr<FlakyPartners> partners = std::make_shared<FlakyPartners>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<ProviderContainer> container;
    QWidget window;

    explicit PartnersWindow(std::optional<Company> company = std::nullopt, int width = 1200)
    {
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/partners");
        config.routes = {RouteNode::page(QStringLiteral("/partners"), QStringLiteral("partners"),
                                         [](const RouterState&) { return new QLabel("partners"); }),
                         RouteNode::page(QStringLiteral("/kartelat"), QStringLiteral("cards"),
                                         [](const RouterState&) { return new QLabel("cards"); })};
        router = std::make_shared<GoRouter>(config);
        std::vector<Override> overrides = pageOverrides(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        // The cast to the base type gives the provider the interface, while the `partners` member
        // keeps the concrete type for `failing` and stored(). Both point to the same object.
        overrides.push_back(partnersRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Partner>>(partners)));
        overrides.push_back(arbkRepositoryProvider.overrideWithValue(
            std::shared_ptr<ArbkRepository>(std::make_shared<LocalArbkRepository>(QList<ArbkBusiness> {registeredTrader, registeredWithoutSeat}))));
        overrides.push_back(goRouterProvider.overrideWithValue(router));
        if (company)
            overrides.push_back(selectedCompanyProvider.overrideWithValue(company));
        // Takes the overrides over, so anything to be replaced has to be added above this line.
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        setProviderContainer(&window, container.get());
        // A layout created with a widget as its parent installs itself there, and the window owns
        // it.
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.resize(width, 900);
    }

    template <class W>
    W* show(W* widget)
    {
        // The layout makes the window the widget's parent, so callers pass a new widget and must
        // not delete it after the window is gone.
        window.layout()->addWidget(widget);
        window.show();
        // Builds a ConsumerWidget right away, so its children exist when show() returns. Other
        // widget types skip this at compile time.
        if constexpr (std::is_base_of_v<ConsumerWidget, W>)
            widget->buildNow();
        drainEvents();
        return widget;
    }

    // Returns once the write is done. It goes through the same upsert as the widgets, so `failing`
    // applies here too.
    void store(const Partner& partner) { await(partners->upsert(partner)); }
};

// Types into a name field with the register lookup, lets the lookup run at once and picks the
// entry at `index` of its suggestions.
inline void pickFromRegister(ArbkNameField* field, const QString& text, int index)
{
    // Cleared first, because the form may have filled in a name from the search and the typed text
    // would be added to it.
    field->field()->input()->clear();
    QTest::keyClicks(field->field()->input(), text);
    auto* timer = field->findChild<QTimer*>(QStringLiteral("searchTimer"));
    // An ASSERT leaves only this function, not the calling test, which goes on and fails at its
    // own checks.
    ASSERT_TRUE(timer && timer->isActive());
    // Stopping the timer and calling its timeout by name runs the lookup without the delay and
    // keeps it from firing a second time. The signal is private to QTimer, so it cannot be emitted
    // from here directly.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    // The suggestions arrive later; a size above `index` makes sure that the entry to pick exists.
    ASSERT_TRUE(runEventsUntil([&] { return field->suggestions().size() > index; }));
    field->pick(index);
    drainEvents();
}

} // namespace merivane::testing
