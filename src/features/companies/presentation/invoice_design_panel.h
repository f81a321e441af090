#pragma once
// InvoiceDesignPanel: how the company's printed invoices look: the layout, the accent and text
// colours, the logo and its size, the signature lines. It stores nothing: every control hands up a
// copy of the design it shows with that one field changed, and it shows whatever the host passes.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/invoice_design.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;

namespace merivane {

class AppSwitch;
class TextFormField;

// The six hexadecimal digits of a colour's red, green and blue, upper case ("1E3A5F").
QString colorHex(quint32 argb);
// The opaque colour of a typed text: every character but 0-9, a-f, A-F dropped, then exactly six
// digits; none otherwise.
std::optional<quint32> colorOfHex(const QString& typed);

// One colour chooser: its caption, eight preset swatches and the hex field ending in a swatch of
// the current colour.
class ColorRow : public QWidget {
public:
    ColorRow(QList<quint32> presets, quint32 current, std::function<void(quint32)> onChosen, QWidget* parent = nullptr);
    void setTexts(const QString& caption, const QString& fieldLabel);
    // The host's colour: the field is rewritten unless it already reads it.
    void setCurrent(quint32 current);
    QLineEdit* hexInput() const;
    QList<QAbstractButton*> swatches() const { return swatches_; }

private:
    void typed(const QString& text);

    QList<quint32> presets_;
    quint32 current_;
    std::function<void(quint32)> onChosen_;
    QLabel* caption_;
    TextFormField* hex_;
    QWidget* currentSwatch_;
    QList<QAbstractButton*> swatches_;
};

class InvoiceDesignPanel : public ConsumerWidget {
public:
    using OnChanged = std::function<void(InvoiceDesign)>;
    InvoiceDesignPanel(InvoiceDesign design, bool hasLogo, OnChanged onChanged, QWidget* parent = nullptr);
    void setDesign(InvoiceDesign design, bool hasLogo);
    const InvoiceDesign& design() const { return design_; }

    // The presets offered, in order. The accent leaves out #136F4B: a stored accent of that value
    // reads back as the default #C9A227, so a user who chose it would see it change.
    static QList<quint32> accentPresets();
    static QList<quint32> inkPresets();
    // The stops of the logo size.
    static constexpr int smallestLogo = 28, largestLogo = 72;

protected:
    void build(WidgetRef& ref) override;

private:
    void report(const std::function<void(InvoiceDesign&)>& change);
    void showDesign();
    void sizeMoved(int value);

    InvoiceDesign design_;
    bool hasLogo_;
    OnChanged onChanged_;
    bool showing_ = false;
    QLabel* layoutCaption_;
    QList<QAbstractButton*> tiles_;
    ColorRow* accent_;
    ColorRow* ink_;
    QLabel* logoCaption_;
    AppSwitch* logo_;
    QLabel* sizeCaption_;
    QLabel* sizeValue_;
    QSlider* size_;
    QLabel* signaturesCaption_;
    AppSwitch* signatures_;
};

} // namespace merivane
