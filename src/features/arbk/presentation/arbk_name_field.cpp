/*
 * A name input that offers register entries while the user types. Each edit restarts a timer; when
 * it runs out, the current text is looked up asynchronously, and the answer is shown only if the
 * input still holds that text. Picking a row writes its name into the input, closes the list and
 * hands the entry to the callback. The busy and register flags drive the icon and the hint through
 * refresh(), while the remembered picked name keeps text set by the program from starting a
 * lookup.
 */
#include "features/arbk/presentation/arbk_name_field.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/arbk/data/arbk_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {
constexpr int searchFrom = 3;      // characters before a lookup is made
constexpr int emptyMeansNotLoaded = 4; // a lookup this long without hits means the register is not there
constexpr int boxMaxHeight = 260;

// What one lookup gave: the entries, or a failure.
struct LookupOutcome {
    QList<ArbkBusiness> entries;
    bool failed = false;
};

// Both arguments are taken by value, so the coroutine frame keeps the repository and the text
// alive while the lookup is suspended, even if the field is destroyed meanwhile. A failure comes
// back as a flag with no entries, so the caller handles both outcomes in one callback.
QCoro::Task<LookupOutcome> lookUp(std::shared_ptr<ArbkRepository> repository, QString text)
{
    LookupOutcome outcome;
    try {
        outcome.entries = co_await repository->suggest(text);
    } catch (...) {
        // A failed lookup only leaves the input without suggestions; it keeps working as a plain name input.
        outcome.failed = true;
    }
    co_return outcome;
}

QLabel* glyph(AppIcon icon, int pixels, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(pixels));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return label;
}

// One suggestion: the name, "NUI ..." with the caption under it, and a barred circle for a business
// that is no longer active.
class SuggestionRow : public QWidget {
public:
    SuggestionRow(const ArbkBusiness& entry, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent)
        , onClick_(std::move(onClick))
    {
        setObjectName(QStringLiteral("suggestion"));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which the highlight in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 6, 12, 6);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* name = new ElidedLabel(entry.name, this);
        setTextStyle(name, "bodyMedium");
        texts->addWidget(name);
        // For the second demo entry this gives "NUI 810987654 · Aktiv · SH.P.K. · Vushtrri"; with
        // an empty caption the separator is left out too.
        QString detail = QStringLiteral("NUI ") + entry.nui;
        if (!entry.caption().isEmpty())
            detail += QStringLiteral(" · ") + entry.caption();
        auto* caption = new ElidedLabel(detail, this);
        setTextStyle(caption, "bodySmall", "muted");
        texts->addWidget(caption);
        row->addLayout(texts, 1);
        if (!entry.isActive()) {
            auto* inactive = glyph(AppIcon::block, 18, AppTheme::of(parent).colors().error, this);
            inactive->setObjectName(QStringLiteral("inactive"));
            row->addWidget(inactive);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting go outside the row, after dragging the pointer off it, picks nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (underMouse()) {
            QPainter painter(this);
            painter.fillRect(rect(), AppTheme::of(this).hoverColor());
        }
        QWidget::paintEvent(event);
    }

private:
    std::function<void()> onClick_;
};
} // namespace

ArbkNameField::ArbkNameField(const QString& label, FieldCheck validator, std::function<void(const ArbkBusiness&)> onPicked,
                             bool autofocus, QWidget* parent)
    : ConsumerWidget(parent)
    , onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("arbkNameField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    field_ = new TextFormField(this);
    field_->setObjectName(QStringLiteral("arbkName"));
    field_->setLabel(label);
    field_->setCheck(std::move(validator));
    // The spinner and the search icon share the trailing end of the input; refresh() shows one or
    // the other by busy_.
    spinner_ = new ButtonSpinner(field_, 18, AppTheme::of(this).colors().primary);
    spinner_->hide();
    field_->addTrailing(spinner_);
    searchIcon_ = glyph(AppIcon::travelExplore, 20, AppTheme::of(this).colors().onSurfaceVariant, field_);
    field_->addTrailing(searchIcon_);
    column->addWidget(field_);

    box_ = new QScrollArea(this);
    box_->setObjectName(QStringLiteral("suggestions"));
    box_->setWidgetResizable(true);
    box_->setMaximumHeight(boxMaxHeight);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setStyleSheet(QStringLiteral("QScrollArea#suggestions { border: 1px solid %1; border-radius: 12px; }")
                            .arg(AppTheme::of(this).colors().outline.name(QColor::HexArgb)));
    rows_ = new QWidget(box_);
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 4, 0, 4);
    rowsLayout_->setSpacing(0);
    // The layout must be on rows_ before this call, or the scroll area would not show the rows.
    // From here on the scroll area owns rows_.
    box_->setWidget(rows_);
    box_->hide();
    column->addWidget(box_);

    searchTimer_ = new QTimer(this);
    searchTimer_->setObjectName(QStringLiteral("searchTimer"));
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(searchDelayMs);
    connect(searchTimer_, &QTimer::timeout, this, &ArbkNameField::search);
    hideTimer_ = new QTimer(this);
    hideTimer_->setObjectName(QStringLiteral("hideTimer"));
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(hideDelayMs);
    // Closes the list only if the input is still without focus when the delay ends. The delay
    // leaves time for a click on a suggestion to arrive, and for the focus to come back.
    connect(hideTimer_, &QTimer::timeout, this, [this]() {
        if (!field_->input()->hasFocus())
            showSuggestions({});
    });

    connect(field_->input(), &QLineEdit::textChanged, this, &ArbkNameField::onTextChanged);
    field_->input()->installEventFilter(this);
    if (autofocus)
        QTimer::singleShot(0, field_->input(), qOverload<>(&QWidget::setFocus));
}

