; The TAVRIN Meridel installer for 64-bit Windows (NSIS 3, Unicode).
; makensis -INPUTCHARSET UTF8 -DICON=<launcher .ico> -DFILE_LIST=<files.nsh> -DUNFILE_LIST=<unfiles.nsh> -DOUTFILE=<setup.exe> tavrin-meridel.nsi
; packaging/windows/make-installer.sh writes the two lists from the staged installation and runs this.
;
; A per-machine installation into "Program Files\TAVRIN Meridel" (administrator rights): the
; editions read the engine's location from HKLM, which only a per-machine installation may write.
; The installation folder holds the programs with Qt's DLLs and plugins, branding\, modules\ and
; templates\. Start menu entries for every program; the editions' formats are offered to "Open
; with" and become the default only where no program owns them yet. When an engine is found (or
; given with /ENGINE=<path to soffice.exe>), its path goes to
; HKLM\SOFTWARE\Corvane Systems\Tavrin Productivity Suite, value SofficePath (64-bit view).
; The uninstaller removes what the installer put there and keeps the user's data folder
; (%LOCALAPPDATA%\Corvane Systems\TAVRIN Meridel: launch log, engine profile) and the recent lists.
; Both run silently with /S.
;
; In English, Spanish, German, French and Arabic (right to left): an interactive installation asks
; for the language, offering Windows' display language first (English when it is none of them); a
; silent one takes that language without asking. The installer keeps the choice beside its
; uninstall entry: the uninstaller speaks the same language, and a later installation (an update)
; takes it without asking again.

; A 64-bit installer: it runs where the 64-bit suite runs (also under a 64-bit-only Wine), and
; writes the registry's 64-bit view, which the 64-bit editions read.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!ifndef VERSION
  !define VERSION "1.0.0"
!endif
!ifndef OUTFILE
  !define OUTFILE "TAVRIN-Meridel-${VERSION}-setup.exe"
!endif
!define PRODUCT "TAVRIN Meridel"
!define COMPANY "Corvane Systems"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TAVRIN Meridel"
!define SUITE_KEY "SOFTWARE\Corvane Systems\Tavrin Productivity Suite"
!define STARTMENU "$SMPROGRAMS\TAVRIN Meridel"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\TAVRIN Meridel"
; A new version goes where the last one was.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${COMPANY}"

; The setup program's version information, one string table per language (English first).
VIProductVersion "${VERSION}.0"
!macro SetupVersionInfo LANGID DESCRIPTION
  VIAddVersionKey /LANG=${LANGID} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANGID} "CompanyName" "${COMPANY}"
  VIAddVersionKey /LANG=${LANGID} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANGID} "FileVersion" "${VERSION}.0"
  VIAddVersionKey /LANG=${LANGID} "ProductVersion" "${VERSION}.0"
  VIAddVersionKey /LANG=${LANGID} "LegalCopyright" "Copyright (C) ${COMPANY}"
!macroend
!insertmacro SetupVersionInfo 1033 "${PRODUCT} Setup"
!insertmacro SetupVersionInfo 3082 "Programa de instalación de ${PRODUCT}"
!insertmacro SetupVersionInfo 1031 "Installationsprogramm für ${PRODUCT}"
!insertmacro SetupVersionInfo 1036 "Programme d’installation de ${PRODUCT}"
!insertmacro SetupVersionInfo 1025 "برنامج إعداد ${PRODUCT}"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrin-meridel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProduct)"
; The language chosen at installation, kept for the uninstaller and for the next installation
; (which then does not ask again). The installer writes it itself, silent installations included.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
; The question comes before any language is chosen: it is asked in Windows' display language.
!define MUI_LANGDLL_WINDOWTITLE "$(LanguageDialogTitle)"
!define MUI_LANGDLL_INFO "$(LanguageDialogText)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English first: the language taken when Windows' display language is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Arabic"
; The language dialog's plug-in first in the solid archive: .onInit needs it before anything else.
!insertmacro MUI_RESERVEFILE_LANGDLL

Var Engine

