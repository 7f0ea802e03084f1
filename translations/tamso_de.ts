<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tamso</source>
        <translation>Über Tamso</translation>
    </message>
    <message>
        <source>Tamso</source>
        <translation>Tamso</translation>
    </message>
    <message>
        <source>A Java development environment for education</source>
        <translation>Eine Java-Entwicklungsumgebung für den Unterricht</translation>
    </message>
    <message>
        <source>(version)</source>
        <translation>(Version)</translation>
    </message>
    <message>
        <source>© 2026 The Tamso developers</source>
        <translation>© 2026 Die Tamso-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public</source>
        <translation>Freie Software unter der GNU General Public</translation>
    </message>
    <message>
        <source>License,  version 2 or any later version.</source>
        <translation>License,  Version 2 oder jeder späteren Version.</translation>
    </message>
    <message>
        <source>The icons come from the GNOME icon theme</source>
        <translation>Die Symbole stammen aus dem GNOME-Symbolthema</translation>
    </message>
    <message>
        <source>GNU General Public License version 2</source>
        <translation>GNU General Public License, Version 2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Tamso cannot make the folder %1 empty.</source>
        <translation>Tamso kann den Ordner %1 nicht leeren.</translation>
    </message>
    <message>
        <source>Making the documentation of %1...</source>
        <translation>Dokumentation von %1 wird erstellt...</translation>
    </message>
    <message>
        <source>Checking the style of %1...</source>
        <translation>Stil von %1 wird geprüft...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>%1 could not be started: %2: %3.</source>
        <translation>%1 konnte nicht gestartet werden: %2: %3.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 wurde angehalten.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped %1.</source>
        <translation>Die Ausgabe überschritt 64 MB; Tamso hat %1 angehalten.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3).</source>
        <translation>%1 wurde durch Signal %2 (%3) beendet.</translation>
    </message>
    <message>
        <source>The documentation is in %1.</source>
        <translation>Die Dokumentation liegt in %1.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 endete mit dem Exit-Status %2.</translation>
    </message>
    <message>
        <source>Style: failed</source>
        <translation>Stil: fehlgeschlagen</translation>
    </message>
    <message>
        <source>Style: no findings</source>
        <translation>Stil: keine Befunde</translation>
    </message>
    <message numerus="yes">
        <source>Style: %n finding(s)</source>
        <translation>
            <numerusform>Stil: %n Befund</numerusform>
            <numerusform>Stil: %n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Documentation: failed</source>
        <translation>Dokumentation: fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Documentation: no warnings</source>
        <translation>Dokumentation: keine Warnungen</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentation: %1</translation>
    </message>
    <message>
        <source>Checkstyle not found</source>
        <translation>Checkstyle nicht gefunden</translation>
    </message>
    <message>
        <source>Install the checkstyle package, or put checkstyle-VERSION-all.jar into the lib folder</source>
        <translation>Installieren Sie das Paket checkstyle, oder legen Sie checkstyle-VERSION-all.jar in den Ordner lib</translation>
    </message>
</context>
<context>
    <name>ClassPath</name>
    <message>
        <source>Colon in folder name</source>
        <translation>Doppelpunkt im Ordnernamen</translation>
    </message>
    <message>
        <source>The folder %1 has a colon (:) in its name, which Java cannot use in a class path.<byte value="xd"/>
<byte value="xd"/>
Rename it and try again.</source>
        <translation>Der Ordner %1 hat einen Doppelpunkt (:) im Namen, den Java in einem Klassenpfad nicht verwenden kann.<byte value="xd"/>
<byte value="xd"/>
Benennen Sie ihn um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
</context>
<context>
    <name>ClassRunner</name>
    <message>
        <source>%1 arguments</source>
        <translation>Argumente für %1</translation>
    </message>
    <message>
        <source>Command line arguments:</source>
        <translation>Befehlszeilenargumente:</translation>
    </message>
    <message>
        <source>Set command line arguments: %1</source>
        <translation>Befehlszeilenargumente festlegen: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue . . . </source>
        <translation>Drücken Sie die Eingabetaste, um fortzufahren . . . </translation>
    </message>
    <message>
        <source>(program exited with code %1)</source>
        <translation>(Programm beendet mit Code %1)</translation>
    </message>
    <message>
        <source>No terminal emulator found</source>
        <translation>Kein Terminalprogramm gefunden</translation>
    </message>
    <message>
        <source>Cannot read class file</source>
        <translation>Klassendatei nicht lesbar</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Class name not valid</source>
        <translation>Ungültiger Klassenname</translation>
    </message>
    <message>
        <source>The class in %1 has a name that is not a Java class name, so Tamso does not run it.</source>
        <translation>Die Klasse in %1 hat einen Namen, der kein Java-Klassenname ist, deshalb führt Tamso sie nicht aus.</translation>
    </message>
    <message>
        <source>Not a class file</source>
        <translation>Keine Klassendatei</translation>
    </message>
    <message>
        <source>%1 is not a Java class file, or it is damaged.<byte value="xd"/>
<byte value="xd"/>
Compile its source file again.</source>
        <translation>%1 ist keine Java-Klassendatei oder ist beschädigt.<byte value="xd"/>
<byte value="xd"/>
Kompilieren Sie die zugehörige Quelldatei erneut.</translation>
    </message>
    <message>
        <source>Tamso runs a class in a terminal window of its own, but none of the terminals it knows is installed:<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Install one of them (xterm will do) and run the class again.</source>
        <translation>Tamso führt eine Klasse in einem eigenen Terminalfenster aus, aber keines der Terminalprogramme, die es kennt, ist installiert:<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Installieren Sie eines davon (xterm genügt) und führen Sie die Klasse erneut aus.</translation>
    </message>
    <message>
        <source>Class name does not match file</source>
        <translation>Klassenname passt nicht zur Datei</translation>
    </message>
    <message>
        <source>The class file %1 holds the class %2, which the Java runtime looks for in %3.class.<byte value="xd"/>
<byte value="xd"/>
Compile its source file again.</source>
        <translation>Die Klassendatei %1 enthält die Klasse %2, die die Java-Laufzeitumgebung in %3.class sucht.<byte value="xd"/>
<byte value="xd"/>
Kompilieren Sie die zugehörige Quelldatei erneut.</translation>
    </message>
    <message>
        <source>Package does not match folder</source>
        <translation>Paket passt nicht zum Ordner</translation>
    </message>
    <message>
        <source>The class %1 is in the package %2, so its class file must be in the folder %3 below the class path; it is in %4.<byte value="xd"/>
