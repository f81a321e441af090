/*
 * Lets the user edit a statement form, its name and its ordered rows, in a panel laid over the
 * window. The editor holds the working copy of the rows, and one card per row shows it: a control
 * on a card calls an editor setter with the card's position, the setter changes the list, and the
 * cards whose display depends on that change are presented again. Saving copies the list into a
 * form and stores it asynchronously; success closes the overlay, while a failure leaves the edits
 * open with a message. Closing without saving drops the working copy. The coroutine at the end
 * opens the overlay and finishes when the dialog does.
 */
#include "features/reports/presentation/form_editor.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/window_overlay.h"
#include "features/auth/data/auth_providers.h"
#include "features/reports/data/statement_forms_repository.h"
#include "features/reports/domain/statement_captions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

QString typeLabel(const AppL10n& l10n, FormRowType type)
{
    switch (type) {
    case FormRowType::section:
        return l10n.translate("FormEditor", "Section title");
    case FormRowType::line:
        return l10n.translate("FormEditor", "Line");
    case FormRowType::subtotal:
        return l10n.translate("FormEditor", "Subtotal");
    case FormRowType::space:
        return l10n.translate("FormEditor", "Space");
    }
    // Reached only by a value outside the enumerators above, which then gets an empty label.
    return {};
}

// The order must match the numeric values of FormRowType, counted from 0: a card selects its type
// with int(row.type) but reads the user's choice back as allTypes[index]. If the two disagreed, a
// picked type would come back as another one.
constexpr FormRowType allTypes[] = {FormRowType::section, FormRowType::line, FormRowType::subtotal, FormRowType::space};

QToolButton* iconButton(AppIcon icon, const QColor& colour, const char* name)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(iconOf(icon, colour, 18));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A chip of a subtotal: a row above it that it may add.
struct ChipSpec {
    int position;
    QString label;
    // Compares position and label together, so either a renamed row or a shifted one makes the
    // chip list count as changed.
    bool operator==(const ChipSpec&) const = default;
};

} // namespace

// One row's card. It shows the row as the editor's working list holds it and hands every change
// back to the editor, which owns the rows.
class FormRowCard : public QWidget {
public:
    // Builds the controls for all row types at once; present() then shows those that fit the row,
    // so changing a type needs no new widgets. The editor's texts, keys and source model must
    // exist before a card is made.
    FormRowCard(FormEditor* editor)
        : editor_(editor)
    {
        setObjectName(QStringLiteral("formRow"));
        const AppL10n& l10n = editor->l10n();
        const AppColors colours = AppTheme::of(editor).colors();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(8);

        auto* top = new QHBoxLayout;
        top->setSpacing(8);
        type_ = new QComboBox;
        type_->setObjectName(QStringLiteral("rowType"));
        for (const FormRowType type : allTypes)
            type_->addItem(typeLabel(l10n, type));
        type_->setFixedWidth(170);
        top->addWidget(type_);
        caption_ = new QLineEdit;
        caption_->setObjectName(QStringLiteral("caption"));
        caption_->setPlaceholderText(l10n.translate("FormEditor", "Caption"));
        caption_->setToolTip(caption_->placeholderText());
        top->addWidget(caption_, 1);
        spaceLabel_ = styledLabel(typeLabel(l10n, FormRowType::space), "bodyMedium", "muted");
        top->addWidget(spaceLabel_, 1);
        auto* up = iconButton(AppIcon::arrowUpward, colours.onSurfaceVariant, "moveUp");
        auto* down = iconButton(AppIcon::arrowDownward, colours.onSurfaceVariant, "moveDown");
        auto* remove = iconButton(AppIcon::delete_, colours.error, "deleteRow");
        top->addWidget(up);
        top->addWidget(down);
        top->addWidget(remove);
        column->addLayout(top);

        lineBox_ = new QWidget;
        // One line in a wide dialog; the sign and factor go below the source in a narrow one.
        lineLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, lineBox_);
        lineLayout_->setContentsMargins(0, 0, 0, 0);
        lineLayout_->setSpacing(8);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(styledLabel(l10n.translate("FormEditor", "Value from").toUpper(), "labelSmall", "muted"));
        source_ = new QComboBox;
        source_->setObjectName(QStringLiteral("source"));
        // All cards share the editor's one model, whose entries stand in the order of keys(), so a
        // picker index is also an index into the keys.
        source_->setModel(editor->sourceModel());
        source_->setMinimumContentsLength(16);
        // Sizes the picker by its minimum length instead of its longest caption, so a long source
        // name does not force the card wider.
        source_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        line->addWidget(source_, 1);
        lineLayout_->addLayout(line, 1);
        auto* signs = new QHBoxLayout;
        signs->setSpacing(8);
        added_ = new QPushButton(l10n.translate("FormEditor", "Added"));
        subtracted_ = new QPushButton(l10n.translate("FormEditor", "Subtracted"));
        added_->setObjectName(QStringLiteral("added"));
        subtracted_->setObjectName(QStringLiteral("subtracted"));
        // A button group is exclusive by default, so checking one of the two signs unchecks the
        // other.
        auto* sign = new QButtonGroup(this);
        for (QPushButton* button : {added_, subtracted_}) {
            button->setProperty("variant", QStringLiteral("segment"));
            button->setCheckable(true);
            button->setCursor(Qt::PointingHandCursor);
            sign->addButton(button);
            signs->addWidget(button);
        }
        signs->addWidget(styledLabel(QStringLiteral("×"), "titleMedium"));
        factor_ = new QLineEdit;
        factor_->setObjectName(QStringLiteral("factor"));
        factor_->setFixedWidth(72);
        factor_->setAlignment(Qt::AlignRight);
        signs->addWidget(factor_);
        signs->addStretch(0);
        lineLayout_->addLayout(signs);
        column->addWidget(lineBox_);