; The installer's own texts; the pages' texts come with NSIS's language files.
LangString LanguageDialogTitle ${LANG_ENGLISH} "Installer Language"
LangString LanguageDialogTitle ${LANG_SPANISH} "Idioma del instalador"
LangString LanguageDialogTitle ${LANG_GERMAN} "Sprache des Installationsprogramms"
LangString LanguageDialogTitle ${LANG_FRENCH} "Langue du programme d’installation"
LangString LanguageDialogTitle ${LANG_ARABIC} "لغة برنامج التثبيت"
LangString LanguageDialogText ${LANG_ENGLISH} "Please select a language."
LangString LanguageDialogText ${LANG_SPANISH} "Seleccione un idioma."
LangString LanguageDialogText ${LANG_GERMAN} "Bitte wählen Sie eine Sprache."
LangString LanguageDialogText ${LANG_FRENCH} "Veuillez choisir une langue."
LangString LanguageDialogText ${LANG_ARABIC} "يُرجى اختيار لغة."
LangString Needs64Bit ${LANG_ENGLISH} "${PRODUCT} needs 64-bit Windows."
LangString Needs64Bit ${LANG_SPANISH} "${PRODUCT} necesita Windows de 64 bits."
LangString Needs64Bit ${LANG_GERMAN} "${PRODUCT} benötigt ein 64-Bit-Windows."
LangString Needs64Bit ${LANG_FRENCH} "${PRODUCT} nécessite Windows 64 bits."
LangString Needs64Bit ${LANG_ARABIC} "يتطلب ${PRODUCT} نظام Windows بإصدار 64 بت."
LangString StartProduct ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString StartProduct ${LANG_SPANISH} "Iniciar ${PRODUCT}"
LangString StartProduct ${LANG_GERMAN} "${PRODUCT} starten"
LangString StartProduct ${LANG_FRENCH} "Démarrer ${PRODUCT}"
LangString StartProduct ${LANG_ARABIC} "تشغيل ${PRODUCT}"
; The Start menu entry of the uninstaller (a file name: no \ / : * ? " < > |).
LangString UninstallShortcut ${LANG_ENGLISH} "Uninstall ${PRODUCT}"
LangString UninstallShortcut ${LANG_SPANISH} "Desinstalar ${PRODUCT}"
LangString UninstallShortcut ${LANG_GERMAN} "${PRODUCT} deinstallieren"
LangString UninstallShortcut ${LANG_FRENCH} "Désinstaller ${PRODUCT}"
LangString UninstallShortcut ${LANG_ARABIC} "إلغاء تثبيت ${PRODUCT}"
; The editions' document types, as Explorer names them.
LangString WriteDocumentType ${LANG_ENGLISH} "Tavrin Write Document"
LangString WriteDocumentType ${LANG_SPANISH} "Documento de Tavrin Write"
LangString WriteDocumentType ${LANG_GERMAN} "Tavrin Write-Dokument"
LangString WriteDocumentType ${LANG_FRENCH} "Document Tavrin Write"
LangString WriteDocumentType ${LANG_ARABIC} "مستند Tavrin Write"
LangString SheetsDocumentType ${LANG_ENGLISH} "Tavrin Sheets Spreadsheet"
LangString SheetsDocumentType ${LANG_SPANISH} "Hoja de cálculo de Tavrin Sheets"
LangString SheetsDocumentType ${LANG_GERMAN} "Tavrin Sheets-Tabellendokument"
LangString SheetsDocumentType ${LANG_FRENCH} "Classeur Tavrin Sheets"
LangString SheetsDocumentType ${LANG_ARABIC} "جدول مُمتد من Tavrin Sheets"
LangString PresentDocumentType ${LANG_ENGLISH} "Tavrin Present Presentation"
LangString PresentDocumentType ${LANG_SPANISH} "Presentación de Tavrin Present"
LangString PresentDocumentType ${LANG_GERMAN} "Tavrin Present-Präsentation"
LangString PresentDocumentType ${LANG_FRENCH} "Présentation Tavrin Present"
LangString PresentDocumentType ${LANG_ARABIC} "عرض تقديمي من Tavrin Present"
; Lines of the installation's details.
LangString EngineFound ${LANG_ENGLISH} "Engine: $Engine"
LangString EngineFound ${LANG_SPANISH} "Motor: $Engine"
LangString EngineFound ${LANG_GERMAN} "Office-Engine: $Engine"
LangString EngineFound ${LANG_FRENCH} "Moteur : $Engine"
LangString EngineFound ${LANG_ARABIC} "المحرك: $Engine"
LangString NoEngineFound ${LANG_ENGLISH} "No engine found; the suite looks again in the standard folders when it starts."
LangString NoEngineFound ${LANG_SPANISH} "No se encontró ningún motor; el paquete lo buscará de nuevo en las carpetas habituales al iniciarse."
LangString NoEngineFound ${LANG_GERMAN} "Keine Office-Engine gefunden; das Paket sucht beim Start erneut in den üblichen Ordnern."
LangString NoEngineFound ${LANG_FRENCH} "Aucun moteur trouvé ; la suite le cherchera à nouveau dans les dossiers habituels au démarrage."
LangString NoEngineFound ${LANG_ARABIC} "لم يُعثر على محرك؛ ستبحث الحزمة مجددًا في المجلدات المعتادة عند بدء تشغيلها."

; An edition's document type: a ProgID opened by the edition, offered for each extension.
!macro RegisterProgId PROGID EXE DESCRIPTION
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
!macroend

!macro Associate EXT PROGID
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
  ; The default only where no program has the extension yet: the user's choice stays.
  ReadRegStr $0 HKCR "${EXT}" ""
  ${If} $0 == ""
    WriteRegStr HKLM "Software\Classes\${EXT}" "" "${PROGID}"
  ${EndIf}
!macroend

!macro Unassociate EXT PROGID
  DeleteRegValue HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}\OpenWithProgids"
  ReadRegStr $0 HKLM "Software\Classes\${EXT}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\${EXT}" ""
  ${EndIf}
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}"
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "$(Needs64Bit)" /SD IDOK
    Abort
  ${EndIf}
  ; The 64-bit registry view: the 64-bit programs read there, not under WOW6432Node.
  SetRegView 64
  SetShellVarContext all
  ; The language: the last installation's, else asked (not when silent), Windows' own preselected.
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ; The installation's language.
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The engine: /ENGINE=<path>, else LibreOffice's own registration, else its standard folders.
Function FindEngine
  StrCpy $Engine ""
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/ENGINE=" $2
  ${IfNot} ${Errors}
  ${AndIf} ${FileExists} "$2"
    StrCpy $Engine "$2"
    Return
  ${EndIf}
  ReadRegStr $2 HKLM "SOFTWARE\LibreOffice\UNO\InstallPath" ""
  ${If} $2 != ""
  ${AndIf} ${FileExists} "$2\soffice.exe"
    StrCpy $Engine "$2\soffice.exe"
    Return
  ${EndIf}
  ${If} ${FileExists} "$PROGRAMFILES64\LibreOffice\program\soffice.exe"
    StrCpy $Engine "$PROGRAMFILES64\LibreOffice\program\soffice.exe"
    Return
  ${EndIf}
  ${If} ${FileExists} "$PROGRAMFILES32\LibreOffice\program\soffice.exe"
    StrCpy $Engine "$PROGRAMFILES32\LibreOffice\program\soffice.exe"
  ${EndIf}
