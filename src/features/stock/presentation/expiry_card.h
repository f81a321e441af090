#pragma once
// ExpiryCard: the selected company's lots that expire within 90 days (or have expired), each with a
// tick for the shelf check, kept per company on this computer. A tap on a lot opens its purchase.
#include "core/state/consumer_widget.h"

#include <QSet>

class QVBoxLayout;

namespace merivane {

class ExpiryCard : public ConsumerWidget {
    Q_OBJECT
public:
    // The most lots the card lists.
    static constexpr int maxRows = 30;

    explicit ExpiryCard(QWidget* parent = nullptr);
    // Whether the checked lots are listed too.
    bool showsChecked() const { return showChecked_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void setChecked(QString companyId, QString key, bool checked);

    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    bool showChecked_ = false;
};

} // namespace merivane
