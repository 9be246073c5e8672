<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk Version 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 das Drusk-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>siehe README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>Über The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name (%1) and what the field shows (%2), as a screen reader says them.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A counter&apos;s name (%1) and its number (%2): &quot;Level 3&quot;, &quot;Score 80&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>Übungsformular</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>Öffnen Sie eine Datei.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>DATEIFEHLER!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>DATEIFEHLER !  Mögliche Ursachen stehen in der Datei &apos;Read_Me&apos;.  DRÜCKEN SIE ZURÜCKSETZEN !</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>Keine Fragen gefunden! Jede Zeile braucht ein Pluszeichen (+) zwischen ihren beiden Seiten.  DRÜCKEN SIE ZURÜCKSETZEN !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>Die richtige Antwort lautet: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>Die richtige Antwort lautet: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>Bestanden! Versuchen Sie die nächste Stufe....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>Glückwunsch! Sie beherrschen alles in der Datei!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>Glückwunsch! Sie beherrschen alles in der Datei!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>Nicht bestanden. Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>Sie beherrschen alles in der Datei!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>Nicht bestanden...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...versuchen Sie es noch einmal!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>The Drusk v2.0 – Meldung</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>&amp;Beenden 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>&amp;Start 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>&amp;Zurücksetzen 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>&amp;Optionen... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>Ü&amp;ber The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>Sprache 1 -&gt; Sprache 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>Sprache 2 -&gt; Sprache 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>Nötige Punktzahl für die nächste Stufe.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>Anzahl der Fragen pro Stufe.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>Bestehensgrenze %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>Fragen pro Stufe</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>Sprache (Fragen -&gt; Antworten)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>sie hat weitere harte Verknüpfungen</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>sie hat erweiterte Attribute</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 blieb, wie sie ist (%2): die Einstellungen wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 ist keine Einstellungsdatei; sie blieb unberührt</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in one written left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>StartReport</name>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>keine X-Anzeige erreichbar (QT_QPA_PLATFORM verlangt xcb, aber DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>die Anzeige „%1“ ist nicht erreichbar (läuft dort ein X-Server?)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>die Anzeige „%1“ ist nicht erreichbar (läuft dort ein Wayland-Compositor?)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>nur %n Datei darf gleichzeitig geöffnet sein (ulimit -n); das Fenster braucht %1</numerusform>
            <numerusform>nur %n Dateien dürfen gleichzeitig geöffnet sein (ulimit -n); das Fenster braucht %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 ist keine Skalierung, in der sich ein Fenster zeigen lässt; das Fenster erscheint in Skalierung 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>die Speichergrenze (ulimit -v %1 kB) lässt keinen Platz für die Threads, mit denen das Fenster gezeichnet wird</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>das Fenstersystem lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>das Fenstersystem lässt sich nicht starten; dieses Qt hat: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>das Fenstersystem „%1“ (QT_QPA_PLATFORM) lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>das Fenstersystem „%1“ (QT_QPA_PLATFORM) lässt sich nicht starten; dieses Qt hat: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>Weiter lernen!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>Eine Vokabeldatei öffnen. 
Öffnen</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>The Drusk beenden! 
Beenden</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>Starten. 
Start</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>Zurücksetzen. 
Zurücksetzen</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>Optionen – öffnet das Optionsfenster. 
Optionen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen. 
Über</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Das Fenster auf seine normale Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Die Position des Fensters ändern</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Die Größe des Fensters ändern</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Das Fenster zu einem Symbol verkleinern</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Das Fenster auf volle Größe vergrößern</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Das aktive Fenster schließen und zum Speichern der Dokumente auffordern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Es konnte kein leeres Dokument angelegt werden.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Registrierung wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Mit %1 war ein ungültiges Datei-Handle verknüpft.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 konnte nicht entfernt werden, weil es das aktuelle Verzeichnis ist.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht angelegt werden, weil das Verzeichnis voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Ein-/Ausgabefehler der Hardware gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 trat eine Freigabeverletzung auf.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 trat eine Sperrverletzung auf.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Der Datenträger war beim Zugriff auf %1 voll.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>Die Einstellungen konnten nicht entfernt werden: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>Start: nicht während eines Durchgangs</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>Zurücksetzen: kein Durchgang zu beenden</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>Optionen: nicht während eines Durchgangs</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>Drücken Sie Start (Strg+S), um zu beginnen</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>Öffnen Sie eine Datei (Strg+O)</translation>
    </message>
</context>
</TS>
