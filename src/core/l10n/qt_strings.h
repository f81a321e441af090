#pragma once
// QtStringsTranslator: our own catalogue of the Qt texts the program's windows show (standard
// buttons, the file chooser, the print preview and print dialog, the menus of text fields), for the
// languages Qt ships no translation of: Albanian and Serbian (Latin script).
#include <QList>
#include <QString>
#include <QTranslator>

#include <utility>

namespace merivane {

class QtStringsTranslator : public QTranslator {
public:
    explicit QtStringsTranslator(QString language, QObject* parent = nullptr);
    // Whether the catalogue holds `language` ("sq", "sr").
    static bool hasLanguage(const QString& language);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QString language_;
};

// Every (context, English text) pair of the catalogue.
QList<std::pair<QString, QString>> qtStringsCatalogue();

} // namespace merivane
