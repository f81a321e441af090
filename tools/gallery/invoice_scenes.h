#pragma once
// The invoice scenes of the gallery: the VAT and turnover alert card (plain, warning and a
// registered company's month), the stock question before a sale is issued, and the stock refusal.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runInvoiceScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList invoiceSceneNames();
