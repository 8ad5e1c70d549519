<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CompanionWindow</name>
    <message>
        <location filename="../companion/companion_identity.cpp" line="+36"/>
        <source>%1 1.0
Part of %3, the office productivity suite.

%2

Documents are converted and printed by the TAVRIN office engine.

© %4</source>
        <extracomment>%1 is the program&apos;s name, %2 the line that says what it does, %3 the suite&apos;s name and %4 the maker&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>%1 1.0
Teil von %3, der Office-Produktivitätssuite.

%2

Dokumente werden von der TAVRIN-Office-Engine konvertiert und gedruckt.

© %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location filename="../companion/companion_window.cpp" line="+54"/>
        <source>&amp;Remove</source>
        <translation>E&amp;ntfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected documents off the list</source>
        <translation>Ausgewählte Dokumente aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Documents...</source>
        <translation>Dokumente hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents</source>
        <translation>Dokumente hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>Button under the document list that takes the selected documents off it</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected documents</source>
        <translation>Ausgewählte Dokumente entfernen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Documents...</source>
        <translation>&amp;Dokumente hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose documents to add to the list</source>
        <translation>Dokumente auswählen und der Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s version</source>
        <translation>Version des Programms anzeigen</translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <location filename="../docshell/ui/document_check.cpp" line="+21"/>
        <source>Cannot open %1: no file was named.</source>
        <translation>%1 kann nicht geöffnet werden: Es wurde keine Datei angegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: it is a link that leads to no file.</source>
        <translation>%1 kann nicht geöffnet werden: Die Verknüpfung verweist auf keine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a folder, not a document.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner, kein Dokument.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: it is not a regular file.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: the file cannot be read.</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>DocumentDrop</name>
    <message>
        <location filename="../suite/document_drop.cpp" line="+33"/>
        <source>“%1”</source>
        <extracomment>A file name quoted in a sentence; %1 is the name. Use the quotation marks of the language.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, </source>
        <extracomment>Separates the items of a list of file names or file kinds.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1. Drop %2 files here.</source>
        <extracomment>%1 lists the refused files&apos; quoted names; %2 lists the kinds of file that may be dropped (DOCX, PDF, ...).</extracomment>
        <translation>Öffnen nicht möglich: %1. Legen Sie hier Dateien vom Typ %2 ab.</translation>
    </message>
</context>
<context>
    <name>DocumentKind</name>
    <message>
        <location filename="../suite/document_kind.cpp" line="+118"/>
        <source>damaged or not a Word file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine Word-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a Word file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine Word-Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an Excel file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine Excel-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an Excel file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine Excel-Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PowerPoint file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine PowerPoint-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PowerPoint file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine PowerPoint-Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument text file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine OpenDocument-Textdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument text file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine OpenDocument-Textdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument spreadsheet file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine OpenDocument-Tabellendatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument spreadsheet file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine OpenDocument-Tabellendatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument presentation file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine OpenDocument-Präsentationsdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument presentation file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine OpenDocument-Präsentationsdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument drawing file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine OpenDocument-Zeichnungsdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument drawing file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine OpenDocument-Zeichnungsdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PDF file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>beschädigt oder keine PDF-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PDF file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 ist beschädigt oder keine PDF-Datei.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a document is refused; %1 is the system&apos;s reason it could not be opened.</extracomment>
        <translation>Die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be read (%2).</source>
        <extracomment>A document that could not be opened for reading: %1 is its file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>EngineDiscovery</name>
    <message>
        <location filename="../suite/engine_discovery.cpp" line="+60"/>
        <source>the TAVRIN_SOFFICE environment variable</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Umgebungsvariable TAVRIN_SOFFICE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the suite&apos;s registry entry</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Registrierungseintrag der Suite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the engine folder beside the suite&apos;s programs</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Ordner der Office-Engine neben den Programmen der Suite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the standard engine location</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Standardspeicherort der Office-Engine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nowhere: no engine is installed where the suite looks</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Nirgends: Dort, wo die Suite sucht, ist keine Office-Engine installiert</translation>
    </message>
</context>
<context>
    <name>EngineProfile</name>
    <message>
        <location filename="../suite/engine_profile.cpp" line="+65"/>
        <source>its folder %1 could not be made</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder %1 cannot be written</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its settings could not be written (%1)</source>
        <extracomment>Why the engine profile cannot be used; %1 is the reason the settings file could not be written.</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1)</translation>
    </message>
