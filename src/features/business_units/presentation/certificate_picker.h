#pragma once
// CertificatePicker: attaches the company's business-registration (ARBK) certificate to an
// application: a PDF or a photo of at most 10 MB. It keeps no pick of its own: the owner gives it
// the current one and hears of every new one (or of none, when cleared).
#include "core/state/consumer_widget.h"
#include "features/business_units/domain/business_units.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace merivane {
class ElidedLabel;
}

namespace merivane {

class CertificatePicker : public ConsumerWidget {
    Q_OBJECT
public:
    CertificatePicker(std::optional<PickedCertificate> picked, std::function<void(std::optional<PickedCertificate>)> onChanged,
                      QWidget* parent = nullptr);
    void setPicked(std::optional<PickedCertificate> picked);

protected:
    void build(WidgetRef& ref) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pick();
    void refresh();

    std::optional<PickedCertificate> picked_;
    std::function<void(std::optional<PickedCertificate>)> onChanged_;
    QLabel* icon_;
    QLabel* title_;
    ElidedLabel* detail_;
    QToolButton* clear_;
    QPushButton* choose_;
};

// Reads the chosen file: none when it cannot be read or is larger than PickedCertificate::maxBytes.
std::optional<PickedCertificate> readCertificate(const QString& path);

} // namespace merivane