<byte value="xd"/>
Move its source file into that folder, or change its package line, and compile again.</source>
        <translation>Die Klasse %1 gehört zum Paket %2, deshalb muss ihre Klassendatei im Ordner %3 unterhalb des Klassenpfads liegen; sie liegt aber in %4.<byte value="xd"/>
<byte value="xd"/>
Verschieben Sie die Quelldatei in diesen Ordner oder ändern Sie ihre package-Zeile, und kompilieren Sie erneut.</translation>
    </message>
    <message>
        <source>Tamso: F8 opens %1 at line %2</source>
        <translation>Tamso: F8 öffnet %1 in Zeile %2</translation>
    </message>
    <message>
        <source>%1 ended with %2</source>
        <translation>%1 endete mit %2</translation>
    </message>
    <message>
        <source>%1 ended with %2 at %3</source>
        <translation>%1 endete mit %2 bei %3</translation>
    </message>
</context>
<context>
    <name>ClassTemplate</name>
    <message>
        <source>Type the name of the class.</source>
        <translation>Geben Sie den Namen der Klasse ein.</translation>
    </message>
    <message>
        <source>%1 is not a Java name: it starts with a letter and holds only letters, digits and _.</source>
        <translation>%1 ist kein Java-Name: Er beginnt mit einem Buchstaben und enthält nur Buchstaben, Ziffern und _.</translation>
    </message>
    <message>
        <source>%1 is a word of the Java language and cannot name a class.</source>
        <translation>%1 ist ein Wort der Sprache Java und kann keine Klasse benennen.</translation>
    </message>
    <message>
        <source>%1 is in this folder already.</source>
        <translation>%1 ist schon in diesem Ordner.</translation>
    </message>
    <message>
        <source>%1 is in this folder, a name that differs from %2 only in case.</source>
        <translation>%1 ist in diesem Ordner, ein Name, der sich von %2 nur in der Groß- und Kleinschreibung unterscheidet.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Usage: tamso [options] [directory]
A small desktop environment for learning Java.

Options:
  -h, --help     Print this text and exit.
  -v, --version  Print the version and exit.

Arguments:
  directory      The project root for this run; the root kept in the
                 settings stays as it was.
</source>
        <translation>Aufruf: tamso [Optionen] [Verzeichnis]
Eine kleine Desktop-Umgebung zum Java-Lernen.

Optionen:
  -h, --help     Diesen Text ausgeben und beenden.
  -v, --version  Die Version ausgeben und beenden.

Argumente:
  Verzeichnis    Das Projektverzeichnis für diesen Start; das in den
                 Einstellungen gespeicherte bleibt, wie es war.
</translation>
    </message>
    <message>
        <source>tamso: %1
Try &apos;tamso --help&apos; for more information.
</source>
        <translation>tamso: %1
„tamso --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>more than one directory given</source>
        <translation>mehr als ein Verzeichnis angegeben</translation>
    </message>
    <message>
        <source>%1: No such directory</source>
        <translation>%1: Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>%1: Not a directory</source>
        <translation>%1: Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>tamso: Tamso needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>tamso: Tamso braucht eine grafische Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
</translation>
    </message>
</context>
<context>
    <name>Compilation</name>
    <message>
        <source>Compiling %1...</source>
        <translation>%1 wird kompiliert ...</translation>
    </message>
    <message>
        <source>Done compiling %1<byte value="xd"/>
No errors or warnings.</source>
        <translation>Kompilieren von %1 abgeschlossen<byte value="xd"/>
Keine Fehler oder Warnungen.</translation>
    </message>
    <message>
        <source>Compilation stopped.</source>
        <translation>Kompilieren abgebrochen.</translation>
    </message>
    <message>
        <source>The Java compiler could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>Der Java-Compiler konnte nicht gestartet werden: %1: %2. Wählen Sie ein JDK unter Bearbeiten &gt; Einstellungen.</translation>
    </message>
    <message>
        <source>The Java compiler was ended by signal %1 (%2) and printed nothing.</source>
        <translation>Der Java-Compiler wurde durch das Signal %1 (%2) beendet und hat nichts ausgegeben.</translation>
    </message>
    <message>
        <source>The Java compiler ended with exit status %1 and printed nothing.</source>
        <translation>Der Java-Compiler endete mit dem Exit-Status %1 und hat nichts ausgegeben.</translation>
    </message>
    <message>
        <source>No project root</source>
        <translation>Kein Projektverzeichnis</translation>
    </message>
    <message>
        <source>There is no project root to compile.<byte value="xd"/>
<byte value="xd"/>
Choose one with File &gt; Set project root first.</source>
        <translation>Es gibt kein Projektverzeichnis zum Kompilieren.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie zuerst eines unter Datei &gt; Projektverzeichnis festlegen.</translation>
    </message>
    <message>
        <source>Project root not accessible</source>
        <translation>Projektverzeichnis nicht zugänglich</translation>
    </message>
    <message>
        <source>Tamso cannot enter the project root<byte value="xd"/>
%1<byte value="xd"/>
to compile there: %2.<byte value="xd"/>
<byte value="xd"/>
Ask for access to this directory or choose another one with File &gt; Set project root.</source>
        <translation>Tamso kann das Projektverzeichnis<byte value="xd"/>
%1<byte value="xd"/>
nicht betreten, um dort zu kompilieren: %2.<byte value="xd"/>
<byte value="xd"/>
Bitten Sie um Zugriff auf dieses Verzeichnis oder wählen Sie unter Datei &gt; Projektverzeichnis festlegen ein anderes.</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other message(s)</source>
        <translation>
            <numerusform>%n sonstige Meldung</numerusform>
            <numerusform>%n sonstige Meldungen</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no Java sources directly in the project root %1.</source>
        <translation>Direkt im Projektverzeichnis %1 liegen keine Java-Quelldateien.</translation>
    </message>
    <message>
        <source>Use Build &gt; Compile directory (Shift+F9) for the sources of %1.</source>
        <translation>Verwenden Sie Erstellen &gt; Verzeichnis kompilieren (Umschalt+F9) für die Quelldateien von %1.</translation>
    </message>
    <message>
        <source>There are no Java sources directly in the directory %1.</source>
        <translation>Direkt im Verzeichnis %1 liegen keine Java-Quelldateien.</translation>
    </message>
    <message>
        <source>Tamso: no library provides the package %1. Put its .jar file into %2/lib and compile again.</source>
        <translation>Tamso: Keine Bibliothek stellt das Paket %1 bereit. Legen Sie seine .jar-Datei in %2/lib ab und kompilieren Sie erneut.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the compiler.</source>
        <translation>Die Ausgabe hat 64 MB überschritten; Tamso hat den Compiler angehalten.</translation>
    </message>
    <message>
        <source>The Java compiler ended unexpectedly.</source>
        <translation>Der Java-Compiler wurde unerwartet beendet.</translation>
    </message>
