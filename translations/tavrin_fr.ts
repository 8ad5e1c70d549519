<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
Fait partie de %3, la suite bureautique.

%2

Les documents sont convertis et imprimés par le moteur bureautique TAVRIN.

© %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location filename="../companion/companion_window.cpp" line="+54"/>
        <source>&amp;Remove</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected documents off the list</source>
        <translation>Retirer de la liste les documents sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Documents...</source>
        <translation>Ajouter des documents...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents</source>
        <translation>Ajouter des documents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>Button under the document list that takes the selected documents off it</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected documents</source>
        <translation>Retirer les documents sélectionnés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Documents...</source>
        <translation>&amp;Ajouter des documents...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose documents to add to the list</source>
        <translation>Choisir des documents à ajouter à la liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s version</source>
        <translation>Afficher la version du programme</translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <location filename="../docshell/ui/document_check.cpp" line="+21"/>
        <source>Cannot open %1: no file was named.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: aucun fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: it is a link that leads to no file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: c&apos;est un lien qui ne mène à aucun fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a folder, not a document.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: c&apos;est un dossier, pas un document.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: the file cannot be read.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>DocumentDrop</name>
    <message>
        <location filename="../suite/document_drop.cpp" line="+33"/>
        <source>“%1”</source>
        <extracomment>A file name quoted in a sentence; %1 is the name. Use the quotation marks of the language.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>Impossible d&apos;ouvrir %1. Déposez ici des fichiers %2.</translation>
    </message>
