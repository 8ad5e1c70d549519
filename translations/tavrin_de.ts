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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../companion/companion_window.cpp" line="+53"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected documents off the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Documents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>Button under the document list that takes the selected documents off it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Documents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose documents to add to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <location filename="../docshell/ui/document_check.cpp" line="+21"/>
        <source>Cannot open %1: no file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a link that leads to no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a folder, not a document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: the file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportReason</name>
    <message>
        <location filename="../export/export_format.cpp" line="+80"/>
        <source>a text document cannot be exported as %1, which is for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text document cannot be exported as %1, which is for presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for text documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for text documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/export_plan.cpp" line="+80"/>
        <source>no such document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the result would replace the document itself (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already the result of %2</source>
        <extracomment>%1 is the result&apos;s path, %2 the path of the other document of the batch that writes it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 already exists and was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>%1 is the result&apos;s path, %2 why it may not be replaced (&quot;it is read-only, so it was not replaced&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the engine could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the engine stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine reported an error (exit status %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine could not read it (damaged, or not a document it knows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the engine produced an incomplete %1 file</source>
        <extracomment>%1 is the format&apos;s name as given to --to (&quot;pdf&quot;, &quot;docx&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/result_placement.cpp" line="+25"/>
        <source>it exists; use %1 to overwrite it</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>cancelled</source>
        <extracomment>Why a document has no result: the user or the system stopped the export</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a link to another file, and links are never written through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its folder could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it is on another file system than its staged copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../suite/suite_language.cpp" line="+19"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text to show: &quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tavrin::DocWindow</name>
    <message>
        <location filename="../docshell/ui/doc_window.cpp" line="+47"/>
        <source>Word processing — DOCX / ODT / RTF</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spreadsheets — XLSX / ODS / CSV</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presentations — PPTX / ODP</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Documents</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workbooks</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presentations</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The office engine was not found. Reinstall %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, e.g. another program kept the list locked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new document in the engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+110"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-107"/>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document from a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+108"/>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the document under another name in the engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as &amp;PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the document to a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+318"/>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-315"/>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the document on the default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in engine for editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the document in the engine&apos;s window to edit it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show this window on the whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+184"/>
        <source>About %1</source>
        <extracomment>%1 is the edition&apos;s name, e.g. Tavrin Write™</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Show the edition&apos;s version and engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main</source>
        <comment>tool bar</comment>
        <extracomment>Name of the window&apos;s tool bar, as its context menu shows it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Recent documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF export in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel PDF export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No recent documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1   —   %2</source>
        <extracomment>A recent document in the window&apos;s list: %1 is the file&apos;s name, %2 its folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>A recent document as a screen reader says it: %1 is the file&apos;s name, %2 its folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1
Version %2
An edition of the %3 by %4.

Documents are edited by the office engine.
Engine: %5</source>
        <extracomment>%1 is the edition&apos;s name, %2 its version, %3 the suite&apos;s name, %4 the maker&apos;s name and %5 the path of the office engine&apos;s program (empty when it is missing)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Opening a new document…</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open</source>
        <comment>title of the dialog that opens a document</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+18"/>
        <source>Engine missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To save a new document under a name of your choice, use Save As in the window where you edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose a document to export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Exporting PDF: %1…</source>
        <extracomment>%1 is the path of the PDF file being written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelling the PDF export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <extracomment>Title of the box that says there is nothing to print yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document first, then print it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A print is already on its way; try again when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing %1 on %2…</source>
        <extracomment>%1 is the document&apos;s file name, %2 the printer&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Engine error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tavrin::EngineAdapter</name>
    <message>
        <location filename="../docshell/engine/engine_adapter.cpp" line="+32"/>
        <source>The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message>
        <location filename="../export/export_batch_job.cpp" line="+64"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+127"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1 is the result&apos;s path, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrin::PrintCenterWindow</name>
    <message>
        <location filename="../printcenter/print_center_app.cpp" line="+15"/>
        <source>Prints documents on the system&apos;s printers through the office engine.</source>
        <extracomment>The about box&apos;s line on what the program does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../printcenter/print_center_window.cpp" line="+41"/>
        <source>Print documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Number of copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>&amp;Print</source>
        <extracomment>The command that prints the listed documents
----------
The print button&apos;s name for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Print the documents on the chosen printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (default)</source>
        <extracomment>The system&apos;s default printer in the list; %1 is its name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Documents (%1)</source>
        <extracomment>File-dialog filter; %1 is the file patterns, which stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../printcenter/print_plan.cpp" line="+21"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then open Print Center again.</source>
        <extracomment>&quot;Print Center&quot; is the program&apos;s name and stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
