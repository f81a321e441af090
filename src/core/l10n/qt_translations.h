#pragma once
// Qt's own texts (the file dialogs, the buttons of message boxes, the print preview) follow the
// program's language wherever Qt ships a translation of them; elsewhere they stay in English.
#include <QLocale>
#include <QString>

namespace merivane {

// The first of Qt's translation files in `folder` that fits `locale`, its most precise name first
// ("qtbase_sr_Latn.qm" before "qtbase_sr.qm"); empty when Qt has none for the language.
QString qtTranslationFile(const QLocale& locale, const QString& folder);

// Installs Qt's translation for `locale` from Qt's own translations folder in place of the one
// installed before; returns whether one was found.
bool useQtTranslations(const QLocale& locale);

} // namespace merivane