</context>
<context>
    <name>CompileServer</name>
    <message>
        <source>Compiles: in Tamso&apos;s compile server, run by %1</source>
        <translation>Kompilieren: im Compile-Server von Tamso, ausgeführt von %1</translation>
    </message>
    <message>
        <source>Compiles: with javac until Tamso&apos;s compile server has started</source>
        <translation>Kompilieren: mit javac, bis der Compile-Server von Tamso gestartet ist</translation>
    </message>
    <message>
        <source>Compiles: with javac; Tamso&apos;s compile server could not be started</source>
        <translation>Kompilieren: mit javac; der Compile-Server von Tamso konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Compiles: with javac; the compile server is off ([linux_only] compile_server=false)</source>
        <translation>Kompilieren: mit javac; der Compile-Server ist ausgeschaltet ([linux_only] compile_server=false)</translation>
    </message>
    <message>
        <source>Compiles: with javac; Tamso&apos;s compile server is not installed</source>
        <translation>Kompilieren: mit javac; der Compile-Server von Tamso ist nicht installiert</translation>
    </message>
    <message>
        <source>Compiles: in Tamso&apos;s compile server, starting with %1</source>
        <translation>Kompilieren: im Compile-Server von Tamso, der gerade mit %1 startet</translation>
    </message>
</context>
<context>
    <name>CompilerOutputWindow</name>
    <message>
        <source>Compiler output</source>
        <translation>Compilerausgabe</translation>
    </message>
    <message>
        <source>Compiler output: %1</source>
        <translation>Compilerausgabe: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compiler output: failed</source>
        <translation>Compilerausgabe: fehlgeschlagen</translation>
    </message>
    <message>
        <source>Run failed tests</source>
        <translation>Fehlgeschlagene Tests ausführen</translation>
    </message>
    <message>
        <source>&amp;Run this test</source>
        <translation>Diesen Test &amp;ausführen</translation>
    </message>
</context>
<context>
    <name>ConfigDirectory</name>
    <message>
        <source>Tamso Configuration Directory Error</source>
        <translation>Tamso: Fehler beim Konfigurationsverzeichnis</translation>
    </message>
    <message>
        <source>I was not able to create a directory for saving Tamso settings. This is not normal, and you should try to fix this problem.<byte value="xd"/>
<byte value="xd"/>
The directory I could not create is:<byte value="xd"/>
%1</source>
        <translation>Ich konnte kein Verzeichnis zum Speichern der Tamso-Einstellungen anlegen. Das ist nicht normal, und Sie sollten versuchen, das Problem zu beheben.<byte value="xd"/>
<byte value="xd"/>
Das Verzeichnis, das ich nicht anlegen konnte, ist:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>DebugSession</name>
    <message>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper ended unexpectedly.</source>
        <translation>Das Hilfsprogramm des Debuggers wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper sent something Tamso cannot read.</source>
        <translation>Das Hilfsprogramm des Debuggers hat etwas gesendet, das Tamso nicht lesen kann.</translation>
    </message>
    <message>
        <source>The debugger needs a JDK of version 9 or later.</source>
        <translation>Der Debugger braucht ein JDK der Version 9 oder neuer.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper, tamso-debugger.jar, is missing. Install Tamso again.</source>
        <translation>Das Hilfsprogramm des Debuggers, tamso-debugger.jar, fehlt. Installieren Sie Tamso erneut.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper could not be started: %1</source>
        <translation>Das Hilfsprogramm des Debuggers konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper did not answer.</source>
        <translation>Das Hilfsprogramm des Debuggers hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>DebugThreads</name>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>schläft</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>waiting for a lock</source>
        <translation>wartet auf eine Sperre</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>DebuggerWindow</name>
    <message>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>Call &amp;stack</source>
        <translation>Aufruf&amp;stapel</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variablen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Threads</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Step &amp;over</source>
        <translation>&amp;Überspringen</translation>
    </message>
    <message>
        <source>Step &amp;into</source>
        <translation>&amp;Hineinspringen</translation>
    </message>
    <message>
        <source>Step o&amp;ut</source>
        <translation>He&amp;rausspringen</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>Debugger: %1, running</source>
        <translation>Debugger: %1, läuft</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Debugger: %1, stopped at %2</source>
        <translation>Debugger: %1, angehalten bei %2</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Angehalten bei %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Debugger: %1, ended (exit code %2)</source>
        <translation>Debugger: %1, beendet (Exit-Code %2)</translation>
    </message>
    <message>
        <source>Program ended (exit code %1)</source>
        <translation>Programm beendet (Exit-Code %1)</translation>
    </message>
    <message>
        <source>Debugger: %1, ended</source>
        <translation>Debugger: %1, beendet</translation>
    </message>
    <message>
        <source>Program ended</source>
        <translation>Programm beendet</translation>
    </message>
    <message>
        <source>Debugger: %1, failed</source>
        <translation>Debugger: %1, fehlgeschlagen</translation>
    </message>
    <message>
        <source>The debugger failed: %1</source>
        <translation>Der Debugger ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No source for %1</source>
        <translation>Kein Quelltext für %1</translation>
    </message>
    <message>
        <source>Show %1 more of %2</source>
        <translation>%1 weitere von %2 zeigen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>xdg-open is not installed</source>
        <translation>xdg-open ist nicht installiert</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>xdg-open konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>xdg-open was ended by a signal</source>
        <translation>xdg-open wurde durch ein Signal beendet</translation>
    </message>
    <message>
        <source>the page does not exist</source>
        <translation>die Seite existiert nicht</translation>
    </message>
    <message>
        <source>no program to show it was found (xdg-open status 3)</source>
        <translation>es wurde kein Programm gefunden, das sie anzeigen kann (xdg-open-Status 3)</translation>
    </message>
    <message>
        <source>the program that should show it failed (xdg-open status 4)</source>
        <translation>das Programm, das sie anzeigen sollte, ist fehlgeschlagen (xdg-open-Status 4)</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>DiscWatch</name>
    <message>
        <source>Too many folders to follow them all: folders further down are refreshed with Ctrl+R</source>
        <translation>Zu viele Ordner, um allen zu folgen: tiefere Ordner werden mit Strg+R aufgefrischt</translation>
    </message>
