#include "features/fiscal/domain/receipt_texts.h"

#include <QHash>

namespace merivane {

namespace {

struct Entry {
    const char* key;
    const char* sq;
    const char* sr;
    const char* en;
};

const Entry entries[] = {
    {"taxpayer", "TATIMPAGUESI", "PORESKI OBVEZNIK", "TAXPAYER"},
    {"unitName", "EMRI I NJËSISË", "NAZIV JEDINICE", "UNIT NAME"},
    {"unitNo", "NUMRI I NJËSISË", "BROJ JEDINICE", "UNIT NUMBER"},
    {"unitAddress", "ADRESA E NJËSISË", "ADRESA JEDINICE", "UNIT ADDRESS"},
    {"city", "VENDI", "MESTO", "CITY"},
    {"phone", "TELEFONI", "TELEFON", "PHONE"},
    {"nfNui", "NF-NUI", "NF-NUI", "NF-NUI"},
    {"vatNo", "NUMRI I TVSH-SË", "PDV BROJ", "VAT NUMBER"},
    {"employee", "EMRI I PUNËTORIT", "IME RADNIKA", "EMPLOYEE NAME"},
    {"fiscal", "KUPON FISKAL", "FISKALNI RAČUN", "FISCAL RECEIPT"},
    {"cancelled", "KUPON FISKAL I ANULUAR", "PONIŠTEN FISKALNI RAČUN", "CANCELLED FISCAL RECEIPT"},
    {"returned", "KUPON FISKAL I KTHIMIT", "FISKALNI RAČUN POVRATA", "FISCAL RETURN RECEIPT"},
    {"copy", "KOPJE E KUPONIT", "KOPIJA RAČUNA", "COPY OF RECEIPT"},
    {"offline", "OFFLINE", "OFFLINE", "OFFLINE"},
    {"refNo", "KUPON FISKAL NR.", "FISKALNI RAČUN BR.", "FISCAL RECEIPT NO."},
    {"refDate", "DATË", "DATUM", "DATE"},
    {"cancelReason", "ARSYEJA E ANULIMIT", "RAZLOG PONIŠTENJA", "CANCELLATION REASON"},
    {"returns", "KTHEN KUPONIN FISKAL NR.", "VRAĆA FISKALNI RAČUN BR.", "RETURNS FISCAL RECEIPT NO."},
    {"item", "ARTIKULLI", "ARTIKAL", "ITEM"},
    {"qtyPrice", "SASIA X ÇMIMI", "KOL. X CENA", "QTY X PRICE"},
    {"amount", "SHUMA", "IZNOS", "AMOUNT"},
    {"totalToPay", "TOTALI PËR PAGESË", "UKUPNO ZA PLAĆANJE", "TOTAL TO PAY"},
    {"paymentMethod", "MËNYRA E PAGESËS", "NAČIN PLAĆANJA", "PAYMENT METHOD"},
    {"payCash", "KESH", "GOTOVINA", "CASH"},
    {"payCard", "KARTELË", "KARTICA", "CARD"},
    {"payVoucher", "VAUÇER", "VAUČER", "VOUCHER"},
    {"payCheque", "ÇEK", "ČEK", "CHEQUE"},
    {"payOther", "TJETËR", "DRUGO", "OTHER"},
    {"vat", "TVSH", "PDV", "VAT"},
    {"noVat", "pa TVSH", "bez PDV", "no VAT"},
    {"totalNoVat", "TOTALI PA TVSH", "UKUPNO BEZ PDV", "TOTAL WITHOUT VAT"},
    {"discount", "ZBRITJA", "POPUST", "DISCOUNT"},
    {"items", "ARTIKUJ", "ARTIKLI", "ITEMS"},
    {"dateTime", "DATA DHE ORA", "DATUM I VREME", "DATE AND TIME"},
    {"sefId", "NR. IDENTIFIKUES I SEF", "SEF IDENTIFIKACIONI BR.", "SEF IDENTIFICATION NO."},
    {"atkTx", "TRANSAKSIONI ATK", "ATK TRANSAKCIJA", "ATK TRANSACTION"},
    {"dailyNo", "KUPON FISKAL DITOR NR.", "DNEVNI FISKALNI RAČUN BR.", "DAILY FISCAL RECEIPT NO."},
    {"thanks", "Ju faleminderit!", "Hvala!", "Thank you!"},
};

const Entry* find(const QString& key)
{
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
    if (language_ == u"sr")
        return QString::fromUtf8(entry->sr);
    if (language_ == u"en")
        return QString::fromUtf8(entry->en);
    return QString::fromUtf8(entry->sq);
}

QString ReceiptTexts::taxGroup(const QString& letter) const
{
    const QString vat = call(QStringLiteral("vat"));
    if (letter == u"E")
        return vat + QStringLiteral(" E 18%");
    if (letter == u"D")
        return vat + QStringLiteral(" D 8%");
    if (letter == u"C")
        return vat + QStringLiteral(" C 0%");
    return vat + QStringLiteral(" A ") + call(QStringLiteral("noVat"));
}

} // namespace merivane
