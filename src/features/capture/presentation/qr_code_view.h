#pragma once
// QrCodeView: a text as a 200 × 200 black-on-white QR code in a white rounded box.
#include <QWidget>

#include <vector>

namespace merivane {

class QrCodeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int codeSize = 200;
    static constexpr int padding = 12;
    explicit QrCodeView(const QString& text, QWidget* parent = nullptr);
    QString text() const { return text_; }
    QSize sizeHint() const override { return {codeSize + 2 * padding, codeSize + 2 * padding}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::vector<std::vector<bool>> modules_;
};

} // namespace merivane
