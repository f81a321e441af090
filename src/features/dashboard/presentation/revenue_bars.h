#pragma once
// RevenueBars: six months of revenue and expenses as pairs of bars on one base line, each month
// named beneath its pair; a bar's tooltip tells its amount.
#include <QDate>
#include <QList>
#include <QWidget>

namespace merivane {

class RevenueBars : public QWidget {
    Q_OBJECT
public:
    RevenueBars(QList<QDate> months, QList<double> revenue, QList<double> expenses, QString languageCode, QWidget* parent = nullptr);

    // value / largest × 150 between 2 and 150; 2 when the largest is 0 or less.
    static double barHeight(double value, double largest);
    // "€98,765.40": the number format of English (United States).
    static QString tooltipText(double value);
    // The bar under a point, as (month index, 0 for revenue or 1 for expenses); none between bars.
    std::optional<std::pair<int, int>> barAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF barRect(int month, int which) const;
    double largest() const;

    QList<QDate> months_;
    QList<double> revenue_;
    QList<double> expenses_;
    QString languageCode_;
};

} // namespace merivane
