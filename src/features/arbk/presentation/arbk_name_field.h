#pragma once
// ArbkNameField: the business-name input that offers business-register entries while the user
// types; picking one puts its name into the input and hands the entry to the caller, who fills in
// the NUI, town and legal form from it.
#include "core/state/consumer_widget.h"
#include "core/utils/validators.h"
#include "features/arbk/domain/arbk_business.h"

#include <functional>

class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace merivane {

class ButtonSpinner;
class TextFormField;

class ArbkNameField : public ConsumerWidget {
    Q_OBJECT
public:
    // A lookup waits this long after the last change of the name.
    static constexpr int searchDelayMs = 220;
    // Suggestions stay this long after the input lost the focus, so a click on one still lands.
    static constexpr int hideDelayMs = 200;

    ArbkNameField(const QString& label, FieldCheck validator, std::function<void(const ArbkBusiness&)> onPicked,
                  bool autofocus = false, QWidget* parent = nullptr);

    // The name input: its text, its check and its message.
    TextFormField* field() const { return field_; }
    QString text() const;
    // Shows a name that needs no lookup (a stored company's): nothing is looked up or offered for it
    // until the user changes it.
    void setStoredText(const QString& text);
    void setLabel(const QString& label);
    void setCheck(FieldCheck check);

    const QList<ArbkBusiness>& suggestions() const { return suggestions_; }
    // A lookup is scheduled or under way for the text in the input.
    bool isBusy() const { return busy_; }
    // The last lookup of 4 or more characters found something (or none was made yet).
    bool isRegisterReady() const { return registerReady_; }
    // Picks the suggestion at that place, as a click on it does.
    void pick(int index);

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged();
    void search();
    void showSuggestions(QList<ArbkBusiness> suggestions);
    void refresh();

    std::function<void(const ArbkBusiness&)> onPicked_;
    TextFormField* field_;
    ButtonSpinner* spinner_;
    QLabel* searchIcon_;
    QScrollArea* box_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    QTimer* searchTimer_;
    QTimer* hideTimer_;
    QList<ArbkBusiness> suggestions_;
    std::optional<QString> pickedName_;
    bool registerReady_ = true;
    bool busy_ = false;
};

} // namespace merivane
