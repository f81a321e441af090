/*
 * Tracks whether forms hold edits that were not saved and asks the user before such a form is
 * left. A guard sits on a form as its child, takes a fingerprint of the inputs at the first user
 * input, and later compares it with a fresh one. leaveOrAsk is the way in for navigation: it lets
 * the caller go on at once when nothing changed, or starts settleUnsavedWork, which asks once for
 * all changed forms in the scope and then saves or drops them in turn. The coroutines hold widgets
 * and guards through QPointer, since either can be deleted during a wait.
 */
#include "core/widgets/unsaved_work.h"

#include "core/l10n/widget_l10n.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace merivane {

namespace {

const QString guardName = QStringLiteral("unsavedWork");

// Every guard alive, for the sign-out that drops them all.
QList<QPointer<UnsavedWork>>& allGuards()
{
    static QList<QPointer<UnsavedWork>> guards;
    return guards;
}

// One question at a time: a second navigation while the first one asks waits for its answer.
bool asking = false;

// The mark of the open question, taken off however the question ends: answered, failed, or its
// wait dropped. A mark left behind would refuse every later question, and with it every way out
// of a changed form, for the rest of the run.
class OpenQuestion {
public:
    OpenQuestion() { asking = true; }
    ~OpenQuestion() { asking = false; }
    OpenQuestion(const OpenQuestion&) = delete;
    OpenQuestion& operator=(const OpenQuestion&) = delete;
};

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Kept clear of QDialog::Rejected and QDialog::Accepted, which are 0 and 1, so closing the dialog
// any other way cannot read as an answer.
enum AnswerCode { saveCode = 2, discardCode = 3 };

} // namespace

UnsavedWork::UnsavedWork(QWidget* form, Fingerprint fingerprint, Save save)
    : QObject(form)
    , form_(form)
    , fingerprint_(std::move(fingerprint))
    , save_(std::move(save))
{
    setObjectName(guardName);
    if (!fingerprint_)
        fingerprint_ = [form] { return inputsFingerprint(form); };
    // The first touch is seen before the widget handles it, so the mark is what the form held
    // before the user changed anything.
    qApp->installEventFilter(this);
    allGuards().append(this);
}

UnsavedWork::~UnsavedWork()
{
    // The QPointer to this guard is cleared only later, in ~QObject, so its own entry has to be
    // matched by address.
    allGuards().removeIf([this](const QPointer<UnsavedWork>& work) { return work.isNull() || work.data() == this; });
}

UnsavedWork* UnsavedWork::of(const QWidget* form)
{
    return form ? form->findChild<UnsavedWork*>(guardName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool UnsavedWork::hasChanges() const
{
    // No mark means the user has not touched the form, so nothing counts as changed. An edit taken
    // back counts as none: with "12" at the mark, "123" is a change and "12" again is not.
    return !dropped_ && form_ && mark_ && fingerprint_() != *mark_;
}

// The next input in the form takes a new mark, so from then on the saved contents are what later
// edits are compared with.
void UnsavedWork::markSaved() { mark_.reset(); }

void UnsavedWork::drop() { dropped_ = true; }

QCoro::Task<bool> UnsavedWork::save()
{
    if (save_) {
        QPointer<UnsavedWork> self(this);
        auto saving = save_();
        const bool saved = co_await std::move(saving);
        if (saved && self)
            markSaved();
        co_return saved;
    }
    // The form's own button: it checks, stores and closes its sheet, or says why it did not.
    if (QAbstractButton* button = saveButtonOf(form_); button && button->isEnabled())
        button->click();
    // A click brings no result back, so this path reports false even if the button did save;
    // settleUnsavedWork then stops and leaves the rest to the button.
    co_return false;
}

bool UnsavedWork::eventFilter(QObject* watched, QEvent* event)
{
    if (!mark_ && !dropped_ && form_ && isUserInput(event->type()) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == form_ || form_->isAncestorOf(widget))
            mark_ = fingerprint_();
    }
    return false;
}

QString inputsFingerprint(const QWidget* form)
{
    QStringList values;
    if (!form)
        return {};
    // The values follow the order of the child list, so an input added or removed since the mark
    // can show as a change too. Spin boxes are covered by the line edit inside them.
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            values << line->text();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
            values << plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
            values << rich->toPlainText();
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            values << QString::number(combo->currentIndex()) + combo->currentText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
            values << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget))
            values << QString::number(slider->value());
    }
    // The separator keeps neighbouring values apart: "ab", "c" and "a", "bc" would otherwise join
    // to the same text.
    return values.join(QChar(0x1f));
}

