/*
 * Turns the key of a receipt text into its wording in the chosen language. A fixed table pairs
 * each key with its English source text, and that source text is what the language's catalogue is
 * searched by. A hash over the table is built on the first lookup and shared by all instances, so
 * an instance holds no more than its language. The VAT labels are put together from the same
 * lookups plus rates written in the code.
 */
#include "features/fiscal/domain/receipt_texts.h"

#include "core/l10n/app_l10n.h"

#include <QHash>

namespace merivane {

namespace {

// A key and its English source text in the catalogues.
struct Entry {
    const char* key;
    // Has to equal the source text in the catalogues, since the lookup goes by this string and not
    // by the key.
    const char* text;
};

// QT_TRANSLATE_NOOP marks the text for extraction and leaves it untranslated; the translation
// happens in call(), which has to name the same "ReceiptTexts" context. A key without a row here
// is printed as the key itself.
const Entry entries[] = {
    {"taxpayer", QT_TRANSLATE_NOOP("ReceiptTexts", "TAXPAYER")},
    {"unitName", QT_TRANSLATE_NOOP("ReceiptTexts", "UNIT NAME")},
    {"unitNo", QT_TRANSLATE_NOOP("ReceiptTexts", "UNIT NUMBER")},
    {"unitAddress", QT_TRANSLATE_NOOP("ReceiptTexts", "UNIT ADDRESS")},
    {"city", QT_TRANSLATE_NOOP("ReceiptTexts", "CITY")},
    {"phone", QT_TRANSLATE_NOOP("ReceiptTexts", "PHONE")},
    {"nfNui", QT_TRANSLATE_NOOP("ReceiptTexts", "NF-NUI")},
    {"vatNo", QT_TRANSLATE_NOOP("ReceiptTexts", "VAT NUMBER")},
    {"employee", QT_TRANSLATE_NOOP("ReceiptTexts", "EMPLOYEE NAME")},
    {"fiscal", QT_TRANSLATE_NOOP("ReceiptTexts", "FISCAL RECEIPT")},
    {"cancelled", QT_TRANSLATE_NOOP("ReceiptTexts", "CANCELLED FISCAL RECEIPT")},
    {"returned", QT_TRANSLATE_NOOP("ReceiptTexts", "FISCAL RETURN RECEIPT")},
    {"copy", QT_TRANSLATE_NOOP("ReceiptTexts", "COPY OF RECEIPT")},
    {"offline", QT_TRANSLATE_NOOP("ReceiptTexts", "OFFLINE")},
    {"refNo", QT_TRANSLATE_NOOP("ReceiptTexts", "FISCAL RECEIPT NO.")},
    {"refDate", QT_TRANSLATE_NOOP("ReceiptTexts", "DATE")},
    {"cancelReason", QT_TRANSLATE_NOOP("ReceiptTexts", "CANCELLATION REASON")},
    {"returns", QT_TRANSLATE_NOOP("ReceiptTexts", "RETURNS FISCAL RECEIPT NO.")},
    {"item", QT_TRANSLATE_NOOP("ReceiptTexts", "ITEM")},
    {"qtyPrice", QT_TRANSLATE_NOOP("ReceiptTexts", "QTY X PRICE")},
    {"amount", QT_TRANSLATE_NOOP("ReceiptTexts", "AMOUNT")},
    {"totalToPay", QT_TRANSLATE_NOOP("ReceiptTexts", "TOTAL TO PAY")},
    {"paymentMethod", QT_TRANSLATE_NOOP("ReceiptTexts", "PAYMENT METHOD")},
    {"payCash", QT_TRANSLATE_NOOP("ReceiptTexts", "CASH")},
    {"payCard", QT_TRANSLATE_NOOP("ReceiptTexts", "CARD")},
    {"payVoucher", QT_TRANSLATE_NOOP("ReceiptTexts", "VOUCHER")},
    {"payCheque", QT_TRANSLATE_NOOP("ReceiptTexts", "CHEQUE")},
    {"payOther", QT_TRANSLATE_NOOP("ReceiptTexts", "OTHER")},
    {"vat", QT_TRANSLATE_NOOP("ReceiptTexts", "VAT")},
    {"noVat", QT_TRANSLATE_NOOP("ReceiptTexts", "no VAT")},
    {"totalNoVat", QT_TRANSLATE_NOOP("ReceiptTexts", "TOTAL WITHOUT VAT")},
    {"discount", QT_TRANSLATE_NOOP("ReceiptTexts", "DISCOUNT")},
    {"items", QT_TRANSLATE_NOOP("ReceiptTexts", "ITEMS")},
    {"dateTime", QT_TRANSLATE_NOOP("ReceiptTexts", "DATE AND TIME")},
    {"sefId", QT_TRANSLATE_NOOP("ReceiptTexts", "SEF IDENTIFICATION NO.")},
    {"atkTx", QT_TRANSLATE_NOOP("ReceiptTexts", "ATK TRANSACTION")},
    {"dailyNo", QT_TRANSLATE_NOOP("ReceiptTexts", "DAILY FISCAL RECEIPT NO.")},
    {"thanks", QT_TRANSLATE_NOOP("ReceiptTexts", "Thank you!")},
};

const Entry* find(const QString& key)
{
    // C++ runs this initialiser once, even when several threads arrive together. The stored
    // pointers stay valid because the table is a constant that lives as long as the program.
    static const QHash<QString, const Entry*> byKey = [] {
        QHash<QString, const Entry*> map;
        for (const Entry& entry : entries)
            map.insert(QString::fromLatin1(entry.key), &entry);
        return map;
    }();
    return byKey.value(key, nullptr);
}

} // namespace

ReceiptTexts::ReceiptTexts(QString language)
    : language_(std::move(language))
{
}

QString ReceiptTexts::call(const QString& key) const
{
    const Entry* entry = find(key);
    if (!entry)
        return key;
    // The language is checked at each call and not in the constructor, so an unsupported code is
    // accepted there and read as "sq" here.
    const QString language = isSupportedAppLocale(language_) ? language_ : QStringLiteral("sq");
    return lookupAppL10n(language)->translate("ReceiptTexts", entry->text);
}

QString ReceiptTexts::taxGroup(const QString& letter) const
{
    const QString vat = call(QStringLiteral("vat"));
    // The letters are compared case-sensitively, so "e", like an empty letter, ends in the last
    // line as group A.
    if (letter == u"E")
        return vat + QStringLiteral(" E 18%");
    if (letter == u"D")
        return vat + QStringLiteral(" D 8%");
    if (letter == u"C")
        return vat + QStringLiteral(" C 0%");
    return vat + QStringLiteral(" A ") + call(QStringLiteral("noVat"));
}

} // namespace merivane