</context>
<context>
    <name>EnvironmentInformation</name>
    <message>
        <source>Error: not found</source>
        <translation>Fehler: nicht gefunden</translation>
    </message>
    <message>
        <source>Environment information</source>
        <translation>Umgebungsinformationen</translation>
    </message>
    <message>
        <source>Runtime: <byte value="xd"/>
%1<byte value="xd"/>
Compiler:<byte value="xd"/>
%2</source>
        <translation>Laufzeitumgebung: <byte value="xd"/>
%1<byte value="xd"/>
Compiler:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Class path:<byte value="xd"/>
%1</source>
        <translation>Klassenpfad:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>(no answer after 10 s)</source>
        <translation>(keine Antwort nach 10 s)</translation>
    </message>
    <message>
        <source>JUnit: not found (install the package junit5)</source>
        <translation>JUnit: nicht gefunden (installieren Sie das Paket junit5)</translation>
    </message>
    <message>
        <source>JUnit: %1</source>
        <translation>JUnit: %1</translation>
    </message>
    <message>
        <source>%1 (in a compile only when a source uses JUnit)</source>
        <translation>%1 (beim Kompilieren nur, wenn eine Quelldatei JUnit verwendet)</translation>
    </message>
    <message>
        <source>Checkstyle: %1</source>
        <translation>Checkstyle: %1</translation>
    </message>
    <message>
        <source>Checkstyle: not found (install the package checkstyle)</source>
        <translation>Checkstyle: nicht gefunden (installieren Sie das Paket checkstyle)</translation>
    </message>
    <message>
        <source>Java API: %1</source>
        <translation>Java-API: %1</translation>
    </message>
    <message>
        <source>Java API: %1 (install the package %2 for the pages on this machine)</source>
        <translation>Java-API: %1 (installieren Sie das Paket %2 für die Seiten auf diesem Rechner)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Press OK to ignore and risk data corruption.<byte value="xd"/>
Press Cancel to kill the program.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Drücken Sie OK, um den Fehler zu übergehen und beschädigte Daten zu riskieren.<byte value="xd"/>
Drücken Sie Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>%1 konnte nicht ausgeführt werden : %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Possible reasons include:<byte value="xd"/>
 * You do not have permission to write in this directory.<byte value="xd"/>
 * The disc is full.<byte value="xd"/>
 * Hardware or network failure.</source>
        <translation>%1<byte value="xd"/>
Mögliche Gründe sind unter anderem:<byte value="xd"/>
 * Sie dürfen in diesem Verzeichnis nicht schreiben.<byte value="xd"/>
 * Der Datenträger ist voll.<byte value="xd"/>
 * Ein Hardware- oder Netzwerkfehler.</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>File name not readable</source>
        <translation>Dateiname nicht lesbar</translation>
    </message>
    <message>
        <source>The name of this file is not valid UTF-8, so Tamso cannot tell which file it names.<byte value="xd"/>
Rename it in the file manager to use it.</source>
        <translation>Der Name dieser Datei ist kein gültiges UTF-8, deshalb kann Tamso nicht erkennen, welche Datei er bezeichnet.<byte value="xd"/>
Benennen Sie sie im Dateimanager um, um sie zu verwenden.</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>This name is not valid UTF-8; Tamso shows its odd bytes as \xHH and cannot act on this file.</source>
        <translation>Dieser Name ist kein gültiges UTF-8; Tamso zeigt seine fremden Bytes als \xHH und kann mit dieser Datei nichts tun.</translation>
    </message>
</context>
<context>
    <name>FirstProgram</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>The Project Directory is either not set or doesn&apos;t exist.<byte value="xd"/>
<byte value="xd"/>
This is normal if this is the first time you are running Tamso.<byte value="xd"/>
<byte value="xd"/>
Create the folder %1 for your Java work and use it?</source>
        <translation>Das Projektverzeichnis ist nicht festgelegt oder existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Das ist normal, wenn Sie Tamso zum ersten Mal starten.<byte value="xd"/>
<byte value="xd"/>
Den Ordner %1 für Ihre Java-Arbeit anlegen und verwenden?</translation>
    </message>
    <message>
        <source>The Project Directory is either not set or doesn&apos;t exist.<byte value="xd"/>
<byte value="xd"/>
This is normal if this is the first time you are running Tamso.<byte value="xd"/>
<byte value="xd"/>
Use the folder %1 for your Java work?</source>
        <translation>Das Projektverzeichnis ist nicht festgelegt oder existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Das ist normal, wenn Sie Tamso zum ersten Mal starten.<byte value="xd"/>
<byte value="xd"/>
Den Ordner %1 für Ihre Java-Arbeit verwenden?</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in folder</source>
        <translation>Ordner abgeben</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Left out, as they point out of %1:</source>
        <translation>Ausgelassen, da sie aus %1 hinaus zeigen:</translation>
    </message>
    <message>
        <source>Left out, as they are neither files nor folders:</source>
        <translation>Ausgelassen, da sie weder Dateien noch Ordner sind:</translation>
    </message>
    <message>
        <source>The hand-in of %1 holds %2 (%3):</source>
        <translation>Die Abgabe von %1 enthält %2 (%3):</translation>
    </message>
    <message>
        <source>This folder holds %1 (%2). Hand it in anyway?</source>
        <translation>Dieser Ordner enthält %1 (%2). Trotzdem abgeben?</translation>
    </message>
    <message>
        <source>The JDK&apos;s jar tool was not found at %1. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>Das jar-Werkzeug des JDK wurde unter %1 nicht gefunden. Wählen Sie ein JDK unter Bearbeiten &gt; Einstellungen.</translation>
    </message>
    <message>
        <source>%1 holds no files to hand in.</source>
        <translation>%1 enthält keine Dateien zum Abgeben.</translation>
    </message>
    <message>
        <source>Handed in: %1 (%2, %3) in %4</source>
        <translation>Abgegeben: %1 (%2, %3) in %4</translation>
    </message>
    <message>
        <source>Tamso could not write in %1: %2</source>
        <translation>Tamso konnte nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>Tamso could not make %1:<byte value="xd"/>
