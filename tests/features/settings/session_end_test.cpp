// A sign-out, the user's own or the automatic one, leaves nothing of the session open: whatever was
// typed or shown in a sheet, a dialog, a menu or a print preview is gone with it, unsaved.
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/form_sheet.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/auth/presentation/session_end_watcher.h"
#include "features/settings/presentation/auto_logout.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <any>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One distinctive text serves for everything typed or shown, so a single search finds it whichever
// widget holds it.
const QString customer = QStringLiteral("Agim Krasniqi 1234567890");

// Every widget of the program that still shows or keeps the customer's data, and how.
QStringList holdersOfCustomer()
{
    QStringList holders;
    // allWidgets also returns hidden widgets and children, so a sheet that was closed but not
    // deleted still counts as a holder.
    for (QWidget* widget : QApplication::allWidgets()) {
        QString held = widget->windowTitle();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            held += edit->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            held += label->text();
        // A menu counts only while it is visible, unlike the fields and labels above, which count
        // even when hidden.
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            for (const QAction* action : menu->actions())
                held += action->text();
        // The class and object name go into the failure message, so it tells which widget kept the
        // data.
        if (held.contains(customer))
            holders << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    }
    return holders;
}

// The window is declared after the container, so it and its children are destroyed first, while
// the container still exists.
struct Session {
    TemporaryPreferences prefs;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::unique_ptr<ProviderContainer> container;
    QWidget window;
    InactivityWatcher* watcher = nullptr;

    Session()
    {
        // No minutes are stored, so no countdown runs until a case sets one. A minute then lasts
        // 20 ms.
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            authRepositoryProvider.overrideWithValue(std::shared_ptr<AuthRepository>(auth)),
            appL10nProvider.overrideWithValue(lookupAppL10n("en")),
            inactivityMinuteMsProvider.overrideWithValue(20)});
        auth->users.add(auth->user);
        setProviderContainer(&window, container.get());
        auto* layout = new QVBoxLayout(&window);
        watcher = new InactivityWatcher(new QWidget, &window);
        layout->addWidget(watcher);
        window.resize(900, 700);
        window.show();
        watcher->buildNow();
        // The user reaches the provider through a stream, so the test waits for it. The session
        // watcher is created only afterwards and so starts with a session that can end.
        EXPECT_TRUE(runEventsUntil([this] { return bool(container->read(currentUserProvider)); }));
        new SessionEndWatcher(&window, *container);
    }
};

} // namespace

TEST(SessionEnd, NothingTypedOrShownOutlivesTheSignOut)
{
    struct Case {
        const char* what;
        bool waits; // whether code waits on it
        // Opens something holding the customer's data over the window; the task is what waits on it.
        std::function<QCoro::Task<bool>(Session&)> open;
    };
    const Case cases[] = {
        {"a form sheet with a typed name", true,
         [](Session& s) -> QCoro::Task<bool> {
             FormBuilder builder = [](FormSheet& sheet) {
                 auto* form = new QWidget;
                 auto* column = new QVBoxLayout(form);
                 auto* name = new QLineEdit(form);
                 name->setObjectName(QStringLiteral("customerName"));
                 column->addWidget(name);
                 // The test does not press this button. It gives the sheet a real way to hand the
                 // typed text on, which a sign-out must not use.
                 auto* save = new QPushButton(QStringLiteral("Save"), form);
                 column->addWidget(save);
                 QObject::connect(save, &QPushButton::clicked, form, [&sheet, name] { sheet.close(name->text()); });
                 return form;
             };
             auto showing = showFormSheetAny(&s.window, 520, std::move(builder));
             const std::optional<std::any> saved = co_await std::move(showing);
             // A sheet closed without a value yields an empty optional, so true would mean that
             // the typed text was handed on.
             co_return saved.has_value();
         }},
        {"a modal dialog", true,
         [](Session& s) -> QCoro::Task<bool> {
             Question question = questionDialog(&s.window, *lookupAppL10n("en"), QStringLiteral("Rental"), customer,
                                                QStringLiteral("Save"));
             // A QPointer turns null if the window is destroyed while the question is open, where
             // a plain pointer would dangle.
             const QPointer<QWidget> context(&s.window);
             auto asking = askToConfirm(context, question.dialog);
             co_return co_await std::move(asking);
         }},
        {"a menu", false,
         [](Session& s) -> QCoro::Task<bool> {
             auto* menu = new QMenu(&s.window);
             menu->setTitle(QStringLiteral("rentalMenu"));
             menu->addAction(customer);
             // popup returns at once, unlike exec, so the coroutine ends with the menu still open
             // and nothing waits on it.
             menu->popup(s.window.mapToGlobal(QPoint(20, 20)));
             co_return false;
         }},
        {"a print preview", true,
         [](Session& s) -> QCoro::Task<bool> {
             // Output to a PDF file needs no printer on the machine that runs the tests.
             const auto printers = [] {
                 auto printer = std::make_unique<QPrinter>();
                 printer->setOutputFormat(QPrinter::PdfFormat);
                 printer->setOutputFileName(QDir::temp().filePath(QStringLiteral("session_end_test.pdf")));
                 return printer;
             };
             const std::shared_ptr<PdfService> service = platformPdfService(printers);
             const PdfLayout layout = fixedPdfLayout(QByteArray("%PDF-"));
             auto printing = service->print(&s.window, customer, layout);
             co_return co_await std::move(printing);
         }},
    };
    // Each case runs once for a sign-out by hand and once for the automatic one, with a new
    // Session each time so that nothing carries over.
    for (const bool automatic : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (automatic ? ", signed out for inactivity" : ", signed out by hand"));
            Session s;
            std::optional<bool> saved;
            // The coroutine runs up to its first wait as it is called, which opens the widget. Its
            // result arrives through the connection below, and saved stays empty until then.
            QCoro::Task<bool> opening = c.open(s);
            QCoro::connect(std::move(opening), &s.window, [&saved](bool result) { saved = result; });
            drainEvents();
            // Only the form sheet has this field; the other cases already carry the text when they
            // open.
            if (auto* name = s.window.findChild<QLineEdit*>(QStringLiteral("customerName")))
                QTest::keyClicks(name, customer);
            // Without this check, a case that failed to open anything would pass the search for
            // leftovers below.
            ASSERT_FALSE(holdersOfCustomer().isEmpty()) << "the case opened nothing";

            if (automatic) {
                // One minute at 20 ms gives a countdown of 20 ms. No task stands for the automatic
                // sign-out, so the next line waits for the user to disappear.
                await(s.container->notifier(autoLogoutMinutesProvider).set(1));
                ASSERT_TRUE(runEventsUntil([&] { return !s.container->read(currentUserProvider); }));
            } else {
                ASSERT_TRUE(await(s.container->notifier(authControllerProvider).signOut()));
            }
            // Deleted, not only hidden (a deferred delete is sent here, outside any event loop).
            ASSERT_TRUE(runEventsUntil([] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return holdersOfCustomer().isEmpty();
            }))
                << holdersOfCustomer().join(u',').toStdString();
            EXPECT_TRUE(s.window.isVisible()) << "the main window stays";
            if (c.waits) {
                // A coroutine left suspended would fail here: closing the widget has to resume
                // whatever waits on it, with a negative answer.
                ASSERT_TRUE(runEventsUntil([&] { return saved.has_value(); })) << "what waited on it goes on";
                EXPECT_FALSE(*saved) << "and saves nothing";
            }
            // Hiding a menu is enough for the search above, so one may still exist. It is deleted
            // here, before the next case looks through all widgets.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(widget))
                    menu->deleteLater();
            drainEvents();
        }
    }
}