        sumBox_ = new QWidget;
        auto* sums = new QVBoxLayout(sumBox_);
        sums->setContentsMargins(0, 0, 0, 0);
        sums->setSpacing(6);
        sums->addWidget(styledLabel(l10n.translate("FormEditor", "Sums these rows (only those above)")
                                        .toUpper(),
                                    "labelSmall", "muted"));
        chipArea_ = new QWidget;
        chips_ = new FlowLayout(chipArea_, 6, 6);
        sums->addWidget(chipArea_);
        column->addWidget(sumBox_);

        // These handlers read position_ when the signal arrives, because it is still 0 while the
        // card is being constructed. They use activated, textEdited and clicked, which report the
        // user's actions and not values set by present().
        connect(type_, &QComboBox::activated, this, [this](int index) { editor_->setType(position_, allTypes[index]); });
        connect(caption_, &QLineEdit::textEdited, this, [this](const QString& text) { editor_->setCaption(position_, text); });
        connect(source_, &QComboBox::activated, this, [this](int index) { editor_->setSource(position_, editor_->keys().value(index)); });
        connect(added_, &QPushButton::clicked, this, [this] { editor_->setSubtract(position_, false); });
        connect(subtracted_, &QPushButton::clicked, this, [this] { editor_->setSubtract(position_, true); });
        connect(factor_, &QLineEdit::textEdited, this, [this](const QString& text) { editor_->setFactor(position_, factorOfText(text)); });
        connect(up, &QToolButton::clicked, this, [this] { editor_->moveRow(position_, -1); });
        connect(down, &QToolButton::clicked, this, [this] { editor_->moveRow(position_, 1); });
        connect(remove, &QToolButton::clicked, this, [this] { editor_->removeRow(position_); });
    }

    // Shows row `position` of `rows`, leaving alone what already shows it (a caption being typed
    // keeps its cursor, a factor typed as "2," stays as typed).
    void present(int position, const QList<FormRow>& rows)
    {
        // Set first, since showChips() lists the rows above position_.
        position_ = position;
        const FormRow& row = rows[position];
        const QSignalBlocker blockType(type_), blockCaption(caption_), blockSource(source_), blockFactor(factor_);
        type_->setCurrentIndex(int(row.type));
        const bool isSpace = row.type == FormRowType::space;
        caption_->setVisible(!isSpace);
        spaceLabel_->setVisible(isSpace);
        if (caption_->text() != row.caption)
            caption_->setText(row.caption);
        // section_ only decides the background in paintEvent(), so a repaint is requested just
        // when it flips.
        if (section_ != (row.type == FormRowType::section)) {
            section_ = row.type == FormRowType::section;
            update();
        }
        lineBox_->setVisible(row.type == FormRowType::line);
        if (row.type == FormRowType::line) {
            // A source that is not offered keeps its key and shows an empty picker.
            source_->setCurrentIndex(int(editor_->keys().indexOf(row.source)));
            // The checked button of an exclusive group ignores setChecked(false). When a row turns
            // from added to subtracted, this call therefore does nothing and the next one moves
            // the check; both calls are needed to cover both directions. Neither emits clicked, so
            // nothing is written back to the editor.
            added_->setChecked(!row.subtract);
            subtracted_->setChecked(row.subtract);
            // Compares numbers, not text. An empty field is filled whatever number it would read
            // as, so a new card shows its factor; a field the user has cleared stays empty until
            // the card is next presented.
            if (factor_->text().isEmpty() || factorOfText(factor_->text()) != row.factor)
                factor_->setText(factorText(row.factor));
        }
        sumBox_->setVisible(row.type == FormRowType::subtotal);
        if (row.type == FormRowType::subtotal)
            showChips(rows, row.sumOf);
    }

    int position() const { return position_; }

