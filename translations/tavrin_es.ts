<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
Forma parte de %3, el paquete ofimático.

%2

Los documentos se convierten e imprimen con el motor ofimático TAVRIN.

© %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location filename="../companion/companion_window.cpp" line="+54"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected documents off the list</source>
        <translation>Quitar de la lista los documentos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Documents...</source>
        <translation>Añadir documentos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents</source>
        <translation>Añadir documentos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>Button under the document list that takes the selected documents off it</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected documents</source>
        <translation>Quitar los documentos seleccionados</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Documents...</source>
        <translation>Añadir &amp;documentos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose documents to add to the list</source>
        <translation>Elegir documentos para añadirlos a la lista</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s version</source>
        <translation>Mostrar la versión del programa</translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <location filename="../docshell/ui/document_check.cpp" line="+21"/>
        <source>Cannot open %1: no file was named.</source>
        <translation>No se puede abrir %1: no se indicó ningún archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: it is a link that leads to no file.</source>
        <translation>No se puede abrir %1: es un enlace que no lleva a ningún archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>No se puede abrir %1: el archivo no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a folder, not a document.</source>
        <translation>No se puede abrir %1: es una carpeta, no un documento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: it is not a regular file.</source>
        <translation>No se puede abrir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: the file cannot be read.</source>
        <translation>No se puede abrir %1: el archivo no se puede leer.</translation>
    </message>
</context>
<context>
    <name>DocumentDrop</name>
    <message>
        <location filename="../suite/document_drop.cpp" line="+33"/>
        <source>“%1”</source>
        <extracomment>A file name quoted in a sentence; %1 is the name. Use the quotation marks of the language.</extracomment>
        <translation>«%1»</translation>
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
        <translation>No se puede abrir %1. Suelte aquí archivos %2.</translation>
    </message>
</context>
<context>
    <name>DocumentKind</name>
    <message>
        <location filename="../suite/document_kind.cpp" line="+118"/>
        <source>damaged or not a Word file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de Word</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a Word file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de Word.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an Excel file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an Excel file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de Excel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PowerPoint file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de PowerPoint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PowerPoint file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de PowerPoint.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument text file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de texto OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument text file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de texto OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument spreadsheet file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de hoja de cálculo OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument spreadsheet file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de hoja de cálculo OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument presentation file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de presentación OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument presentation file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de presentación OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument drawing file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo de dibujo OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument drawing file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo de dibujo OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PDF file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>está dañado o no es un archivo PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PDF file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 está dañado o no es un archivo PDF.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a document is refused; %1 is the system&apos;s reason it could not be opened.</extracomment>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be read (%2).</source>
        <extracomment>A document that could not be opened for reading: %1 is its file name, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer %1 (%2).</translation>
    </message>
</context>
<context>
    <name>EngineDiscovery</name>
    <message>
        <location filename="../suite/engine_discovery.cpp" line="+60"/>
        <source>the TAVRIN_SOFFICE environment variable</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>la variable de entorno TAVRIN_SOFFICE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the suite&apos;s registry entry</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>la entrada del paquete en el registro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the engine folder beside the suite&apos;s programs</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>la carpeta del motor junto a los programas del paquete</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the standard engine location</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>la ubicación estándar del motor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nowhere: no engine is installed where the suite looks</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>ninguno: no hay ningún motor instalado donde lo busca el paquete</translation>
    </message>
</context>
<context>
    <name>EngineProfile</name>
    <message>
        <location filename="../suite/engine_profile.cpp" line="+65"/>
        <source>its folder %1 could not be made</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>no se pudo crear su carpeta %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder %1 cannot be written</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>no se puede escribir en su carpeta %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its settings could not be written (%1)</source>
        <extracomment>Why the engine profile cannot be used; %1 is the reason the settings file could not be written.</extracomment>
        <translation>no se pudo escribir su configuración (%1)</translation>
    </message>