%2</source>
        <translation>Tamso konnte %1 nicht erstellen:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 did not read back whole, so Tamso did not keep it:<byte value="xd"/>
%2</source>
        <translation>%1 ließ sich nicht vollständig zurücklesen, daher hat Tamso die Datei nicht behalten:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>its names differ from the files</source>
        <translation>ihre Namen weichen von den Dateien ab</translation>
    </message>
    <message>
        <source>Tamso could not save %1: %2</source>
        <translation>Tamso konnte %1 nicht speichern: %2</translation>
    </message>
    <message>
        <source>its central directory is not whole</source>
        <translation>ihr zentrales Verzeichnis ist nicht vollständig</translation>
    </message>
</context>
<context>
    <name>JarJob</name>
    <message>
        <source>No main method</source>
        <translation>Keine main-Methode</translation>
    </message>
    <message>
        <source>%1 has no main method that Java can start, so a jar of it would not run.<byte value="xd"/>
<byte value="xd"/>
Select a class that the Compiled classes list marks as runnable.</source>
        <translation>%1 hat keine main-Methode, die Java starten kann; ein Jar davon liefe also nicht.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie eine Klasse, die die Liste der kompilierten Klassen als ausführbar kennzeichnet.</translation>
    </message>
    <message>
        <source>Make jar file</source>
        <translation>Jar-Datei erstellen</translation>
    </message>
    <message>
        <source>Include sources</source>
        <translation>Quelltexte beilegen</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the jar holds the old class. Compile it first.</source>
        <translation>Hinweis: %1 wurde nach dem Kompilieren geändert; das Jar enthält die alte Klasse. Kompilieren Sie zuerst.</translation>
    </message>
    <message>
        <source>Note: the folder %1 on the class path is not in the jar.</source>
        <translation>Hinweis: Der Ordner %1 im Klassenpfad ist nicht im Jar.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Note: %1 of %2 is in the jar already; the first one stays.</source>
        <translation>Hinweis: %1 aus %2 ist schon im Jar; das erste bleibt.</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>%1 wird erstellt...</translation>
    </message>
    <message>
        <source>Tamso could not make a temporary folder: %1.</source>
        <translation>Tamso konnte keinen temporären Ordner anlegen: %1.</translation>
    </message>
    <message>
        <source>%1 holds an entry named %2, which would be unpacked outside its folder; Tamso does not merge this jar.</source>
        <translation>%1 enthält einen Eintrag namens %2, der außerhalb seines Ordners entpackt würde; Tamso führt dieses Jar nicht zusammen.</translation>
    </message>
    <message>
        <source>The jar tool could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>Das Jar-Werkzeug konnte nicht gestartet werden: %1: %2. Wählen Sie ein JDK unter Bearbeiten &gt; Einstellungen.</translation>
    </message>
    <message>
        <source>Making the jar stopped.</source>
        <translation>Erstellen des Jars abgebrochen.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the jar tool.</source>
        <translation>Die Ausgabe überschritt 64 MB; Tamso hat das Jar-Werkzeug beendet.</translation>
    </message>
    <message>
        <source>The jar tool was ended by signal %1 (%2).</source>
        <translation>Das Jar-Werkzeug wurde durch Signal %1 (%2) beendet.</translation>
    </message>
    <message>
        <source>The jar tool ended with exit status %1.</source>
        <translation>Das Jar-Werkzeug endete mit dem Exit-Status %1.</translation>
    </message>
    <message>
        <source>The jar tool made no %1.</source>
        <translation>Das Jar-Werkzeug hat kein %1 erstellt.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Made %1: %2 classes, %3 KB. Run it with java -jar %1</source>
        <translation>%1 erstellt: %2 Klassen, %3 KB. Starten mit java -jar %1</translation>
    </message>