protected:
    // Goes by the card's own width, not the window's: at 699 pixels the sign and factor move below
    // the source, at 700 they stand beside it.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const auto direction = width() < 700 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (lineLayout_->direction() != direction)
            lineLayout_->setDirection(direction);
    }

    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.outlineVariant, 1));
        painter.setBrush(section_ ? c.surfaceContainerHigh : c.surfaceContainerLow);
        // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the whole
        // outline inside the widget instead of cutting off its outer half.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    // Offers the lines and subtotals above this row as chips and checks those in `sumOf`. For a
    // section, a line "Sales", a line without caption and then this subtotal at position 3, the
    // chips are "Sales" for position 1 and "#3" for position 2: labels count from 1, positions
    // from 0.
    void showChips(const QList<FormRow>& rows, const QList<int>& sumOf)
    {
        QList<ChipSpec> specs;
        for (int i = 0; i < position_; ++i) {
            const FormRow& above = rows[i];
            if (above.type == FormRowType::line || above.type == FormRowType::subtotal)
                specs.append({i, above.caption.isEmpty() ? QStringLiteral("#%1").arg(i + 1) : above.caption});
        }
        // Chips are rebuilt only when their positions or labels differ from those shown; otherwise
        // only the check marks are brought up to date below.
        if (specs != chipSpecs_) {
            // takeAt() hands over the layout item alone, so the button it refers to has to be
            // deleted separately, and before the item that leads to it.
            while (QLayoutItem* item = chips_->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            for (const ChipSpec& spec : specs) {
                auto* chip = new QPushButton(spec.label, chipArea_);
                chip->setObjectName(QStringLiteral("chip:%1").arg(spec.position));
                chip->setProperty("variant", QStringLiteral("chip"));
                chip->setCheckable(true);
                chip->setCursor(Qt::PointingHandCursor);
                // The listed position can be fixed in the handler because a chip is replaced
                // whenever its row's position changes.
                connect(chip, &QPushButton::toggled, this,
                        [this, listed = spec.position](bool on) { editor_->setIncluded(position_, listed, on); });
                chips_->addWidget(chip);
            }
            chipSpecs_ = specs;
        }
        // Chips are added in the order of chipSpecs_, so one index serves both lists.
        for (int i = 0; i < chips_->count(); ++i) {
            auto* chip = static_cast<QPushButton*>(chips_->itemAt(i)->widget());
            // setChecked() emits toggled, which is connected to setIncluded(). Unblocked, merely
            // showing the row would write to the editor and replace the very list that `sumOf`
            // refers to.
            const QSignalBlocker block(chip);
            chip->setChecked(sumOf.contains(chipSpecs_[i].position));
        }
    }

    // Not owned; the card sits inside the editor's scroll area, so the editor outlives it.
    FormEditor* editor_;
    // The index into the editor's rows that the setters receive; valid from the first present()
    // on.
    int position_ = 0;
    bool section_ = false;
    QComboBox* type_;
    QLineEdit* caption_;
    QLabel* spaceLabel_;
    QWidget* lineBox_;
    QBoxLayout* lineLayout_;
    QComboBox* source_;
    QPushButton* added_;
    QPushButton* subtracted_;
    QLineEdit* factor_;
    QWidget* sumBox_;
    QWidget* chipArea_;
    FlowLayout* chips_;
    // What the buttons in chips_ currently stand for, kept to tell whether they must be rebuilt.
    QList<ChipSpec> chipSpecs_;
};

