<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
جزء من %3، حزمة الإنتاجية المكتبية.

%2

يتولى المحرك المكتبي TAVRIN تحويل المستندات وطباعتها.

© %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <location filename="../companion/companion_window.cpp" line="+54"/>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected documents off the list</source>
        <translation>إزالة المستندات المحددة من القائمة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Documents...</source>
        <translation>إضافة مستندات...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents</source>
        <translation>إضافة مستندات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>Button under the document list that takes the selected documents off it</extracomment>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected documents</source>
        <translation>إزالة المستندات المحددة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Documents...</source>
        <translation>إ&amp;ضافة مستندات...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose documents to add to the list</source>
        <translation>اختيار المستندات المراد إضافتها إلى القائمة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation>إغلاق هذه النافذة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name, e.g. TAVRIN Print Center</extracomment>
        <translation>&amp;حول %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the program&apos;s version</source>
        <translation>عرض إصدار البرنامج</translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <location filename="../docshell/ui/document_check.cpp" line="+21"/>
        <source>Cannot open %1: no file was named.</source>
        <translation>تعذّر فتح %1: لم يُحدَّد اسم أي ملف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: it is a link that leads to no file.</source>
        <translation>تعذّر فتح %1: فهو ارتباط لا يشير إلى أي ملف.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>تعذّر فتح %1: الملف غير موجود.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: it is a folder, not a document.</source>
        <translation>تعذّر فتح %1: فهو مجلد وليس مستندًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: it is not a regular file.</source>
        <translation>تعذّر فتح %1: فهو ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: the file cannot be read.</source>
        <translation>تعذّر فتح %1: تتعذّر قراءة الملف.</translation>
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
        <translation>، </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1. Drop %2 files here.</source>
        <extracomment>%1 lists the refused files&apos; quoted names; %2 lists the kinds of file that may be dropped (DOCX, PDF, ...).</extracomment>
        <translation>تعذّر فتح %1. أفلِت هنا ملفات %2.</translation>
    </message>