</context>
<context>
    <name>DocumentKind</name>
    <message>
        <location filename="../suite/document_kind.cpp" line="+118"/>
        <source>damaged or not a Word file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier Word</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a Word file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier Word.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an Excel file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an Excel file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier Excel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PowerPoint file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier PowerPoint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PowerPoint file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier PowerPoint.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument text file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier texte OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument text file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier texte OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument spreadsheet file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier de classeur OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument spreadsheet file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier de classeur OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument presentation file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier de présentation OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument presentation file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier de présentation OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument drawing file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier de dessin OpenDocument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument drawing file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier de dessin OpenDocument.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PDF file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>endommagé ou n&apos;est pas un fichier PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PDF file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1 est endommagé ou n&apos;est pas un fichier PDF.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a document is refused; %1 is the system&apos;s reason it could not be opened.</extracomment>
        <translation>lecture impossible (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be read (%2).</source>
        <extracomment>A document that could not be opened for reading: %1 is its file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être lu (%2).</translation>
    </message>
</context>
<context>
    <name>EngineDiscovery</name>
    <message>
        <location filename="../suite/engine_discovery.cpp" line="+60"/>
        <source>the TAVRIN_SOFFICE environment variable</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>la variable d&apos;environnement TAVRIN_SOFFICE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the suite&apos;s registry entry</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>l&apos;entrée de registre de la suite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the engine folder beside the suite&apos;s programs</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>le dossier du moteur, à côté des programmes de la suite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the standard engine location</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>l&apos;emplacement standard du moteur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nowhere: no engine is installed where the suite looks</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>nulle part&#xa0;: aucun moteur n&apos;est installé là où la suite le cherche</translation>
    </message>
</context>
<context>
    <name>EngineProfile</name>
    <message>
        <location filename="../suite/engine_profile.cpp" line="+65"/>
        <source>its folder %1 could not be made</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>son dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder %1 cannot be written</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>son dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its settings could not be written (%1)</source>
        <extracomment>Why the engine profile cannot be used; %1 is the reason the settings file could not be written.</extracomment>
        <translation>ses paramètres n&apos;ont pas pu être enregistrés (%1)</translation>
    </message>
</context>
<context>
    <name>EngineSession</name>
    <message>
        <location filename="../suite/engine_session.cpp" line="+29"/>
        <source>the program that started this one</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>le programme qui a lancé celui-ci</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The office engine could not be started (system error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Le moteur bureautique n&apos;a pas pu être démarré (erreur système %1).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The suite profile cannot be used: %1</source>
        <extracomment>%1 says why, as a clause (&quot;its folder ... cannot be written&quot;).</extracomment>
        <translation>Le profil de la suite est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The office engine is not installed where the suite looks for it. Reinstall the suite to repair it.</source>
        <translation>Le moteur bureautique n&apos;est pas installé là où la suite le cherche. Réinstallez la suite pour la réparer.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../export/export_command.cpp" line="+21"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>aucun moteur bureautique n&apos;a été trouvé&#xa0;; réinstallez la suite pour la réparer</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation>
            <numerusform>Exportation&#xa0;: %1 sur %Ln document</numerusform>
            <numerusform>Exportation&#xa0;: %1 sur %Ln documents</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../export/export_request.cpp" line="+32"/>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line switch (&quot;--to&quot;), which stays as it is</extracomment>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown format &quot;%1&quot; (one of: %2)</source>
        <extracomment>%1 is the format given, %2 the list of formats the program knows (&quot;pdf, docx, ...&quot;)</extracomment>
        <translation>format inconnu «&#xa0;%1&#xa0;» (au choix&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 needs a whole number of seconds above 0</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>%1 nécessite un nombre entier de secondes supérieur à 0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Usage: %1</source>
        <extracomment>%1 is the program&apos;s command line with its switches, which stay as they are</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converts documents with the office engine. Without files, opens the export window.</source>
        <translation>Convertit des documents avec le moteur bureautique. Sans fichier, ouvre la fenêtre d&apos;exportation.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one of: %1 (with files, pdf when not given)</source>
        <extracomment>What --to FORMAT does; %1 is the list of formats (&quot;pdf, docx, ...&quot;), &quot;pdf&quot; stays as it is</extracomment>
        <translation>au choix&#xa0;: %1 (pdf par défaut si des fichiers sont donnés)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>where the results go (default: beside each document)</source>
        <extracomment>What --outdir DIR does</extracomment>
        <translation>dossier des résultats (par défaut&#xa0;: à côté de chaque document)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>overwrite existing results (default: such a file fails)</source>
        <extracomment>What --replace does</extracomment>
        <translation>écraser les résultats existants (par défaut&#xa0;: échec pour ces fichiers)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds the engine may take over one document (default: 120)</source>
        <extracomment>What --timeout S does</extracomment>
        <translation>secondes accordées au moteur par document (par défaut&#xa0;: 120)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what follows is a file, even when it begins with a dash</source>
        <extracomment>What the switch -- does</extracomment>
        <translation>ce qui suit est un fichier, même s&apos;il commence par un tiret</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prints &quot;%1&quot; or &quot;%2&quot; per file. Exit status: 0 when every
file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, 128 plus
its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).</source>
        <extracomment>%1 and %2 are the lines tools read and stay as they are; keep the lines of this text short</extracomment>
        <translation>Affiche «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» pour chaque fichier.
Code de sortie&#xa0;: 0 si tous les fichiers ont été convertis, 1 si l&apos;un d&apos;eux
a échoué, 2 pour une erreur d&apos;utilisation&#xa0;; arrêt par un signal&#xa0;: 128 plus
son numéro (130 pour Ctrl+C, 143 pour SIGTERM, 129 pour SIGHUP).</translation>
    </message>
</context>
<context>
    <name>ExportProgram</name>
    <message>
        <location filename="../export/export_app.cpp" line="+48"/>
        <source>Converts documents to PDF, Word, Excel, PowerPoint and OpenDocument files, many at once.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Convertit des documents en fichiers PDF, Word, Excel, PowerPoint et OpenDocument, plusieurs à la fois.</translation>
    </message>
</context>
<context>
    <name>ExportReason</name>
    <message>
        <location filename="../export/export_format.cpp" line="+80"/>
        <source>a text document cannot be exported as %1, which is for spreadsheets</source>
        <translation>un document texte ne peut pas être exporté en %1, format réservé aux classeurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text document cannot be exported as %1, which is for presentations</source>
        <translation>un document texte ne peut pas être exporté en %1, format réservé aux présentations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for text documents</source>
        <translation>un classeur ne peut pas être exporté en %1, format réservé aux documents texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for presentations</source>
        <translation>un classeur ne peut pas être exporté en %1, format réservé aux présentations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for text documents</source>
        <translation>une présentation ne peut pas être exportée en %1, format réservé aux documents texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for spreadsheets</source>
        <translation>une présentation ne peut pas être exportée en %1, format réservé aux classeurs</translation>
    </message>
    <message>
        <location filename="../export/export_plan.cpp" line="+80"/>
        <source>no such document</source>
        <translation>document introuvable</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the result would replace the document itself (%1)</source>
        <translation>le résultat remplacerait le document lui-même (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already the result of %2</source>
        <extracomment>%1 is the result&apos;s path, %2 the path of the other document of the batch that writes it</extracomment>
        <translation>%1 est déjà le résultat de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 already exists and was not replaced</source>
        <translation>%1 existe déjà et n&apos;a pas été remplacé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>%1 is the result&apos;s path, %2 why it may not be replaced (&quot;it is read-only, so it was not replaced&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the engine could not be started</source>
        <translation>le moteur n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the engine stopped unexpectedly</source>
        <translation>le moteur s&apos;est arrêté de façon inattendue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine reported an error (exit status %1)</source>
        <translation>le moteur a signalé une erreur (code de sortie %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine could not read it (damaged, or not a document it knows)</source>
        <translation>le moteur n&apos;a pas pu le lire (fichier endommagé ou type de document inconnu)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the engine produced an incomplete %1 file</source>
        <extracomment>%1 is the format&apos;s name as given to --to (&quot;pdf&quot;, &quot;docx&quot;)</extracomment>
        <translation>le moteur a produit un fichier %1 incomplet</translation>
    </message>
    <message>
        <location filename="../export/result_placement.cpp" line="+25"/>
        <source>it exists; use %1 to overwrite it</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>il existe déjà&#xa0;; utilisez %1 pour l&apos;écraser</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>cancelled</source>
        <extracomment>Why a document has no result: the user or the system stopped the export</extracomment>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a link to another file, and links are never written through</source>
        <translation>c&apos;est un lien vers un autre fichier, et rien n&apos;est jamais écrit à travers un lien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it was not replaced</source>
        <translation>il est en lecture seule et n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it is on another file system than its staged copy</source>
        <translation>il se trouve sur un autre système de fichiers que sa copie temporaire</translation>
    </message>
</context>
<context>
    <name>HomeRecent</name>
    <message>
        <location filename="../launcher/recent/home_recent.cpp" line="+99"/>
        <source>“%1” was not found.

Remove it from the list of recent files?</source>
        <extracomment>%1 is the missing document&apos;s file name</extracomment>
        <translation>«&#xa0;%1&#xa0;» est introuvable.

Le retirer de la liste des fichiers récents&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The list of recent files could not be changed: another TAVRIN program may be using it, or it cannot be written. Try again in a moment.</source>
        <translation>La liste des fichiers récents n&apos;a pas pu être modifiée&#xa0;: un autre programme TAVRIN l&apos;utilise peut-être, ou elle n&apos;est pas accessible en écriture. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Clear List</source>
        <extracomment>Title of the box that asks before the recent files list is cleared</extracomment>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list of recent files in every TAVRIN program?

The files themselves are not deleted.</source>
        <translation>Effacer la liste des fichiers récents dans tous les programmes TAVRIN&#xa0;?

Les fichiers eux-mêmes ne sont pas supprimés.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../launcher/home/export_options.cpp" line="+47"/>
        <source>Export Options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../launcher/home/home_action.cpp" line="+66"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+35"/>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_action.cpp" line="+4"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Export to DOCX</source>
        <translation>Exporter en DOCX</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_action.cpp" line="-22"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="-8"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+27"/>
        <source>New</source>
        <extracomment>Command that starts a new document</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a new document in %1</source>
        <extracomment>%1 is the word processor&apos;s name</extracomment>
        <translation>Créer un nouveau document dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Open</source>
        <extracomment>Command that opens a document</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a document</source>
        <translation>Ouvrir un document</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <location filename="../launcher/home/recent_panel.cpp" line="+66"/>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every recent document</source>
        <translation>Afficher tous les documents récents</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Print</source>
        <extracomment>Command that prints documents</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s printing program</extracomment>
        <translation>Imprimer des documents dans %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Convert documents to PDF in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir des documents en PDF dans %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convert documents to DOCX in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir des documents en DOCX dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Export</source>
        <extracomment>Command that converts documents to another format</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>Convertir des documents dans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+4"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open %1</source>
        <extracomment>%1 is the name of the suite&apos;s settings program</extracomment>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use the home screen</source>
        <translation>Comment utiliser l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <source>About %1</source>
        <extracomment>%1 is the suite&apos;s brand or full name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <source>Exit</source>
        <extracomment>Command that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close %1</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Fermer %1</translation>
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
Suite bureautique

Créer • Modifier • Dicter • Enregistrer • Remplir et signer • Imprimer • Exporter

Les documents sont modifiés par le moteur bureautique TAVRIN.

%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open any module from the tile grid.

Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.

Dictation and Recording Studio require microphone/camera permission.</source>
        <extracomment>The help box; keep the line breaks.</extracomment>
        <translation>Ouvrez n&apos;importe quel module depuis la grille de vignettes.

Clavier&#xa0;: Ctrl+N nouveau document, Ctrl+O ouvrir, Ctrl+P imprimer.

La dictée et le studio d&apos;enregistrement nécessitent l&apos;autorisation d&apos;utiliser le micro ou la caméra.</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_header.cpp" line="+77"/>
        <source>%1 logo</source>
        <extracomment>Accessible name of the header&apos;s logo; %1 is the suite&apos;s name</extracomment>
        <translation>Logo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Productivity Suite</source>
        <translation>Suite bureautique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create  •  Edit  •  Dictate  •  Record  •  Fill &amp; Sign  •  Print  •  Export</source>
        <extracomment>The header&apos;s tagline: the suite&apos;s verbs, two spaces either side of each dot</extracomment>
        <translation>Créer  •  Modifier  •  Dicter  •  Enregistrer  •  Remplir et signer  •  Imprimer  •  Exporter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create, Edit, Dictate, Record, Fill &amp; Sign, Print, Export</source>
        <extracomment>The header&apos;s tagline as a screen reader reads it</extracomment>
        <translation>Créer, modifier, dicter, enregistrer, remplir et signer, imprimer, exporter</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_sidebar.cpp" line="-18"/>
        <source>Home</source>
        <extracomment>The sidebar&apos;s entry for the home screen itself</extracomment>
        <translation>Accueil</translation>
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
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blank Document</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Document vierge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meeting Notes</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Compte rendu de réunion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEP / 504 Accommodations</source>
        <extracomment>A template of the template list: a plan of a pupil&apos;s special-education accommodations (US)</extracomment>
        <translation>Aménagements scolaires (IEP / 504)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lesson Plan</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Préparation de cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invoice</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Facture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Newsletter</source>
        <extracomment>A template of the template list</extracomment>
        <translation>Lettre d&apos;information</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Template file missing:
%1

Re-run the installer to repair.</source>
        <translation>Fichier de modèle manquant&#xa0;:
%1

Relancez le programme d&apos;installation pour corriger le problème.</translation>
    </message>
    <message>
        <location filename="../launcher/home/quick_actions.cpp" line="-9"/>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <location filename="../launcher/home/recent_panel.cpp" line="+6"/>
        <source>View All Recent Files</source>
        <translation>Voir tous les fichiers récents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View all recent files</source>
        <extracomment>Accessible name of the link that opens the list of every recent file</extracomment>
        <translation>Voir tous les fichiers récents</translation>
    </message>
    <message>
        <location filename="../launcher/home/template_list.cpp" line="+19"/>
        <source>Create From Template</source>
        <translation>Créer à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Templates</source>
        <extracomment>Accessible name of the open list of templates</extracomment>
        <translation>Modèles</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create from template</source>
        <extracomment>Accessible name of the template list</extracomment>
        <translation>Créer à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_tile.cpp" line="+34"/>
        <source>Create and edit
documents (DOCX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Créer et modifier
des documents (DOCX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze data, formulas
and charts (XLSX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Analyser données, formules
et graphiques (XLSX)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create, present and
record slide decks (PPTX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Créer, présenter et enregistrer
des diaporamas (PPTX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View, fill, sign, edit
and print PDF forms</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>Lire, remplir, signer, modifier
et imprimer des formulaires PDF</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <location filename="../launcher/home/home_window.cpp" line="+319"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the suite&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <extracomment>Title of the help box</extracomment>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>LaunchRunner</name>
    <message>
        <location filename="../launcher/launch/launch_runner.cpp" line="+33"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, as a clause</extracomment>
        <translation>La liste des documents récents n&apos;a pas été mise à jour&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The TAVRIN office engine is not installed on this machine. Re-run the %1 installer.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Le moteur bureautique TAVRIN n&apos;est pas installé sur cet ordinateur. Relancez le programme d&apos;installation de %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The office engine could not be started (system error %1). Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is the system&apos;s error number, %2 the suite&apos;s name</extracomment>
        <translation>Le moteur bureautique n&apos;a pas pu être démarré (erreur système %1). Relancez le programme d&apos;installation de %2 pour corriger le problème.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open PDF</source>
        <extracomment>Title of the dialog that chooses the PDF form to open</extracomment>
        <translation>Ouvrir un PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>Fichiers PDF (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 could not be started. Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is a program&apos;s file name, %2 the suite&apos;s name</extracomment>
        <translation>%1 n&apos;a pas pu être démarré. Relancez le programme d&apos;installation de %2 pour corriger le problème.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The PDF viewer closed with an error, so the file may not have opened. Try again, or open the file from your file manager.</source>
        <translation>La visionneuse PDF s&apos;est fermée sur une erreur&#xa0;: le fichier ne s&apos;est peut-être pas ouvert. Réessayez, ou ouvrez le fichier depuis votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PDF viewer closed with an error, so “%1” may not have opened. Try again, or open the file from your file manager.</source>
        <extracomment>%1 is the PDF&apos;s file name</extracomment>
        <translation>La visionneuse PDF s&apos;est fermée sur une erreur&#xa0;: «&#xa0;%1&#xa0;» ne s&apos;est peut-être pas ouvert. Réessayez, ou ouvrez le fichier depuis votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <extracomment>Title of the dialog that chooses a document to open</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All supported (%1)</source>
        <extracomment>The open dialog&apos;s file type; %1 is the file patterns</extracomment>
        <translation>Tous les formats pris en charge (%1)</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_start.cpp" line="+65"/>
        <source>Microsoft Edge is required for %1. It is included with Windows 10/11.</source>
        <extracomment>%1 is the name of the PDF module</extracomment>
        <translation>%1 nécessite Microsoft Edge, fourni avec Windows 10/11.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) is required for %1. None was found at:
%2</source>
        <extracomment>%1 is the name of the PDF module, %2 the places looked at, one per line</extracomment>
        <translation>%1 nécessite un navigateur de la famille Chromium (Microsoft Edge, Chromium ou Google Chrome). Aucun n&apos;a été trouvé aux emplacements suivants&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Module file missing:
%1

Re-run the installer to repair.</source>
        <translation>Fichier de module manquant&#xa0;:
%1

Relancez le programme d&apos;installation pour corriger le problème.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module not installed in this build:
%1</source>
        <translation>Module non installé dans cette version&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../suite/pdf_export.cpp" line="+116"/>
        <source>PDF export cancelled; %1 was not changed.</source>
        <extracomment>%1 is the PDF file the export would have written.</extracomment>
        <translation>Exportation PDF annulée&#xa0;; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine could not be started.</source>
        <translation>Échec de l&apos;exportation PDF&#xa0;: le moteur n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF export failed: the engine stopped unexpectedly.</source>
        <translation>Échec de l&apos;exportation PDF&#xa0;: le moteur s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine reported an error (exit status %1).</source>
        <extracomment>%1 is the number the engine ended with.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: le moteur a signalé une erreur (code de sortie %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced no PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: le moteur n&apos;a produit aucun PDF à partir de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF export failed: what the engine produced from %1 is not a PDF.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: ce que le moteur a produit à partir de %1 n&apos;est pas un PDF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced an incomplete PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: le moteur a produit un PDF incomplet à partir de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exported PDF: %1</source>
        <extracomment>%1 is the PDF file written.</extracomment>
        <translation>PDF exporté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProfileReset</name>
    <message>
        <location filename="../settings/settings_actions.cpp" line="+22"/>
        <source>The engine profile could not be renamed to %1; it was left as it is.</source>
        <extracomment>%1 is the folder the profile was to be kept aside as</extracomment>
        <translation>Le profil du moteur n&apos;a pas pu être renommé en %1&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <location filename="../settings/settings_decisions.cpp" line="+21"/>
        <source>The engine profile is in use by a running %1 document window. Close all documents and try again.</source>
        <extracomment>%1 is the product&apos;s brand, which stays as it is</extracomment>
        <translation>Le profil du moteur est utilisé par une fenêtre de document %1 ouverte. Fermez tous les documents et réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no engine profile yet; it is made at the next start of a document.</source>
        <translation>Il n&apos;existe pas encore de profil du moteur&#xa0;; il sera créé à la prochaine ouverture d&apos;un document.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The engine profile was reset a moment ago (%1 exists). Try again in a second.</source>
        <extracomment>%1 is the folder the profile would be kept aside as</extracomment>
        <translation>Le profil du moteur vient d&apos;être réinitialisé (%1 existe). Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine profile was reset. The old one is kept as %1; a new one is made at the next start of a document.</source>
        <extracomment>%1 is the folder the old profile is kept as</extracomment>
        <translation>Le profil du moteur a été réinitialisé. L&apos;ancien est conservé sous %1&#xa0;; un nouveau sera créé à la prochaine ouverture d&apos;un document.</translation>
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
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All recent files</source>
        <extracomment>Accessible name of the dialog that lists every recent file</extracomment>
        <translation>Tous les fichiers récents</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Filter:</source>
        <extracomment>Label of the field that narrows the list of recent files</extracomment>
        <translation>&amp;Filtrer&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter recent files</source>
        <translation>Filtrer les fichiers récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or folder</source>
        <translation>Saisissez une partie d&apos;un nom ou d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <extracomment>Button that opens the selected recent file</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Ouvrir le fichier sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove &amp;Missing Files</source>
        <translation>Retirer les fichiers &amp;manquants</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove missing files from the list</source>
        <translation>Retirer de la liste les fichiers manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear List…</source>
        <translation>&amp;Effacer la liste…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the recent files list</source>
        <translation>Effacer la liste des fichiers récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Button that closes the dialog</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close recent files</source>
        <translation>Fermer les fichiers récents</translation>
    </message>
</context>
<context>
    <name>RecentEmptyState</name>
    <message>
        <location filename="../launcher/recent/recent_empty_state.cpp" line="+92"/>
        <source>Open</source>
        <extracomment>Button that opens a document</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a document</source>
        <translation>Ouvrir un document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <extracomment>Button that starts a new document</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No recent documents yet. Open or create one to see it here.</source>
        <translation>Aucun document récent pour l&apos;instant. Ouvrez ou créez un document pour le voir ici.</translation>
    </message>
</context>
<context>
    <name>RecentTable</name>
    <message>
        <location filename="../launcher/recent/recent_documents.cpp" line="+87"/>
        <source>not reachable</source>
        <extracomment>Shown in the Date Modified column when a recent file&apos;s folder did not answer in time</extracomment>
        <translation>inaccessible</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>File not found: %1</source>
        <extracomment>Tool tip of a recent file that is gone; %1 is its path</extracomment>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../launcher/recent/recent_table.cpp" line="+47"/>
        <source>Name</source>
        <extracomment>Column of the recent files table: the file&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <extracomment>Column of the recent files table: the file&apos;s format (DOCX, PDF, ...)</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <extracomment>Column of the recent files table: the folder that holds the file</extracomment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recent files</source>
        <extracomment>Accessible name of the recent files table</extracomment>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter to open the selected file; the context menu offers more</source>
        <translation>Appuyez sur Entrée pour ouvrir le fichier sélectionné&#xa0;; le menu contextuel propose d&apos;autres actions</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <extracomment>Row menu entry that opens the selected recent file</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>Ouvrir le fichier sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the folder that holds the selected file</source>
        <translation>Afficher le dossier qui contient le fichier sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected file off the list; the file stays</source>
        <translation>Retirer le fichier sélectionné de la liste&#xa0;; le fichier est conservé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Missing Files</source>
        <translation>Retirer les fichiers manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the files that are gone off the list</source>
        <translation>Retirer de la liste les fichiers qui n&apos;existent plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List…</source>
        <translation>Effacer la liste…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the list of recent files in every TAVRIN program</source>
        <translation>Effacer la liste des fichiers récents dans tous les programmes TAVRIN</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>More actions</source>
        <extracomment>Tool tip of the cell that opens a row&apos;s menu</extracomment>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent file actions</source>
        <extracomment>Accessible name of a recent file&apos;s menu</extracomment>
        <translation>Actions sur le fichier récent</translation>
    </message>
</context>
<context>
    <name>SettingsProgram</name>
    <message>
        <location filename="../settings/settings_app.cpp" line="+14"/>
        <source>Shows the office engine the suite uses and looks after the suite&apos;s own data.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>Indique le moteur bureautique utilisé par la suite et gère les données propres à la suite.</translation>
    </message>
</context>
<context>
    <name>Tavrin::DocWindow</name>
    <message>
        <location filename="../docshell/ui/doc_window.cpp" line="+47"/>
        <source>Word processing — DOCX / ODT / RTF</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Traitement de texte — DOCX / ODT / RTF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spreadsheets — XLSX / ODS / CSV</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Classeurs — XLSX / ODS / CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presentations — PPTX / ODP</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>Présentations — PPTX / ODP</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Documents</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Documents texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workbooks</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Classeurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presentations</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>Présentations</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The office engine was not found. Reinstall %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>Le moteur bureautique est introuvable. Réinstallez %1 pour corriger le problème.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, e.g. another program kept the list locked</extracomment>
        <translation>La liste des documents récents n&apos;a pas été mise à jour&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new document in the engine</source>
        <translation>Créer un nouveau document dans le moteur</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document from a folder</source>
        <translation>Ouvrir un document depuis un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+112"/>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the document under another name in the engine</source>
        <translation>Enregistrer le document sous un autre nom dans le moteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF</source>
        <translation>Exporter au format &amp;PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the document to a PDF file</source>
        <translation>Exporter le document dans un fichier PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+324"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="-321"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the document on the default printer</source>
        <translation>Imprimer le document sur l&apos;imprimante par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in engine for editing</source>
        <translation>Ouvrir dans le moteur pour modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the document in the engine&apos;s window to edit it</source>
        <translation>Ouvrir le document dans la fenêtre du moteur pour le modifier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show this window on the whole screen</source>
        <translation>Afficher cette fenêtre sur tout l&apos;écran</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+188"/>
        <source>About %1</source>
        <extracomment>%1 is the edition&apos;s name, e.g. Tavrin Write™</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Show the edition&apos;s version and engine</source>
        <translation>Afficher la version de l&apos;édition et son moteur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>Documents &amp;récents</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main</source>
        <comment>tool bar</comment>
        <extracomment>Name of the window&apos;s tool bar, as its context menu shows it</extracomment>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Recent documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF export in progress</source>
        <translation>Exportation PDF en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Annuler l&apos;exportation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel PDF export</source>
        <translation>Annuler l&apos;exportation PDF</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No recent documents</source>
        <translation>Aucun document récent</translation>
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
Une édition de %3, par %4.

Les documents sont modifiés par le moteur bureautique.
Moteur&#xa0;: %5</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Opening a new document…</source>
        <translation>Ouverture d&apos;un nouveau document…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opening %1…</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Open</source>
        <comment>title of the dialog that opens a document</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+18"/>
        <source>Engine missing</source>
        <translation>Moteur introuvable</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To save a new document under a name of your choice, use Save As in the window where you edit it.</source>
        <translation>Pour enregistrer un nouveau document sous le nom de votre choix, utilisez «&#xa0;Enregistrer sous&#xa0;» dans la fenêtre où vous le modifiez.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose a document to export to PDF</source>
        <translation>Choisir un document à exporter en PDF</translation>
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
        <translation>Exportation PDF&#xa0;: %1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelling the PDF export…</source>
        <translation>Annulation de l&apos;exportation PDF…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <extracomment>Title of the box that says there is nothing to print yet</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document first, then print it.</source>
        <translation>Ouvrez d&apos;abord un document, puis imprimez-le.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A print is already on its way; try again when it is done.</source>
        <translation>Une impression est déjà en cours&#xa0;; réessayez lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then print again.</source>
        <translation>Aucune imprimante n&apos;est installée. Ajoutez une imprimante dans les paramètres d&apos;impression de votre système, puis relancez l&apos;impression.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing %1 on %2…</source>
        <extracomment>%1 is the document&apos;s file name, %2 the printer&apos;s name</extracomment>
        <translation>Impression de %1 sur %2…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Engine error</source>
        <translation>Erreur du moteur</translation>
    </message>
</context>
<context>
    <name>Tavrin::EngineAdapter</name>
    <message>
        <location filename="../docshell/engine/engine_adapter.cpp" line="+32"/>
        <source>The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>Le moteur bureautique TAVRIN n&apos;est pas installé sur cet ordinateur. Réinstallez %1 pour corriger le problème.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>Le moteur bureautique TAVRIN n&apos;a pas pu être démarré. Relancez le programme d&apos;installation de %1 pour corriger le problème.</translation>
    </message>
</context>
<context>
    <name>Tavrin::PdfExportJob</name>
    <message>
        <location filename="../suite/pdf_export_job.cpp" line="+41"/>
        <source>PDF export failed: %1</source>
        <extracomment>%1 says why the document was refused, as a sentence.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF export failed: no temporary folder could be made (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: impossible de créer un dossier temporaire (%1).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PDF export failed: %1 could not be written (%2).</source>
        <extracomment>%1 is the PDF file to write, %2 the system&apos;s reason.</extracomment>
        <translation>Échec de l&apos;exportation PDF&#xa0;: %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
</context>
<context>
    <name>Tavrin::RecentStoreWriter</name>
    <message>
        <location filename="../suite/recent_store_writer.cpp" line="+52"/>
        <source>another program kept the list of recent documents locked, so %1 is not in it</source>
        <extracomment>Why a document is missing from the recent documents list; %1 is the document.</extracomment>
        <translation>un autre programme verrouillait la liste des documents récents, %1 n&apos;y figure donc pas</translation>
    </message>
</context>
<context>
    <name>tavrin::EngineAheadSwitches</name>
    <message>
        <location filename="../settings/engine_ahead_switches.cpp" line="+16"/>
        <source>Start the engine &amp;ahead</source>
        <translation>Démarrer le &amp;moteur à l&apos;avance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Also start it when I &amp;sign in</source>
        <translation>Le démarrer aussi à l&apos;ouverture de &amp;session</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start the engine ahead</source>
        <translation>Démarrer le moteur à l&apos;avance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the home window has opened, the office engine starts without a window, so that the first document opens at once.</source>
        <translation>Une fois la fenêtre d&apos;accueil ouverte, le moteur bureautique démarre sans fenêtre, pour que le premier document s&apos;ouvre immédiatement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also start the engine when I sign in</source>
        <translation>Démarrer aussi le moteur à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The setting could not be saved in %1.</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Le paramètre n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 engine</source>
        <extracomment>The name the desktop&apos;s list of programs started at sign-in shows; %1 is the product&apos;s name</extracomment>
        <translation>Moteur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine could not be set to start at sign-in (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>Le démarrage du moteur à l&apos;ouverture de session n&apos;a pas pu être configuré (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sign-in start could not be removed (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>Le démarrage à l&apos;ouverture de session n&apos;a pas pu être supprimé (%1).</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message>
        <location filename="../export/export_batch_job.cpp" line="+64"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>impossible de créer un dossier temporaire (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+127"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation>
            <numerusform>le moteur ne l&apos;a pas traité en %Ln seconde et a été arrêté</numerusform>
            <numerusform>le moteur ne l&apos;a pas traité en %Ln secondes et a été arrêté</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1 is the result&apos;s path, %2 the reason</extracomment>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportWindow</name>
    <message>
        <location filename="../export/export_window.cpp" line="+43"/>
        <source>Export documents</source>
        <translation>Exporter des documents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose or drop documents, pick a format and where the results go.</source>
        <translation>Choisissez ou déposez des documents, puis un format et le dossier des résultats.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to export</source>
        <translation>Documents à exporter</translation>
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
        <translation>Formats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a format</source>
        <translation>Choisir un format</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat:</source>
        <translation>For&amp;mat&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beside each document</source>
        <extracomment>Where the results go when no target folder is given</extracomment>
        <translation>À côté de chaque document</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Choose...</source>
        <extracomment>Button that chooses the target folder</extracomment>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Choose the folder the results go to</source>
        <translation>Choisir le dossier où placer les résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose target folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Target folder:</source>
        <translation>&amp;Dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Replace existing files</source>
        <translation>&amp;Remplacer les fichiers existants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing files</source>
        <translation>Remplacer les fichiers existants</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export progress</source>
        <translation>Progression de l&apos;exportation</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>&amp;Export</source>
        <extracomment>Button that starts the export</extracomment>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Convert the documents into the chosen format</source>
        <translation>Convertir les documents dans le format choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>Button that stops the export</extracomment>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stop after the document being converted now</source>
        <translation>Arrêter après le document en cours de conversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>Annuler l&apos;exportation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <comment>button that starts the export</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export results</source>
        <translation>Résultats de l&apos;exportation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary</source>
        <translation>Résumé de l&apos;exportation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stopping after the current document...</source>
        <translation>Arrêt après le document en cours...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Documents (%1)</source>
        <extracomment>A file-dialog filter; %1 is the list of file patterns</extracomment>
        <translation>Documents (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Documents</source>
        <translation>Ajouter des documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>aucun moteur bureautique n&apos;a été trouvé&#xa0;; réinstallez la suite pour la réparer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Done: %1</source>
        <extracomment>%1 is the path of the result</extracomment>
        <translation>Terminé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelled: %1</source>
        <extracomment>%1 is the path of the document</extracomment>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the path of the document, %2 why it has no result</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1 of %Ln document(s) exported.</source>
        <extracomment>%1 documents of all %n were exported</extracomment>
        <translation>
            <numerusform>Document exporté&#xa0;: %1 sur %Ln.</numerusform>
            <numerusform>Documents exportés&#xa0;: %1 sur %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::LanguageChoice</name>
    <message>
        <location filename="../settings/language_choice.cpp" line="+26"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The desktop&apos;s language (%1)</source>
        <extracomment>%1 is the name of the language the desktop uses, in that language, e.g. &quot;Deutsch&quot;</extracomment>
        <translation>Langue du bureau (%1)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The language could not be saved in the suite&apos;s settings.</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans les paramètres de la suite.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs of the suite that are already open change their language when they next start.</source>
        <translation>Les programmes de la suite déjà ouverts changeront de langue à leur prochain démarrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The office engine has no language pack for %1: its windows stay in their own language. Programs of the suite that are already open change their language when they next start.</source>
        <extracomment>%1 is a language&apos;s name in that language, e.g. &quot;Español&quot;</extracomment>
        <translation>Le moteur bureautique n&apos;a pas de pack de langue pour %1&#xa0;: ses fenêtres restent dans leur langue d&apos;origine. Les programmes de la suite déjà ouverts changeront de langue à leur prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintCenterWindow</name>
    <message>
        <location filename="../printcenter/print_center_app.cpp" line="+15"/>
        <source>Prints documents on the system&apos;s printers through the office engine.</source>
        <extracomment>The about box&apos;s line on what the program does</extracomment>
        <translation>Imprime des documents sur les imprimantes du système avec le moteur bureautique.</translation>
    </message>
    <message>
        <location filename="../printcenter/print_center_window.cpp" line="+41"/>
        <source>Print documents</source>
        <translation>Imprimer des documents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to print</source>
        <translation>Documents à imprimer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rinter:</source>
        <translation>Im&amp;primante&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Number of copies</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>&amp;Print</source>
        <extracomment>The command that prints the listed documents</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print the documents on the chosen printer</source>
        <translation>Imprimer les documents sur l&apos;imprimante choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <extracomment>The print button&apos;s name for screen readers</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print results</source>
        <translation>Résultats de l&apos;impression</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (default)</source>
        <extracomment>The system&apos;s default printer in the list; %1 is its name</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Documents (%1)</source>
        <extracomment>File-dialog filter; %1 is the file patterns, which stay as they are</extracomment>
        <translation>Documents (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Documents</source>
        <translation>Ajouter des documents</translation>
    </message>
    <message>
        <location filename="../printcenter/print_plan.cpp" line="+21"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then open Print Center again.</source>
        <extracomment>&quot;Print Center&quot; is the program&apos;s name and stays as it is</extracomment>
        <translation>Aucune imprimante n&apos;est installée. Ajoutez une imprimante dans les paramètres d&apos;impression de votre système, puis rouvrez Print Center.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintJob</name>
    <message>
        <location filename="../suite/print_job.cpp" line="+19"/>
        <source>Failed: %1: the engine could not be started</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: le moteur n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine stopped unexpectedly</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: le moteur s&apos;est arrêté de façon inattendue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine reported an error (exit status %2)</source>
        <extracomment>%1 is the document, %2 the number the engine ended with.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: le moteur a signalé une erreur (code de sortie %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1: %2</source>
        <extracomment>%1 is the printer, %2 the document.</extracomment>
        <translation>Envoyé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Failed: %1: no such document</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: document introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the document, %2 why it is refused (&quot;damaged or not a Word file&quot;).</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed: %1: no office engine was found; reinstall the suite to repair it</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: aucun moteur bureautique n&apos;a été trouvé&#xa0;; réinstallez la suite pour la réparer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: no temporary folder could be made (%2)</source>
        <extracomment>%1 is the document, %2 the system&apos;s reason.</extracomment>
        <translation>Échec&#xa0;: %1&#xa0;: impossible de créer un dossier temporaire (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::SettingsWindow</name>
    <message>
        <location filename="../settings/settings_window.cpp" line="+56"/>
        <source>Copy</source>
        <extracomment>Command that copies a shown value (a path) to the clipboard</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Suite settings</source>
        <translation>Paramètres de la suite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office engine</source>
        <translation>Moteur bureautique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine program</source>
        <translation>Programme du moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the engine was found</source>
        <translation>Où le moteur a été trouvé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program:</source>
        <extracomment>The engine&apos;s program file</extracomment>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found by:</source>
        <extracomment>How the engine was found, e.g. &quot;the TAVRIN_SOFFICE environment variable&quot;</extracomment>
        <translation>Trouvé via&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>&amp;Reset Engine Profile...</source>
        <translation>&amp;Réinitialiser le profil du moteur...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the suite&apos;s engine profile back to how it was installed</source>
        <translation>Rétablir le profil du moteur de la suite tel qu&apos;il était à l&apos;installation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset engine profile</source>
        <translation>Réinitialiser le profil du moteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start-up:</source>
        <extracomment>When the engine starts</extracomment>
        <translation>Démarrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lan&amp;guage:</source>
        <extracomment>Label of the choice of the suite&apos;s language</extracomment>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data</source>
        <extracomment>Heading of the suite&apos;s own data: its folder, launch log and recent lists</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder:</source>
        <translation>Dossier de données&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Open &amp;Data Folder</source>
        <translation>Ouvrir le &amp;dossier de données</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Show the suite&apos;s data folder in the file manager</source>
        <translation>Afficher le dossier de données de la suite dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Open &amp;Launch Log</source>
        <translation>Ouvrir le &amp;journal de lancement</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Open the log of what the home window started</source>
        <translation>Ouvrir le journal des lancements effectués depuis la fenêtre d&apos;accueil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open data folder</source>
        <translation>Ouvrir le dossier de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open launch log</source>
        <translation>Ouvrir le journal de lancement</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>&amp;Clear Recent Documents...</source>
        <translation>&amp;Effacer les documents récents...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Empty the recent documents lists of the three editions</source>
        <translation>Vider les listes de documents récents des trois éditions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear recent documents of Write, Sheets and Present</source>
        <extracomment>The screen readers&apos; name of the button; Write, Sheets and Present are the editions&apos; names</extracomment>
        <translation>Effacer les documents récents de Write, Sheets et Present</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings status</source>
        <translation>État des paramètres</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The data folder could not be opened: %1</source>
        <translation>Le dossier de données n&apos;a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launch log could not be opened: %1</source>
        <translation>Le journal de lancement n&apos;a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Not found</source>
        <extracomment>In place of the engine program&apos;s path when no engine was found</extracomment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The launcher has not written a launch log yet.</source>
        <translation>Le lanceur n&apos;a encore écrit aucun journal de lancement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Reset Engine Profile</source>
        <translation>Réinitialiser le profil du moteur</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Reset the engine profile? Your engine settings start afresh at the next start of a document; the old profile is kept aside, not deleted.</source>
        <translation>Réinitialiser le profil du moteur&#xa0;? Les paramètres du moteur repartiront de zéro à la prochaine ouverture d&apos;un document&#xa0;; l&apos;ancien profil est mis de côté, pas supprimé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Recent Documents</source>
        <translation>Effacer les documents récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the lists of recent documents of %1, %2 and %3? The documents themselves are not touched.</source>
        <extracomment>%1, %2 and %3 are the editions&apos; names</extracomment>
        <translation>Effacer les listes de documents récents de %1, %2 et %3&#xa0;? Les documents eux-mêmes ne sont pas modifiés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clearing the recent document lists…</source>
        <translation>Effacement des listes de documents récents…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recent document lists were cleared.</source>
        <translation>Les listes de documents récents ont été effacées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A recent document list could not be cleared; an edition may be busy with it. Try again.</source>
        <translation>Une liste de documents récents n&apos;a pas pu être effacée&#xa0;; une édition l&apos;utilise peut-être. Réessayez.</translation>
    </message>
</context>
</TS>
