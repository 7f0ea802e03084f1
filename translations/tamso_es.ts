<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Tamso</source>
        <translation>Acerca de Tamso</translation>
    </message>
    <message>
        <source>Tamso</source>
        <translation>Tamso</translation>
    </message>
    <message>
        <source>A Java development environment for education</source>
        <translation>Un entorno de desarrollo Java para la enseñanza</translation>
    </message>
    <message>
        <source>(version)</source>
        <translation>(versión)</translation>
    </message>
</context>
<context>
    <name>TCompilerResultsForm</name>
    <message>
        <source>Compiler output</source>
        <translation>Salida del compilador</translation>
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
        <translation>Elegir la raíz del proyecto</translation>
    </message>
    <message>
        <source>Compile entire project from root directory</source>
        <translation>Compilar todo el proyecto desde el directorio raíz</translation>
    </message>
    <message>
        <source>Browse the root directory</source>
        <translation>Explorar el directorio raíz</translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation>Árbol del proyecto</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Compiled classes</source>
        <translation>Clases compiladas</translation>
    </message>
    <message>
        <source>Create a new source file</source>
        <translation>Crear un archivo fuente nuevo</translation>
    </message>
    <message>
        <source>Edit selected source file</source>
        <translation>Editar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Compile selected source file</source>
        <translation>Compilar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Delete selected source file</source>
        <translation>Eliminar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Execute &apos;main&apos; method of the selected class</source>
        <translation>Ejecutar el método &apos;main&apos; de la clase seleccionada</translation>
    </message>
    <message>
        <source>Delete the selected class file</source>
        <translation>Eliminar el archivo de clase seleccionado</translation>
    </message>
    <message>
        <source>Browse this directory</source>
        <translation>Explorar este directorio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Set &amp;project root ...</source>
        <translation>Establecer la raíz del &amp;proyecto ...</translation>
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
        <translation>&amp;Nuevo archivo fuente ...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Edit selected source file</source>
        <translation>&amp;Editar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Dele&amp;te selected source file</source>
        <translation>E&amp;liminar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Browse project directory</source>
        <translation>E&amp;xplorar el directorio del proyecto</translation>
    </message>
    <message>
        <source>Browse &amp;active directory</source>
        <translation>Explorar el directorio &amp;activo</translation>
    </message>
    <message>
        <source>&amp;Refresh lists</source>
        <translation>Ac&amp;tualizar las listas</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Tamso</source>
        <translation>Salir de Tamso</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Compile project from root</source>
        <translation>&amp;Compilar todo el proyecto</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Compile selected &amp;file</source>
        <translation>Compilar el &amp;archivo seleccionado</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Set &amp;command line arguments ...</source>
        <translation>Establecer argu&amp;mentos de línea de comandos ...</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>&amp;Execute selected class</source>
        <translation>E&amp;jecutar la clase seleccionada</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Dele&amp;te selected class</source>
        <translation>E&amp;liminar la clase seleccionada</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Online &amp;help</source>
        <translation>&amp;Ayuda en línea</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Tamso homepage</source>
        <translation>Página &amp;web de Tamso</translation>
    </message>
    <message>
        <source>Environment &amp;information</source>
        <translation>&amp;Información del entorno</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;About Tamso</source>
        <translation>Acerca &amp;de Tamso</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Path to JDK</source>
        <translation>Ruta del JDK</translation>
    </message>
    <message>
        <source>Select the directory that has the JDK you want to use. It should look something like &quot;/usr/lib/jvm/java-17-openjdk-amd64&quot;</source>
        <translation>Seleccione el directorio del JDK que quiere usar. Debería parecerse a &quot;/usr/lib/jvm/java-17-openjdk-amd64&quot;</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Herramientas preferidas</translation>
    </message>
    <message>
        <source>Text editor:</source>
        <translation>Editor de texto:</translation>
    </message>
    <message>
        <source>Set the text editor you want to use for editing files.</source>
        <translation>Indique el editor de texto que quiere usar para editar archivos.</translation>
    </message>
</context>
</TS>