QList<UnsavedWork*> changedWorkIn(const QWidget* scope)
{
    QList<UnsavedWork*> changed;
    if (!scope)
        return changed;
    for (UnsavedWork* work : scope->findChildren<UnsavedWork*>(guardName))
        if (work->hasChanges())
            changed.append(work);
    return changed;
}

QCoro::Task<UnsavedChoice> askAboutUnsavedChanges(QPointer<QWidget> context)
{
    if (!context)
        co_return UnsavedChoice::cancel;
    const auto t = l10nFor(context);
    QWidget* window = context->window();
    auto* box = new QDialog(window);
    QPointer<QDialog> dialog(box);
    box->setObjectName(QStringLiteral("unsavedChanges"));
    const QString title = t->translate("UnsavedWork", "Unsaved changes");
    box->setWindowTitle(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(12);
    auto* heading = styledLabel(title, "titleLarge", nullptr, box);
    heading->setObjectName(QStringLiteral("questionTitle"));
    layout->addWidget(heading);
    auto* message = styledLabel(t->translate("UnsavedWork", "Save them before you leave, or discard them."),
                                "bodyMedium", "muted", box);
    message->setObjectName(QStringLiteral("questionMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* row = new QHBoxLayout;
    auto button = [box](const QString& text, const char* name, const char* variant) {
        auto* made = new QPushButton(text, box);
        made->setObjectName(QString::fromLatin1(name));
        made->setProperty("variant", QString::fromLatin1(variant));
        made->setAutoDefault(false);
        return made;
    };
    QPushButton* discard = button(t->translate("UnsavedWork", "Discard"), "discard", "outlined");
    QPushButton* cancel = button(t->translate("UnsavedWork", "Cancel"), "cancel", "text");
    QPushButton* save = button(t->translate("UnsavedWork", "Save"), "save", "filled");
    // Enter keeps the work: saving is the default, never discarding.
    save->setDefault(true);
    row->addWidget(discard);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(save);
    layout->addLayout(row);
    QObject::connect(save, &QPushButton::clicked, box, [box] { box->done(saveCode); });
    QObject::connect(discard, &QPushButton::clicked, box, [box] { box->done(discardCode); });
    QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
    box->setMinimumWidth(qMin(440, window->width() - 32));
    showScrimBehind(box);
    box->open();
    save->setFocus();
    DialogEnd ending(box);
    const std::optional<int> answer = co_await ending;
    if (dialog)
        dialog->deleteLater();
    // An empty answer equals neither code, so a dialog that ended without one falls through to
    // cancel.
    if (answer == saveCode)
        co_return UnsavedChoice::save;
    if (answer == discardCode)
        co_return UnsavedChoice::discard;
    co_return UnsavedChoice::cancel;
}

QCoro::Task<bool> settleUnsavedWork(QPointer<QWidget> scope)
{
    QList<QPointer<UnsavedWork>> changed;
    for (UnsavedWork* work : changedWorkIn(scope))
        changed.append(work);
    if (changed.isEmpty())
        co_return true;
    // A second call during an open question is refused, not queued, and its caller has to try
    // again.
    if (asking)
        co_return false;
    UnsavedChoice choice = UnsavedChoice::cancel;
    {
        // The block ends before the saves start, so the mark is already off while they run.
        const OpenQuestion open;
        auto question = askAboutUnsavedChanges(scope);
        choice = co_await std::move(question);
    }
    if (choice == UnsavedChoice::cancel || !scope)
        co_return false;
    for (const QPointer<UnsavedWork>& work : changed) {
        if (!work)
            continue;
        if (choice == UnsavedChoice::discard) {
            work->drop();
            continue;
        }
        // Read before the save, because the guard may be gone once the wait is over.
        const bool byButton = work->savesByButton();
        auto saving = work->save();
        const bool saved = co_await std::move(saving);
        // The first save that fails ends the loop: with three changed forms and the second
        // failing, the first is saved and the third still holds its edits.
        if (!saved || byButton)
            co_return false;
    }
    co_return true;
}

bool leaveOrAsk(QWidget* scope, std::function<void()> proceed)
{
    // A null scope has no changed work and returns here, so scope->window() below has a widget to
    // work on. True tells the caller to go on itself; proceed is then not called.
    if (changedWorkIn(scope).isEmpty())
        return true;
    // The answer is awaited beside the window: a save can take the form's page away meanwhile,
    // and the way on must still be taken.
    QObject* context = scope->window();
    QCoro::connect(settleUnsavedWork(QPointer<QWidget>(scope)), context, [proceed = std::move(proceed)](bool settled) {
        if (settled && proceed)
            proceed();
    });
    return false;
}

void dropAllUnsavedWork()
{
    // drop only sets a flag and removes no guard, so the list can be walked while it is called.
    for (const QPointer<UnsavedWork>& work : allGuards())
        if (work)
            work->drop();
}

} // namespace merivane
