/*
 * Supplies Albanian and Serbian for texts that Qt itself shows, from a table compiled into the
 * program instead of a .qm file. Qt asks an installed QtStringsTranslator for a text by context
 * and English source; translate() finds the row through a hash built on first use and picks the
 * column for language_. A text without a row gives a null string, which lets Qt go on to its other
 * translators and finally to the English source. The table never changes at run time, so all
 * translators share it and its index.
 */
#include "core/l10n/qt_strings.h"

#include <QHash>

namespace merivane {

namespace {

// Qt's own texts that the program's windows show (the buttons of message boxes and dialogs, the
// file chooser, the print preview and print dialog, the menus of text fields and scroll bars), in
// Albanian and Serbian (Latin), for which Qt ships no translation. Each is keyed by Qt's context
// and its English text, as Qt asks for it.
struct QtString {
    // The class name Qt passes as context, in Latin-1. The same English text can occur under
    // several contexts: "Cancel" has a row for QPlatformTheme and one for QProgressDialog, and a
    // row answers only for its own.
    const char* context;
    // Qt's source text character for character, since the lookup is exact: case, "&", dots, line
    // breaks and trailing spaces all count. That is why "Open" and "&Open", or "All Files (*)" and
    // "All files (*)", have rows of their own.
    const char* english;
    // The text shown for "sq", in UTF-8. It keeps the source's placeholders, such as %1, because
    // they are filled in after the translation.
    const char* albanian;
    // The text shown for "sr", in UTF-8. An "&" marks the letter of the keyboard shortcut and may
    // sit elsewhere than in English: "&Print" becomes "Š&tampaj".
    const char* serbian;
};

// One row per context and English text; if a pair came twice, the later row would win in
// translate(). A new row takes effect without any other change, since the index and
// qtStringsCatalogue both walk this array. The rows are plain pointers to literals, set up before
// any code runs. The file has to stay in UTF-8, because the strings are decoded as such.
const QtString qtStrings[] = {
    {"QPlatformTheme", "OK", "OK", "U redu"},
    {"QPlatformTheme", "Save", "Ruaj", "Sačuvaj"},
    {"QPlatformTheme", "Save All", "Ruaji të gjitha", "Sačuvaj sve"},
    {"QPlatformTheme", "Open", "Hap", "Otvori"},
    {"QPlatformTheme", "&Yes", "&Po", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Po për të &gjitha", "Da za &sve"},
    {"QPlatformTheme", "&No", "&Jo", "&Ne"},
    {"QPlatformTheme", "N&o to All", "J&o për të gjitha", "N&e za sve"},
    {"QPlatformTheme", "Abort", "Ndërprit", "Prekini"},
    {"QPlatformTheme", "Retry", "Provo sërish", "Pokušaj ponovo"},
    {"QPlatformTheme", "Ignore", "Shpërfill", "Zanemari"},
    {"QPlatformTheme", "Close", "Mbyll", "Zatvori"},
    {"QPlatformTheme", "Cancel", "Anulo", "Otkaži"},
    {"QPlatformTheme", "Discard", "Hidh poshtë", "Odbaci"},
    {"QPlatformTheme", "Help", "Ndihmë", "Pomoć"},
    {"QPlatformTheme", "Apply", "Zbato", "Primeni"},
    {"QPlatformTheme", "Reset", "Rivendos", "Vrati"},
    {"QPlatformTheme", "Restore Defaults", "Rikthe parazgjedhjet", "Vrati podrazumevano"},
    {"QGnomeTheme", "&OK", "&OK", "&U redu"},
    {"QGnomeTheme", "&Save", "&Ruaj", "&Sačuvaj"},
    {"QGnomeTheme", "&Cancel", "&Anulo", "&Otkaži"},
    {"QGnomeTheme", "&Close", "&Mbyll", "&Zatvori"},
    {"QGnomeTheme", "Close without Saving", "Mbyll pa ruajtur", "Zatvori bez čuvanja"},
    {"QMessageBox", "Show Details...", "Shfaq hollësitë...", "Prikaži detalje..."},
    {"QMessageBox", "Hide Details...", "Fshih hollësitë...", "Sakrij detalje..."},
    {"QProgressDialog", "Cancel", "Anulo", "Otkaži"},
    {"QInputDialog", "Enter a value:", "Shkruaj një vlerë:", "Unesite vrednost:"},

    {"QFileDialog", "Look in:", "Shiko në:", "Traži u:"},
    {"QFileDialog", "File &name:", "&Emri i skedarit:", "&Ime datoteke:"},
    {"QFileDialog", "Files of type:", "Skedarë të llojit:", "Datoteke tipa:"},
    {"QFileDialog", "Directory:", "Dosja:", "Fascikla:"},
    {"QFileDialog", "&Open", "&Hap", "&Otvori"},
    {"QFileDialog", "&Save", "&Ruaj", "&Sačuvaj"},
    {"QFileDialog", "&Choose", "&Zgjidh", "&Izaberi"},
    {"QFileDialog", "Open", "Hap", "Otvori"},
    {"QFileDialog", "Save As", "Ruaj si", "Sačuvaj kao"},
    {"QFileDialog", "Find Directory", "Gjej dosjen", "Pronađi fasciklu"},
    {"QFileDialog", "Back", "Prapa", "Nazad"},
    {"QFileDialog", "Forward", "Përpara", "Napred"},
    {"QFileDialog", "Go back", "Kthehu prapa", "Idi nazad"},
    {"QFileDialog", "Go forward", "Shko përpara", "Idi napred"},
    {"QFileDialog", "Parent Directory", "Dosja mëmë", "Nadređena fascikla"},
    {"QFileDialog", "Go to the parent directory", "Shko te dosja mëmë", "Idi u nadređenu fasciklu"},
    {"QFileDialog", "Create New Folder", "Krijo dosje të re", "Napravi novu fasciklu"},
    {"QFileDialog", "Create a New Folder", "Krijo një dosje të re", "Napravi novu fasciklu"},
    {"QFileDialog", "New Folder", "Dosje e re", "Nova fascikla"},
    {"QFileDialog", "&New Folder", "Dosje e &re", "&Nova fascikla"},
    {"QFileDialog", "List View", "Pamje liste", "Prikaz liste"},
    {"QFileDialog", "Detail View", "Pamje me hollësi", "Detaljan prikaz"},
    {"QFileDialog", "Change to list view mode", "Kalo në pamjen e listës", "Pređi na prikaz liste"},
    {"QFileDialog", "Change to detail view mode", "Kalo në pamjen me hollësi", "Pređi na detaljan prikaz"},
    {"QFileDialog", "Sidebar", "Shiriti anësor", "Bočna traka"},
    {"QFileDialog", "List of places and bookmarks", "Lista e vendeve dhe e faqeshënuesve", "Spisak mesta i obeleživača"},
    {"QFileDialog", "Recent Places", "Vendet e fundit", "Nedavna mesta"},
    {"QFileDialog", "Files", "Skedarët", "Datoteke"},
    {"QFileDialog", "Directories", "Dosjet", "Fascikle"},
    {"QFileDialog", "All Files (*)", "Të gjithë skedarët (*)", "Sve datoteke (*)"},
    {"QFileDialog", "All files (*)", "Të gjithë skedarët (*)", "Sve datoteke (*)"},
    {"QFileDialog", "&Rename", "&Riemërto", "&Preimenuj"},
    {"QFileDialog", "&Delete", "&Fshi", "&Obriši"},
    {"QFileDialog", "Delete", "Fshi", "Obriši"},
    {"QFileDialog", "Remove", "Hiq", "Ukloni"},
    {"QFileDialog", "Show &hidden files", "Shfaq skedarët e &fshehur", "Prikaži &skrivene datoteke"},
    {"QFileDialog", "Show ", "Shfaq ", "Prikaži "},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 ekziston tashmë.\nDëshiron ta zëvendësosh?",
     "%1 već postoji.\nŽelite li da je zamenite?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nSkedari nuk u gjet.\nKontrollo që emri i skedarit është i saktë.",
     "%1\nDatoteka nije pronađena.\nProverite da li je ime datoteke tačno."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nDosja nuk u gjet.\nKontrollo që emri i dosjes është i saktë.",
     "%1\nFascikla nije pronađena.\nProverite da li je ime fascikle tačno."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?", "'%1' është i mbrojtur nga shkrimi.\nTa fshij gjithsesi?",
     "'%1' je zaštićen od upisa.\nŽelite li ipak da ga obrišete?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Je i sigurt që do ta fshish '%1'?", "Da li sigurno želite da obrišete '%1'?"},
    {"QFileDialog", "Could not delete directory.", "Dosja nuk u fshi dot.", "Fascikla nije mogla da se obriše."},
    {"QFileSystemModel", "Name", "Emri", "Ime"},
    {"QFileSystemModel", "Size", "Madhësia", "Veličina"},
    {"QFileSystemModel", "Type", "Lloji", "Tip"},
    {"QFileSystemModel", "Kind", "Lloji", "Vrsta"},
    {"QFileSystemModel", "Date Modified", "Ndryshuar më", "Datum izmene"},
    {"QFileSystemModel", "My Computer", "Kompjuteri im", "Moj računar"},
    {"QFileSystemModel", "Computer", "Kompjuteri", "Računar"},
    {"QAbstractFileIconProvider", "Drive", "Disk", "Disk"},
    {"QAbstractFileIconProvider", "File", "Skedar", "Datoteka"},
    {"QAbstractFileIconProvider", "File Folder", "Dosje skedarësh", "Fascikla"},
    {"QAbstractFileIconProvider", "Folder", "Dosje", "Fascikla"},
    {"QAbstractFileIconProvider", "Alias", "Pseudonim", "Alijas"},
    {"QAbstractFileIconProvider", "Shortcut", "Shkurtore", "Prečica"},
    {"QAbstractFileIconProvider", "Unknown", "I panjohur", "Nepoznato"},

    {"QPrintPreviewDialog", "Print Preview", "Parapamja e shtypjes", "Pregled pre štampe"},
    {"QPrintPreviewDialog", "Next page", "Faqja pasuese", "Sledeća strana"},
    {"QPrintPreviewDialog", "Previous page", "Faqja e mëparshme", "Prethodna strana"},
    {"QPrintPreviewDialog", "First page", "Faqja e parë", "Prva strana"},
    {"QPrintPreviewDialog", "Last page", "Faqja e fundit", "Poslednja strana"},
    {"QPrintPreviewDialog", "Fit width", "Sa gjerësia", "Prilagodi širini"},
    {"QPrintPreviewDialog", "Fit page", "Sa faqja", "Prilagodi strani"},
    {"QPrintPreviewDialog", "Zoom in", "Zmadho", "Uvećaj"},
    {"QPrintPreviewDialog", "Zoom out", "Zvogëlo", "Umanji"},
    {"QPrintPreviewDialog", "Portrait", "Vertikale", "Uspravno"},
    {"QPrintPreviewDialog", "Landscape", "Horizontale", "Položeno"},
    {"QPrintPreviewDialog", "Show single page", "Shfaq një faqe", "Prikaži jednu stranu"},
    {"QPrintPreviewDialog", "Show facing pages", "Shfaq faqet përballë", "Prikaži susedne strane"},
    {"QPrintPreviewDialog", "Show overview of all pages", "Shfaq të gjitha faqet", "Prikaži pregled svih strana"},
    {"QPrintPreviewDialog", "Print", "Shtyp", "Štampaj"},
    {"QPrintPreviewDialog", "Page setup", "Faqosja", "Podešavanje strane"},
    {"QPrintPreviewDialog", "Page Setup", "Faqosja", "Podešavanje strane"},
    {"QPrintPreviewDialog", "Export to PDF", "Eksporto në PDF", "Izvezi u PDF"},
    {"QPrintPreviewDialog", "%1%", "%1%", "%1%"},
    {"QPrintDialog", "Print", "Shtyp", "Štampaj"},
    {"QPrintDialog", "&Print", "&Shtyp", "Š&tampaj"},
    {"QPrintDialog", "&Options >>", "&Opsionet >>", "&Opcije >>"},
    {"QPrintDialog", "&Options <<", "&Opsionet <<", "&Opcije <<"},
    {"QPrintDialog", "Print to File (PDF)", "Shtyp në skedar (PDF)", "Štampaj u datoteku (PDF)"},
    {"QPrintDialog", "Print To File ...", "Shtyp në skedar ...", "Štampaj u datoteku ..."},
    {"QPrintDialog", "Write PDF file", "Shkruaj skedarin PDF", "Upiši PDF datoteku"},
    {"QPrintDialog", "Local file", "Skedar vendor", "Lokalna datoteka"},
    {"QPrintDialog", "All Pages", "Të gjitha faqet", "Sve strane"},
    {"QPrintDialog", "Odd Pages", "Faqet tek", "Neparne strane"},
    {"QPrintDialog", "Even Pages", "Faqet çift", "Parne strane"},
    {"QPrintDialog", "Invalid Pages Definition", "Faqe të shënuara gabim", "Neispravno zadate strane"},
    {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.", "Vlera 'Nga' s'mund të jetë më e madhe se 'Deri'.",
     "Vrednost 'Od' ne može biti veća od vrednosti 'Do'."},
    {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?", "%1 ekziston tashmë.\nDëshiron ta mbishkruash?",
     "%1 već postoji.\nŽelite li da je prepišete?"},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.", "%1 është dosje.\nZgjidh një emër tjetër skedari.",
     "%1 je fascikla.\nIzaberite drugo ime datoteke."},
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
     "Në skedarin %1 nuk mund të shkruhet.\nZgjidh një emër tjetër skedari.", "U datoteku %1 se ne može upisati.\nIzaberite drugo ime datoteke."},
    {"QPrintWidget", "Printer", "Printeri", "Štampač"},
    {"QPrintWidget", "&Name:", "&Emri:", "&Ime:"},
    {"QPrintWidget", "P&roperties", "&Vetitë", "&Svojstva"},
    {"QPrintWidget", "Location:", "Vendndodhja:", "Lokacija:"},
    {"QPrintWidget", "Preview", "Parapamja", "Pregled"},
    {"QPrintWidget", "Type:", "Lloji:", "Tip:"},
    {"QPrintWidget", "Output &file:", "&Skedari i daljes:", "Izlazna &datoteka:"},
    {"QPageSetupWidget", "Paper", "Letra", "Papir"},
    {"QPageSetupWidget", "Page size:", "Madhësia e faqes:", "Veličina strane:"},
    {"QPageSetupWidget", "Width:", "Gjerësia:", "Širina:"},
    {"QPageSetupWidget", "Height:", "Lartësia:", "Visina:"},
    {"QPageSetupWidget", "Paper source:", "Burimi i letrës:", "Izvor papira:"},
    {"QPageSetupWidget", "Orientation", "Orientimi", "Orijentacija"},
    {"QPageSetupWidget", "Portrait", "Vertikale", "Uspravno"},
    {"QPageSetupWidget", "Landscape", "Horizontale", "Položeno"},
    {"QPageSetupWidget", "Reverse landscape", "Horizontale e përmbysur", "Obrnuto položeno"},
    {"QPageSetupWidget", "Reverse portrait", "Vertikale e përmbysur", "Obrnuto uspravno"},
    {"QPageSetupWidget", "Margins", "Kufijtë", "Margine"},
    {"QPageSetupWidget", "top margin", "kufiri i sipërm", "gornja margina"},
    {"QPageSetupWidget", "left margin", "kufiri i majtë", "leva margina"},
    {"QPageSetupWidget", "right margin", "kufiri i djathtë", "desna margina"},
    {"QPageSetupWidget", "bottom margin", "kufiri i poshtëm", "donja margina"},
    {"QPageSetupWidget", "Page Layout", "Faqosja", "Raspored strane"},
    {"QPageSetupWidget", "Page order:", "Radha e faqeve:", "Redosled strana:"},
    {"QPageSetupWidget", "Pages per sheet:", "Faqe për fletë:", "Strana po listu:"},
    {"QPageSetupWidget", "Custom", "Sipas dëshirës", "Prilagođeno"},
    {"QPageSetupWidget", "Millimeters (mm)", "Milimetra (mm)", "Milimetri (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Inç (in)", "Inči (in)"},
    {"QPageSetupWidget", "Points (pt)", "Pika (pt)", "Tačke (pt)"},