</context>
<context>
    <name>JavaShell</name>
    <message>
        <source>Java shell not found</source>
        <translation>Java-Shell nicht gefunden</translation>
    </message>
    <message>
        <source>The chosen JDK has no Java shell (jshell comes with Java 9 and later)</source>
        <translation>Das gewählte JDK hat keine Java-Shell (jshell gibt es ab Java 9)</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the shell uses the old class. Compile it first.</source>
        <translation>Hinweis: %1 wurde nach dem Kompilieren geändert; die Shell verwendet die alte Klasse. Kompilieren Sie zuerst.</translation>
    </message>
    <message>
        <source>Java shell: %1</source>
        <translation>Java-Shell: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tamso</source>
        <translation>Tamso</translation>
    </message>
    <message>
        <source>Select the root for the project</source>
        <translation>Projektverzeichnis wählen</translation>
    </message>
    <message>
        <source>Compile entire project from root directory</source>
        <translation>Die Quelldateien direkt im Projektverzeichnis kompilieren</translation>
    </message>
    <message>
        <source>Browse the root directory</source>
        <translation>Projektverzeichnis im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation>Projektbaum</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>Compiled classes</source>
        <translation>Kompilierte Klassen</translation>
    </message>
    <message>
        <source>Create a new source file</source>
        <translation>Neue Quelldatei anlegen</translation>
    </message>
    <message>
        <source>Edit selected source file</source>
        <translation>Ausgewählte Quelldatei bearbeiten</translation>
    </message>
    <message>
        <source>Compile selected source file</source>
        <translation>Ausgewählte Quelldatei kompilieren</translation>
    </message>
    <message>
        <source>Delete selected source file</source>
        <translation>Ausgewählte Quelldatei löschen</translation>
    </message>
    <message>
        <source>Execute &apos;main&apos; method of the selected class</source>
        <translation>Methode &apos;main&apos; der ausgewählten Klasse ausführen</translation>
    </message>
    <message>
        <source>Delete the selected class file</source>
        <translation>Ausgewählte Klassendatei löschen</translation>
    </message>
    <message>
        <source>Browse this directory</source>
        <translation>Dieses Verzeichnis im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Set &amp;project root ...</source>
        <translation>&amp;Projektverzeichnis festlegen ...</translation>
    </message>
    <message>
        <source>&amp;New source file ...</source>
        <translation>&amp;Neue Quelldatei ...</translation>
    </message>
    <message>
        <source>&amp;Edit selected source file</source>
        <translation>Ausgewählte Quelldatei b&amp;earbeiten</translation>
    </message>
    <message>
        <source>Dele&amp;te selected source file</source>
        <translation>Ausgewählte Quelldatei &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Browse project directory</source>
        <translation>Projektverzeichnis an&amp;zeigen</translation>
    </message>
    <message>
        <source>Browse &amp;active directory</source>
        <translation>Aktives &amp;Verzeichnis anzeigen</translation>
    </message>
    <message>
        <source>&amp;Refresh lists</source>
        <translation>Listen &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Tamso</source>
        <translation>Tamso beenden</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Compile project from root</source>
        <translation>Projektverzeichnis &amp;kompilieren</translation>
    </message>
    <message>
        <source>Compile selected &amp;file</source>
        <translation>Ausgewählte &amp;Datei kompilieren</translation>
    </message>
    <message>
        <source>Set &amp;command line arguments ...</source>
        <translation>Befehlszeilen&amp;argumente festlegen ...</translation>
    </message>
    <message>
        <source>&amp;Execute selected class</source>
        <translation>Ausgewählte Klasse aus&amp;führen</translation>
    </message>
    <message>
        <source>Dele&amp;te selected class</source>
        <translation>Ausgewählte Klasse &amp;löschen</translation>
    </message>
    <message>
        <source>Online &amp;help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tamso homepage</source>
        <translation>&amp;Tamso-Homepage</translation>
    </message>
    <message>
        <source>Environment &amp;information</source>
        <translation>&amp;Umgebungsinformationen</translation>
    </message>
    <message>
        <source>&amp;About Tamso</source>
        <translation>Ü&amp;ber Tamso</translation>
    </message>
    <message>
        <source>Next diagnostic</source>
        <translation>Nächste Compilermeldung</translation>
    </message>
    <message>
        <source>Previous diagnostic</source>
        <translation>Vorherige Compilermeldung</translation>
    </message>
    <message>
        <source>Compile &amp;directory</source>
        <translation>&amp;Verzeichnis kompilieren</translation>
    </message>
    <message>
        <source>Help not available</source>
        <translation>Hilfe nicht verfügbar</translation>
    </message>
    <message>
        <source>Tamso could not open the help at %1: %2</source>
        <translation>Tamso konnte die Hilfe unter %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>&amp;Stop running program</source>
        <translation>Laufendes Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Run tests</source>
        <translation>&amp;Tests ausführen</translation>
    </message>
    <message>
        <source>Home page not available</source>
        <translation>Homepage nicht verfügbar</translation>
    </message>
    <message>
        <source>Tamso could not open the home page at %1: %2</source>
        <translation>Tamso konnte die Homepage unter %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>&amp;Hand in folder...</source>
        <translation>&amp;Ordner abgeben...</translation>
    </message>
    <message>
        <source>Hand in the active directory as one zip file</source>
        <translation>Das aktive Verzeichnis als eine ZIP-Datei abgeben</translation>
    </message>
    <message>
        <source>Make d&amp;ocumentation</source>
        <translation>Dokumentation e&amp;rstellen</translation>
    </message>
    <message>
        <source>Check st&amp;yle</source>
        <translation>Stil &amp;prüfen</translation>
    </message>
    <message>
        <source>New &amp;class...</source>
        <translation>Neue &amp;Klasse...</translation>
    </message>
    <message>
        <source>Create a new class from a template</source>
        <translation>Eine neue Klasse aus einer Vorlage anlegen</translation>
    </message>
    <message>
        <source>Make &amp;jar file...</source>
        <translation>&amp;Jar-Datei erstellen...</translation>
    </message>
    <message>
        <source>Make a runnable jar of the selected class</source>
        <translation>Ein ausführbares Jar der ausgewählten Klasse erstellen</translation>
    </message>
    <message>
        <source>Java s&amp;hell</source>
        <translation>Java-S&amp;hell</translation>
    </message>
    <message>
        <source>&amp;Java API</source>
        <translation>&amp;Java-API</translation>
    </message>
    <message>
        <source>&amp;Run tests of this class</source>
        <translation>&amp;Tests dieser Klasse ausführen</translation>
    </message>
    <message>
        <source>Debu&amp;g selected class</source>
        <translation>Ausgewählte Klasse debu&amp;ggen</translation>
    </message>
    <message>
        <source>Run the selected class under the debugger</source>
        <translation>Die ausgewählte Klasse im Debugger ausführen</translation>
    </message>
</context>
<context>
    <name>MissingBoxes</name>
    <message>
        <source>No such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
 does not exist.</source>
        <translation>Die Datei<byte value="xd"/>
%1<byte value="xd"/>
 existiert nicht.</translation>
    </message>
    <message>
        <source>No such directory</source>
        <translation>Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>The directory<byte value="xd"/>
%1<byte value="xd"/>
 does not exist.</source>
        <translation>Das Verzeichnis<byte value="xd"/>
%1<byte value="xd"/>
 existiert nicht.</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>You must first select a file from the Sources list.</source>
        <translation>Wählen Sie zuerst eine Datei in der Liste „Quelldateien“ aus.</translation>
    </message>
    <message>
        <source>You must first select a file.</source>
        <translation>Wählen Sie zuerst eine Datei aus.</translation>
    </message>
</context>
<context>
    <name>NewClassDialog</name>
    <message>
        <source>New class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>Klassen&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Class with main</source>
        <translation>Klasse mit main</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Abstract class</source>
        <translation>Abstrakte Klasse</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>JUnit 5 test class</source>
        <translation>JUnit-5-Testklasse</translation>
    </message>
</context>
<context>
    <name>OutputView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Invalid JDK path</source>
        <translation>Ungültiger JDK-Pfad</translation>
    </message>
    <message>
        <source>The selected JDK path is not valid.<byte value="xd"/>
<byte value="xd"/>
Please select a valid path.</source>
        <translation>Der gewählte JDK-Pfad ist ungültig.<byte value="xd"/>
<byte value="xd"/>
Bitte wählen Sie einen gültigen Pfad.</translation>
    </message>
    <message>
        <source>Editor does not exist</source>
        <translation>Editor nicht vorhanden</translation>
    </message>
    <message>
        <source>The specifed text editor does not exist.<byte value="xd"/>
