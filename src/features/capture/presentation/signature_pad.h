#pragma once
// Drawing a signature with the mouse, a pen or a finger: SignatureController holds the strokes and
// renders them into a PNG, SignaturePainter paints strokes, and SignaturePad is the surface that
// feeds the controller from pointer events.
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace merivane {

// The points of one stroke in the order the pointer gave them; never empty.
using SignatureStroke = std::shared_ptr<const QList<QPointF>>;

class SignatureController : public QObject {
    Q_OBJECT
public:
    static constexpr int pngScale = 2;
    static constexpr double pngMargin = 12;
    static constexpr QRgb inkColour = 0xFF181A1E;

    using QObject::QObject;
    void start(QPointF point);
    // Adds to the last stroke; without one it starts a stroke.
    void extend(QPointF point);
    // Removes the last stroke; nothing happens (and nobody is told) without one.
    void undo();
    void clear();
    // A new list on every call; the strokes' points are shared.
    QList<SignatureStroke> strokes() const { return strokes_; }
    bool isEmpty() const { return strokes_.isEmpty(); }
    QSizeF canvasSize() const { return canvasSize_; }
    void setCanvasSize(QSizeF size) { canvasSize_ = size; }
    // The strokes at twice their size with a 12 margin, dark ink on transparency; none without a
    // stroke or before the pad has a size.
    QCoro::Task<std::optional<QByteArray>> toPng() const;

Q_SIGNALS:
    void changed();

private:
    QList<SignatureStroke> strokes_;
    QSizeF canvasSize_;
};

struct SignaturePainter {
    static constexpr double strokeWidth = 2.6;
    static constexpr double dotRadius = 1.3;
    // Smooth lines through the middle of each pointer segment; a one-point stroke is a dot.
    static void draw(QPainter& painter, const QList<SignatureStroke>& strokes, const QColor& colour);
};

class SignaturePad : public QWidget {
    Q_OBJECT
public:
    SignaturePad(SignatureController* controller, int height, QString hint, QWidget* parent = nullptr);
    SignatureController* controller() const { return controller_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    SignatureController* controller_;
    QString hint_;
};

} // namespace merivane