    {"QLineEdit", "&Undo", "&Zhbëj", "&Opozovi"},
    {"QLineEdit", "&Redo", "&Ribëj", "&Ponovi"},
    {"QLineEdit", "Cu&t", "&Prit", "&Iseci"},
    {"QLineEdit", "&Copy", "&Kopjo", "&Kopiraj"},
    {"QLineEdit", "&Paste", "&Ngjit", "&Nalepi"},
    {"QLineEdit", "Delete", "Fshi", "Obriši"},
    {"QLineEdit", "Select All", "Përzgjidh të gjitha", "Izaberi sve"},
    {"QWidgetTextControl", "&Undo", "&Zhbëj", "&Opozovi"},
    {"QWidgetTextControl", "&Redo", "&Ribëj", "&Ponovi"},
    {"QWidgetTextControl", "Cu&t", "&Prit", "&Iseci"},
    {"QWidgetTextControl", "&Copy", "&Kopjo", "&Kopiraj"},
    {"QWidgetTextControl", "Copy &Link Location", "Kopjo &adresën e lidhjes", "Kopiraj &adresu veze"},
    {"QWidgetTextControl", "&Paste", "&Ngjit", "&Nalepi"},
    {"QWidgetTextControl", "Delete", "Fshi", "Obriši"},
    {"QWidgetTextControl", "Select All", "Përzgjidh të gjitha", "Izaberi sve"},
    {"QScrollBar", "Scroll here", "Rrëshqit këtu", "Pomeri ovde"},
    {"QScrollBar", "Left edge", "Skaji i majtë", "Leva ivica"},
    {"QScrollBar", "Top", "Në krye", "Vrh"},
    {"QScrollBar", "Right edge", "Skaji i djathtë", "Desna ivica"},
    {"QScrollBar", "Bottom", "Në fund", "Dno"},
    {"QScrollBar", "Page left", "Një faqe majtas", "Strana levo"},
    {"QScrollBar", "Page up", "Një faqe lart", "Strana gore"},
    {"QScrollBar", "Page right", "Një faqe djathtas", "Strana desno"},
    {"QScrollBar", "Page down", "Një faqe poshtë", "Strana dole"},
    {"QScrollBar", "Scroll left", "Rrëshqit majtas", "Pomeri levo"},
    {"QScrollBar", "Scroll up", "Rrëshqit lart", "Pomeri gore"},
    {"QScrollBar", "Scroll right", "Rrëshqit djathtas", "Pomeri desno"},
    {"QScrollBar", "Scroll down", "Rrëshqit poshtë", "Pomeri dole"},
};