QString ArbkNameField::text() const { return field_->text(); }

void ArbkNameField::setLabel(const QString& label) { field_->setLabel(label); }

void ArbkNameField::setCheck(FieldCheck check) { field_->setCheck(std::move(check)); }

void ArbkNameField::build(WidgetRef& ref)
{
    // Watched only to run build() again when the language changes, so that the hint is translated
    // anew.
    ref.watch(appL10nProvider);
    refresh();
}

void ArbkNameField::refresh()
{
    const auto l10n = l10nFor(this);
    field_->setHint(registerReady_ ? l10n->translate("ArbkNameField", "Suggestions from the ARBK register: pick the business to fill its NUI and town.")
                                   : l10n->translate("ArbkNameField", "ARBK register not loaded yet"));
    spinner_->setVisible(busy_);
    searchIcon_->setVisible(!busy_);
}

void ArbkNameField::onTextChanged()
{
    const QString text = field_->text().trimmed();
    // Text written by pick() or setStoredText() arrives here through textChanged and ends here.
    // Editing the name afterwards makes it differ, and lookups start again.
    if (pickedName_ && text == *pickedName_)
        return;
    // Restarting on each edit means that only the text left after a pause is looked up. Two
    // characters start no lookup and close an open list; three start the timer, with the spinner
    // already shown during the wait.
    searchTimer_->stop();
    if (text.size() >= searchFrom) {
        busy_ = true;
        searchTimer_->start();
    } else {
        busy_ = false;
        if (!suggestions_.isEmpty())
            showSuggestions({});
    }
    refresh();
}

void ArbkNameField::search()
{
    const QString text = field_->text().trimmed();
    const auto repository = ref().read(arbkRepositoryProvider);
    auto task = lookUp(repository, text);
    // Binding the callback to this field means it is not called once the field is destroyed. The
    // text is captured to compare it with the input when the answer arrives.
    QCoro::connect(std::move(task), this, [this, text](const LookupOutcome& outcome) {
        if (outcome.failed) {
            // The spinner stays on if the timer is already counting down to another lookup. The
            // register flag keeps its value, as a failure tells nothing about the register.
            busy_ = searchTimer_->isActive();
            showSuggestions({});
            refresh();
            return;
        }
        // An answer for an older text is dropped: a newer lookup is already on its way.
        if (field_->text().trimmed() != text)
            return;
        busy_ = false;
        // No hits for three characters still count as a loaded register; no hits for four or more
        // switch the hint to "not loaded yet", until a later answer sets the flag again.
        registerReady_ = !outcome.entries.isEmpty() || text.size() < emptyMeansNotLoaded;
        showSuggestions(outcome.entries);
        refresh();
    });
}

void ArbkNameField::showSuggestions(QList<ArbkBusiness> suggestions)
{
    suggestions_ = std::move(suggestions);
    // takeAt() hands over the layout item, so it is deleted here. The row itself goes through
    // deleteLater() because pick() is called from inside its mouse handler, and deleting it at
    // once would destroy the object still running.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        if (QWidget* row = item->widget())
            row->deleteLater();
        delete item;
    }
    for (int i = 0; i < suggestions_.size(); ++i)
        rowsLayout_->addWidget(new SuggestionRow(suggestions_[i], [this, i]() { pick(i); }, rows_));
    box_->setVisible(!suggestions_.isEmpty());
}

void ArbkNameField::setStoredText(const QString& text)
{
    // Remembered before the text is set, since setting it calls onTextChanged() at once; trimmed
    // because the comparison there uses trimmed text.
    pickedName_ = text.trimmed();
    field_->setText(text);
}

void ArbkNameField::pick(int index)
{
    if (index < 0 || index >= suggestions_.size())
        return;
    // A copy, because showSuggestions({}) replaces the list before the callback receives the
    // entry.
    const ArbkBusiness entry = suggestions_[index];
    pickedName_ = entry.name;
    field_->setText(entry.name); // starts no lookup: the text equals the picked name
    showSuggestions({});
    if (onPicked_)
        onPicked_(entry);
}

bool ArbkNameField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_->input() && event->type() == QEvent::FocusOut && !suggestions_.isEmpty())
        hideTimer_->start();
    // The event is passed on, so the input still handles its own loss of focus.
    return ConsumerWidget::eventFilter(watched, event);
}

} // namespace merivane
