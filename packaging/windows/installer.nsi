; The Drusk v2.0's installer for Windows, written by makensis from the staged
; install tree (see CMakeLists.txt). Per user: it installs into
; %LOCALAPPDATA%\Programs and writes only under HKEY_CURRENT_USER, so no
; administrator is asked. /S installs and uninstalls silently.
;
; Defined on makensis's command line: VERSION, PUBLISHER, STAGE (the staged
; tree), LISTS (the folder of install.nsh, uninstall.nsh, languages.nsh and
; drusk2.ico) and OUTFILE.
; A 64-bit installer for the 64-bit program (wine64 and Windows on x64 run it).
Target amd64-unicode
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define APP "The Drusk v2.0"
!define EXE "drusk2.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\drusk2"
; The program offered under "Open with" for its lists, never made the default.
!define PROGID "drusk2.list"
!define CLASSES "Software\Classes"

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
Icon "${LISTS}/drusk2.ico"
UninstallIcon "${LISTS}/drusk2.ico"

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${APP} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "© 2026 ${PUBLISHER}"

; English first: it is what a learner whose display language was not
; loaded gets. Installer and uninstaller each take the display language
; when they start, among the loaded ones.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
; The uninstaller's confirmation as makensis words it with no language file
; loaded, which English.nlf words otherwise: English stays as it was.
LangString ^UninstallingText ${LANG_ENGLISH} "This wizard will uninstall $(^NameDA) from your computer. $_CLICK"
; Our own texts. The other languages' come from po/installer (languages.nsh,
; written by scripts/installer-texts.sh with the languages' own pages).
; TRANSLATORS: the name Explorer shows for the file type of the lists.
LangString FILE_TYPE_NAME ${LANG_ENGLISH} "Vocabulary list"
; TRANSLATORS: the uninstaller's question; Yes also removes the settings.
LangString REMOVE_SETTINGS ${LANG_ENGLISH} "Remove the settings of ${APP} too?"
!include "${LISTS}/languages.nsh"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The file types whose "Open with" list offers the program.
!macro ForEachListType MACRO
    !insertmacro ${MACRO} ".txt"
    !insertmacro ${MACRO} ".kvtml"
    !insertmacro ${MACRO} ".csv"
    !insertmacro ${MACRO} ".tsv"
!macroend

!macro OfferOpenWith EXTENSION
    WriteRegStr HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKCU "${CLASSES}\Applications\${EXE}\SupportedTypes" "${EXTENSION}" ""
!macroend

!macro WithdrawOpenWith EXTENSION
    DeleteRegValue HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}"
!macroend

Function .onInit
    SetShellVarContext current
FunctionEnd

Section
    SetShellVarContext current
    !include "${LISTS}/install.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"

    WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "$(FILE_TYPE_NAME)"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    WriteRegStr HKCU "${CLASSES}\Applications\${EXE}" "FriendlyAppName" "${APP}"
    WriteRegStr HKCU "${CLASSES}\Applications\${EXE}\shell\open\command" "" \
        '"$INSTDIR\${EXE}" "%1"'
    !insertmacro ForEachListType OfferOpenWith
    ; SHCNE_ASSOCCHANGED: Explorer reads the associations again.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; The learner's settings stay unless asked for: /REMOVESETTINGS, or Yes when
; the uninstaller asks (it asks only when not silent).
Section Uninstall
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/REMOVESETTINGS" $R1
    ${IfNot} ${Errors}
        ExecWait '"$INSTDIR\${EXE}" /Unregister /Embedding'
    ${ElseIfNot} ${Silent}
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
            "$(REMOVE_SETTINGS)" IDNO keep_settings
        ExecWait '"$INSTDIR\${EXE}" /Unregister /Embedding'
        keep_settings:
    ${EndIf}

    !include "${LISTS}/uninstall.nsh"
    Delete "$INSTDIR\uninstall.exe"
    ; Left when it still holds what the learner put there.
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${APP}.lnk"

    !insertmacro ForEachListType WithdrawOpenWith
    DeleteRegKey HKCU "${CLASSES}\${PROGID}"
    DeleteRegKey HKCU "${CLASSES}\Applications\${EXE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