FunctionEnd

Section "TAVRIN Meridel" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILE_LIST}"
  CreateDirectory "$INSTDIR\modules"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Start menu
  CreateDirectory "${STARTMENU}"
  CreateShortCut "${STARTMENU}\TAVRIN Meridel.lnk" "$INSTDIR\tavrin-meridel.exe"
  CreateShortCut "${STARTMENU}\Tavrin Write.lnk" "$INSTDIR\tavrin-write.exe"
  CreateShortCut "${STARTMENU}\Tavrin Sheets.lnk" "$INSTDIR\tavrin-sheets.exe"
  CreateShortCut "${STARTMENU}\Tavrin Present.lnk" "$INSTDIR\tavrin-present.exe"
  CreateShortCut "${STARTMENU}\TAVRIN Export.lnk" "$INSTDIR\TavrinExport.exe"
  CreateShortCut "${STARTMENU}\TAVRIN Print Center.lnk" "$INSTDIR\TavrinPrintCenter.exe"
  CreateShortCut "${STARTMENU}\TAVRIN Settings.lnk" "$INSTDIR\TavrinSettings.exe"
  CreateShortCut "${STARTMENU}\$(UninstallShortcut).lnk" "$INSTDIR\uninstall.exe"

  ; The editions' formats
  !insertmacro RegisterProgId "TavrinMeridel.Write.Document" "tavrin-write.exe" "$(WriteDocumentType)"
  !insertmacro RegisterProgId "TavrinMeridel.Sheets.Document" "tavrin-sheets.exe" "$(SheetsDocumentType)"
  !insertmacro RegisterProgId "TavrinMeridel.Present.Document" "tavrin-present.exe" "$(PresentDocumentType)"
  !insertmacro Associate ".docx" "TavrinMeridel.Write.Document"
  !insertmacro Associate ".doc" "TavrinMeridel.Write.Document"
  !insertmacro Associate ".odt" "TavrinMeridel.Write.Document"
  !insertmacro Associate ".rtf" "TavrinMeridel.Write.Document"
  !insertmacro Associate ".xlsx" "TavrinMeridel.Sheets.Document"
  !insertmacro Associate ".xls" "TavrinMeridel.Sheets.Document"
  !insertmacro Associate ".ods" "TavrinMeridel.Sheets.Document"
  !insertmacro Associate ".csv" "TavrinMeridel.Sheets.Document"
  !insertmacro Associate ".pptx" "TavrinMeridel.Present.Document"
  !insertmacro Associate ".ppt" "TavrinMeridel.Present.Document"
  !insertmacro Associate ".odp" "TavrinMeridel.Present.Document"
  ; SHCNE_ASSOCCHANGED: Explorer reads the associations again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The engine the editions start
  Call FindEngine
  ${If} $Engine != ""
    WriteRegStr HKLM "${SUITE_KEY}" "SofficePath" "$Engine"
    DetailPrint "$(EngineFound)"
  ${Else}
    DetailPrint "$(NoEngineFound)"
  ${EndIf}

  ; Apps & features
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrin-meridel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The language, for the uninstaller and the next installation (a silent installation skips the
  ; page that would otherwise keep it).
  WriteRegStr HKLM "${MUI_LANGDLL_REGISTRY_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" "$LANGUAGE"
