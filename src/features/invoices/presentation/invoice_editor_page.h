#pragma once
// Pieces of the invoice editor's page that its live preview and its preview page share.
class QScrollArea;
class QWidget;

namespace merivane {

class InvoicePaper;

// The paper on screen: corners rounded by 8 and one soft shadow below it.
QWidget* sheetAround(InvoicePaper* paper, QWidget* parent);

// A scroll view of its own around `content`, with no frame and a transparent ground.
QScrollArea* framelessScroll(QWidget* content, QWidget* parent);

} // namespace merivane
