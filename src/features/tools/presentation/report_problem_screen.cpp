/*
 * Shows a form with a kind of problem and a description, and on a hosted backend passes them to
 * its "contact" function along with the user's name and email. build fills in the texts whenever
 * the language changes, while the kind chosen and the text typed are kept. send starts the
 * coroutine sendReport, and sending_ blocks a second report until the first has ended. The outcome
 * is shown as a snack bar.
 */
#include "features/tools/presentation/report_problem_screen.h"

#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/supabase/supabase_client.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// The position in this list is the value of kind_ and, as text, the id of the chip, so a change of
// order changes what a stored kind_ means.
QStringList problemKinds(const AppL10n& t)
{
    return {t.translate("ReportProblemScreen", "Defect / error"), t.translate("ReportProblemScreen", "Wrong data"),
            t.translate("ReportProblemScreen", "Stuck / slow"), t.translate("ReportProblemScreen", "Suggestion"),
            t.translate("ReportProblemScreen", "Other")};
}

ReportProblemScreen::ReportProblemScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("reportProblemScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(10);
    kindLabel_ = styledLabel(QString(), "labelLarge", nullptr, form);
    formLayout->addWidget(kindLabel_);
    // Stays empty until buildTexts puts the chips in, since their labels depend on the language.
    chipsHolder_ = new QVBoxLayout;
    chipsHolder_->setContentsMargins(0, 0, 0, 6);
    formLayout->addLayout(chipsHolder_);
    descriptionLabel_ = styledLabel(QString(), "labelLarge", nullptr, form);
    formLayout->addWidget(descriptionLabel_);
    description_ = new QPlainTextEdit(form);
    description_->setObjectName(QStringLiteral("description"));
    // Tab moves on to the next control instead of typing a tab character into the description.
    description_->setTabChangesFocus(true);
    // Room for six lines plus 24 pixels: a line spacing of 16 gives 16 * 6 + 24 = 120.
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 6 + 24);
    formLayout->addWidget(description_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    sendButton_ = new QPushButton;
    sendButton_->setObjectName(QStringLiteral("send"));
    sendButton_->setProperty("variant", QStringLiteral("filled"));
    sendButton_->setLayoutDirection(Qt::RightToLeft); // the icon at the right of its label
    connect(sendButton_, &QPushButton::clicked, this, [this] { send(); });
    actions->addWidget(sendButton_);
    formLayout->addLayout(actions);
    AppCard::Options options;
    options.padding = 20;
    column_->addWidget(new AppCard(form, options));
    column_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 760));
}

void ReportProblemScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    // A rebuild in the middle of a send must not turn the button on again.
    sendButton_->setEnabled(!sending_);
}

void ReportProblemScreen::buildTexts(const AppL10n& t)
{
    delete header_;
    header_ = new PageHeader(t.translate("ReportProblemScreen", "Report a problem"),
                             t.translate("ReportProblemScreen", "Help us find it fast: pick the kind and describe it."));
    column_->insertWidget(0, header_);
    kindLabel_->setText(t.translate("ReportProblemScreen", "Kind of problem"));
    descriptionLabel_->setText(t.translate("ReportProblemScreen", "Description"));
    description_->setPlaceholderText(t.translate("ReportProblemScreen", "What happened? Where did you notice it? What did you expect?"));
    sendButton_->setText(t.translate("ReportProblemScreen", "Send"));
    sendButton_->setIcon(iconOf(AppIcon::send, QColor(0x24, 0x27, 0x2B), 18));
    // The chips get their labels when they are made, so a new language needs new ones. Passing
    // kind_ as the selected id carries the user's choice over.
    delete chips_;
    QList<ChipOption> options;
    const QStringList kinds = problemKinds(t);
    for (int i = 0; i < kinds.size(); ++i)
        options.append(ChipOption {QString::number(i), kinds.at(i)});
    // The ids are the list positions as text, so "3" comes back as kind_ 3. The callback moves the
    // selection itself through setSelected.
    chips_ = new FilterChips(options, QString::number(kind_), [this](const QString& value) {
        kind_ = value.toInt();
        chips_->setSelected(value);
    });
    chips_->setObjectName(QStringLiteral("kinds"));
    chipsHolder_->addWidget(chips_);
}

void ReportProblemScreen::send()
{
    if (sending_)
        return;
    // sendReport runs up to its first wait within this call, so sending_ is already set when a
    // second click arrives.
    QCoro::Task<> sending = sendReport();
    QCoro::connect(std::move(sending), this, [] {});
}

QCoro::Task<> ReportProblemScreen::sendReport()
{
    QPointer<ReportProblemScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    const QString message = description_->toPlainText().trimmed();
    const AppUserPtr user = container ? container->read(currentUserProvider) : nullptr;
    // With no signed-in user, or fewer than two characters left after trimming, nothing is sent or
    // shown. sending_ is still false here, so the button stays usable.
    if (!container || !l10n_ || !user || message.size() < 2)
        co_return;
    // Held across the wait, so the message can be translated even if the page's own l10n_ has been
    // replaced meanwhile.
    const std::shared_ptr<const AppL10n> t = l10n_;
    sending_ = true;
    sendButton_->setEnabled(false);
    QString failure;
    if (isHosted(container->read(backendProvider))) {
        Row body = Row::object();
        // The email stands in for a user without a name.
        body["name"] = (user->name.isEmpty() ? user->email : user->name).toStdString();
        body["email"] = user->email.toStdString();
        // Carries the kind as its label in the interface's language, not as a number.
        body["office"] = QString(QStringLiteral("Merivane · ") + problemKinds(*t).value(kind_)).toStdString();
        body["message"] = message.toStdString();
        try {
            const std::shared_ptr<SupabaseClient> client = container->read(supabaseClientProvider);
            auto calling = client->invokeFunction(QStringLiteral("contact"), body);
            const FunctionResponse answer = co_await std::move(calling);
            // An error status does not have to arrive as an exception: an answer of 404 becomes
            // "HTTP 404", while a thrown error gives its own text below.
            if (answer.status >= 400)
                failure = QStringLiteral("HTTP %1").arg(answer.status);
        } catch (...) {
            failure = errorMessageOf(std::current_exception());
        }
    }
    // The page may be gone after the wait; below this point its widgets are used.
    if (!self)
        co_return;
    if (failure.isEmpty()) {
        // The text is cleared only on this branch; after a failure it stays in the field for
        // another try.
        description_->clear();
        showSnackBar(this, t->translate("ReportProblemScreen", "Sent. We answer within a working day."));
    } else {
        showSnackBar(this, t->translate("ReportProblemScreen", "Could not send: %1").arg(failure));
    }
    sending_ = false;
    sendButton_->setEnabled(true);
}

} // namespace merivane