SectionEnd

Section "Uninstall"
  !include "${UNFILE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; modules\ may hold companion programs the user added: it goes only when empty.
  RMDir "$INSTDIR\modules"
  RMDir "$INSTDIR"

  Delete "${STARTMENU}\*.lnk"
  RMDir "${STARTMENU}"

  !insertmacro Unassociate ".docx" "TavrinMeridel.Write.Document"
  !insertmacro Unassociate ".doc" "TavrinMeridel.Write.Document"
  !insertmacro Unassociate ".odt" "TavrinMeridel.Write.Document"
  !insertmacro Unassociate ".rtf" "TavrinMeridel.Write.Document"
  !insertmacro Unassociate ".xlsx" "TavrinMeridel.Sheets.Document"
  !insertmacro Unassociate ".xls" "TavrinMeridel.Sheets.Document"
  !insertmacro Unassociate ".ods" "TavrinMeridel.Sheets.Document"
  !insertmacro Unassociate ".csv" "TavrinMeridel.Sheets.Document"
  !insertmacro Unassociate ".pptx" "TavrinMeridel.Present.Document"
  !insertmacro Unassociate ".ppt" "TavrinMeridel.Present.Document"
  !insertmacro Unassociate ".odp" "TavrinMeridel.Present.Document"
  DeleteRegKey HKLM "Software\Classes\TavrinMeridel.Write.Document"
  DeleteRegKey HKLM "Software\Classes\TavrinMeridel.Sheets.Document"
  DeleteRegKey HKLM "Software\Classes\TavrinMeridel.Present.Document"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegValue HKLM "${SUITE_KEY}" "SofficePath"
  DeleteRegKey /ifempty HKLM "${SUITE_KEY}"
  DeleteRegKey /ifempty HKLM "SOFTWARE\Corvane Systems"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The user's data folder (%LOCALAPPDATA%\Corvane Systems\TAVRIN Meridel) is not touched.
SectionEnd