// Keeps form_ as it was opened and edits the copy in rows_. Members are initialised in the order
// of their declaration, so form_ must be declared before rows_, whatever the order written here.
FormEditor::FormEditor(QString base, StatementForm form, QStringList keys, std::shared_ptr<const AppL10n> l10n, QWidget* parent)
    : ConsumerWidget(parent)
    , base_(std::move(base))
    , form_(std::move(form))
    , keys_(std::move(keys))
    , l10n_(std::move(l10n))
    , rows_(form_.rows)
{
    setObjectName(QStringLiteral("formEditor"));
    QStringList captions;
    for (const QString& key : keys_)
        captions << statementCaption(*l10n_, key);
    // One caption per key in the same order; the cards turn a picked index into a key through this
    // match. It has to be made before the first card, whose constructor reads it.
    sourceModel_ = new QStringListModel(captions, this);

    const AppColors colours = AppTheme::of(this).colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(styledLabel(l10n_->translate("FormEditor", "Statement form"), "titleLarge"));
    name_ = new TextFormField;
    name_->setObjectName(QStringLiteral("formName"));
    name_->setLabel(l10n_->translate("FormEditor", "Form name"));
    name_->setText(form_.name);
    header->addWidget(name_, 1);
    save_ = new QPushButton(iconOf(AppIcon::save, colours.onPrimary, 18), l10n_->translate("FormEditor", "Save"));
    save_->setObjectName(QStringLiteral("save"));
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    header->addWidget(save_, 0, Qt::AlignBottom);
    auto* close = iconButton(AppIcon::close, colours.onSurfaceVariant, "close");
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    error_ = styledLabel({}, "bodyMedium", "error");
    error_->setObjectName(QStringLiteral("saveError"));
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);

    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("formRows"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    cardColumn_ = new QVBoxLayout(list);
    cardColumn_->setContentsMargins(0, 0, 8, 0);
    cardColumn_->setSpacing(8);
    // The stretch stays last in the column and pushes the cards to the top, so a new card is
    // inserted at an index before it rather than added at the end.
    cardColumn_->addStretch(1);
    scroll_->setWidget(list);
    column->addWidget(scroll_, 1);

    auto* adders = new QHBoxLayout;
    adders->setSpacing(8);
    for (const FormRowType type : allTypes) {
        auto* add = new QPushButton(iconOf(AppIcon::add, colours.primary, 18), typeLabel(*l10n_, type));
        add->setObjectName(QStringLiteral("add:") + toName(type));
        add->setCursor(Qt::PointingHandCursor);
        connect(add, &QPushButton::clicked, this, [this, type] { addRow(type); });
        adders->addWidget(add);
    }
    adders->addStretch(1);
    column->addLayout(adders);

    // Painting is held back until all cards exist and show their rows, so the list does not appear
    // half filled.
    list->setUpdatesEnabled(false);
    for (int i = 0; i < rows_.size(); ++i) {
        auto* card = new FormRowCard(this);
        cardColumn_->insertWidget(i, card);
        // From here on cards_ and rows_ have equal length and card i shows row i. The setters
        // index both lists with one position after checking it against rows_ alone.
        cards_.append(card);
    }
    showRowsFrom(0);
    list->setUpdatesEnabled(true);

    connect(name_, &TextFormField::textEdited, this, [this] { updateSaveButton(); });
    connect(save_, &QPushButton::clicked, this, &FormEditor::save);
    connect(close, &QToolButton::clicked, this, &FormEditor::closeRequested);
    updateSaveButton();
}

// Takes the team from the current user. Without a user or a team teamId_ is empty, which keeps
// Save disabled.
void FormEditor::build(WidgetRef& ref)
{
    const AppUserPtr user = ref.watch(currentUserProvider);
    teamId_ = user ? user->teamId : std::nullopt;
    updateSaveButton();
}

// Gives null for a position without a card, as QList::value() does for an index out of range.
QWidget* FormEditor::rowCard(int position) const { return cards_.value(position); }

