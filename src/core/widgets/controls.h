#pragma once
// Small shared controls: FilterChips, MonthStepper, AppSwitch, AppToggleRow and UploadBox.
#include "core/theme/app_icons.h"
#include "core/utils/ui/file_picker.h"

#include <QAbstractButton>
#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace merivane {

struct ChipOption {
    QString value;
    QString label;
};

// One choice chip per option in a wrapping row; tapping any chip, the selected one too, calls back
// with its value. The selection itself follows setSelected.
class FilterChips : public QWidget {
    Q_OBJECT
public:
    FilterChips(const QList<ChipOption>& options, const QString& selected, std::function<void(const QString&)> onSelected,
                QWidget* parent = nullptr);
    void setSelected(const QString& value);
    QString selected() const { return selected_; }
    QPushButton* chipFor(const QString& value) const;
    // Gives the chips of `options` their labels (counts that changed, say), keeping the chips.
    void relabel(const QList<ChipOption>& options);
    // Keeps the chips on one line instead of wrapping: the chips that do not fit go into a menu
    // behind a last chip named `moreLabel`. The selected chip always stays on the line.
    void foldInto(const QString& moreLabel);
    // The chip that opens the menu of folded chips (when folding), hidden while every chip fits.
    QPushButton* moreChip() const { return more_; }
    // Keeps every chip on one line without folding: the row asks for the width of all of them, so
    // a sideways scroll around it shows what the page cannot.
    void keepOnOneLine();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fold();
    void openMore();
    QList<std::pair<QString, QPushButton*>> chips_;
    QString selected_;
    std::function<void(const QString&)> onSelected_;
    QPushButton* more_ = nullptr;
    bool oneLine_ = false;
};

// A month between two chevrons; each chevron calls back with the first day of the month before or after.
class MonthStepper : public QWidget {
    Q_OBJECT
public:
    MonthStepper(QDate month, const QString& label, std::function<void(QDate)> onChanged, QWidget* parent = nullptr);
    void setMonth(QDate month, const QString& label);
    QDate month() const { return month_; }
    static QDate previousMonthStart(QDate day);
    static QDate nextMonthStart(QDate day);

private:
    QDate month_;
    QLabel* label_;
    std::function<void(QDate)> onChanged_;
};

// A toggle: a 38 x 22 track with a round thumb. A tap calls back with the negated value; the value
// itself follows setValue. Without a callback it is shown at half opacity and ignores taps.
class AppSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppSwitch(bool value, std::function<void(bool)> onChanged = {}, QWidget* parent = nullptr);
    void setValue(bool value);
    bool value() const { return isChecked(); }
    void setOnChanged(std::function<void(bool)> onChanged);
    bool isInteractive() const { return bool(onChanged_); }
    QSize sizeHint() const override { return {38, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    std::function<void(bool)> onChanged_;
    QVariantAnimation* thumb_;
};

// A label (and subtitle) with an AppSwitch at the right; with a callback the whole row toggles.
class AppToggleRow : public QWidget {
    Q_OBJECT
public:
    AppToggleRow(const QString& label, const QString& subtitle, bool value, std::function<void(bool)> onChanged = {},
                 bool dense = false, QWidget* parent = nullptr);
    AppSwitch* toggle() const { return switch_; }
    void setValue(bool value);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AppSwitch* switch_;
    std::function<void(bool)> onChanged_;
    bool hovered_ = false;
};

// A dashed, rounded drop target with a centred icon and label; a tap runs the action.
class UploadBox : public QWidget {
    Q_OBJECT
public:
    UploadBox(const QString& label, std::function<void()> onTap, AppIcon icon = AppIcon::cloudUpload, int height = 96,
              QWidget* parent = nullptr);
    void setLabel(const QString& label);
    bool isHovered() const { return hovered_; }
    // Takes files dropped on the box under the rules of FilePicker::acceptDrops; while files are
    // dragged over it the box shows its hover look.
    void setDropHandler(QStringList extensions, qint64 limitBytes, std::function<void(QList<PickedFile>)> onFiles);
    bool isDragActive() const { return dragActive_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label_;
    std::function<void()> onTap_;
    AppIcon icon_;
    bool hovered_ = false;
    QVariantAnimation* hover_;
    bool dragActive_ = false;

    void animateHover(bool on);
};

} // namespace merivane
