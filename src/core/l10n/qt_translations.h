#pragma once
// Qt's own texts (the file dialogs, the buttons of message boxes, the print preview) follow the
// program's language: from our own catalogue in Albanian and Serbian, from Qt's translations in
// the languages Qt ships.
#include <QLocale>
#include <QString>

namespace merivane {

// The resource path of the program's compiled catalogue for a language code ("sq", "en", "sr"),
// the resource registered before it is named.
QString catalogueFile(const QString& language);

// The first of Qt's translation files in `folder` that fits `locale`, its most precise name first
// ("qtbase_sr_Latn.qm" before "qtbase_sr.qm"); empty when Qt has none for the language.
QString qtTranslationFile(const QLocale& locale, const QString& folder);

// Installs the translation of Qt's texts for `locale` in place of the one installed before (our
// catalogue, or Qt's file from its translations folder); returns whether there is one.
bool useQtTranslations(const QLocale& locale);

} // namespace merivane
