; The Windows installer: the program, the DLLs and plugin folders that go beside it, a
; Start-menu folder with the program and its Portuguese manual, and an uninstaller, for every
; user of the machine. Built with NSIS 3 (makensis, on Windows or on Debian):
;
;   makensis /DVERSAO=8.21.25.43 /DPROGRAMA=lurpago.exe /DDLLS=pasta-das-dlls
;            /DMANUAL=lurpago.txt /DSAIDA=lurpago-8.21.25.43-instalador.exe packaging\windows\lurpago.nsi
;
; PROGRAMA is installed as lurpago.exe; everything under DLLS (the DLLs, Qt's platforms\ and
; printsupport\ folders, the Firebird client's files) goes beside it as it is laid out there.

; A 64-bit installer for the 64-bit program (and for Wine without its 32-bit half).
Target amd64-unicode
!include "MUI2.nsh"

!macro exige parametro
  !ifndef ${parametro}
    !error "falta /D${parametro}=..."
  !endif
!macroend
!insertmacro exige VERSAO
!insertmacro exige PROGRAMA
!insertmacro exige DLLS
!insertmacro exige MANUAL
!insertmacro exige SAIDA

!define CHAVE_DE_DESINSTALACAO "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lurpago"

Name "Lurpago ${VERSAO}"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES64\Lurpago"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductName" "Lurpago"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalador do Lurpago"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section "Lurpago"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=lurpago.exe" "${PROGRAMA}"
  File /r "${DLLS}\*.*"
  File "/oname=Manual do Lurpago.txt" "${MANUAL}"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"

  CreateDirectory "$SMPROGRAMS\Lurpago"
  CreateShortcut "$SMPROGRAMS\Lurpago\Lurpago.lnk" "$INSTDIR\lurpago.exe"
  CreateShortcut "$SMPROGRAMS\Lurpago\Manual do Lurpago.lnk" "$INSTDIR\Manual do Lurpago.txt"

  WriteRegStr HKLM "${CHAVE_DE_DESINSTALACAO}" "DisplayName" "Lurpago"
  WriteRegStr HKLM "${CHAVE_DE_DESINSTALACAO}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE_DE_DESINSTALACAO}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE_DE_DESINSTALACAO}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegDWORD HKLM "${CHAVE_DE_DESINSTALACAO}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE_DE_DESINSTALACAO}" "NoRepair" 1
SectionEnd

; Only what the installer put there is removed: TAVU.INI and NORVAPARAMS.ini, which an
; installation may keep beside the program, stay, and so does the folder that holds them.
Section "Uninstall"
  SetShellVarContext all
  RMDir /r "$SMPROGRAMS\Lurpago"
  Delete "$INSTDIR\lurpago.exe"
  Delete "$INSTDIR\Manual do Lurpago.txt"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\firebird.msg"
  Delete "$INSTDIR\firebird.conf"
  Delete "$INSTDIR\plugins.conf"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\printsupport"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\iconengines"
  RMDir /r "$INSTDIR\generic"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\tls"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\intl"
  RMDir /r "$INSTDIR\udf"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHAVE_DE_DESINSTALACAO}"
SectionEnd