// A name made only of spaces counts as empty, in line with the trimmed name that save() stores.
bool FormEditor::canSave() const { return teamId_.has_value() && !name_->text().trimmed().isEmpty(); }

void FormEditor::updateSaveButton() { save_->setEnabled(canSave() && !saving_); }

// Stores the edited form in the background. The guard is repeated here although the button is
// disabled in the same cases, because teamId_ is dereferenced below and a second store must not
// start while one is running.
void FormEditor::save()
{
    if (!canSave() || saving_)
        return;
    // Starts from the opened form so that whatever is not edited here is carried over; base, name
    // and rows are then replaced.
    StatementForm form = form_;
    form.base = base_;
    form.name = name_->text().trimmed();
    form.rows = rows_;
    const QString team = *teamId_;
    ProviderContainer* container = providerContainerOf(this);
    // Leaves before saving_ is set, since nothing would reset it and Save would stay disabled.
    if (!container)
        return;
    auto repository = container->read(statementFormsRepositoryProvider);
    saving_ = true;
    updateSaveButton();
    error_->hide();
    // The lambda captures nothing and takes its data by value: parameters are kept in the
    // coroutine's frame, while captures would vanish with this local object when save() returns,
    // possibly before the store has finished.
    auto storing = [](std::shared_ptr<StatementFormsRepository> repository, QString team,
                      StatementForm form) -> QCoro::Task<std::optional<QString>> {
        std::exception_ptr failure;
        // Covers the call as well as the wait, so an exception from either becomes a message; an
        // empty result means success.
        try {
            QCoro::Task<> saving = repository->save(team, form);
            co_await std::move(saving);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            co_return errorMessageOf(failure);
        co_return std::nullopt;
    };
    // With the editor as context, the callback is not run if the editor is destroyed before the
    // store ends, so it never touches a dead widget.
    QCoro::connect(storing(repository, team, std::move(form)), this, [this](const std::optional<QString>& failure) {
        // Reset for both outcomes, so after a failure the user can try again with the edits still
        // in place.
        saving_ = false;
        updateSaveButton();
        if (!failure) {
            Q_EMIT saved();
            return;
        }
        error_->setText(l10n_->translate("FormEditor", "The form could not be saved: %1").arg(*failure));
        error_->show();
    });
}

// Expects rows_ to be changed already and to have a row for each card from `position` on.
void FormEditor::showRowsFrom(int position)
{
    for (int i = qMax(0, position); i < cards_.size(); ++i)
        cards_[i]->present(i, rows_);
}

// Only later subtotals can offer this row as a chip, so a change to its caption or type leaves the
// cards above untouched.
void FormEditor::showSubtotalsBelow(int position)
{
    for (int i = position + 1; i < rows_.size(); ++i)
        if (rows_[i].type == FormRowType::subtotal)
            cards_[i]->present(i, rows_);
}

// Appends a row that has only its type set. Being last, it is above no subtotal, so no other card
// needs to be shown again.
void FormEditor::addRow(FormRowType type)
{
    FormRow row;
    row.type = type;
    rows_.append(row);
    auto* card = new FormRowCard(this);
    // cards_ does not hold the new card yet, so its size is the index of the stretch, and the card
    // goes in just before it.
    cardColumn_->insertWidget(int(cards_.size()), card);
    cards_.append(card);
    card->present(int(rows_.size()) - 1, rows_);
    QPointer<FormRowCard> added(card);
    // Queued so that the layout can place the new card before it is scrolled to. The card may be
    // removed in the meantime, hence the guarded pointer.
    QMetaObject::invokeMethod(
        this, [this, added] { if (added) scroll_->ensureWidgetVisible(added); }, Qt::QueuedConnection);
}

// Changes the type alone: the caption, source, factor and sum list stay in the row and show again
// if the user switches back.
void FormEditor::setType(int position, FormRowType type)
{
    if (position < 0 || position >= rows_.size())
        return;
    rows_[position].type = type;
    cards_[position]->present(position, rows_);
    showSubtotalsBelow(position);
}

// The row's own card is not presented, as its field already holds the typed text; the subtotals
// below are, because the caption labels their chips.
void FormEditor::setCaption(int position, const QString& caption)
{
    if (position < 0 || position >= rows_.size())
        return;
    rows_[position].caption = caption;
    showSubtotalsBelow(position);
}

void FormEditor::setSource(int position, const QString& key)
{
    if (position >= 0 && position < rows_.size())
        rows_[position].source = key;
}

void FormEditor::setSubtract(int position, bool subtract)
{
    if (position >= 0 && position < rows_.size())
        rows_[position].subtract = subtract;
}

// Only stores the number. Presenting the card is unnecessary, since the text it came from is
// already in the field.
void FormEditor::setFactor(int position, double factor)
{
    if (position >= 0 && position < rows_.size())
        rows_[position].factor = factor;
}

// Adds position `listed` to the subtotal's sum list or takes it out; the toggled chip already
// shows the result.
void FormEditor::setIncluded(int position, int listed, bool included)
{
    if (position >= 0 && position < rows_.size())
        rows_[position].sumOf = withPosition(rows_[position].sumOf, listed, included);
}

// Swaps the row with its neighbour at `step`, while the cards stay where they are and exchange
// contents. A move past either end does nothing: in a list of three, moving row 0 by -1 gives -1
// and moving row 2 by 1 gives 3, both out of range.
void FormEditor::moveRow(int position, int step)
{
    const int other = position + step;
    if (position < 0 || other < 0 || position >= rows_.size() || other >= rows_.size())
        return;
    rows_ = withRowsExchanged(rows_, position, other);
    // Every subtotal may list either position, so every card shows its row again.
    showRowsFrom(0);
}

// Drops the last card, not the one at `position`, and lets the others show the rows that moved up.
// With four rows, removing row 1 leaves cards 0 to 2, where card 1 now shows the former row 2 and
// card 2 the former row 3.
void FormEditor::removeRow(int position)
{
    if (position < 0 || position >= rows_.size())
        return;
    rows_ = withoutRow(rows_, position);
    // Taken out before the cards are shown again; otherwise the last one would ask for a row that
    // no longer exists.
    FormRowCard* last = cards_.takeLast();
    last->hide();
    // Deleted later because the click being handled may come from this very card's delete button;
    // hiding it removes it from view at once.
    last->deleteLater();
    showRowsFrom(0);
}

namespace {

// The editor over its window: the scrim all around, the panel in the middle. A press on the scrim
// closes it like the close button.
class FormEditorOverlay : public WindowOverlay {
public:
    FormEditorOverlay(QWidget* window, FormEditor* editor)
        : WindowOverlay(window, QStringLiteral("formEditorDialog"), QStringLiteral("formEditorPanel"))
    {
        auto* layout = new QVBoxLayout(panel());
        layout->setContentsMargins(24, 20, 24, 20);
        // The layout makes the editor a child of the panel, so it is destroyed together with the
        // overlay.
        layout->addWidget(editor);
        place();
    }

protected:
    // Centres the panel at no more than 1100 by 820, less where the margins require it. With a
    // margin of 24, a window of 1300 by 800 gives a panel of 1100 by 752 at (100, 24).
    void placePanel() override
    {
        const int margin = ResponsiveContext::isCompactWidth(width()) ? 8 : 24;
        const int w = qMin(1100, width() - 2 * margin);
        const int h = qMin(820, height() - 2 * margin);
        panel()->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    }
};

} // namespace

// Completes once the dialog has ended, or at once without opening it when there is no parent or no
// container. `parent` is used only before the wait, so it need not live as long as the dialog.
QCoro::Task<> showFormEditor(QWidget* parent, QString base, StatementForm form, QStringList keys)
{
    ProviderContainer* container = parent ? providerContainerOf(parent) : nullptr;
    if (!container)
        co_return;
    auto* editor = new FormEditor(std::move(base), std::move(form), std::move(keys), container->read(appL10nProvider));
    auto* overlay = new FormEditorOverlay(parent->window(), editor);
    // Both outcomes end the dialog: a successful store accepts it, the close button rejects it.
    QObject::connect(editor, &FormEditor::saved, overlay, &QDialog::accept);
    QObject::connect(editor, &FormEditor::closeRequested, overlay, &QDialog::reject);
    editor->buildNow();
    overlay->open();
    // The overlay can be destroyed while this coroutine waits, so it is reached afterwards only
    // through the guarded pointer.
    QPointer<QDialog> open(overlay);
    DialogEnd ending(overlay);
    co_await ending;
    if (open)
        open->deleteLater();
}

} // namespace merivane