</context>
<context>
    <name>DocumentKind</name>
    <message>
        <location filename="../suite/document_kind.cpp" line="+118"/>
        <source>damaged or not a Word file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف Word</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a Word file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف Word.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an Excel file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an Excel file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف Excel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PowerPoint file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف PowerPoint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PowerPoint file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف PowerPoint.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument text file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف OpenDocument للنصوص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument text file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف OpenDocument للنصوص.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument spreadsheet file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف OpenDocument للجداول المُمتدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument spreadsheet file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف OpenDocument للجداول المُمتدة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument presentation file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف OpenDocument للعروض التقديمية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument presentation file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف OpenDocument للعروض التقديمية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not an OpenDocument drawing file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف OpenDocument للرسوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not an OpenDocument drawing file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف OpenDocument للرسوم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged or not a PDF file</source>
        <extracomment>Why a document is refused, as a clause.</extracomment>
        <translation>تالف أو ليس ملف PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged or not a PDF file.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>الملف %1 تالف أو ليس ملف PDF.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a document is refused; %1 is the system&apos;s reason it could not be opened.</extracomment>
        <translation>تتعذّر قراءته (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 cannot be read (%2).</source>
        <extracomment>A document that could not be opened for reading: %1 is its file name, %2 the system&apos;s reason.</extracomment>
        <translation>تتعذّر قراءة %1 (%2).</translation>
    </message>
</context>
<context>
    <name>EngineDiscovery</name>
    <message>
        <location filename="../suite/engine_discovery.cpp" line="+60"/>
        <source>the TAVRIN_SOFFICE environment variable</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>متغير البيئة TAVRIN_SOFFICE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the suite&apos;s registry entry</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>إدخال الحزمة في السجل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the engine folder beside the suite&apos;s programs</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>مجلد المحرك بجوار برامج الحزمة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the standard engine location</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>الموقع القياسي للمحرك</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nowhere: no engine is installed where the suite looks</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>لا شيء: لا يوجد محرك مثبّت حيث تبحث الحزمة</translation>
    </message>
</context>
<context>
    <name>EngineProfile</name>
    <message>
        <location filename="../suite/engine_profile.cpp" line="+65"/>
        <source>its folder %1 could not be made</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>تعذّر إنشاء مجلده %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder %1 cannot be written</source>
        <extracomment>Why the engine profile cannot be used; %1 is a folder.</extracomment>
        <translation>تتعذّر الكتابة في مجلده %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>its settings could not be written (%1)</source>
        <extracomment>Why the engine profile cannot be used; %1 is the reason the settings file could not be written.</extracomment>
        <translation>تعذّرت كتابة إعداداته (%1)</translation>
    </message>
</context>
<context>
    <name>EngineSession</name>
    <message>
        <location filename="../suite/engine_session.cpp" line="+29"/>
        <source>the program that started this one</source>
        <extracomment>How the engine was found, shown after &quot;Found by:&quot;.</extracomment>
        <translation>البرنامج الذي شغّل هذا البرنامج</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The office engine could not be started (system error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>تعذّر تشغيل المحرك المكتبي (خطأ النظام %1).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The suite profile cannot be used: %1</source>
        <extracomment>%1 says why, as a clause (&quot;its folder ... cannot be written&quot;).</extracomment>
        <translation>لا يمكن استخدام ملف تعريف الحزمة: %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The office engine is not installed where the suite looks for it. Reinstall the suite to repair it.</source>
        <translation>المحرك المكتبي غير مثبّت حيث تبحث عنه الحزمة. أعِد تثبيت الحزمة لإصلاح ذلك.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../export/export_command.cpp" line="+21"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>لم يُعثر على محرك مكتبي؛ أعِد تثبيت الحزمة لإصلاح ذلك</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
            <numerusform>جارٍ التصدير: اكتمل %1 من %Ln</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../export/export_request.cpp" line="+32"/>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line switch (&quot;--to&quot;), which stays as it is</extracomment>
        <translation>يتطلب %1 قيمة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown format &quot;%1&quot; (one of: %2)</source>
        <extracomment>%1 is the format given, %2 the list of formats the program knows (&quot;pdf, docx, ...&quot;)</extracomment>
        <translation>تنسيق غير معروف «%1» (التنسيقات المعروفة: %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 needs a whole number of seconds above 0</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>يتطلب %1 عددًا صحيحًا من الثواني أكبر من 0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Usage: %1</source>
        <extracomment>%1 is the program&apos;s command line with its switches, which stay as they are</extracomment>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converts documents with the office engine. Without files, opens the export window.</source>
        <translation>يحوّل المستندات باستخدام المحرك المكتبي. ويفتح نافذة التصدير إن لم تُحدَّد ملفات.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one of: %1 (with files, pdf when not given)</source>
        <extracomment>What --to FORMAT does; %1 is the list of formats (&quot;pdf, docx, ...&quot;), &quot;pdf&quot; stays as it is</extracomment>
        <translation>أحد التنسيقات: %1 (مع الملفات يُستخدم pdf إن لم يُحدَّد)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>where the results go (default: beside each document)</source>
        <extracomment>What --outdir DIR does</extracomment>
        <translation>مكان حفظ النتائج (الافتراضي: بجوار كل مستند)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>overwrite existing results (default: such a file fails)</source>
        <extracomment>What --replace does</extracomment>
        <translation>الكتابة فوق النتائج الموجودة (الافتراضي: يفشل تصدير مثل هذا الملف)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seconds the engine may take over one document (default: 120)</source>
        <extracomment>What --timeout S does</extracomment>
        <translation>الثواني المسموح بها للمحرك لكل مستند (الافتراضي: 120)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what follows is a file, even when it begins with a dash</source>
        <extracomment>What the switch -- does</extracomment>
        <translation>ما يليه يُعامَل كملف، حتى لو بدأ بشرطة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prints &quot;%1&quot; or &quot;%2&quot; per file. Exit status: 0 when every
file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, 128 plus
its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).</source>
        <extracomment>%1 and %2 are the lines tools read and stay as they are; keep the lines of this text short</extracomment>
        <translation>يطبع «%1» أو «%2» لكل ملف. رمز الخروج: 0 إذا حُوِّلت
كل الملفات، و1 إذا فشل أيٌّ منها، و2 لخطأ في الاستخدام؛ وعند الإيقاف
بإشارة: 128 مضافًا إليه رقمها (130 لـ Ctrl+C، و143 لـ SIGTERM، و129 لـ SIGHUP).</translation>
    </message>
</context>
<context>
    <name>ExportProgram</name>
    <message>
        <location filename="../export/export_app.cpp" line="+48"/>
        <source>Converts documents to PDF, Word, Excel, PowerPoint and OpenDocument files, many at once.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>يحوّل المستندات إلى ملفات PDF وWord وExcel وPowerPoint وOpenDocument، عدة مستندات دفعة واحدة.</translation>
    </message>
</context>
<context>
    <name>ExportReason</name>
    <message>
        <location filename="../export/export_format.cpp" line="+80"/>
        <source>a text document cannot be exported as %1, which is for spreadsheets</source>
        <translation>لا يمكن تصدير مستند نصي بتنسيق %1، فهو مخصص للجداول المُمتدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text document cannot be exported as %1, which is for presentations</source>
        <translation>لا يمكن تصدير مستند نصي بتنسيق %1، فهو مخصص للعروض التقديمية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for text documents</source>
        <translation>لا يمكن تصدير جدول مُمتد بتنسيق %1، فهو مخصص للمستندات النصية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a spreadsheet cannot be exported as %1, which is for presentations</source>
        <translation>لا يمكن تصدير جدول مُمتد بتنسيق %1، فهو مخصص للعروض التقديمية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for text documents</source>
        <translation>لا يمكن تصدير عرض تقديمي بتنسيق %1، فهو مخصص للمستندات النصية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a presentation cannot be exported as %1, which is for spreadsheets</source>
        <translation>لا يمكن تصدير عرض تقديمي بتنسيق %1، فهو مخصص للجداول المُمتدة</translation>
    </message>
    <message>
        <location filename="../export/export_plan.cpp" line="+80"/>
        <source>no such document</source>
        <translation>المستند غير موجود</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the result would replace the document itself (%1)</source>
        <translation>ستحل النتيجة محل المستند نفسه (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already the result of %2</source>
        <extracomment>%1 is the result&apos;s path, %2 the path of the other document of the batch that writes it</extracomment>
        <translation>الملف %1 هو بالفعل نتيجة تصدير %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 already exists and was not replaced</source>
        <translation>الملف %1 موجود بالفعل ولم يُستبدَل</translation>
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
        <translation>تعذّر تشغيل المحرك</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the engine stopped unexpectedly</source>
        <translation>توقف المحرك على نحو غير متوقع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine reported an error (exit status %1)</source>
        <translation>أبلغ المحرك عن خطأ (رمز الخروج %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the engine could not read it (damaged, or not a document it knows)</source>
        <translation>تعذّر على المحرك قراءته (تالف، أو ليس مستندًا يعرفه)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the engine produced an incomplete %1 file</source>
        <extracomment>%1 is the format&apos;s name as given to --to (&quot;pdf&quot;, &quot;docx&quot;)</extracomment>
        <translation>أنتج المحرك ملف %1 غير مكتمل</translation>
    </message>
    <message>
        <location filename="../export/result_placement.cpp" line="+25"/>
        <source>it exists; use %1 to overwrite it</source>
        <extracomment>%1 is the command-line switch, which stays as it is</extracomment>
        <translation>الملف موجود؛ استخدم %1 للكتابة فوقه</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>cancelled</source>
        <extracomment>Why a document has no result: the user or the system stopped the export</extracomment>
        <translation>أُلغي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a link to another file, and links are never written through</source>
        <translation>فهو ارتباط إلى ملف آخر، ولا يُكتب عبر الارتباطات مطلقًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>فهو ليس ملفًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it was not replaced</source>
        <translation>فهو للقراءة فقط، لذا لم يُستبدَل</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its folder could not be made</source>
        <translation>تعذّر إنشاء مجلده</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it is on another file system than its staged copy</source>
        <translation>فهو على نظام ملفات غير الذي عليه نسخته المؤقتة</translation>
    </message>
</context>
<context>
    <name>HomeRecent</name>
    <message>
        <location filename="../launcher/recent/home_recent.cpp" line="+99"/>
        <source>“%1” was not found.

Remove it from the list of recent files?</source>
        <extracomment>%1 is the missing document&apos;s file name</extracomment>
        <translation>لم يُعثر على «%1».

هل تريد إزالته من قائمة الملفات الأخيرة؟</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The list of recent files could not be changed: another TAVRIN program may be using it, or it cannot be written. Try again in a moment.</source>
        <translation>تعذّر تغيير قائمة الملفات الأخيرة: ربما يستخدمها برنامج TAVRIN آخر، أو تتعذّر الكتابة فيها. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Clear List</source>
        <extracomment>Title of the box that asks before the recent files list is cleared</extracomment>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list of recent files in every TAVRIN program?

The files themselves are not deleted.</source>
        <translation>هل تريد مسح قائمة الملفات الأخيرة في كل برامج TAVRIN؟

لن تُحذف الملفات نفسها.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../launcher/home/export_options.cpp" line="+47"/>
        <source>Export Options</source>
        <translation>خيارات التصدير</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../launcher/home/home_action.cpp" line="+66"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+35"/>
        <source>Export to PDF</source>
        <translation>تصدير إلى PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_action.cpp" line="+4"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Export to DOCX</source>
        <translation>تصدير إلى DOCX</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_action.cpp" line="-22"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="-8"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+27"/>
        <source>New</source>
        <extracomment>Command that starts a new document</extracomment>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a new document in %1</source>
        <extracomment>%1 is the word processor&apos;s name</extracomment>
        <translation>بدء مستند جديد في %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Open</source>
        <extracomment>Command that opens a document</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a document</source>
        <translation>فتح مستند</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <location filename="../launcher/home/recent_panel.cpp" line="+66"/>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every recent document</source>
        <translation>عرض كل المستندات الأخيرة</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Print</source>
        <extracomment>Command that prints documents</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s printing program</extracomment>
        <translation>طباعة المستندات في %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Convert documents to PDF in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>تحويل المستندات إلى PDF في %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convert documents to DOCX in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>تحويل المستندات إلى DOCX في %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/quick_actions.cpp" line="+2"/>
        <source>Export</source>
        <extracomment>Command that converts documents to another format</extracomment>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert documents in %1</source>
        <extracomment>%1 is the name of the suite&apos;s conversion program</extracomment>
        <translation>تحويل المستندات في %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+4"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open %1</source>
        <extracomment>%1 is the name of the suite&apos;s settings program</extracomment>
        <translation>فتح %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+1"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use the home screen</source>
        <translation>طريقة استخدام الشاشة الرئيسية</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+2"/>
        <source>About %1</source>
        <extracomment>%1 is the suite&apos;s brand or full name</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../launcher/home/home_sidebar.cpp" line="+3"/>
        <source>Exit</source>
        <extracomment>Command that ends the program</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close %1</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>إغلاق %1</translation>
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
حزمة الإنتاجية المكتبية

إنشاء • تحرير • إملاء • تسجيل • تعبئة وتوقيع • طباعة • تصدير

يتولى المحرك المكتبي TAVRIN تحرير المستندات.

%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open any module from the tile grid.

Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.

Dictation and Recording Studio require microphone/camera permission.</source>
        <extracomment>The help box; keep the line breaks.</extracomment>
        <translation>افتح أي وحدة من شبكة المربعات.

لوحة المفاتيح: Ctrl+N مستند جديد، Ctrl+O فتح، Ctrl+P طباعة.

يتطلب الإملاء واستوديو التسجيل إذنًا باستخدام الميكروفون/الكاميرا.</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_header.cpp" line="+77"/>
        <source>%1 logo</source>
        <extracomment>Accessible name of the header&apos;s logo; %1 is the suite&apos;s name</extracomment>
        <translation>شعار %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Productivity Suite</source>
        <translation>حزمة الإنتاجية المكتبية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create  •  Edit  •  Dictate  •  Record  •  Fill &amp; Sign  •  Print  •  Export</source>
        <extracomment>The header&apos;s tagline: the suite&apos;s verbs, two spaces either side of each dot</extracomment>
        <translation>إنشاء  •  تحرير  •  إملاء  •  تسجيل  •  تعبئة وتوقيع  •  طباعة  •  تصدير</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create, Edit, Dictate, Record, Fill &amp; Sign, Print, Export</source>
        <extracomment>The header&apos;s tagline as a screen reader reads it</extracomment>
        <translation>إنشاء، تحرير، إملاء، تسجيل، تعبئة وتوقيع، طباعة، تصدير</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_sidebar.cpp" line="-18"/>
        <source>Home</source>
        <extracomment>The sidebar&apos;s entry for the home screen itself</extracomment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Navigation</source>
        <extracomment>Accessible name of the home screen&apos;s sidebar</extracomment>
        <translation>التنقل</translation>
    </message>
    <message>
        <location filename="../launcher/home/home_template.cpp" line="+12"/>
        <source>Select a Template</source>
        <extracomment>The template list&apos;s first entry, shown while no template is chosen</extracomment>
        <translation>اختر قالبًا</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blank Document</source>
        <extracomment>A template of the template list</extracomment>
        <translation>مستند فارغ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meeting Notes</source>
        <extracomment>A template of the template list</extracomment>
        <translation>محضر اجتماع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEP / 504 Accommodations</source>
        <extracomment>A template of the template list: a plan of a pupil&apos;s special-education accommodations (US)</extracomment>
        <translation>تسهيلات تعليمية IEP / 504</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lesson Plan</source>
        <extracomment>A template of the template list</extracomment>
        <translation>خطة درس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invoice</source>
        <extracomment>A template of the template list</extracomment>
        <translation>فاتورة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Newsletter</source>
        <extracomment>A template of the template list</extracomment>
        <translation>نشرة إخبارية</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Template file missing:
%1

Re-run the installer to repair.</source>
        <translation>ملف القالب مفقود:
%1

أعِد تشغيل برنامج التثبيت لإصلاح ذلك.</translation>
    </message>
    <message>
        <location filename="../launcher/home/quick_actions.cpp" line="-9"/>
        <source>Quick Actions</source>
        <translation>إجراءات سريعة</translation>
    </message>
    <message>
        <location filename="../launcher/home/recent_panel.cpp" line="+6"/>
        <source>View All Recent Files</source>
        <translation>عرض كل الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View all recent files</source>
        <extracomment>Accessible name of the link that opens the list of every recent file</extracomment>
        <translation>عرض كل الملفات الأخيرة</translation>
    </message>
    <message>
        <location filename="../launcher/home/template_list.cpp" line="+19"/>
        <source>Create From Template</source>
        <translation>إنشاء من قالب</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Templates</source>
        <extracomment>Accessible name of the open list of templates</extracomment>
        <translation>القوالب</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create from template</source>
        <extracomment>Accessible name of the template list</extracomment>
        <translation>إنشاء من قالب</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_tile.cpp" line="+34"/>
        <source>Create and edit
documents (DOCX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>إنشاء المستندات
وتحريرها (DOCX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze data, formulas
and charts (XLSX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>تحليل البيانات والصيغ
والمخططات (XLSX)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create, present and
record slide decks (PPTX)</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>إنشاء العروض التقديمية
وتقديمها وتسجيلها (PPTX)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View, fill, sign, edit
and print PDF forms</source>
        <extracomment>A module tile&apos;s description, drawn in two lines: keep one line break</extracomment>
        <translation>عرض نماذج PDF وتعبئتها
وتوقيعها وتحريرها وطباعتها</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <location filename="../launcher/home/home_window.cpp" line="+319"/>
        <source>About %1</source>
        <extracomment>Title of the about box; %1 is the suite&apos;s name</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <extracomment>Title of the help box</extracomment>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>LaunchRunner</name>
    <message>
        <location filename="../launcher/launch/launch_runner.cpp" line="+33"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, as a clause</extracomment>
        <translation>لم تُحدَّث قائمة المستندات الأخيرة: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The TAVRIN office engine is not installed on this machine. Re-run the %1 installer.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>المحرك المكتبي TAVRIN غير مثبّت على هذا الجهاز. أعِد تشغيل برنامج تثبيت %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The office engine could not be started (system error %1). Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is the system&apos;s error number, %2 the suite&apos;s name</extracomment>
        <translation>تعذّر تشغيل المحرك المكتبي (خطأ النظام %1). أعِد تشغيل برنامج تثبيت %2 لإصلاح ذلك.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open PDF</source>
        <extracomment>Title of the dialog that chooses the PDF form to open</extracomment>
        <translation>فتح ملف PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>ملفات PDF (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (%1)</source>
        <extracomment>A file type of the open dialog; %1 is its file pattern</extracomment>
        <translation>كل الملفات (%1)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 could not be started. Re-run the %2 installer to repair it.</source>
        <extracomment>%1 is a program&apos;s file name, %2 the suite&apos;s name</extracomment>
        <translation>تعذّر تشغيل %1. أعِد تشغيل برنامج تثبيت %2 لإصلاح ذلك.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The PDF viewer closed with an error, so the file may not have opened. Try again, or open the file from your file manager.</source>
        <translation>أُغلق عارض PDF بسبب خطأ، لذا ربما لم يُفتح الملف. حاول مرة أخرى، أو افتح الملف من مدير الملفات.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PDF viewer closed with an error, so “%1” may not have opened. Try again, or open the file from your file manager.</source>
        <extracomment>%1 is the PDF&apos;s file name</extracomment>
        <translation>أُغلق عارض PDF بسبب خطأ، لذا ربما لم يُفتح «%1». حاول مرة أخرى، أو افتح الملف من مدير الملفات.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <extracomment>Title of the dialog that chooses a document to open</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All supported (%1)</source>
        <extracomment>The open dialog&apos;s file type; %1 is the file patterns</extracomment>
        <translation>كل الأنواع المدعومة (%1)</translation>
    </message>
    <message>
        <location filename="../launcher/launch/module_start.cpp" line="+65"/>
        <source>Microsoft Edge is required for %1. It is included with Windows 10/11.</source>
        <extracomment>%1 is the name of the PDF module</extracomment>
        <translation>يتطلب %1 متصفح Microsoft Edge، وهو مضمَّن في Windows 10/11.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) is required for %1. None was found at:
%2</source>
        <extracomment>%1 is the name of the PDF module, %2 the places looked at, one per line</extracomment>
        <translation>يتطلب %1 متصفحًا من عائلة Chromium (Microsoft Edge أو Chromium أو Google Chrome). لم يُعثر على أي منها في:
%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Module file missing:
%1

Re-run the installer to repair.</source>
        <translation>ملف الوحدة مفقود:
%1

أعِد تشغيل برنامج التثبيت لإصلاح ذلك.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module not installed in this build:
%1</source>
        <translation>الوحدة غير مضمَّنة في هذه النسخة:
%1</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../suite/pdf_export.cpp" line="+116"/>
        <source>PDF export cancelled; %1 was not changed.</source>
        <extracomment>%1 is the PDF file the export would have written.</extracomment>
        <translation>أُلغي التصدير إلى PDF؛ ولم يتغير %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine could not be started.</source>
        <translation>فشل التصدير إلى PDF: تعذّر تشغيل المحرك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF export failed: the engine stopped unexpectedly.</source>
        <translation>فشل التصدير إلى PDF: توقف المحرك على نحو غير متوقع.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF export failed: the engine reported an error (exit status %1).</source>
        <extracomment>%1 is the number the engine ended with.</extracomment>
        <translation>فشل التصدير إلى PDF: أبلغ المحرك عن خطأ (رمز الخروج %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced no PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>فشل التصدير إلى PDF: لم يُنتج المحرك ملف PDF من %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF export failed: what the engine produced from %1 is not a PDF.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>فشل التصدير إلى PDF: ما أنتجه المحرك من %1 ليس ملف PDF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF export failed: the engine produced an incomplete PDF from %1.</source>
        <extracomment>%1 is the document that was to be exported.</extracomment>
        <translation>فشل التصدير إلى PDF: أنتج المحرك ملف PDF غير مكتمل من %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exported PDF: %1</source>
        <extracomment>%1 is the PDF file written.</extracomment>
        <translation>تم تصدير ملف PDF: %1</translation>
    </message>
</context>
<context>
    <name>ProfileReset</name>
    <message>
        <location filename="../settings/settings_actions.cpp" line="+22"/>
        <source>The engine profile could not be renamed to %1; it was left as it is.</source>
        <extracomment>%1 is the folder the profile was to be kept aside as</extracomment>
        <translation>تعذّرت إعادة تسمية ملف تعريف المحرك إلى %1؛ وتُرك كما هو.</translation>
    </message>
    <message>
        <location filename="../settings/settings_decisions.cpp" line="+21"/>
        <source>The engine profile is in use by a running %1 document window. Close all documents and try again.</source>
        <extracomment>%1 is the product&apos;s brand, which stays as it is</extracomment>
        <translation>ملف تعريف المحرك قيد الاستخدام في نافذة مستند %1 مفتوحة. أغلق كل المستندات وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no engine profile yet; it is made at the next start of a document.</source>
        <translation>لا يوجد ملف تعريف للمحرك بعد؛ سيُنشأ عند بدء مستند في المرة القادمة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The engine profile was reset a moment ago (%1 exists). Try again in a second.</source>
        <extracomment>%1 is the folder the profile would be kept aside as</extracomment>
        <translation>أُعيد تعيين ملف تعريف المحرك قبل لحظات (%1 موجود). حاول مرة أخرى بعد ثانية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine profile was reset. The old one is kept as %1; a new one is made at the next start of a document.</source>
        <extracomment>%1 is the folder the old profile is kept as</extracomment>
        <translation>أُعيد تعيين ملف تعريف المحرك. احتُفظ بالملف القديم باسم %1؛ وسيُنشأ ملف جديد عند بدء مستند في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../suite/suite_language.cpp" line="+20"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text to show: &quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecentDialog</name>
    <message>
        <location filename="../launcher/recent/recent_dialog.cpp" line="+31"/>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All recent files</source>
        <extracomment>Accessible name of the dialog that lists every recent file</extracomment>
        <translation>كل الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Filter:</source>
        <extracomment>Label of the field that narrows the list of recent files</extracomment>
        <translation>&amp;تصفية:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter recent files</source>
        <translation>تصفية الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or folder</source>
        <translation>اكتب جزءًا من اسم ملف أو مجلد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <extracomment>Button that opens the selected recent file</extracomment>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>فتح الملف المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove &amp;Missing Files</source>
        <translation>إ&amp;زالة الملفات المفقودة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove missing files from the list</source>
        <translation>إزالة الملفات المفقودة من القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear List…</source>
        <translation>&amp;مسح القائمة…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the recent files list</source>
        <translation>مسح قائمة الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Button that closes the dialog</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close recent files</source>
        <translation>إغلاق الملفات الأخيرة</translation>
    </message>
</context>
<context>
    <name>RecentEmptyState</name>
    <message>
        <location filename="../launcher/recent/recent_empty_state.cpp" line="+92"/>
        <source>Open</source>
        <extracomment>Button that opens a document</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a document</source>
        <translation>فتح مستند</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <extracomment>Button that starts a new document</extracomment>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New document</source>
        <translation>مستند جديد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No recent documents yet. Open or create one to see it here.</source>
        <translation>لا توجد مستندات أخيرة بعد. افتح مستندًا أو أنشئ واحدًا ليظهر هنا.</translation>
    </message>
</context>
<context>
    <name>RecentTable</name>
    <message>
        <location filename="../launcher/recent/recent_documents.cpp" line="+87"/>
        <source>not reachable</source>
        <extracomment>Shown in the Date Modified column when a recent file&apos;s folder did not answer in time</extracomment>
        <translation>تعذّر الوصول</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>File not found: %1</source>
        <extracomment>Tool tip of a recent file that is gone; %1 is its path</extracomment>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <location filename="../launcher/recent/recent_table.cpp" line="+47"/>
        <source>Name</source>
        <extracomment>Column of the recent files table: the file&apos;s name</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <extracomment>Column of the recent files table: the file&apos;s format (DOCX, PDF, ...)</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <extracomment>Column of the recent files table: the folder that holds the file</extracomment>
        <translation>الموقع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recent files</source>
        <extracomment>Accessible name of the recent files table</extracomment>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter to open the selected file; the context menu offers more</source>
        <translation>اضغط Enter لفتح الملف المحدد؛ وتتيح قائمة السياق المزيد من الخيارات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <extracomment>Row menu entry that opens the selected recent file</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the selected file</source>
        <translation>فتح الملف المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد المحتوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the folder that holds the selected file</source>
        <translation>عرض المجلد الذي يحتوي على الملف المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from List</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the selected file off the list; the file stays</source>
        <translation>إزالة الملف المحدد من القائمة دون حذفه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Missing Files</source>
        <translation>إزالة الملفات المفقودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take the files that are gone off the list</source>
        <translation>إزالة الملفات التي لم تعد موجودة من القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List…</source>
        <translation>مسح القائمة…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the list of recent files in every TAVRIN program</source>
        <translation>مسح قائمة الملفات الأخيرة في كل برامج TAVRIN</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>More actions</source>
        <extracomment>Tool tip of the cell that opens a row&apos;s menu</extracomment>
        <translation>مزيد من الإجراءات</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent file actions</source>
        <extracomment>Accessible name of a recent file&apos;s menu</extracomment>
        <translation>إجراءات الملف</translation>
    </message>
</context>
<context>
    <name>SettingsProgram</name>
    <message>
        <location filename="../settings/settings_app.cpp" line="+14"/>
        <source>Shows the office engine the suite uses and looks after the suite&apos;s own data.</source>
        <extracomment>One line of the about box</extracomment>
        <translation>يعرض المحرك المكتبي الذي تستخدمه الحزمة ويتولى إدارة بياناتها.</translation>
    </message>
</context>
<context>
    <name>Tavrin::DocWindow</name>
    <message>
        <location filename="../docshell/ui/doc_window.cpp" line="+47"/>
        <source>Word processing — DOCX / ODT / RTF</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>معالجة النصوص — DOCX / ODT / RTF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spreadsheets — XLSX / ODS / CSV</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>الجداول المُمتدة — XLSX / ODS / CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presentations — PPTX / ODP</source>
        <extracomment>Line under the edition&apos;s name; the format names stay as they are</extracomment>
        <translation>العروض التقديمية — PPTX / ODP</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>كل الملفات (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Documents</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>المستندات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workbooks</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>الجداول المُمتدة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presentations</source>
        <extracomment>File-dialog filter name, followed by the file patterns</extracomment>
        <translation>العروض التقديمية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The office engine was not found. Reinstall %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name</extracomment>
        <translation>لم يُعثر على المحرك المكتبي. أعِد تثبيت %1 لإصلاح ذلك.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The recent documents list was not updated: %1.</source>
        <extracomment>%1 says why, e.g. another program kept the list locked</extracomment>
        <translation>لم تُحدَّث قائمة المستندات الأخيرة: %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new document in the engine</source>
        <translation>بدء مستند جديد في المحرك</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document from a folder</source>
        <translation>فتح مستند من مجلد</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+112"/>
        <source>Open…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Save &amp;As…</source>
        <translation>&amp;حفظ باسم…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the document under another name in the engine</source>
        <translation>حفظ المستند باسم آخر في المحرك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as P&amp;DF</source>
        <translation>&amp;تصدير كملف PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the document to a PDF file</source>
        <translation>تصدير المستند إلى ملف PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+324"/>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <location line="-321"/>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the document on the default printer</source>
        <translation>طباعة المستند على الطابعة الافتراضية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this window</source>
        <translation>إغلاق هذه النافذة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in engine for editing</source>
        <translation>فتح في المحرك للتحرير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the document in the engine&apos;s window to edit it</source>
        <translation>فتح المستند في نافذة المحرك لتحريره</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;ملء الشاشة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show this window on the whole screen</source>
        <translation>عرض هذه النافذة على الشاشة بأكملها</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;شريط الحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>إظهار شريط الحالة أو إخفاؤه</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+188"/>
        <source>About %1</source>
        <extracomment>%1 is the edition&apos;s name, e.g. Tavrin Write™</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Show the edition&apos;s version and engine</source>
        <translation>عرض إصدار البرنامج والمحرك</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>ال&amp;مستندات الأخيرة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main</source>
        <comment>tool bar</comment>
        <extracomment>Name of the window&apos;s tool bar, as its context menu shows it</extracomment>
        <translation>الشريط الرئيسي</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open in Editor</source>
        <translation>فتح في المحرر</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Recent documents</source>
        <translation>المستندات الأخيرة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF export in progress</source>
        <translation>التصدير إلى PDF قيد التنفيذ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>إلغاء التصدير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel PDF export</source>
        <translation>إلغاء التصدير إلى PDF</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No recent documents</source>
        <translation>لا توجد مستندات أخيرة</translation>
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
        <translation>%1، %2</translation>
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
الإصدار %2
أحد برامج حزمة %3 من %4.

يتولى المحرك المكتبي تحرير المستندات.
المحرك: %5</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Opening a new document…</source>
        <translation>جارٍ فتح مستند جديد…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opening %1…</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>جارٍ فتح %1…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Open</source>
        <comment>title of the dialog that opens a document</comment>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+18"/>
        <source>Engine missing</source>
        <translation>المحرك غير موجود</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To save a new document under a name of your choice, use Save As in the window where you edit it.</source>
        <translation>لحفظ مستند جديد بالاسم الذي تختاره، استخدم «حفظ باسم» في النافذة التي تحرره فيها.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose a document to export to PDF</source>
        <translation>اختر مستندًا لتصديره إلى PDF</translation>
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
        <translation>جارٍ التصدير إلى PDF: %1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelling the PDF export…</source>
        <translation>جارٍ إلغاء التصدير إلى PDF…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <extracomment>Title of the box that says there is nothing to print yet</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a document first, then print it.</source>
        <translation>افتح مستندًا أولًا، ثم اطبعه.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A print is already on its way; try again when it is done.</source>
        <translation>هناك مهمة طباعة جارية بالفعل؛ حاول مرة أخرى عند انتهائها.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then print again.</source>
        <translation>لا توجد طابعة مثبّتة. أضف طابعة من إعدادات الطابعات في نظامك، ثم اطبع مرة أخرى.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing %1 on %2…</source>
        <extracomment>%1 is the document&apos;s file name, %2 the printer&apos;s name</extracomment>
        <translation>جارٍ طباعة %1 على %2…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Engine error</source>
        <translation>خطأ في المحرك</translation>
    </message>
</context>
<context>
    <name>Tavrin::EngineAdapter</name>
    <message>
        <location filename="../docshell/engine/engine_adapter.cpp" line="+32"/>
        <source>The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>المحرك المكتبي TAVRIN غير مثبّت على هذا الجهاز. أعِد تثبيت %1 لإصلاح ذلك.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.</source>
        <extracomment>%1 is the suite&apos;s name; &quot;TAVRIN&quot; names the engine and stays as it is</extracomment>
        <translation>تعذّر تشغيل المحرك المكتبي TAVRIN. أعِد تشغيل برنامج تثبيت %1 لإصلاح ذلك.</translation>
    </message>
</context>
<context>
    <name>Tavrin::PdfExportJob</name>
    <message>
        <location filename="../suite/pdf_export_job.cpp" line="+41"/>
        <source>PDF export failed: %1</source>
        <extracomment>%1 says why the document was refused, as a sentence.</extracomment>
        <translation>فشل التصدير إلى PDF: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF export failed: no temporary folder could be made (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>فشل التصدير إلى PDF: تعذّر إنشاء مجلد مؤقت (%1).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PDF export failed: %1 could not be written (%2).</source>
        <extracomment>%1 is the PDF file to write, %2 the system&apos;s reason.</extracomment>
        <translation>فشل التصدير إلى PDF: تعذّرت كتابة %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Tavrin::RecentStoreWriter</name>
    <message>
        <location filename="../suite/recent_store_writer.cpp" line="+52"/>
        <source>another program kept the list of recent documents locked, so %1 is not in it</source>
        <extracomment>Why a document is missing from the recent documents list; %1 is the document.</extracomment>
        <translation>أبقى برنامج آخر قائمة المستندات الأخيرة مقفلة، فلم يُضَف إليها %1</translation>
    </message>
</context>
<context>
    <name>tavrin::EngineAheadSwitches</name>
    <message>
        <location filename="../settings/engine_ahead_switches.cpp" line="+16"/>
        <source>Start the engine &amp;ahead</source>
        <translation>&amp;تشغيل المحرك مسبقًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Also start it when I &amp;sign in</source>
        <translation>تشغيله أيضًا عند تسجيل ال&amp;دخول</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start the engine ahead</source>
        <translation>تشغيل المحرك مسبقًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the home window has opened, the office engine starts without a window, so that the first document opens at once.</source>
        <translation>بعد فتح النافذة الرئيسية، يبدأ تشغيل المحرك المكتبي دون نافذة، ليُفتح أول مستند على الفور.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also start the engine when I sign in</source>
        <translation>تشغيل المحرك أيضًا عند تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The setting could not be saved in %1.</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>تعذّر حفظ الإعداد في %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 engine</source>
        <extracomment>The name the desktop&apos;s list of programs started at sign-in shows; %1 is the product&apos;s name</extracomment>
        <translation>محرك %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The engine could not be set to start at sign-in (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>تعذّر ضبط المحرك ليبدأ عند تسجيل الدخول (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sign-in start could not be removed (%1).</source>
        <extracomment>%1 is the file or registry value that starts the engine at sign-in</extracomment>
        <translation>تعذّرت إزالة التشغيل عند تسجيل الدخول (%1).</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message>
        <location filename="../export/export_batch_job.cpp" line="+64"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>تعذّر إنشاء مجلد مؤقت (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+127"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation>
            <numerusform>لم يُكمل المحرك معالجته خلال %Ln ثانية فأُوقِف</numerusform>
            <numerusform>لم يُكمل المحرك معالجته خلال ثانية واحدة فأُوقِف</numerusform>
            <numerusform>لم يُكمل المحرك معالجته خلال ثانيتين فأُوقِف</numerusform>
            <numerusform>لم يُكمل المحرك معالجته خلال %Ln ثوانٍ فأُوقِف</numerusform>
            <numerusform>لم يُكمل المحرك معالجته خلال %Ln ثانية فأُوقِف</numerusform>
            <numerusform>لم يُكمل المحرك معالجته خلال %Ln ثانية فأُوقِف</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 could not be written (%2)</source>
        <extracomment>%1 is the result&apos;s path, %2 the reason</extracomment>
        <translation>تعذّرت كتابة %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::ExportWindow</name>
    <message>
        <location filename="../export/export_window.cpp" line="+43"/>
        <source>Export documents</source>
        <translation>تصدير المستندات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose or drop documents, pick a format and where the results go.</source>
        <translation>اختر المستندات أو أفلِتها هنا، ثم حدد التنسيق ومكان حفظ النتائج.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to export</source>
        <translation>المستندات المراد تصديرها</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Format</source>
        <extracomment>The name screen readers give the list of formats</extracomment>
        <translation>التنسيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formats</source>
        <translation>التنسيقات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a format</source>
        <translation>اختر تنسيقًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat:</source>
        <translation>&amp;التنسيق:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target folder</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beside each document</source>
        <extracomment>Where the results go when no target folder is given</extracomment>
        <translation>بجوار كل مستند</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Choose...</source>
        <extracomment>Button that chooses the target folder</extracomment>
        <translation>اختيار...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Choose the folder the results go to</source>
        <translation>اختيار المجلد الذي تُحفظ فيه النتائج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose target folder</source>
        <translation>اختيار مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Target folder:</source>
        <translation>مجلد ال&amp;وجهة:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Replace existing files</source>
        <translation>ال&amp;كتابة فوق الملفات الموجودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing files</source>
        <translation>الكتابة فوق الملفات الموجودة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export progress</source>
        <translation>تقدّم التصدير</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>&amp;Export</source>
        <extracomment>Button that starts the export</extracomment>
        <translation>&amp;تصدير</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Convert the documents into the chosen format</source>
        <translation>تحويل المستندات إلى التنسيق المحدد</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>Button that stops the export</extracomment>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stop after the document being converted now</source>
        <translation>الإيقاف بعد المستند الجاري تحويله</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel export</source>
        <translation>إلغاء التصدير</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <comment>button that starts the export</comment>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export results</source>
        <translation>نتائج التصدير</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary</source>
        <translation>ملخص التصدير</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stopping after the current document...</source>
        <translation>جارٍ الإيقاف بعد المستند الحالي...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Documents (%1)</source>
        <extracomment>A file-dialog filter; %1 is the list of file patterns</extracomment>
        <translation>المستندات (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Documents</source>
        <translation>إضافة مستندات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Folder</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no office engine was found; reinstall the suite to repair it</source>
        <translation>لم يُعثر على محرك مكتبي؛ أعِد تثبيت الحزمة لإصلاح ذلك</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Done: %1</source>
        <extracomment>%1 is the path of the result</extracomment>
        <translation>تم: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelled: %1</source>
        <extracomment>%1 is the path of the document</extracomment>
        <translation>أُلغي: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the path of the document, %2 why it has no result</extracomment>
        <translation>فشل: %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1 of %Ln document(s) exported.</source>
        <extracomment>%1 documents of all %n were exported</extracomment>
        <translation>
            <numerusform>تم تصدير %1 من %Ln مستند.</numerusform>
            <numerusform>تم تصدير %1 من مستند واحد.</numerusform>
            <numerusform>تم تصدير %1 من مستندين.</numerusform>
            <numerusform>تم تصدير %1 من %Ln مستندات.</numerusform>
            <numerusform>تم تصدير %1 من %Ln مستندًا.</numerusform>
            <numerusform>تم تصدير %1 من %Ln مستند.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::LanguageChoice</name>
    <message>
        <location filename="../settings/language_choice.cpp" line="+26"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The desktop&apos;s language (%1)</source>
        <extracomment>%1 is the name of the language the desktop uses, in that language, e.g. &quot;Deutsch&quot;</extracomment>
        <translation>لغة سطح المكتب (%1)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The language could not be saved in the suite&apos;s settings.</source>
        <translation>تعذّر حفظ اللغة في إعدادات الحزمة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs of the suite that are already open change their language when they next start.</source>
        <translation>تتغير لغة برامج الحزمة المفتوحة حاليًا عند تشغيلها في المرة القادمة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The office engine has no language pack for %1: its windows stay in their own language. Programs of the suite that are already open change their language when they next start.</source>
        <extracomment>%1 is a language&apos;s name in that language, e.g. &quot;Español&quot;</extracomment>
        <translation>ليست لدى المحرك المكتبي حزمة لغة لـ %1: ستبقى نوافذه بلغتها الأصلية. تتغير لغة برامج الحزمة المفتوحة حاليًا عند تشغيلها في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintCenterWindow</name>
    <message>
        <location filename="../printcenter/print_center_app.cpp" line="+15"/>
        <source>Prints documents on the system&apos;s printers through the office engine.</source>
        <extracomment>The about box&apos;s line on what the program does</extracomment>
        <translation>يطبع المستندات على طابعات النظام عبر المحرك المكتبي.</translation>
    </message>
    <message>
        <location filename="../printcenter/print_center_window.cpp" line="+41"/>
        <source>Print documents</source>
        <translation>طباعة المستندات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents to print</source>
        <translation>المستندات المراد طباعتها</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>الطابعات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rinter:</source>
        <translation>&amp;الطابعة:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No printer</source>
        <translation>لا توجد طابعة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Number of copies</source>
        <translation>عدد النسخ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copies:</source>
        <translation>&amp;عدد النسخ:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>&amp;Print</source>
        <extracomment>The command that prints the listed documents</extracomment>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print the documents on the chosen printer</source>
        <translation>طباعة المستندات على الطابعة المحددة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <extracomment>The print button&apos;s name for screen readers</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print results</source>
        <translation>نتائج الطباعة</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (default)</source>
        <extracomment>The system&apos;s default printer in the list; %1 is its name</extracomment>
        <translation>%1 (الافتراضية)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Documents (%1)</source>
        <extracomment>File-dialog filter; %1 is the file patterns, which stay as they are</extracomment>
        <translation>المستندات (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (%1)</source>
        <extracomment>File-dialog filter; %1 is the file pattern, which stays as it is</extracomment>
        <translation>كل الملفات (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Documents</source>
        <translation>إضافة مستندات</translation>
    </message>
    <message>
        <location filename="../printcenter/print_plan.cpp" line="+21"/>
        <source>No printer is installed. Add a printer in your system&apos;s printer settings, then open Print Center again.</source>
        <extracomment>&quot;Print Center&quot; is the program&apos;s name and stays as it is</extracomment>
        <translation>لا توجد طابعة مثبّتة. أضف طابعة من إعدادات الطابعات في نظامك، ثم افتح Print Center مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>tavrin::PrintJob</name>
    <message>
        <location filename="../suite/print_job.cpp" line="+19"/>
        <source>Failed: %1: the engine could not be started</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>فشل: %1: تعذّر تشغيل المحرك</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine stopped unexpectedly</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>فشل: %1: توقف المحرك على نحو غير متوقع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed: %1: the engine reported an error (exit status %2)</source>
        <extracomment>%1 is the document, %2 the number the engine ended with.</extracomment>
        <translation>فشل: %1: أبلغ المحرك عن خطأ (رمز الخروج %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1: %2</source>
        <extracomment>%1 is the printer, %2 the document.</extracomment>
        <translation>أُرسل إلى %1: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Failed: %1: no such document</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>فشل: %1: المستند غير موجود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: %2</source>
        <extracomment>%1 is the document, %2 why it is refused (&quot;damaged or not a Word file&quot;).</extracomment>
        <translation>فشل: %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed: %1: no office engine was found; reinstall the suite to repair it</source>
        <extracomment>%1 is the document.</extracomment>
        <translation>فشل: %1: لم يُعثر على محرك مكتبي؛ أعِد تثبيت الحزمة لإصلاح ذلك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed: %1: no temporary folder could be made (%2)</source>
        <extracomment>%1 is the document, %2 the system&apos;s reason.</extracomment>
        <translation>فشل: %1: تعذّر إنشاء مجلد مؤقت (%2)</translation>
    </message>
</context>
<context>
    <name>tavrin::SettingsWindow</name>
    <message>
        <location filename="../settings/settings_window.cpp" line="+56"/>
        <source>Copy</source>
        <extracomment>Command that copies a shown value (a path) to the clipboard</extracomment>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Suite settings</source>
        <translation>إعدادات الحزمة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Office engine</source>
        <translation>المحرك المكتبي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine program</source>
        <translation>برنامج المحرك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the engine was found</source>
        <translation>مكان العثور على المحرك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program:</source>
        <extracomment>The engine&apos;s program file</extracomment>
        <translation>البرنامج:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found by:</source>
        <extracomment>How the engine was found, e.g. &quot;the TAVRIN_SOFFICE environment variable&quot;</extracomment>
        <translation>طريقة العثور:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>&amp;Reset Engine Profile...</source>
        <translation>إ&amp;عادة تعيين ملف تعريف المحرك...</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the suite&apos;s engine profile back to how it was installed</source>
        <translation>إرجاع ملف تعريف المحرك الخاص بالحزمة إلى حالته عند التثبيت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset engine profile</source>
        <translation>إعادة تعيين ملف تعريف المحرك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start-up:</source>
        <extracomment>When the engine starts</extracomment>
        <translation>بدء التشغيل:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lan&amp;guage:</source>
        <extracomment>Label of the choice of the suite&apos;s language</extracomment>
        <translation>ال&amp;لغة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data</source>
        <extracomment>Heading of the suite&apos;s own data: its folder, launch log and recent lists</extracomment>
        <translation>البيانات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data folder</source>
        <translation>مجلد البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder:</source>
        <translation>مجلد البيانات:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Open &amp;Data Folder</source>
        <translation>فتح مجلد ال&amp;بيانات</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Show the suite&apos;s data folder in the file manager</source>
        <translation>عرض مجلد بيانات الحزمة في مدير الملفات</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Open &amp;Launch Log</source>
        <translation>&amp;فتح سجل التشغيل</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Open the log of what the home window started</source>
        <translation>فتح سجل ما شغّلته النافذة الرئيسية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open data folder</source>
        <translation>فتح مجلد البيانات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open launch log</source>
        <translation>فتح سجل التشغيل</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>&amp;Clear Recent Documents...</source>
        <translation>مسح &amp;قوائم المستندات الأخيرة...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Empty the recent documents lists of the three editions</source>
        <translation>إفراغ قوائم المستندات الأخيرة في البرامج الثلاثة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear recent documents of Write, Sheets and Present</source>
        <extracomment>The screen readers&apos; name of the button; Write, Sheets and Present are the editions&apos; names</extracomment>
        <translation>مسح قوائم المستندات الأخيرة في Write وSheets وPresent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings status</source>
        <translation>حالة الإعدادات</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The data folder could not be opened: %1</source>
        <translation>تعذّر فتح مجلد البيانات: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launch log could not be opened: %1</source>
        <translation>تعذّر فتح سجل التشغيل: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Not found</source>
        <extracomment>In place of the engine program&apos;s path when no engine was found</extracomment>
        <translation>لم يُعثر عليه</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The launcher has not written a launch log yet.</source>
        <translation>لم تُنشئ النافذة الرئيسية سجل تشغيل بعد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Reset Engine Profile</source>
        <translation>إعادة تعيين ملف تعريف المحرك</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Reset the engine profile? Your engine settings start afresh at the next start of a document; the old profile is kept aside, not deleted.</source>
        <translation>هل تريد إعادة تعيين ملف تعريف المحرك؟ ستبدأ إعدادات المحرك من جديد عند بدء مستند في المرة القادمة؛ وسيُحتفظ بملف التعريف القديم جانبًا دون حذفه.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Recent Documents</source>
        <translation>مسح قوائم المستندات الأخيرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the lists of recent documents of %1, %2 and %3? The documents themselves are not touched.</source>
        <extracomment>%1, %2 and %3 are the editions&apos; names</extracomment>
        <translation>هل تريد مسح قوائم المستندات الأخيرة في %1 و%2 و%3؟ لن تتأثر المستندات نفسها.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clearing the recent document lists…</source>
        <translation>جارٍ مسح قوائم المستندات الأخيرة…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recent document lists were cleared.</source>
        <translation>تم مسح قوائم المستندات الأخيرة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A recent document list could not be cleared; an edition may be busy with it. Try again.</source>
        <translation>تعذّر مسح إحدى قوائم المستندات الأخيرة؛ ربما يستخدمها أحد البرامج. حاول مرة أخرى.</translation>
    </message>
</context>
</TS>
