<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TAboutForm</name>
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
</context>
<context>
    <name>TCompilerResultsForm</name>
    <message>
        <source>Compiler output</source>
        <translation>Compilerausgabe</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Tamso</source>
        <translation>Tamso</translation>
    </message>
    <message>
        <source>Select the root for the project</source>
        <translation>Das Projektverzeichnis wählen</translation>
    </message>
    <message>
        <source>Compile entire project from root directory</source>
        <translation>Das ganze Projekt ab dem Projektverzeichnis kompilieren</translation>
    </message>
    <message>
        <source>Browse the root directory</source>
        <translation>Das Projektverzeichnis im Dateimanager anzeigen</translation>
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
        <translation>Quelltexte</translation>
    </message>
    <message>
        <source>Compiled classes</source>
        <translation>Kompilierte Klassen</translation>
    </message>
    <message>
        <source>Create a new source file</source>
        <translation>Eine neue Quelldatei anlegen</translation>
    </message>
    <message>
        <source>Edit selected source file</source>
        <translation>Die ausgewählte Quelldatei bearbeiten</translation>
    </message>
    <message>
        <source>Compile selected source file</source>
        <translation>Die ausgewählte Quelldatei kompilieren</translation>
    </message>
    <message>
        <source>Delete selected source file</source>
        <translation>Die ausgewählte Quelldatei löschen</translation>
    </message>
    <message>
        <source>Execute &apos;main&apos; method of the selected class</source>
        <translation>Die Methode &apos;main&apos; der ausgewählten Klasse ausführen</translation>
    </message>
    <message>
        <source>Delete the selected class file</source>
        <translation>Die ausgewählte Klassendatei löschen</translation>
    </message>
    <message>
        <source>Browse this directory</source>
        <translation>Dieses Verzeichnis im Dateimanager anzeigen</translation>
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
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&amp;New source file ...</source>
        <translation>&amp;Neue Quelldatei ...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Edit selected source file</source>
        <translation>Ausgewählte Quelldatei b&amp;earbeiten</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Dele&amp;te selected source file</source>
        <translation>Ausgewählte Quelldatei &amp;löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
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
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <translation>Ganzes Projekt &amp;kompilieren</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Compile selected &amp;file</source>
        <translation>Ausgewählte &amp;Datei kompilieren</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Set &amp;command line arguments ...</source>
        <translation>Befehlszeilen&amp;argumente festlegen ...</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>&amp;Execute selected class</source>
        <translation>Ausgewählte Klasse aus&amp;führen</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Dele&amp;te selected class</source>
        <translation>Ausgewählte Klasse &amp;löschen</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Online &amp;help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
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
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;About Tamso</source>
        <translation>Ü&amp;ber Tamso</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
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
</context>
</TS>