<byte value="xd"/>
Please select a valid executable or enter &quot;%1&quot; to use the desktop&apos;s default editor.</source>
        <translation>Der angegebene Texteditor existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Bitte wählen Sie ein gültiges Programm oder geben Sie &quot;%1&quot; ein, um den Standardeditor des Desktops zu verwenden.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Path to JDK</source>
        <translation>Pfad zum JDK</translation>
    </message>
    <message>
        <source>Select the directory that has the JDK you want to use. It should look something like &quot;/usr/lib/jvm/java-17-openjdk-amd64&quot;</source>
        <translation>Wählen Sie das Verzeichnis des JDK, das Sie verwenden möchten. Es sieht etwa so aus: &quot;/usr/lib/jvm/java-17-openjdk-amd64&quot;</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Bevorzugte Werkzeuge</translation>
    </message>
    <message>
        <source>Text editor:</source>
        <translation>Texteditor:</translation>
    </message>
    <message>
        <source>Set the text editor you want to use for editing files.</source>
        <translation>Legen Sie den Texteditor fest, mit dem Sie Dateien bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Select preferred text editor</source>
        <translation>Bevorzugten Texteditor auswählen</translation>
    </message>
    <message>
        <source>Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64</source>
        <translation>Pfad zum Verzeichnis des Java-JDK auswählen. Beispiel: /usr/lib/jvm/java-17-openjdk-amd64</translation>
    </message>
</context>
<context>
    <name>ProgramStop</name>
    <message>
        <source>Stop running program</source>
        <translation>Laufendes Programm beenden</translation>
    </message>
    <message>
        <source>Stop these programs?<byte value="xd"/>
%1</source>
        <translation>Diese Programme beenden?<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program that Tamso started is running.</source>
        <translation>Kein von Tamso gestartetes Programm läuft.</translation>
    </message>
    <message>
        <source>Stopping %1...</source>
        <translation>%1 wird beendet...</translation>
    </message>
    <message>
        <source>%1 did not stop after Ctrl+C and was killed.</source>
        <translation>%1 endete nicht nach Strg+C und wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ProjectRoot</name>
    <message>
        <source>Directory not allowed</source>
        <translation>Verzeichnis nicht erlaubt</translation>
    </message>
    <message>
        <source>You cannot use your home directory as a Tamso project root.</source>
        <translation>Sie können Ihr persönliches Verzeichnis nicht als Tamso-Projektverzeichnis verwenden.</translation>
    </message>
    <message>
        <source>You cannot use the system root as a Tamso project root.</source>
        <translation>Sie können das Wurzelverzeichnis des Systems nicht als Tamso-Projektverzeichnis verwenden.</translation>
    </message>
    <message>
        <source>You cannot use your Desktop as a Tamso project root.</source>
        <translation>Sie können Ihren Schreibtisch nicht als Tamso-Projektverzeichnis verwenden.</translation>
    </message>
    <message>
        <source>You cannot use your Documents directory as a Tamso project root.</source>
        <translation>Sie können Ihr Verzeichnis „Dokumente“ nicht als Tamso-Projektverzeichnis verwenden.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
In the following dialog, select a valid Project Directory.</source>
        <translation>%1<byte value="xd"/>
Wählen Sie im folgenden Dialog ein gültiges Projektverzeichnis.</translation>
    </message>
    <message>
        <source>Tamso: Invalid Project Directory</source>
        <translation>Tamso: Ungültiges Projektverzeichnis</translation>
    </message>
    <message>
        <source>The Project Directory is either not set or doesn&apos;t exist.<byte value="xd"/>
<byte value="xd"/>
This is normal if this is the first time you are running Tamso.<byte value="xd"/>
<byte value="xd"/>
In the following dialog, select or make a directory to contain<byte value="xd"/>
your project.</source>
        <translation>Das Projektverzeichnis ist nicht festgelegt oder existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Das ist normal, wenn Sie Tamso zum ersten Mal starten.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie im folgenden Dialog ein Verzeichnis für Ihr Projekt<byte value="xd"/>
oder legen Sie eines an.</translation>
    </message>
    <message>
        <source>Project root: <byte value="xd"/>
%1</source>
        <translation>Projektverzeichnis: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Active directory: <byte value="xd"/>
%1</source>
        <translation>Aktives Verzeichnis: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>A folder whose name holds a line break cannot be a Tamso project root.</source>
        <translation>Ein Ordner, dessen Name einen Zeilenumbruch enthält, kann kein Tamso-Projektverzeichnis sein.</translation>
    </message>
    <message>
        <source>The project directory&apos;s name is not valid UTF-8: %1</source>
        <translation>Der Name des Projektverzeichnisses ist kein gültiges UTF-8: %1</translation>
    </message>
    <message>
        <source>%1 was not opened: Tamso opened the kept project root %2</source>
        <translation>%1 wurde nicht geöffnet: Tamso hat das gespeicherte Projektverzeichnis %2 geöffnet</translation>
    </message>
</context>
<context>
    <name>ProjectTreeView</name>
    <message>
        <source>This name is not valid UTF-8, so Tamso cannot open this directory.<byte value="xd"/>
Rename it in the file manager to use it.</source>
        <translation>Dieser Name ist kein gültiges UTF-8, deshalb kann Tamso dieses Verzeichnis nicht öffnen.<byte value="xd"/>
Benennen Sie es im Dateimanager um, um es zu verwenden.</translation>
    </message>
</context>
<context>
    <name>RuntimeDirectory</name>
    <message>
        <source>%1: not a private folder of this user (mode 0700)</source>
        <translation>%1: kein privater Ordner dieses Benutzers (Modus 0700)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a line break</source>
        <translation>der Wert von %1 enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>Tamso could not save its settings: %1</source>
        <translation>Tamso konnte seine Einstellungen nicht speichern: %1</translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>Create new source file</source>
        <translation>Neue Quelldatei anlegen</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Really delete %1 ?</source>
        <translation>%1 wirklich löschen?</translation>
    </message>
    <message>
        <source>For some reason, I wasn&apos;t able to delete<byte value="xd"/>
%1 .</source>
        <translation>Aus irgendeinem Grund konnte ich diese Datei nicht löschen:<byte value="xd"/>
%1 .</translation>
    </message>
    <message>
        <source>Folder not available</source>
        <translation>Ordner nicht verfügbar</translation>
    </message>
    <message>
        <source>Tamso could not open the folder %1: %2</source>
        <translation>Tamso konnte den Ordner %1 nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <source>JUnit not found</source>
        <translation>JUnit nicht gefunden</translation>
    </message>
    <message>
        <source>Tamso runs tests with JUnit 5, which is not installed.<byte value="xd"/>
<byte value="xd"/>
Install the Debian package junit5, or put junit-platform-console-standalone.jar into the project&apos;s lib folder, and run the tests again.</source>
        <translation>Tamso führt Tests mit JUnit 5 aus, das nicht installiert ist.<byte value="xd"/>