// Builds the hash key for one text; table rows and Qt's requests both go through it, so they
// cannot differ in form.
QString keyOf(const char* context, const QString& english)
{
    // The control character U+001F keeps the two parts apart: joined directly, a context "AB" with
    // text "C" would give the same key as "A" with "BC". It does not occur in the table's contexts
    // or texts.
    return QString::fromLatin1(context) + u'\x1f' + english;
}

} // namespace

// The language is a bare code and is compared as it stands: "sr" selects Serbian, while "sr_RS" or
// "SR" would count as no language of the table. No file is loaded. A parent, if given, deletes the
// translator, as with any QObject.
QtStringsTranslator::QtStringsTranslator(QString language, QObject* parent)
    : QTranslator(parent)
    , language_(std::move(language))
{
}

// The languages with a column of translations. English is not among them, as Qt's source texts are
// English already. Adding a language takes a field in QtString, a value in each row, a code here
// and a case in translate().
bool QtStringsTranslator::hasLanguage(const QString& language)
{
    return language == QLatin1String("sq") || language == QLatin1String("sr");
}

// Called by Qt when it looks for the translation of a text. The disambiguation and the count are
// ignored, so a row holds for every use of its text in that context and there are no plural forms.
// "Open" in "QFileDialog" gives "Hap" for "sq" and "Otvori" for "sr".
QString QtStringsTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Built once, on the first call of any translator, and only read afterwards; C++ makes this
    // initialisation thread-safe. It saves scanning the whole array for each text Qt asks about.
    static const auto catalogue = [] {
        QHash<QString, const QtString*> byKey;
        // The loop variable has to be a reference: the hash stores the address of the row itself,
        // which lives as long as the program. With a copy, the stored pointers would dangle once
        // the loop moves on.
        for (const QtString& entry : qtStrings)
            byKey.insert(keyOf(entry.context, QString::fromUtf8(entry.english)), &entry);
        return byKey;
    }();
    if (!context || !sourceText)
        return {};
    // value() gives a null pointer for a key that is not in the hash, so one lookup both tests for
    // the row and fetches it. The source is decoded as UTF-8, like the table's English.
    const QtString* entry = catalogue.value(keyOf(context, QString::fromUtf8(sourceText)));
    // Null is different from empty here: QCoreApplication stops at the first translator whose
    // answer is not null, so returning "" would show a blank text in place of the next
    // translator's answer or the English source.
    if (!entry)
        return {};
    // Any other language gets the row's English, so a translator made for "en" answers known texts
    // unchanged.
    return QString::fromUtf8(language_ == QLatin1String("sq") ? entry->albanian : language_ == QLatin1String("sr") ? entry->serbian : entry->english);
}

// QTranslator answers this from loaded .qm data, of which there is none here. Without the override
// installTranslator() would take the translator for empty, return false and send no LanguageChange
// event. For "sq" and "sr" it reports content; for any other language it reports itself empty.
bool QtStringsTranslator::isEmpty() const { return !hasLanguage(language_); }

// Gives the context and English text of each row, in table order, without the translations. It
// walks the array and not the hash, so it needs no translator and would list a repeated pair
// twice.
QList<std::pair<QString, QString>> qtStringsCatalogue()
{
    QList<std::pair<QString, QString>> entries;
    // The decoding is the same as for the hash keys, Latin-1 context and UTF-8 text, so a pair
    // from this list names the same text that translate() looks up.
    for (const QtString& entry : qtStrings)
        entries.append({QString::fromLatin1(entry.context), QString::fromUtf8(entry.english)});
    return entries;
}

} // namespace merivane
