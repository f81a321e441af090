/*
 * Turns the typed barcode text into a list and back. parseBarcodes splits first, asking
 * isDecimalComma about each comma, and then matches each piece against the pack pattern;
 * formatBarcodes writes quantities through plainQuantity. The pack signs stand both in isPackSign
 * and in that pattern, and the two must agree.
 */
#include "features/items/domain/item_barcodes.h"

#include <QRegularExpression>

#include <cmath>

namespace merivane {

namespace {

bool isPackSign(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X') || c == QChar(0x00D7);
}

// Whether the comma at `at` is the decimal mark of a pack quantity: a digit before it, digits
// after it, and then, after optional blanks, a pack sign.
bool isDecimalComma(const QString& text, qsizetype at)
{
    if (at == 0 || !text[at - 1].isDigit() || at + 1 >= text.size() || !text[at + 1].isDigit())
        return false;
    qsizetype i = at + 1;
    while (i < text.size() && text[i].isDigit())
        ++i;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    return i < text.size() && isPackSign(text[i]);
}

// A pack quantity in plain decimals: "6", "0.25", "6.4".
QString plainQuantity(double qty)
{
    // The bound keeps the conversion to qint64 in range; larger whole numbers take the path below.
    if (qty == std::floor(qty) && std::abs(qty) < 1e15)
        return QString::number(qint64(qty));
    // 0.25 becomes "0.250000" and then "0.25"; 2.0000001 becomes "2.000000", then "2.", so the
    // point has to go too.
    QString text = QString::number(qty, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

QList<ItemBarcode> parseBarcodes(const QString& text)
{
    static const QRegularExpression pack(QStringLiteral("^(\\d+(?:[.,]\\d+)?)\\s*[*xX\u00D7]\\s*(\\S+)$"));
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool separates = c == QLatin1Char(';') || c == QLatin1Char('\n')
                               || (c == QLatin1Char(',') && !isDecimalComma(text, i));
        if (separates) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    // The last piece has no separator after it.
    pieces.append(piece);

    QList<ItemBarcode> barcodes;
    for (const QString& raw : pieces) {
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QRegularExpressionMatch match = pack.match(trimmed);
        if (match.hasMatch()) {
            QString quantity = match.captured(1);
            quantity.replace(QLatin1Char(','), QLatin1Char('.'));
            barcodes.append({match.captured(2), quantity.toDouble()});
        } else {
            barcodes.append({trimmed, 1});
        }
    }
    return barcodes;
}

QString formatBarcodes(const QList<ItemBarcode>& barcodes)
{
    QStringList parts;
    for (const ItemBarcode& barcode : barcodes)
        parts.append(barcode.qty == 1 ? barcode.code : plainQuantity(barcode.qty) + QLatin1Char('*') + barcode.code);
    // The blank matters: in "555,6*777" the comma would pass as a decimal mark and give 555.6 of
    // 777, while in "555, 6*777" it separates.
    return parts.join(QStringLiteral(", "));
}

} // namespace merivane