<byte value="xd"/>
Installieren Sie das Debian-Paket junit5 oder legen Sie junit-platform-console-standalone.jar in den Ordner lib des Projekts, und führen Sie die Tests erneut aus.</translation>
    </message>
    <message>
        <source>No test classes</source>
        <translation>Keine Testklassen</translation>
    </message>
    <message>
        <source>There is no compiled test class in %1.<byte value="xd"/>
<byte value="xd"/>
A test class has methods marked @Test. Compile it (F9, F6 or Shift+F9) and run the tests again.</source>
        <translation>In %1 gibt es keine kompilierte Testklasse.<byte value="xd"/>
<byte value="xd"/>
Eine Testklasse hat mit @Test markierte Methoden. Kompilieren Sie sie (F9, F6 oder Umschalt+F9) und führen Sie die Tests erneut aus.</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the tests use the old class. Compile it first.</source>
        <translation>Hinweis: %1 wurde nach dem Kompilieren geändert; die Tests verwenden die alte Klasse. Kompilieren Sie zuerst.</translation>
    </message>
    <message numerus="yes">
        <source>%n test classes in %1</source>
        <translation>
            <numerusform>%n Testklasse in %1</numerusform>
            <numerusform>%n Testklassen in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Testing %1...</source>
        <translation>Teste %1...</translation>
    </message>
    <message>
        <source>The Java runtime could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>Die Java-Laufzeitumgebung konnte nicht gestartet werden: %1: %2. Wählen Sie ein JDK unter Bearbeiten &gt; Einstellungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped.</source>
        <translation>
            <numerusform>%n Test: %1 bestanden, %2 fehlgeschlagen, %3 übersprungen.</numerusform>
            <numerusform>%n Tests: %1 bestanden, %2 fehlgeschlagen, %3 übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped, %4 aborted.</source>
        <translation>
            <numerusform>%n Test: %1 bestanden, %2 fehlgeschlagen, %3 übersprungen, %4 abgebrochen.</numerusform>
            <numerusform>%n Tests: %1 bestanden, %2 fehlgeschlagen, %3 übersprungen, %4 abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The test run ended early with exit status %1. Does a test call System.exit?</source>
        <translation>Der Testlauf endete vorzeitig mit dem Exit-Status %1. Ruft ein Test System.exit auf?</translation>
    </message>
    <message>
        <source>Testing stopped.</source>
        <translation>Testen abgebrochen.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the tests.</source>
        <translation>Die Ausgabe hat 64 MB überschritten; Tamso hat die Tests angehalten.</translation>
    </message>
    <message>
        <source>JUnit could not start the tests; its message is above.</source>
        <translation>JUnit konnte die Tests nicht starten; seine Meldung steht oben.</translation>
    </message>
    <message>
        <source>No tests were found. A test is a method marked @Test (import org.junit.jupiter.api.Test).</source>
        <translation>Es wurden keine Tests gefunden. Ein Test ist eine mit @Test markierte Methode (import org.junit.jupiter.api.Test).</translation>
    </message>
    <message numerus="yes">
        <source>All %n tests passed.</source>
        <translation>
            <numerusform>%n Test bestanden.</numerusform>
            <numerusform>Alle %n Tests bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed tests</source>
        <translation>
            <numerusform>%n fehlgeschlagener Test</numerusform>
            <numerusform>%n fehlgeschlagene Tests</numerusform>
        </translation>
    </message>
    <message>
        <source>Compile first?</source>
        <translation>Zuerst kompilieren?</translation>
    </message>
    <message>
        <source>%1 was changed after it was compiled; the tests would use the old class.<byte value="xd"/>
<byte value="xd"/>
Compile the directory (Shift+F9) before the tests run?</source>
        <translation>%1 wurde nach dem Kompilieren geändert; die Tests würden die alte Klasse verwenden.<byte value="xd"/>
<byte value="xd"/>
Das Verzeichnis (Umschalt+F9) kompilieren, bevor die Tests laufen?</translation>
    </message>
    <message>
        <source>%1 did not end after %2 s; Tamso stopped the test run.</source>
        <translation>%1 endete nicht nach %2 s; Tamso hat den Testlauf angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>%1: set-up failed (%2); its %n tests did not run.</source>
        <translation>
            <numerusform>%1: Vorbereitung fehlgeschlagen (%2); sein %n Test wurde nicht ausgeführt.</numerusform>
            <numerusform>%1: Vorbereitung fehlgeschlagen (%2); seine %n Tests wurden nicht ausgeführt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tamso ended %n processes the tests left running.</source>
        <translation>
            <numerusform>Tamso hat %n Prozess beendet, den die Tests laufen ließen.</numerusform>
            <numerusform>Tamso hat %n Prozesse beendet, die die Tests laufen ließen.</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 did not run</source>
        <translation>, %1 nicht ausgeführt</translation>
    </message>
    <message>
        <source>The test run was killed (signal %1).</source>
        <translation>Der Testlauf wurde abgebrochen (Signal %1).</translation>
    </message>
    <message>
        <source>The test run ran out of memory.</source>
        <translation>Dem Testlauf ging der Speicher aus.</translation>
    </message>
    <message>
        <source>The test run ended early with exit status %1.</source>
        <translation>Der Testlauf endete vorzeitig mit Exit-Status %1.</translation>
    </message>
</context>
<context>
    <name>ToolLocations</name>
    <message>
        <source>Tamso: Invalid or unspecified JDK</source>
        <translation>Tamso: Ungültiges oder fehlendes JDK</translation>
    </message>
    <message>
        <source>The path to the Java Development Kit (JDK) is either not set or is not valid.<byte value="xd"/>
<byte value="xd"/>
You must install a JDK to use Tamso. Install a JDK and restart Tamso.<byte value="xd"/>
<byte value="xd"/>
If you have installed a JDK but still see this message, then set the path to the JDK in the next window.</source>
        <translation>Der Pfad zum Java Development Kit (JDK) ist nicht festgelegt oder ungültig.<byte value="xd"/>
<byte value="xd"/>
Um Tamso zu verwenden, brauchen Sie ein JDK. Installieren Sie ein JDK und starten Sie Tamso neu.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie bereits ein JDK installiert haben und diese Meldung trotzdem sehen, legen Sie den Pfad zum JDK im nächsten Fenster fest.</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Select Directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
</context>
<context>
    <name>tamso::SourceView</name>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Haltepunkt setzen oder entfernen</translation>
    </message>
</context>
</TS>
