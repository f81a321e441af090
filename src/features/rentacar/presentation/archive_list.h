#pragma once
// ArchiveList: the sold fleet cars, newest sale first, one card each with what the car cost, what
// it earned in rentals and what its sale brought against its book value.
#include "core/state/consumer_widget.h"

class QVBoxLayout;

namespace merivane {

class ArchiveList : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ArchiveList(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    QVBoxLayout* cards_;
};

} // namespace merivane