</context>
<context>
    <name>EngineSession</name>
    <message>
        <location filename="../suite/engine_session.cpp" line="+29"/>
        <source>the program that started this one</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>el programa que inició este</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The office engine could not be started (system error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>No se pudo iniciar el motor ofimático (error del sistema %1).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The suite profile cannot be used: %1</source>
        <extracomment>%1 says why, as a clause (&quot;its folder ... cannot be written&quot;).</extracomment>
        <translation>No se puede usar el perfil del paquete: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The office engine is not installed where the suite looks for it. Reinstall the suite to repair it.</source>
        <translation>El motor ofimático no está instalado donde lo busca el paquete. Vuelva a instalar el paquete para repararlo.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../export/export_command.cpp" line="+21"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>no se encontró ningún motor ofimático; vuelva a instalar el paquete para repararlo</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation>
            <numerusform>Exportando: %1 de %Ln documento terminado</numerusform>
            <numerusform>Exportando: %1 de %Ln documentos terminados</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../export/export_request.cpp" line="+32"/>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line switch (&quot;--to&quot;), which stays as it is</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown format &quot;%1&quot; (one of: %2)</source>
        <extracomment>%1 is the format given, %2 the list of formats the program knows (&quot;pdf, docx, ...&quot;)</extracomment>
        <translation>formato desconocido «%1» (opciones: %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 needs a whole number of seconds above 0</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>%1 necesita un número entero de segundos mayor que 0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Usage: %1</source>
        <extracomment>%1 is the program&apos;s command line with its switches, which stay as they are</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converts documents with the office engine. Without files, opens the export window.</source>
        <translation>Convierte documentos con el motor ofimático. Sin archivos, abre la ventana de exportación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one of: %1 (with files, pdf when not given)</source>
        <extracomment>What --to FORMAT does; %1 is the list of formats (&quot;pdf, docx, ...&quot;), &quot;pdf&quot; stays as it is</extracomment>
        <translation>uno de: %1 (con archivos, pdf si no se indica)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>where the results go (default: beside each document)</source>
        <extracomment>What --outdir DIR does</extracomment>
        <translation>dónde se guardan los resultados (predeterminado: junto a cada documento)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>overwrite existing results (default: such a file fails)</source>
        <extracomment>What --replace does</extracomment>
        <translation>sobrescribir los resultados existentes (predeterminado: ese archivo da error)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds the engine may take over one document (default: 120)</source>
        <extracomment>What --timeout S does</extracomment>
        <translation>segundos que puede tardar el motor con un documento (predeterminado: 120)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what follows is a file, even when it begins with a dash</source>
        <extracomment>What the switch -- does</extracomment>
        <translation>lo que sigue es un archivo, aunque empiece por un guion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prints &quot;%1&quot; or &quot;%2&quot; per file. Exit status: 0 when every
file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, 128 plus
its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).</source>
        <extracomment>%1 and %2 are the lines tools read and stay as they are; keep the lines of this text short</extracomment>
        <translation>Escribe «%1» o «%2» por cada archivo. Código de salida: 0 si se
convirtieron todos los archivos, 1 si alguno falló, 2 si hubo un error de uso;
si lo detiene una señal, 128 más su número (130 con Ctrl+C, 143 con SIGTERM,
129 con SIGHUP).</translation>
    </message>
</context>
<context>
    <name>ExportProgram</name>
    <message>
        <location filename="../export/export_app.cpp" line="+48"/>
        <source>Converts documents to PDF, Word, Excel, PowerPoint and OpenDocument files, many at once.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Convierte documentos a archivos PDF, Word, Excel, PowerPoint y OpenDocument, varios a la vez.</translation>
    </message>
</context>
<context>
    <name>ExportReason</name>
    <message>
        <location filename="../export/export_format.cpp" line="+80"/>
        <source>a text document cannot be exported as %1, which is for spreadsheets</source>
        <translation>un documento de texto no se puede exportar como %1, que es para hojas de cálculo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text document cannot be exported as %1, which is for presentations</source>
        <translation>un documento de texto no se puede exportar como %1, que es para presentaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for text documents</source>
        <translation>una hoja de cálculo no se puede exportar como %1, que es para documentos de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for presentations</source>
        <translation>una hoja de cálculo no se puede exportar como %1, que es para presentaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for text documents</source>
        <translation>una presentación no se puede exportar como %1, que es para documentos de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for spreadsheets</source>
        <translation>una presentación no se puede exportar como %1, que es para hojas de cálculo</translation>
    </message>
    <message>
        <location filename="../export/export_plan.cpp" line="+80"/>
        <source>no such document</source>
        <translation>el documento no existe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the result would replace the document itself (%1)</source>
        <translation>el resultado reemplazaría el propio documento (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already the result of %2</source>
        <extracomment>%1 is the result&apos;s path, %2 the path of the other document of the batch that writes it</extracomment>
        <translation>%1 ya es el resultado de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 already exists and was not replaced</source>
        <translation>%1 ya existe y no se reemplazó</translation>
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
        <translation>no se pudo iniciar el motor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the engine stopped unexpectedly</source>
        <translation>el motor se detuvo inesperadamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine reported an error (exit status %1)</source>
        <translation>el motor devolvió un error (código de salida %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine could not read it (damaged, or not a document it knows)</source>
        <translation>el motor no pudo leerlo (está dañado o no es un documento que reconozca)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the engine produced an incomplete %1 file</source>
        <extracomment>%1 is the format&apos;s name as given to --to (&quot;pdf&quot;, &quot;docx&quot;)</extracomment>
        <translation>el motor generó un archivo %1 incompleto</translation>
    </message>
    <message>
        <location filename="../export/result_placement.cpp" line="+25"/>
        <source>it exists; use %1 to overwrite it</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>ya existe; use %1 para sobrescribirlo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>cancelled</source>
        <extracomment>Why a document has no result: the user or the system stopped the export</extracomment>
        <translation>exportación cancelada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a link to another file, and links are never written through</source>
        <translation>es un enlace a otro archivo y nunca se escribe a través de enlaces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it was not replaced</source>
        <translation>es de solo lectura, así que no se reemplazó</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it is on another file system than its staged copy</source>
        <translation>está en un sistema de archivos distinto del de su copia provisional</translation>
    </message>
</context>
<context>
    <name>HomeRecent</name>
    <message>
        <location filename="../launcher/recent/home_recent.cpp" line="+99"/>
        <source>“%1” was not found.

Remove it from the list of recent files?</source>
        <extracomment>%1 is the missing document&apos;s file name</extracomment>
        <translation>No se encontró «%1».

¿Quitarlo de la lista de archivos recientes?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The list of recent files could not be changed: another TAVRIN program may be using it, or it cannot be written. Try again in a moment.</source>
        <translation>No se pudo modificar la lista de archivos recientes: puede que otro programa TAVRIN la esté usando o que no se pueda escribir en ella. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Clear List</source>
        <extracomment>Title of the box that asks before the recent files list is cleared</extracomment>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list of recent files in every TAVRIN program?

The files themselves are not deleted.</source>
        <translation>¿Vaciar la lista de archivos recientes en todos los programas TAVRIN?

Los archivos no se eliminan.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../launcher/home/export_options.cpp" line="+47"/>
        <source>Export Options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../launcher/home/home_action.cpp" line="+66"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+35"/>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_action.cpp" line="+4"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Export to DOCX</source>
        <translation>Exportar a DOCX</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_action.cpp" line="-22"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="-8"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+27"/>
        <source>New</source>
        <extracomment>Command that starts a new document</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a new document in %1</source>
        <extracomment>%1 is the word processor&apos;s name</extracomment>
        <translation>Crear un documento nuevo en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Open</source>
        <extracomment>Command that opens a document</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a document</source>
        <translation>Abrir un documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <location filename="../launcher/home/recent_panel.cpp" line="+66"/>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every recent document</source>
        <translation>Mostrar todos los documentos recientes</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Print</source>
        <extracomment>Command that prints documents</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s printing program</extracomment>
        <translation>Imprimir documentos con %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Convert documents to PDF in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir documentos a PDF con %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convert documents to DOCX in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir documentos a DOCX con %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Export</source>
        <extracomment>Command that converts documents to another format</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir documentos con %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+4"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open %1</source>
        <extracomment>%1 is the name of the suite&apos;s settings program</extracomment>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use the home screen</source>
        <translation>Cómo usar la pantalla de inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <source>About %1</source>
        <extracomment>%1 is the suite&apos;s brand or full name</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <source>Exit</source>
        <extracomment>Command that ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close %1</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Cerrar %1</translation>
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
Paquete ofimático

Crear • Editar • Dictar • Grabar • Rellenar y firmar • Imprimir • Exportar

Los documentos se editan con el motor ofimático TAVRIN.

%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open any module from the tile grid.

Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.

Dictation and Recording Studio require microphone/camera permission.</source>
        <extracomment>The help box; keep the line breaks.</extracomment>
        <translation>Abra cualquier módulo desde la cuadrícula de mosaicos.

Teclado: Ctrl+N, documento nuevo; Ctrl+O, abrir; Ctrl+P, imprimir.

Dictado y Estudio de grabación necesitan permiso para usar el micrófono o la cámara.</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_header.cpp" line="+77"/>
        <source>%1 logo</source>
        <extracomment>Accessible name of the header&apos;s logo; %1 is the suite&apos;s name</extracomment>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Productivity Suite</source>
        <translation>Paquete ofimático</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create  •  Edit  •  Dictate  •  Record  •  Fill &amp; Sign  •  Print  •  Export</source>
        <extracomment>The header&apos;s tagline: the suite&apos;s verbs, two spaces either side of each dot</extracomment>
        <translation>Crear  •  Editar  •  Dictar  •  Grabar  •  Rellenar y firmar  •  Imprimir  •  Exportar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create, Edit, Dictate, Record, Fill &amp; Sign, Print, Export</source>
        <extracomment>The header&apos;s tagline as a screen reader reads it</extracomment>
        <translation>Crear, editar, dictar, grabar, rellenar y firmar, imprimir, exportar</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_sidebar.cpp" line="-18"/>
        <source>Home</source>
        <extracomment>The sidebar&apos;s entry for the home screen itself</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Navigation</source>
        <extracomment>Accessible name of the home screen&apos;s sidebar</extracomment>
        <translation>Navegación</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_template.cpp" line="+12"/>
        <source>Select a Template</source>
        <extracomment>The template list&apos;s first entry, shown while no template is chosen</extracomment>
        <translation>Seleccionar una plantilla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blank Document</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Documento en blanco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meeting Notes</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEP / 504 Accommodations</source>
        <extracomment>A template of the template list: a plan of a pupil&apos;s special-education accommodations (US)</extracomment>
        <translation>Adaptaciones educativas (IEP / 504)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lesson Plan</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Plan de clase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invoice</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Factura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Newsletter</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Boletín informativo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Template file missing:
%1

Re-run the installer to repair.</source>
        <translation>Falta el archivo de plantilla:
%1

Vuelva a ejecutar el instalador para repararlo.</translation>
    </message>
    <message>
        <location filename="../launcher/home/quick_actions.cpp" line="-9"/>
        <source>Quick Actions</source>
        <translation>Acciones rápidas</translation>
    </message>
    <message>
        <location filename="../launcher/home/recent_panel.cpp" line="+6"/>
        <source>View All Recent Files</source>
        <translation>Ver todos los archivos recientes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View all recent files</source>
        <extracomment>Accessible name of the link that opens the list of every recent file</extracomment>
        <translation>Ver todos los archivos recientes</translation>
    </message>
    <message>
        <location filename="../launcher/home/template_list.cpp" line="+19"/>
        <source>Create From Template</source>
        <translation>Crear desde plantilla</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Templates</source>
        <extracomment>Accessible name of the open list of templates</extracomment>
        <translation>Plantillas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create from template</source>
        <extracomment>Accessible name of the template list</extracomment>
        <translation>Crear desde plantilla</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_tile.cpp" line="+34"/>
        <source>Create and edit
documents (DOCX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Crear y editar
documentos (DOCX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze data, formulas
and charts (XLSX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Analizar datos, fórmulas
y gráficos (XLSX)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create, present and
record slide decks (PPTX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Crear, presentar y grabar
diapositivas (PPTX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View, fill, sign, edit
and print PDF forms</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Ver, rellenar, firmar, editar
e imprimir formularios PDF</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <location filename="../launcher/home/home_window.cpp" line="+319"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the suite&apos;s name</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <extracomment>Title of the help box</extracomment>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>LaunchRunner</name>
    <message>
        <location filename="../launcher/launch/launch_runner.cpp" line="+33"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, as a clause</extracomment>
        <translation>No se actualizó la lista de documentos recientes: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The TAVRIN office engine is not installed on this machine. Re-run the %1 installer.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>El motor ofimático TAVRIN no está instalado en este equipo. Vuelva a ejecutar el instalador de %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The office engine could not be started (system error %1). Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is the system&apos;s error number, %2 the suite&apos;s name</extracomment>
        <translation>No se pudo iniciar el motor ofimático (error del sistema %1). Vuelva a ejecutar el instalador de %2 para repararlo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open PDF</source>
        <extracomment>Title of the dialog that chooses the PDF form to open</extracomment>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>Archivos PDF (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 could not be started. Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is a program&apos;s file name, %2 the suite&apos;s name</extracomment>
        <translation>No se pudo iniciar %1. Vuelva a ejecutar el instalador de %2 para repararlo.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The PDF viewer closed with an error, so the file may not have opened. Try again, or open the file from your file manager.</source>
        <translation>El visor de PDF se cerró con un error, por lo que es posible que el archivo no se haya abierto. Inténtelo de nuevo o abra el archivo desde el administrador de archivos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PDF viewer closed with an error, so “%1” may not have opened. Try again, or open the file from your file manager.</source>
        <extracomment>%1 is the PDF&apos;s file name</extracomment>
        <translation>El visor de PDF se cerró con un error, por lo que es posible que «%1» no se haya abierto. Inténtelo de nuevo o abra el archivo desde el administrador de archivos.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <extracomment>Title of the dialog that chooses a document to open</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All supported (%1)</source>
        <extracomment>The open dialog&apos;s file type; %1 is the file patterns</extracomment>
        <translation>Todos los formatos admitidos (%1)</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_start.cpp" line="+65"/>
        <source>Microsoft Edge is required for %1. It is included with Windows 10/11.</source>
        <extracomment>%1 is the name of the PDF module</extracomment>
        <translation>%1 necesita Microsoft Edge, que se incluye en Windows 10/11.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) is required for %1. None was found at:
%2</source>
        <extracomment>%1 is the name of the PDF module, %2 the places looked at, one per line</extracomment>
        <translation>%1 necesita un navegador de la familia Chromium (Microsoft Edge, Chromium o Google Chrome). No se encontró ninguno en:
%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Module file missing:
%1

Re-run the installer to repair.</source>
        <translation>Falta el archivo del módulo:
%1

Vuelva a ejecutar el instalador para repararlo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module not installed in this build:
%1</source>
        <translation>El módulo no está instalado en esta compilación:
%1</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../suite/pdf_export.cpp" line="+116"/>
        <source>PDF export cancelled; %1 was not changed.</source>
        <extracomment>%1 is the PDF file the export would have written.</extracomment>
        <translation>Exportación a PDF cancelada; %1 no se modificó.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine could not be started.</source>
        <translation>Error al exportar a PDF: no se pudo iniciar el motor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF export failed: the engine stopped unexpectedly.</source>
        <translation>Error al exportar a PDF: el motor se detuvo inesperadamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine reported an error (exit status %1).</source>
        <extracomment>%1 is the number the engine ended with.</extracomment>
        <translation>Error al exportar a PDF: el motor devolvió un error (código de salida %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced no PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Error al exportar a PDF: el motor no generó ningún PDF a partir de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF export failed: what the engine produced from %1 is not a PDF.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Error al exportar a PDF: lo que el motor generó a partir de %1 no es un PDF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced an incomplete PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Error al exportar a PDF: el motor generó un PDF incompleto a partir de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exported PDF: %1</source>
        <extracomment>%1 is the PDF file written.</extracomment>
        <translation>PDF exportado: %1</translation>
    </message>
</context>
<context>
    <name>ProfileReset</name>
    <message>
        <location filename="../settings/settings_actions.cpp" line="+22"/>
        <source>The engine profile could not be renamed to %1; it was left as it is.</source>
        <extracomment>%1 is the folder the profile was to be kept aside as</extracomment>
        <translation>No se pudo cambiar el nombre del perfil del motor a %1; se dejó como estaba.</translation>
    </message>
    <message>
        <location filename="../settings/settings_decisions.cpp" line="+21"/>
        <source>The engine profile is in use by a running %1 document window. Close all documents and try again.</source>
        <extracomment>%1 is the product&apos;s brand, which stays as it is</extracomment>
        <translation>Una ventana de documento de %1 abierta está usando el perfil del motor. Cierre todos los documentos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no engine profile yet; it is made at the next start of a document.</source>
        <translation>Todavía no hay ningún perfil del motor; se creará la próxima vez que se abra un documento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The engine profile was reset a moment ago (%1 exists). Try again in a second.</source>
        <extracomment>%1 is the folder the profile would be kept aside as</extracomment>
        <translation>El perfil del motor se restableció hace un momento (ya existe %1). Inténtelo de nuevo dentro de un segundo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine profile was reset. The old one is kept as %1; a new one is made at the next start of a document.</source>
        <extracomment>%1 is the folder the old profile is kept as</extracomment>
        <translation>Se restableció el perfil del motor. El anterior se conserva como %1; se creará uno nuevo la próxima vez que se abra un documento.</translation>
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
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All recent files</source>
        <extracomment>Accessible name of the dialog that lists every recent file</extracomment>
        <translation>Todos los archivos recientes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Filter:</source>
        <extracomment>Label of the field that narrows the list of recent files</extracomment>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter recent files</source>
        <translation>Filtrar archivos recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or folder</source>
        <translation>Escriba parte de un nombre o de una carpeta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <extracomment>Button that opens the selected recent file</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Abrir el archivo seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Quitar archivos no encontrados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove missing files from the list</source>
        <translation>Quitar de la lista los archivos no encontrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear List…</source>
        <translation>&amp;Vaciar lista…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the recent files list</source>
        <translation>Vaciar la lista de archivos recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Button that closes the dialog</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close recent files</source>
        <translation>Cerrar la ventana de archivos recientes</translation>
    </message>
</context>
<context>
    <name>RecentEmptyState</name>
    <message>
        <location filename="../launcher/recent/recent_empty_state.cpp" line="+92"/>
        <source>Open</source>
        <extracomment>Button that opens a document</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a document</source>
        <translation>Abrir un documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <extracomment>Button that starts a new document</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New document</source>
        <translation>Documento nuevo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No recent documents yet. Open or create one to see it here.</source>
        <translation>Todavía no hay documentos recientes. Abra o cree uno para verlo aquí.</translation>
    </message>
</context>
<context>
    <name>RecentTable</name>
    <message>
        <location filename="../launcher/recent/recent_documents.cpp" line="+87"/>
        <source>not reachable</source>
        <extracomment>Shown in the Date Modified column when a recent file&apos;s folder did not answer in time</extracomment>
        <translation>no disponible</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>File not found: %1</source>
        <extracomment>Tool tip of a recent file that is gone; %1 is its path</extracomment>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <location filename="../launcher/recent/recent_table.cpp" line="+47"/>
        <source>Name</source>
        <extracomment>Column of the recent files table: the file&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <extracomment>Column of the recent files table: the file&apos;s format (DOCX, PDF, ...)</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <extracomment>Column of the recent files table: the folder that holds the file</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recent files</source>
        <extracomment>Accessible name of the recent files table</extracomment>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter to open the selected file; the context menu offers more</source>
        <translation>Pulse Intro para abrir el archivo seleccionado; el menú contextual ofrece más opciones</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <extracomment>Row menu entry that opens the selected recent file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Abrir el archivo seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the folder that holds the selected file</source>
        <translation>Mostrar la carpeta que contiene el archivo seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected file off the list; the file stays</source>
        <translation>Quitar de la lista el archivo seleccionado; el archivo no se elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Missing Files</source>
        <translation>Quitar archivos no encontrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the files that are gone off the list</source>
        <translation>Quitar de la lista los archivos que ya no existen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List…</source>
        <translation>Vaciar lista…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the list of recent files in every TAVRIN program</source>
        <translation>Vaciar la lista de archivos recientes en todos los programas TAVRIN</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>More actions</source>
        <extracomment>Tool tip of the cell that opens a row&apos;s menu</extracomment>
        <translation>Más acciones</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent file actions</source>
        <extracomment>Accessible name of a recent file&apos;s menu</extracomment>
        <translation>Acciones del archivo reciente</translation>
    </message>
</context>
<context>
    <name>SettingsProgram</name>
    <message>
        <location filename="../settings/settings_app.cpp" line="+14"/>
        <source>Shows the office engine the suite uses and looks after the suite&apos;s own data.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Muestra el motor ofimático que usa el paquete y gestiona los datos propios del paquete.</translation>
    </message>
</context>
<context>
    <name>Tavrin::DocWindow</name>
    <message>
        <location filename="../docshell/ui/doc_window.cpp" line="+47"/>
        <source>Word processing — DOCX / ODT / RTF</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Procesador de textos — DOCX / ODT / RTF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spreadsheets — XLSX / ODS / CSV</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Hojas de cálculo — XLSX / ODS / CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presentations — PPTX / ODP</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Presentaciones — PPTX / ODP</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Documents</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Documentos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workbooks</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Libros de trabajo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presentations</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The office engine was not found. Reinstall %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>No se encontró el motor ofimático. Vuelva a instalar %1 para repararlo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, e.g. another program kept the list locked</extracomment>
        <translation>No se actualizó la lista de documentos recientes: %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new document in the engine</source>
        <translation>Crear un documento nuevo en el motor</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document from a folder</source>
        <translation>Abrir un documento de una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+112"/>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the document under another name in the engine</source>
        <translation>Guardar el documento con otro nombre en el motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF</source>
        <translation>Exportar como &amp;PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the document to a PDF file</source>
        <translation>Exportar el documento a un archivo PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+324"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location line="-321"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the document on the default printer</source>
        <translation>Imprimir el documento en la impresora predeterminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in engine for editing</source>
        <translation>Abrir en el motor para editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the document in the engine&apos;s window to edit it</source>
        <translation>Abrir el documento en la ventana del motor para editarlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show this window on the whole screen</source>
        <translation>Mostrar esta ventana a pantalla completa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+188"/>
        <source>About %1</source>
        <extracomment>%1 is the edition&apos;s name, e.g. Tavrin Write™</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Show the edition&apos;s version and engine</source>
        <translation>Mostrar la versión y el motor de la edición</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>Documentos &amp;recientes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main</source>
        <comment>tool bar</comment>
        <extracomment>Name of the window&apos;s tool bar, as its context menu shows it</extracomment>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Recent documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF export in progress</source>
        <translation>Exportación a PDF en curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Cancelar exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel PDF export</source>
        <translation>Cancelar la exportación a PDF</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No recent documents</source>
        <translation>No hay documentos recientes</translation>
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
Versión %2
Una edición de %3, de %4.

Los documentos se editan con el motor ofimático.
Motor: %5</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Opening a new document…</source>
        <translation>Abriendo un documento nuevo…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opening %1…</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Open</source>
        <comment>title of the dialog that opens a document</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+18"/>
        <source>Engine missing</source>
        <translation>Motor no encontrado</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To save a new document under a name of your choice, use Save As in the window where you edit it.</source>
        <translation>Para guardar un documento nuevo con el nombre que prefiera, use Guardar como en la ventana donde lo edita.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose a document to export to PDF</source>
        <translation>Elegir un documento para exportar a PDF</translation>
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
        <translation>Exportando PDF: %1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelling the PDF export…</source>
        <translation>Cancelando la exportación a PDF…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <extracomment>Title of the box that says there is nothing to print yet</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document first, then print it.</source>
        <translation>Abra primero un documento y luego imprímalo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A print is already on its way; try again when it is done.</source>
        <translation>Ya hay una impresión en curso; inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then print again.</source>
        <translation>No hay ninguna impresora instalada. Añada una impresora en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing %1 on %2…</source>
        <extracomment>%1 is the document&apos;s file name, %2 the printer&apos;s name</extracomment>
        <translation>Imprimiendo %1 en %2…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Engine error</source>
        <translation>Error del motor</translation>
    </message>
</context>
<context>
    <name>Tavrin::EngineAdapter</name>
    <message>
        <location filename="../docshell/engine/engine_adapter.cpp" line="+32"/>
        <source>The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>El motor ofimático TAVRIN no está instalado en este equipo. Vuelva a instalar %1 para repararlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>No se pudo iniciar el motor ofimático TAVRIN. Vuelva a ejecutar el instalador de %1 para repararlo.</translation>
    </message>
</context>
<context>
    <name>Tavrin::PdfExportJob</name>
    <message>
        <location filename="../suite/pdf_export_job.cpp" line="+41"/>
        <source>PDF export failed: %1</source>
        <extracomment>%1 says why the document was refused, as a sentence.</extracomment>
        <translation>Error al exportar a PDF: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF export failed: no temporary folder could be made (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Error al exportar a PDF: no se pudo crear una carpeta temporal (%1).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PDF export failed: %1 could not be written (%2).</source>
        <extracomment>%1 is the PDF file to write, %2 the system&apos;s reason.</extracomment>
        <translation>Error al exportar a PDF: no se pudo escribir %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Tavrin::RecentStoreWriter</name>
    <message>
        <location filename="../suite/recent_store_writer.cpp" line="+52"/>
        <source>another program kept the list of recent documents locked, so %1 is not in it</source>
        <extracomment>Why a document is missing from the recent documents list; %1 is the document.</extracomment>
        <translation>otro programa mantenía bloqueada la lista de documentos recientes, así que %1 no está en ella</translation>
    </message>
</context>
<context>
    <name>tavrin::EngineAheadSwitches</name>
    <message>
        <location filename="../settings/engine_ahead_switches.cpp" line="+16"/>
        <source>Start the engine &amp;ahead</source>
        <translation>Inicio rápido del &amp;motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Also start it when I &amp;sign in</source>
        <translation>Iniciarlo también al iniciar &amp;sesión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start the engine ahead</source>
        <translation>Inicio rápido del motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the home window has opened, the office engine starts without a window, so that the first document opens at once.</source>
        <translation>Cuando se abre la ventana de inicio, el motor ofimático se inicia sin ventana para que el primer documento se abra enseguida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also start the engine when I sign in</source>
        <translation>Iniciar también el motor al iniciar sesión</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The setting could not be saved in %1.</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>No se pudo guardar esta opción en %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 engine</source>
        <extracomment>The name the desktop&apos;s list of programs started at sign-in shows; %1 is the product&apos;s name</extracomment>
        <translation>Motor de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine could not be set to start at sign-in (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>No se pudo configurar el motor para que se inicie al iniciar sesión (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sign-in start could not be removed (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>No se pudo desactivar el inicio del motor al iniciar sesión (%1).</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message>
        <location filename="../export/export_batch_job.cpp" line="+64"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>no se pudo crear una carpeta temporal (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+127"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation>
            <numerusform>el motor no lo terminó en %Ln segundo y fue detenido</numerusform>
            <numerusform>el motor no lo terminó en %Ln segundos y fue detenido</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1 is the result&apos;s path, %2 the reason</extracomment>
        <translation>no se pudo escribir %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportWindow</name>
    <message>
        <location filename="../export/export_window.cpp" line="+43"/>
        <source>Export documents</source>
        <translation>Exportar documentos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose or drop documents, pick a format and where the results go.</source>
        <translation>Elija o arrastre documentos, seleccione un formato e indique dónde guardar los resultados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to export</source>
        <translation>Documentos para exportar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Format</source>
        <extracomment>The name screen readers give the list of formats</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a format</source>
        <translation>Elija un formato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beside each document</source>
        <extracomment>Where the results go when no target folder is given</extracomment>
        <translation>Junto a cada documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Choose...</source>
        <extracomment>Button that chooses the target folder</extracomment>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Choose the folder the results go to</source>
        <translation>Elegir la carpeta donde se guardan los resultados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose target folder</source>
        <translation>Elegir carpeta de destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Target folder:</source>
        <translation>Carpeta de &amp;destino:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Replace existing files</source>
        <translation>&amp;Reemplazar archivos existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing files</source>
        <translation>Reemplazar archivos existentes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export progress</source>
        <translation>Progreso de la exportación</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>&amp;Export</source>
        <extracomment>Button that starts the export</extracomment>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Convert the documents into the chosen format</source>
        <translation>Convertir los documentos al formato elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>Button that stops the export</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stop after the document being converted now</source>
        <translation>Detener después del documento que se está convirtiendo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Cancelar exportación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <comment>button that starts the export</comment>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export results</source>
        <translation>Resultados de la exportación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary</source>
        <translation>Resumen de la exportación</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stopping after the current document...</source>
        <translation>Se detendrá después del documento actual...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Documents (%1)</source>
        <extracomment>A file-dialog filter; %1 is the list of file patterns</extracomment>
        <translation>Documentos (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Documents</source>
        <translation>Añadir documentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>no se encontró ningún motor ofimático; vuelva a instalar el paquete para repararlo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Done: %1</source>
        <extracomment>%1 is the path of the result</extracomment>
        <translation>Hecho: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelled: %1</source>
        <extracomment>%1 is the path of the document</extracomment>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the path of the document, %2 why it has no result</extracomment>
        <translation>Error: %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1 of %Ln document(s) exported.</source>
        <extracomment>%1 documents of all %n were exported</extracomment>
        <translation>
            <numerusform>%1 de %Ln documento exportado.</numerusform>
            <numerusform>%1 de %Ln documentos exportados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::LanguageChoice</name>
    <message>
        <location filename="../settings/language_choice.cpp" line="+26"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The desktop&apos;s language (%1)</source>
        <extracomment>%1 is the name of the language the desktop uses, in that language, e.g. &quot;Deutsch&quot;</extracomment>
        <translation>Idioma del escritorio (%1)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The language could not be saved in the suite&apos;s settings.</source>
        <translation>No se pudo guardar el idioma en la configuración del paquete.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs of the suite that are already open change their language when they next start.</source>
        <translation>Los programas del paquete que ya están abiertos cambiarán de idioma la próxima vez que se inicien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The office engine has no language pack for %1: its windows stay in their own language. Programs of the suite that are already open change their language when they next start.</source>
        <extracomment>%1 is a language&apos;s name in that language, e.g. &quot;Español&quot;</extracomment>
        <translation>El motor ofimático no tiene paquete de idioma para %1: sus ventanas seguirán en su propio idioma. Los programas del paquete que ya están abiertos cambiarán de idioma la próxima vez que se inicien.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintCenterWindow</name>
    <message>
        <location filename="../printcenter/print_center_app.cpp" line="+15"/>
        <source>Prints documents on the system&apos;s printers through the office engine.</source>
        <extracomment>The about box&apos;s line on what the program does</extracomment>
        <translation>Imprime documentos en las impresoras del sistema mediante el motor ofimático.</translation>
    </message>
    <message>
        <location filename="../printcenter/print_center_window.cpp" line="+41"/>
        <source>Print documents</source>
        <translation>Imprimir documentos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to print</source>
        <translation>Documentos para imprimir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rinter:</source>
        <translation>Im&amp;presora:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer</source>
        <translation>Sin impresora</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copies:</source>
        <translation>&amp;Copias:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>&amp;Print</source>
        <extracomment>The command that prints the listed documents</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print the documents on the chosen printer</source>
        <translation>Imprimir los documentos en la impresora elegida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <extracomment>The print button&apos;s name for screen readers</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print results</source>
        <translation>Resultados de la impresión</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (default)</source>
        <extracomment>The system&apos;s default printer in the list; %1 is its name</extracomment>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Documents (%1)</source>
        <extracomment>File-dialog filter; %1 is the file patterns, which stay as they are</extracomment>
        <translation>Documentos (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Documents</source>
        <translation>Añadir documentos</translation>
    </message>
    <message>
        <location filename="../printcenter/print_plan.cpp" line="+21"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then open Print Center again.</source>
        <extracomment>&quot;Print Center&quot; is the program&apos;s name and stays as it is</extracomment>
        <translation>No hay ninguna impresora instalada. Añada una impresora en la configuración de impresoras del sistema y vuelva a abrir Print Center.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintJob</name>
    <message>
        <location filename="../suite/print_job.cpp" line="+19"/>
        <source>Failed: %1: the engine could not be started</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Error: %1: no se pudo iniciar el motor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine stopped unexpectedly</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Error: %1: el motor se detuvo inesperadamente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine reported an error (exit status %2)</source>
        <extracomment>%1 is the document, %2 the number the engine ended with.</extracomment>
        <translation>Error: %1: el motor devolvió un error (código de salida %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1: %2</source>
        <extracomment>%1 is the printer, %2 the document.</extracomment>
        <translation>Enviado a %1: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Failed: %1: no such document</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Error: %1: el documento no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the document, %2 why it is refused (&quot;damaged or not a Word file&quot;).</extracomment>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed: %1: no office engine was found; reinstall the suite to repair it</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Error: %1: no se encontró ningún motor ofimático; vuelva a instalar el paquete para repararlo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: no temporary folder could be made (%2)</source>
        <extracomment>%1 is the document, %2 the system&apos;s reason.</extracomment>
        <translation>Error: %1: no se pudo crear una carpeta temporal (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::SettingsWindow</name>
    <message>
        <location filename="../settings/settings_window.cpp" line="+56"/>
        <source>Copy</source>
        <extracomment>Command that copies a shown value (a path) to the clipboard</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Suite settings</source>
        <translation>Configuración del paquete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office engine</source>
        <translation>Motor ofimático</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine program</source>
        <translation>Programa del motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the engine was found</source>
        <translation>Dónde se encontró el motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program:</source>
        <extracomment>The engine&apos;s program file</extracomment>
        <translation>Programa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found by:</source>
        <extracomment>How the engine was found, e.g. &quot;the TAVRIN_SOFFICE environment variable&quot;</extracomment>
        <translation>Encontrado mediante:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>&amp;Reset Engine Profile...</source>
        <translation>&amp;Restablecer perfil del motor...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the suite&apos;s engine profile back to how it was installed</source>
        <translation>Devolver el perfil del motor del paquete al estado en que se instaló</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset engine profile</source>
        <translation>Restablecer perfil del motor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start-up:</source>
        <extracomment>When the engine starts</extracomment>
        <translation>Arranque:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lan&amp;guage:</source>
        <extracomment>Label of the choice of the suite&apos;s language</extracomment>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data</source>
        <extracomment>Heading of the suite&apos;s own data: its folder, launch log and recent lists</extracomment>
        <translation>Datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder:</source>
        <translation>Carpeta de datos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Open &amp;Data Folder</source>
        <translation>Abrir carpeta de &amp;datos</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Show the suite&apos;s data folder in the file manager</source>
        <translation>Mostrar la carpeta de datos del paquete en el administrador de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Open &amp;Launch Log</source>
        <translation>Abrir re&amp;gistro de inicio</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Open the log of what the home window started</source>
        <translation>Abrir el registro de lo que inició la ventana de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open data folder</source>
        <translation>Abrir carpeta de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open launch log</source>
        <translation>Abrir registro de inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>&amp;Clear Recent Documents...</source>
        <translation>&amp;Vaciar documentos recientes...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Empty the recent documents lists of the three editions</source>
        <translation>Vaciar las listas de documentos recientes de las tres ediciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear recent documents of Write, Sheets and Present</source>
        <extracomment>The screen readers&apos; name of the button; Write, Sheets and Present are the editions&apos; names</extracomment>
        <translation>Vaciar documentos recientes de Write, Sheets y Present</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings status</source>
        <translation>Estado de la configuración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The data folder could not be opened: %1</source>
        <translation>No se pudo abrir la carpeta de datos: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launch log could not be opened: %1</source>
        <translation>No se pudo abrir el registro de inicio: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Not found</source>
        <extracomment>In place of the engine program&apos;s path when no engine was found</extracomment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The launcher has not written a launch log yet.</source>
        <translation>El lanzador todavía no ha escrito ningún registro de inicio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Reset Engine Profile</source>
        <translation>Restablecer perfil del motor</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Reset the engine profile? Your engine settings start afresh at the next start of a document; the old profile is kept aside, not deleted.</source>
        <translation>¿Restablecer el perfil del motor? La configuración del motor empezará de cero la próxima vez que se abra un documento; el perfil anterior se guarda aparte, no se elimina.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Recent Documents</source>
        <translation>Vaciar documentos recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the lists of recent documents of %1, %2 and %3? The documents themselves are not touched.</source>
        <extracomment>%1, %2 and %3 are the editions&apos; names</extracomment>
        <translation>¿Vaciar las listas de documentos recientes de %1, %2 y %3? Los documentos no se modifican.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clearing the recent document lists…</source>
        <translation>Vaciando las listas de documentos recientes…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recent document lists were cleared.</source>
        <translation>Se vaciaron las listas de documentos recientes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A recent document list could not be cleared; an edition may be busy with it. Try again.</source>
        <translation>No se pudo vaciar una lista de documentos recientes; puede que una edición la esté usando. Inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
