#pragma once
// ReceiptTexts: the printed texts of a fiscal receipt in Albanian, Serbian or English, by key. The
// receipt itself is always printed in Albanian.
#include <QString>

namespace merivane {

class ReceiptTexts {
public:
    explicit ReceiptTexts(QString language = QStringLiteral("sq"));
    // The key's text in this language; the Albanian text when the language or the key has none
    // (and the key itself when Albanian has none either).
    QString call(const QString& key) const;
    QString operator()(const QString& key) const { return call(key); }
    // The label of a VAT group: "TVSH E 18%", "TVSH D 8%", "TVSH C 0%", any other letter "TVSH A pa TVSH".
    QString taxGroup(const QString& letter) const;

private:
    QString language_;
};

} // namespace merivane
