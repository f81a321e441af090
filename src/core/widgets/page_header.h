#pragma once
// PageHeader: a page's title, subtitle, optional back chip and actions. Below 760 of its own width
// it stacks: back chip and titles in a row, the actions in a horizontally scrolling row beneath.
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace merivane {

// An outlined 40 x 40 square with a back arrow.
class BackChip : public QWidget {
    Q_OBJECT
public:
    explicit BackChip(std::function<void()> onPressed, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onPressed_;
};

class PageHeader : public QWidget {
    Q_OBJECT
public:
    PageHeader(const QString& title, const QString& subtitle = {}, std::function<void()> onBack = {},
               QList<QWidget*> actions = {}, QWidget* parent = nullptr);
    // The title as plain text (the default)...
    void setTitle(const QString& title);
    // ...or as markup the caller built itself, every outside part of it escaped.
    void setRichTitle(const QString& markup);
    void setSubtitle(const QString& subtitle);
    // Whether the parts are stacked (the compact form).
    bool isStacked() const { return stacked_; }
    bool hasActionRow() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool stacked);
    void fitActions();
    void measureActions();
    bool crowded(int width) const;
    QLabel* title_;
    QLabel* subtitle_;
    QWidget* titleBlock_;
    BackChip* back_ = nullptr;
    QList<QWidget*> actions_;
    QWidget* actionsHolder_ = nullptr;
    QScrollArea* actionsScroll_ = nullptr;
    QWidget* actionsStrip_ = nullptr;
    bool stacked_ = false;
    bool arranged_ = false;
};

// The filled button of a list page's header that adds a record: the add icon in the filled
// buttons' ink, then `text`. The caller connects it.
QPushButton* newRecordButton(const QString& text, const QString& objectName);

} // namespace merivane