</context>
<context>
    <name>EngineSession</name>
    <message>
        <location filename="../suite/engine_session.cpp" line="+29"/>
        <source>the program that started this one</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>Aufrufendes Programm</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The office engine could not be started (system error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Die Office-Engine konnte nicht gestartet werden (Systemfehler %1).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The suite profile cannot be used: %1</source>
        <extracomment>%1 says why, as a clause (&quot;its folder ... cannot be written&quot;).</extracomment>
        <translation>Das Profil der Suite kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The office engine is not installed where the suite looks for it. Reinstall the suite to repair it.</source>
        <translation>Die Office-Engine ist nicht dort installiert, wo die Suite sie sucht. Installieren Sie die Suite neu, um das Problem zu beheben.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../export/export_command.cpp" line="+21"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>Es wurde keine Office-Engine gefunden; installieren Sie die Suite neu, um das Problem zu beheben</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation>
            <numerusform>Export: %1 von %Ln erledigt</numerusform>
            <numerusform>Export: %1 von %Ln erledigt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../export/export_request.cpp" line="+32"/>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line switch (&quot;--to&quot;), which stays as it is</extracomment>
        <translation>%1 benötigt einen Wert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown format &quot;%1&quot; (one of: %2)</source>
        <extracomment>%1 is the format given, %2 the list of formats the program knows (&quot;pdf, docx, ...&quot;)</extracomment>
        <translation>unbekanntes Format „%1“ (möglich sind: %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 needs a whole number of seconds above 0</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>%1 benötigt eine ganze Zahl von Sekunden größer als 0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Usage: %1</source>
        <extracomment>%1 is the program&apos;s command line with its switches, which stay as they are</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converts documents with the office engine. Without files, opens the export window.</source>
        <translation>Konvertiert Dokumente mit der Office-Engine. Ohne Dateien wird das Exportfenster geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one of: %1 (with files, pdf when not given)</source>
        <extracomment>What --to FORMAT does; %1 is the list of formats (&quot;pdf, docx, ...&quot;), &quot;pdf&quot; stays as it is</extracomment>
        <translation>eines von: %1 (Standard bei Dateiangabe: pdf)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>where the results go (default: beside each document)</source>
        <extracomment>What --outdir DIR does</extracomment>
        <translation>Ablageort der Ergebnisse (Standard: neben dem jeweiligen Dokument)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>overwrite existing results (default: such a file fails)</source>
        <extracomment>What --replace does</extracomment>
        <translation>vorhandene Ergebnisse überschreiben (Standard: solche Dateien schlagen fehl)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds the engine may take over one document (default: 120)</source>
        <extracomment>What --timeout S does</extracomment>
        <translation>Sekunden, die die Office-Engine für ein Dokument brauchen darf (Standard: 120)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what follows is a file, even when it begins with a dash</source>
        <extracomment>What the switch -- does</extracomment>
        <translation>nachfolgende Angaben sind Dateien, auch wenn sie mit einem Bindestrich beginnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prints &quot;%1&quot; or &quot;%2&quot; per file. Exit status: 0 when every
file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, 128 plus
its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).</source>
        <extracomment>%1 and %2 are the lines tools read and stay as they are; keep the lines of this text short</extracomment>
        <translation>Gibt je Datei „%1“ oder „%2“ aus. Exit-Status: 0, wenn alle
Dateien konvertiert wurden, 1, wenn mindestens eine fehlschlug, 2 bei
fehlerhaftem Aufruf; bei Abbruch durch ein Signal 128 plus dessen Nummer
(130 für Ctrl+C, 143 für SIGTERM, 129 für SIGHUP).</translation>
    </message>
</context>
<context>
    <name>ExportProgram</name>
    <message>
        <location filename="../export/export_app.cpp" line="+48"/>
        <source>Converts documents to PDF, Word, Excel, PowerPoint and OpenDocument files, many at once.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Konvertiert Dokumente in PDF-, Word-, Excel-, PowerPoint- und OpenDocument-Dateien, auch viele auf einmal.</translation>
    </message>
</context>
<context>
    <name>ExportReason</name>
    <message>
        <location filename="../export/export_format.cpp" line="+80"/>
        <source>a text document cannot be exported as %1, which is for spreadsheets</source>
        <translation>Ein Textdokument kann nicht als %1 exportiert werden, da dieses Format für Tabellendokumente bestimmt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text document cannot be exported as %1, which is for presentations</source>
        <translation>Ein Textdokument kann nicht als %1 exportiert werden, da dieses Format für Präsentationen bestimmt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for text documents</source>
        <translation>Ein Tabellendokument kann nicht als %1 exportiert werden, da dieses Format für Textdokumente bestimmt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for presentations</source>
        <translation>Ein Tabellendokument kann nicht als %1 exportiert werden, da dieses Format für Präsentationen bestimmt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for text documents</source>
        <translation>Eine Präsentation kann nicht als %1 exportiert werden, da dieses Format für Textdokumente bestimmt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for spreadsheets</source>
        <translation>Eine Präsentation kann nicht als %1 exportiert werden, da dieses Format für Tabellendokumente bestimmt ist</translation>
    </message>
    <message>
        <location filename="../export/export_plan.cpp" line="+80"/>
        <source>no such document</source>
        <translation>Dokument nicht vorhanden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the result would replace the document itself (%1)</source>
        <translation>Das Ergebnis würde das Dokument selbst ersetzen (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already the result of %2</source>
        <extracomment>%1 is the result&apos;s path, %2 the path of the other document of the batch that writes it</extracomment>
        <translation>%1 ist bereits das Ergebnis von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 already exists and was not replaced</source>
        <translation>%1 ist bereits vorhanden und wurde nicht ersetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>%1 is the result&apos;s path, %2 why it may not be replaced (&quot;it is read-only, so it was not replaced&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the engine could not be started</source>
        <translation>Die Office-Engine konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the engine stopped unexpectedly</source>
        <translation>Die Office-Engine wurde unerwartet beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine reported an error (exit status %1)</source>
        <translation>Die Office-Engine hat einen Fehler gemeldet (Exit-Status %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine could not read it (damaged, or not a document it knows)</source>
        <translation>Die Office-Engine konnte das Dokument nicht lesen (beschädigt oder in einem ihr unbekannten Format)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the engine produced an incomplete %1 file</source>
        <extracomment>%1 is the format&apos;s name as given to --to (&quot;pdf&quot;, &quot;docx&quot;)</extracomment>
        <translation>Die Office-Engine hat eine unvollständige %1-Datei erzeugt</translation>
    </message>
    <message>
        <location filename="../export/result_placement.cpp" line="+25"/>
        <source>it exists; use %1 to overwrite it</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>Die Datei ist bereits vorhanden; verwenden Sie %1, um sie zu überschreiben</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>cancelled</source>
        <extracomment>Why a document has no result: the user or the system stopped the export</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a link to another file, and links are never written through</source>
        <translation>Die Datei ist eine Verknüpfung auf eine andere Datei; über Verknüpfungen wird grundsätzlich nicht geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>Das Ziel ist keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it was not replaced</source>
        <translation>Die Datei ist schreibgeschützt und wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its folder could not be made</source>
        <translation>Der Zielordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it is on another file system than its staged copy</source>
        <translation>Die Datei liegt auf einem anderen Dateisystem als ihre Zwischenkopie</translation>
    </message>
</context>
<context>
    <name>HomeRecent</name>
    <message>
        <location filename="../launcher/recent/home_recent.cpp" line="+99"/>
        <source>“%1” was not found.

Remove it from the list of recent files?</source>
        <extracomment>%1 is the missing document&apos;s file name</extracomment>
        <translation>„%1“ wurde nicht gefunden.

Aus der Liste der zuletzt verwendeten Dateien entfernen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The list of recent files could not be changed: another TAVRIN program may be using it, or it cannot be written. Try again in a moment.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien konnte nicht geändert werden: Möglicherweise wird sie gerade von einem anderen TAVRIN-Programm verwendet oder sie ist nicht beschreibbar. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Clear List</source>
        <extracomment>Title of the box that asks before the recent files list is cleared</extracomment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list of recent files in every TAVRIN program?

The files themselves are not deleted.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien in allen TAVRIN-Programmen leeren?

Die Dateien selbst werden nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../launcher/home/export_options.cpp" line="+47"/>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../launcher/home/home_action.cpp" line="+66"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+35"/>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_action.cpp" line="+4"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Export to DOCX</source>
        <translation>Als DOCX exportieren</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_action.cpp" line="-22"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="-8"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+27"/>
        <source>New</source>
        <extracomment>Command that starts a new document</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a new document in %1</source>
        <extracomment>%1 is the word processor&apos;s name</extracomment>
        <translation>Neues Dokument in %1 erstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Open</source>
        <extracomment>Command that opens a document</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <location filename="../launcher/home/recent_panel.cpp" line="+66"/>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every recent document</source>
        <translation>Alle zuletzt verwendeten Dokumente anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Print</source>
        <extracomment>Command that prints documents</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s printing program</extracomment>
        <translation>Dokumente mit %1 drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Convert documents to PDF in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Dokumente mit %1 in PDF konvertieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convert documents to DOCX in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Dokumente mit %1 in DOCX konvertieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Export</source>
        <extracomment>Command that converts documents to another format</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Dokumente mit %1 konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+4"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open %1</source>
        <extracomment>%1 is the name of the suite&apos;s settings program</extracomment>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use the home screen</source>
        <translation>So verwenden Sie die Startseite</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <source>About %1</source>
        <extracomment>%1 is the suite&apos;s brand or full name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <source>Exit</source>
        <extracomment>Command that ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close %1</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1
Office Productivity Suite

Create • Edit • Dictate • Record • Fill &amp; Sign • Print • Export

Documents are edited by the TAVRIN office engine.

%2</source>
        <extracomment>The about box. %1 is the suite&apos;s name and version, %2 its maker&apos;s copyright line; keep the line breaks.</extracomment>
        <translation>%1
Office-Produktivitätssuite

Erstellen • Bearbeiten • Diktieren • Aufnehmen • Ausfüllen &amp; Unterschreiben • Drucken • Exportieren

Dokumente werden von der TAVRIN-Office-Engine bearbeitet.

%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open any module from the tile grid.

Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.

Dictation and Recording Studio require microphone/camera permission.</source>
        <extracomment>The help box; keep the line breaks.</extracomment>
        <translation>Öffnen Sie ein Modul über die Kacheln.

Tastatur: Ctrl+N neues Dokument, Ctrl+O öffnen, Ctrl+P drucken.

Diktat und Aufnahmestudio benötigen Zugriff auf Mikrofon bzw. Kamera.</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_header.cpp" line="+77"/>
        <source>%1 logo</source>
        <extracomment>Accessible name of the header&apos;s logo; %1 is the suite&apos;s name</extracomment>
        <translation>Logo von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Productivity Suite</source>
        <translation>Office-Produktivitätssuite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create  •  Edit  •  Dictate  •  Record  •  Fill &amp; Sign  •  Print  •  Export</source>
        <extracomment>The header&apos;s tagline: the suite&apos;s verbs, two spaces either side of each dot</extracomment>
        <translation>Erstellen  •  Bearbeiten  •  Diktieren  •  Aufnehmen  •  Ausfüllen &amp; Unterschreiben  •  Drucken  •  Exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create, Edit, Dictate, Record, Fill &amp; Sign, Print, Export</source>
        <extracomment>The header&apos;s tagline as a screen reader reads it</extracomment>
        <translation>Erstellen, Bearbeiten, Diktieren, Aufnehmen, Ausfüllen &amp; Unterschreiben, Drucken, Exportieren</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_sidebar.cpp" line="-18"/>
        <source>Home</source>
        <extracomment>The sidebar&apos;s entry for the home screen itself</extracomment>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Navigation</source>
        <extracomment>Accessible name of the home screen&apos;s sidebar</extracomment>
        <translation>Navigation</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_template.cpp" line="+12"/>
        <source>Select a Template</source>
        <extracomment>The template list&apos;s first entry, shown while no template is chosen</extracomment>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blank Document</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Leeres Dokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meeting Notes</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Besprechungsnotizen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEP / 504 Accommodations</source>
        <extracomment>A template of the template list: a plan of a pupil&apos;s special-education accommodations (US)</extracomment>
        <translation>Förderplan / Nachteilsausgleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lesson Plan</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Unterrichtsplanung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invoice</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Rechnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Newsletter</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Newsletter</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Template file missing:
%1

Re-run the installer to repair.</source>
        <translation>Vorlagendatei fehlt:
%1

Führen Sie das Installationsprogramm erneut aus, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location filename="../launcher/home/quick_actions.cpp" line="-9"/>
        <source>Quick Actions</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <location filename="../launcher/home/recent_panel.cpp" line="+6"/>
        <source>View All Recent Files</source>
        <translation>Alle zuletzt verwendeten Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View all recent files</source>
        <extracomment>Accessible name of the link that opens the list of every recent file</extracomment>
        <translation>Alle zuletzt verwendeten Dateien anzeigen</translation>
    </message>
    <message>
        <location filename="../launcher/home/template_list.cpp" line="+19"/>
        <source>Create From Template</source>
        <translation>Aus Vorlage erstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Templates</source>
        <extracomment>Accessible name of the open list of templates</extracomment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create from template</source>
        <extracomment>Accessible name of the template list</extracomment>
        <translation>Aus Vorlage erstellen</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_tile.cpp" line="+34"/>
        <source>Create and edit
documents (DOCX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Dokumente erstellen
und bearbeiten (DOCX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze data, formulas
and charts (XLSX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Daten mit Formeln und
Diagrammen auswerten (XLSX)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create, present and
record slide decks (PPTX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Präsentationen erstellen,
vorführen und aufzeichnen (PPTX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View, fill, sign, edit
and print PDF forms</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>PDF-Formulare ansehen, ausfüllen,
unterschreiben, bearbeiten, drucken</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <location filename="../launcher/home/home_window.cpp" line="+319"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the suite&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <extracomment>Title of the help box</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>LaunchRunner</name>
    <message>
        <location filename="../launcher/launch/launch_runner.cpp" line="+33"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, as a clause</extracomment>
        <translation>Die Liste der zuletzt verwendeten Dokumente wurde nicht aktualisiert: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The TAVRIN office engine is not installed on this machine. Re-run the %1 installer.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Die TAVRIN-Office-Engine ist auf diesem Computer nicht installiert. Führen Sie das Installationsprogramm von %1 erneut aus.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The office engine could not be started (system error %1). Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is the system&apos;s error number, %2 the suite&apos;s name</extracomment>
        <translation>Die Office-Engine konnte nicht gestartet werden (Systemfehler %1). Führen Sie das Installationsprogramm von %2 erneut aus, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open PDF</source>
        <extracomment>Title of the dialog that chooses the PDF form to open</extracomment>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>PDF-Dateien (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 could not be started. Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is a program&apos;s file name, %2 the suite&apos;s name</extracomment>
        <translation>%1 konnte nicht gestartet werden. Führen Sie das Installationsprogramm von %2 erneut aus, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The PDF viewer closed with an error, so the file may not have opened. Try again, or open the file from your file manager.</source>
        <translation>Der PDF-Betrachter wurde mit einem Fehler beendet, daher wurde die Datei möglicherweise nicht geöffnet. Versuchen Sie es erneut oder öffnen Sie die Datei über Ihren Dateimanager.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PDF viewer closed with an error, so “%1” may not have opened. Try again, or open the file from your file manager.</source>
        <extracomment>%1 is the PDF&apos;s file name</extracomment>
        <translation>Der PDF-Betrachter wurde mit einem Fehler beendet, daher wurde „%1“ möglicherweise nicht geöffnet. Versuchen Sie es erneut oder öffnen Sie die Datei über Ihren Dateimanager.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <extracomment>Title of the dialog that chooses a document to open</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All supported (%1)</source>
        <extracomment>The open dialog&apos;s file type; %1 is the file patterns</extracomment>
        <translation>Alle unterstützten Dateien (%1)</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_start.cpp" line="+65"/>
        <source>Microsoft Edge is required for %1. It is included with Windows 10/11.</source>
        <extracomment>%1 is the name of the PDF module</extracomment>
        <translation>Für %1 wird Microsoft Edge benötigt. Es ist in Windows 10/11 enthalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) is required for %1. None was found at:
%2</source>
        <extracomment>%1 is the name of the PDF module, %2 the places looked at, one per line</extracomment>
        <translation>Für %1 wird ein Browser der Chromium-Familie (Microsoft Edge, Chromium oder Google Chrome) benötigt. An diesen Orten wurde keiner gefunden:
%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Module file missing:
%1

Re-run the installer to repair.</source>
        <translation>Moduldatei fehlt:
%1

Führen Sie das Installationsprogramm erneut aus, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module not installed in this build:
%1</source>
        <translation>Das Modul ist in dieser Version nicht installiert:
%1</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../suite/pdf_export.cpp" line="+116"/>
        <source>PDF export cancelled; %1 was not changed.</source>
        <extracomment>%1 is the PDF file the export would have written.</extracomment>
        <translation>PDF-Export abgebrochen; %1 wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine could not be started.</source>
        <translation>PDF-Export fehlgeschlagen: Die Office-Engine konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF export failed: the engine stopped unexpectedly.</source>
        <translation>PDF-Export fehlgeschlagen: Die Office-Engine wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine reported an error (exit status %1).</source>
        <extracomment>%1 is the number the engine ended with.</extracomment>
        <translation>PDF-Export fehlgeschlagen: Die Office-Engine hat einen Fehler gemeldet (Exit-Status %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced no PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>PDF-Export fehlgeschlagen: Die Office-Engine hat aus %1 kein PDF erzeugt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF export failed: what the engine produced from %1 is not a PDF.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>PDF-Export fehlgeschlagen: Was die Office-Engine aus %1 erzeugt hat, ist kein PDF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced an incomplete PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>PDF-Export fehlgeschlagen: Die Office-Engine hat aus %1 ein unvollständiges PDF erzeugt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exported PDF: %1</source>
        <extracomment>%1 is the PDF file written.</extracomment>
        <translation>PDF exportiert: %1</translation>
    </message>
</context>
<context>
    <name>ProfileReset</name>
    <message>
        <location filename="../settings/settings_actions.cpp" line="+22"/>
        <source>The engine profile could not be renamed to %1; it was left as it is.</source>
        <extracomment>%1 is the folder the profile was to be kept aside as</extracomment>
        <translation>Das Profil der Office-Engine konnte nicht in %1 umbenannt werden; es bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../settings/settings_decisions.cpp" line="+21"/>
        <source>The engine profile is in use by a running %1 document window. Close all documents and try again.</source>
        <extracomment>%1 is the product&apos;s brand, which stays as it is</extracomment>
        <translation>Das Profil der Office-Engine wird von einem geöffneten Dokumentfenster von %1 verwendet. Schließen Sie alle Dokumente und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no engine profile yet; it is made at the next start of a document.</source>
        <translation>Es gibt noch kein Profil der Office-Engine; es wird beim nächsten Öffnen eines Dokuments angelegt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The engine profile was reset a moment ago (%1 exists). Try again in a second.</source>
        <extracomment>%1 is the folder the profile would be kept aside as</extracomment>
        <translation>Das Profil der Office-Engine wurde gerade erst zurückgesetzt (%1 ist vorhanden). Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine profile was reset. The old one is kept as %1; a new one is made at the next start of a document.</source>
        <extracomment>%1 is the folder the old profile is kept as</extracomment>
        <translation>Das Profil der Office-Engine wurde zurückgesetzt. Das alte Profil wird als %1 aufbewahrt; beim nächsten Öffnen eines Dokuments wird ein neues angelegt.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../suite/suite_language.cpp" line="+20"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text to show: &quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecentDialog</name>
    <message>
        <location filename="../launcher/recent/recent_dialog.cpp" line="+31"/>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All recent files</source>
        <extracomment>Accessible name of the dialog that lists every recent file</extracomment>
        <translation>Alle zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Filter:</source>
        <extracomment>Label of the field that narrows the list of recent files</extracomment>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter recent files</source>
        <translation>Zuletzt verwendete Dateien filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or folder</source>
        <translation>Teil eines Namens oder Ordners eingeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <extracomment>Button that opens the selected recent file</extracomment>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Ausgewählte Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove &amp;Missing Files</source>
        <translation>Fehlende Dateien &amp;entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove missing files from the list</source>
        <translation>Fehlende Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear List…</source>
        <translation>&amp;Liste leeren…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the recent files list</source>
        <translation>Liste der zuletzt verwendeten Dateien leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Button that closes the dialog</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close recent files</source>
        <translation>Zuletzt verwendete Dateien schließen</translation>
    </message>
</context>
<context>
    <name>RecentEmptyState</name>
    <message>
        <location filename="../launcher/recent/recent_empty_state.cpp" line="+92"/>
        <source>Open</source>
        <extracomment>Button that opens a document</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <extracomment>Button that starts a new document</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No recent documents yet. Open or create one to see it here.</source>
        <translation>Noch keine zuletzt verwendeten Dokumente. Öffnen oder erstellen Sie ein Dokument, damit es hier erscheint.</translation>
    </message>
</context>
<context>
    <name>RecentTable</name>
    <message>
        <location filename="../launcher/recent/recent_documents.cpp" line="+87"/>
        <source>not reachable</source>
        <extracomment>Shown in the Date Modified column when a recent file&apos;s folder did not answer in time</extracomment>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>File not found: %1</source>
        <extracomment>Tool tip of a recent file that is gone; %1 is its path</extracomment>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location filename="../launcher/recent/recent_table.cpp" line="+47"/>
        <source>Name</source>
        <extracomment>Column of the recent files table: the file&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <extracomment>Column of the recent files table: the file&apos;s format (DOCX, PDF, ...)</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <extracomment>Column of the recent files table: the folder that holds the file</extracomment>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recent files</source>
        <extracomment>Accessible name of the recent files table</extracomment>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter to open the selected file; the context menu offers more</source>
        <translation>Drücken Sie die Eingabetaste, um die ausgewählte Datei zu öffnen; weitere Befehle finden Sie im Kontextmenü</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <extracomment>Row menu entry that opens the selected recent file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Ausgewählte Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Containing Folder</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the folder that holds the selected file</source>
        <translation>Ordner anzeigen, der die ausgewählte Datei enthält</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from List</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected file off the list; the file stays</source>
        <translation>Ausgewählte Datei aus der Liste entfernen; die Datei selbst bleibt erhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Missing Files</source>
        <translation>Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the files that are gone off the list</source>
        <translation>Nicht mehr vorhandene Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List…</source>
        <translation>Liste leeren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the list of recent files in every TAVRIN program</source>
        <translation>Liste der zuletzt verwendeten Dateien in allen TAVRIN-Programmen leeren</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>More actions</source>
        <extracomment>Tool tip of the cell that opens a row&apos;s menu</extracomment>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent file actions</source>
        <extracomment>Accessible name of a recent file&apos;s menu</extracomment>
        <translation>Aktionen für die zuletzt verwendete Datei</translation>
    </message>
</context>
<context>
    <name>SettingsProgram</name>
    <message>
        <location filename="../settings/settings_app.cpp" line="+14"/>
        <source>Shows the office engine the suite uses and looks after the suite&apos;s own data.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Zeigt, welche Office-Engine die Suite verwendet, und verwaltet die eigenen Daten der Suite.</translation>
    </message>
</context>
<context>
    <name>Tavrin::DocWindow</name>
    <message>
        <location filename="../docshell/ui/doc_window.cpp" line="+47"/>
        <source>Word processing — DOCX / ODT / RTF</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Textverarbeitung — DOCX / ODT / RTF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spreadsheets — XLSX / ODS / CSV</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Tabellenkalkulation — XLSX / ODS / CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presentations — PPTX / ODP</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Präsentationen — PPTX / ODP</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Documents</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Textdokumente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workbooks</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Tabellendokumente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presentations</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The office engine was not found. Reinstall %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Die Office-Engine wurde nicht gefunden. Installieren Sie %1 neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, e.g. another program kept the list locked</extracomment>
        <translation>Die Liste der zuletzt verwendeten Dokumente wurde nicht aktualisiert: %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new document in the engine</source>
        <translation>Neues Dokument in der Office-Engine erstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document from a folder</source>
        <translation>Dokument aus einem Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+112"/>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the document under another name in the engine</source>
        <translation>Dokument in der Office-Engine unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF</source>
        <translation>Als &amp;PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the document to a PDF file</source>
        <translation>Dokument als PDF-Datei exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+324"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <location line="-321"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the document on the default printer</source>
        <translation>Dokument auf dem Standarddrucker drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in engine for editing</source>
        <translation>Zum Bearbeiten in der Office-Engine öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the document in the engine&apos;s window to edit it</source>
        <translation>Dokument zum Bearbeiten im Fenster der Office-Engine öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show this window on the whole screen</source>
        <translation>Dieses Fenster bildschirmfüllend anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+188"/>
        <source>About %1</source>
        <extracomment>%1 is the edition&apos;s name, e.g. Tavrin Write™</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Show the edition&apos;s version and engine</source>
        <translation>Version und Office-Engine der Edition anzeigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main</source>
        <comment>tool bar</comment>
        <extracomment>Name of the window&apos;s tool bar, as its context menu shows it</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open in Editor</source>
        <translation>Zum Bearbeiten öffnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Recent documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF export in progress</source>
        <translation>PDF-Export läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel PDF export</source>
        <translation>PDF-Export abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No recent documents</source>
        <translation>Keine zuletzt verwendeten Dokumente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1   —   %2</source>
        <extracomment>A recent document in the window&apos;s list: %1 is the file&apos;s name, %2 its folder</extracomment>
        <translation>%1   —   %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>A recent document as a screen reader says it: %1 is the file&apos;s name, %2 its folder</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1
Version %2
An edition of the %3 by %4.

Documents are edited by the office engine.
Engine: %5</source>
        <extracomment>%1 is the edition&apos;s name, %2 its version, %3 the suite&apos;s name, %4 the maker&apos;s name and %5 the path of the office engine&apos;s program (empty when it is missing)</extracomment>
        <translation>%1
Version %2
Eine Edition der %3 von %4.

Dokumente werden von der Office-Engine bearbeitet.
Office-Engine: %5</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Opening a new document…</source>
        <translation>Neues Dokument wird geöffnet…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opening %1…</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Open</source>
        <comment>title of the dialog that opens a document</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+18"/>
        <source>Engine missing</source>
        <translation>Office-Engine fehlt</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To save a new document under a name of your choice, use Save As in the window where you edit it.</source>
        <translation>Um ein neues Dokument unter einem Namen Ihrer Wahl zu speichern, verwenden Sie „Speichern unter“ in dem Fenster, in dem Sie es bearbeiten.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose a document to export to PDF</source>
        <translation>Dokument für den PDF-Export auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>PDF (%1)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Exporting PDF: %1…</source>
        <extracomment>%1 is the path of the PDF file being written</extracomment>
        <translation>PDF wird exportiert: %1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelling the PDF export…</source>
        <translation>PDF-Export wird abgebrochen…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <extracomment>Title of the box that says there is nothing to print yet</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document first, then print it.</source>
        <translation>Öffnen Sie zuerst ein Dokument, um es zu drucken.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A print is already on its way; try again when it is done.</source>
        <translation>Ein Druckauftrag läuft bereits; versuchen Sie es erneut, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then print again.</source>
        <translation>Es ist kein Drucker installiert. Fügen Sie in den Druckereinstellungen Ihres Systems einen Drucker hinzu und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing %1 on %2…</source>
        <extracomment>%1 is the document&apos;s file name, %2 the printer&apos;s name</extracomment>
        <translation>%1 wird auf %2 gedruckt…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Engine error</source>
        <translation>Fehler der Office-Engine</translation>
    </message>
</context>
<context>
    <name>Tavrin::EngineAdapter</name>
    <message>
        <location filename="../docshell/engine/engine_adapter.cpp" line="+32"/>
        <source>The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>Die TAVRIN-Office-Engine ist auf diesem Computer nicht installiert. Installieren Sie %1 neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>Die TAVRIN-Office-Engine konnte nicht gestartet werden. Führen Sie das Installationsprogramm von %1 erneut aus, um das Problem zu beheben.</translation>
    </message>
</context>
<context>
    <name>Tavrin::PdfExportJob</name>
    <message>
        <location filename="../suite/pdf_export_job.cpp" line="+41"/>
        <source>PDF export failed: %1</source>
        <extracomment>%1 says why the document was refused, as a sentence.</extracomment>
        <translation>PDF-Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF export failed: no temporary folder could be made (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>PDF-Export fehlgeschlagen: Es konnte kein temporärer Ordner angelegt werden (%1).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PDF export failed: %1 could not be written (%2).</source>
        <extracomment>%1 is the PDF file to write, %2 the system&apos;s reason.</extracomment>
        <translation>PDF-Export fehlgeschlagen: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>Tavrin::RecentStoreWriter</name>
    <message>
        <location filename="../suite/recent_store_writer.cpp" line="+52"/>
        <source>another program kept the list of recent documents locked, so %1 is not in it</source>
        <extracomment>Why a document is missing from the recent documents list; %1 is the document.</extracomment>
        <translation>Ein anderes Programm hat die Liste der zuletzt verwendeten Dokumente gesperrt, daher fehlt %1 darin</translation>
    </message>
</context>
<context>
    <name>tavrin::EngineAheadSwitches</name>
    <message>
        <location filename="../settings/engine_ahead_switches.cpp" line="+16"/>
        <source>Start the engine &amp;ahead</source>
        <translation>Office-Engine &amp;vorab starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Also start it when I &amp;sign in</source>
        <translation>Auch bei der &amp;Anmeldung starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start the engine ahead</source>
        <translation>Office-Engine vorab starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the home window has opened, the office engine starts without a window, so that the first document opens at once.</source>
        <translation>Sobald die Startseite geöffnet ist, startet die Office-Engine ohne Fenster, damit sich das erste Dokument sofort öffnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also start the engine when I sign in</source>
        <translation>Office-Engine auch bei der Anmeldung starten</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The setting could not be saved in %1.</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Die Einstellung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 engine</source>
        <extracomment>The name the desktop&apos;s list of programs started at sign-in shows; %1 is the product&apos;s name</extracomment>
        <translation>Office-Engine von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine could not be set to start at sign-in (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>Der Start der Office-Engine bei der Anmeldung konnte nicht eingerichtet werden (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sign-in start could not be removed (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>Der Start bei der Anmeldung konnte nicht entfernt werden (%1).</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message>
        <location filename="../export/export_batch_job.cpp" line="+64"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Es konnte kein temporärer Ordner angelegt werden (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+127"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation>
            <numerusform>Die Office-Engine hat das Dokument nicht innerhalb von %Ln Sekunde fertiggestellt und wurde beendet</numerusform>
            <numerusform>Die Office-Engine hat das Dokument nicht innerhalb von %Ln Sekunden fertiggestellt und wurde beendet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1 is the result&apos;s path, %2 the reason</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportWindow</name>
    <message>
        <location filename="../export/export_window.cpp" line="+43"/>
        <source>Export documents</source>
        <translation>Dokumente exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose or drop documents, pick a format and where the results go.</source>
        <translation>Wählen Sie Dokumente aus oder ziehen Sie sie hierher. Legen Sie dann Format und Zielordner fest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to export</source>
        <translation>Zu exportierende Dokumente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Format</source>
        <extracomment>The name screen readers give the list of formats</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a format</source>
        <translation>Format auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beside each document</source>
        <extracomment>Where the results go when no target folder is given</extracomment>
        <translation>Neben dem jeweiligen Dokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Choose...</source>
        <extracomment>Button that chooses the target folder</extracomment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Choose the folder the results go to</source>
        <translation>Ordner für die Ergebnisse auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose target folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Target folder:</source>
        <translation>&amp;Zielordner:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Replace existing files</source>
        <translation>&amp;Vorhandene Dateien ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing files</source>
        <translation>Vorhandene Dateien ersetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export progress</source>
        <translation>Exportfortschritt</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>&amp;Export</source>
        <extracomment>Button that starts the export</extracomment>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Convert the documents into the chosen format</source>
        <translation>Dokumente in das gewählte Format konvertieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>Button that stops the export</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stop after the document being converted now</source>
        <translation>Nach dem gerade konvertierten Dokument anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <comment>button that starts the export</comment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export results</source>
        <translation>Exportergebnisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary</source>
        <translation>Zusammenfassung des Exports</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stopping after the current document...</source>
        <translation>Export wird nach dem aktuellen Dokument angehalten...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Documents (%1)</source>
        <extracomment>A file-dialog filter; %1 is the list of file patterns</extracomment>
        <translation>Dokumente (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Documents</source>
        <translation>Dokumente hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>Es wurde keine Office-Engine gefunden; installieren Sie die Suite neu, um das Problem zu beheben</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Done: %1</source>
        <extracomment>%1 is the path of the result</extracomment>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelled: %1</source>
        <extracomment>%1 is the path of the document</extracomment>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the path of the document, %2 why it has no result</extracomment>
        <translation>Fehlgeschlagen: %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1 of %Ln document(s) exported.</source>
        <extracomment>%1 documents of all %n were exported</extracomment>
        <translation>
            <numerusform>%1 von %Ln Dokument exportiert.</numerusform>
            <numerusform>%1 von %Ln Dokumenten exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::LanguageChoice</name>
    <message>
        <location filename="../settings/language_choice.cpp" line="+26"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The desktop&apos;s language (%1)</source>
        <extracomment>%1 is the name of the language the desktop uses, in that language, e.g. &quot;Deutsch&quot;</extracomment>
        <translation>Sprache des Desktops (%1)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The language could not be saved in the suite&apos;s settings.</source>
        <translation>Die Sprache konnte nicht in den Einstellungen der Suite gespeichert werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs of the suite that are already open change their language when they next start.</source>
        <translation>Bereits geöffnete Programme der Suite wechseln die Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The office engine has no language pack for %1: its windows stay in their own language. Programs of the suite that are already open change their language when they next start.</source>
        <extracomment>%1 is a language&apos;s name in that language, e.g. &quot;Español&quot;</extracomment>
        <translation>Die Office-Engine hat kein Sprachpaket für %1; ihre Fenster bleiben in der bisherigen Sprache. Bereits geöffnete Programme der Suite wechseln die Sprache beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintCenterWindow</name>
    <message>
        <location filename="../printcenter/print_center_app.cpp" line="+15"/>
        <source>Prints documents on the system&apos;s printers through the office engine.</source>
        <extracomment>The about box&apos;s line on what the program does</extracomment>
        <translation>Druckt Dokumente über die Office-Engine auf den Druckern des Systems.</translation>
    </message>
    <message>
        <location filename="../printcenter/print_center_window.cpp" line="+41"/>
        <source>Print documents</source>
        <translation>Dokumente drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to print</source>
        <translation>Zu druckende Dokumente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Druckerliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rinter:</source>
        <translation>D&amp;rucker:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Number of copies</source>
        <translation>Anzahl der Exemplare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copies:</source>
        <translation>&amp;Exemplare:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>&amp;Print</source>
        <extracomment>The command that prints the listed documents</extracomment>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print the documents on the chosen printer</source>
        <translation>Dokumente auf dem gewählten Drucker drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <extracomment>The print button&apos;s name for screen readers</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print results</source>
        <translation>Druckergebnisse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (default)</source>
        <extracomment>The system&apos;s default printer in the list; %1 is its name</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Documents (%1)</source>
        <extracomment>File-dialog filter; %1 is the file patterns, which stay as they are</extracomment>
        <translation>Dokumente (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Documents</source>
        <translation>Dokumente hinzufügen</translation>
    </message>
    <message>
        <location filename="../printcenter/print_plan.cpp" line="+21"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then open Print Center again.</source>
        <extracomment>&quot;Print Center&quot; is the program&apos;s name and stays as it is</extracomment>
        <translation>Es ist kein Drucker installiert. Fügen Sie in den Druckereinstellungen Ihres Systems einen Drucker hinzu und öffnen Sie dann Print Center erneut.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintJob</name>
    <message>
        <location filename="../suite/print_job.cpp" line="+19"/>
        <source>Failed: %1: the engine could not be started</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Fehlgeschlagen: %1: Die Office-Engine konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine stopped unexpectedly</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Fehlgeschlagen: %1: Die Office-Engine wurde unerwartet beendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine reported an error (exit status %2)</source>
        <extracomment>%1 is the document, %2 the number the engine ended with.</extracomment>
        <translation>Fehlgeschlagen: %1: Die Office-Engine hat einen Fehler gemeldet (Exit-Status %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1: %2</source>
        <extracomment>%1 is the printer, %2 the document.</extracomment>
        <translation>An %1 gesendet: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Failed: %1: no such document</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Fehlgeschlagen: %1: Dokument nicht vorhanden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the document, %2 why it is refused (&quot;damaged or not a Word file&quot;).</extracomment>
        <translation>Fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed: %1: no office engine was found; reinstall the suite to repair it</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Fehlgeschlagen: %1: Es wurde keine Office-Engine gefunden; installieren Sie die Suite neu, um das Problem zu beheben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: no temporary folder could be made (%2)</source>
        <extracomment>%1 is the document, %2 the system&apos;s reason.</extracomment>
        <translation>Fehlgeschlagen: %1: Es konnte kein temporärer Ordner angelegt werden (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::SettingsWindow</name>
    <message>
        <location filename="../settings/settings_window.cpp" line="+56"/>
        <source>Copy</source>
        <extracomment>Command that copies a shown value (a path) to the clipboard</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Suite settings</source>
        <translation>Einstellungen der Suite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office engine</source>
        <translation>Office-Engine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine program</source>
        <translation>Programm der Office-Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the engine was found</source>
        <translation>Fundort der Office-Engine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program:</source>
        <extracomment>The engine&apos;s program file</extracomment>
        <translation>Programm:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found by:</source>
        <extracomment>How the engine was found, e.g. &quot;the TAVRIN_SOFFICE environment variable&quot;</extracomment>
        <translation>Gefunden über:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>&amp;Reset Engine Profile...</source>
        <translation>Profil der Office-Engine &amp;zurücksetzen...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the suite&apos;s engine profile back to how it was installed</source>
        <translation>Profil der Office-Engine auf den Zustand nach der Installation zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset engine profile</source>
        <translation>Profil der Office-Engine zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start-up:</source>
        <extracomment>When the engine starts</extracomment>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lan&amp;guage:</source>
        <extracomment>Label of the choice of the suite&apos;s language</extracomment>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data</source>
        <extracomment>Heading of the suite&apos;s own data: its folder, launch log and recent lists</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Open &amp;Data Folder</source>
        <translation>Daten&amp;ordner öffnen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Show the suite&apos;s data folder in the file manager</source>
        <translation>Datenordner der Suite im Dateimanager anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Open &amp;Launch Log</source>
        <translation>Start&amp;protokoll öffnen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Open the log of what the home window started</source>
        <translation>Protokoll der von der Startseite gestarteten Programme öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open data folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open launch log</source>
        <translation>Startprotokoll öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>&amp;Clear Recent Documents...</source>
        <translation>&amp;Liste zuletzt verwendeter Dokumente leeren...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Empty the recent documents lists of the three editions</source>
        <translation>Listen der zuletzt verwendeten Dokumente aller drei Editionen leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear recent documents of Write, Sheets and Present</source>
        <extracomment>The screen readers&apos; name of the button; Write, Sheets and Present are the editions&apos; names</extracomment>
        <translation>Liste zuletzt verwendeter Dokumente von Write, Sheets und Present leeren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings status</source>
        <translation>Status der Einstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The data folder could not be opened: %1</source>
        <translation>Der Datenordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launch log could not be opened: %1</source>
        <translation>Das Startprotokoll konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Not found</source>
        <extracomment>In place of the engine program&apos;s path when no engine was found</extracomment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The launcher has not written a launch log yet.</source>
        <translation>Die Startseite hat noch kein Startprotokoll geschrieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Reset Engine Profile</source>
        <translation>Profil der Office-Engine zurücksetzen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Reset the engine profile? Your engine settings start afresh at the next start of a document; the old profile is kept aside, not deleted.</source>
        <translation>Profil der Office-Engine zurücksetzen? Ihre Einstellungen für die Office-Engine werden beim nächsten Öffnen eines Dokuments neu angelegt; das alte Profil wird aufbewahrt, nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Recent Documents</source>
        <translation>Liste zuletzt verwendeter Dokumente leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the lists of recent documents of %1, %2 and %3? The documents themselves are not touched.</source>
        <extracomment>%1, %2 and %3 are the editions&apos; names</extracomment>
        <translation>Listen der zuletzt verwendeten Dokumente von %1, %2 und %3 leeren? Die Dokumente selbst bleiben unverändert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clearing the recent document lists…</source>
        <translation>Listen der zuletzt verwendeten Dokumente werden geleert…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recent document lists were cleared.</source>
        <translation>Die Listen der zuletzt verwendeten Dokumente wurden geleert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A recent document list could not be cleared; an edition may be busy with it. Try again.</source>
        <translation>Eine Liste der zuletzt verwendeten Dokumente konnte nicht geleert werden; möglicherweise wird sie gerade von einer Edition verwendet. Versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
