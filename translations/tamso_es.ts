<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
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
    <message>
        <source>© 2026 The Tamso developers</source>
        <translation>© 2026 Los desarrolladores de Tamso</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public</source>
        <translation>Software libre bajo la GNU General Public</translation>
    </message>
    <message>
        <source>License,  version 2 or any later version.</source>
        <translation>License,  versión 2 o cualquier versión posterior.</translation>
    </message>
    <message>
        <source>The icons come from the GNOME icon theme</source>
        <translation>Los iconos proceden del tema de iconos de GNOME</translation>
    </message>
    <message>
        <source>GNU General Public License version 2</source>
        <translation>GNU General Public License, versión 2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Tamso cannot make the folder %1 empty.</source>
        <translation>Tamso no puede vaciar la carpeta %1.</translation>
    </message>
    <message>
        <source>Making the documentation of %1...</source>
        <translation>Generando la documentación de %1...</translation>
    </message>
    <message>
        <source>Checking the style of %1...</source>
        <translation>Comprobando el estilo de %1...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>%1 could not be started: %2: %3.</source>
        <translation>No se pudo iniciar %1: %2: %3.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 se detuvo.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped %1.</source>
        <translation>La salida superó 64 MB; Tamso detuvo %1.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3).</source>
        <translation>%1 terminó por la señal %2 (%3).</translation>
    </message>
    <message>
        <source>The documentation is in %1.</source>
        <translation>La documentación está en %1.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 terminó con el estado de salida %2.</translation>
    </message>
    <message>
        <source>Style: failed</source>
        <translation>Estilo: falló</translation>
    </message>
    <message>
        <source>Style: no findings</source>
        <translation>Estilo: sin hallazgos</translation>
    </message>
    <message numerus="yes">
        <source>Style: %n finding(s)</source>
        <translation>
            <numerusform>Estilo: %n hallazgo</numerusform>
            <numerusform>Estilo: %n hallazgos</numerusform>
        </translation>
    </message>
    <message>
        <source>Documentation: failed</source>
        <translation>Documentación: falló</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n advertencia</numerusform>
            <numerusform>%n advertencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Documentation: no warnings</source>
        <translation>Documentación: sin advertencias</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentación: %1</translation>
    </message>
    <message>
        <source>Checkstyle not found</source>
        <translation>Checkstyle no encontrado</translation>
    </message>
    <message>
        <source>Install the checkstyle package, or put checkstyle-VERSION-all.jar into the lib folder</source>
        <translation>Instale el paquete checkstyle, o ponga checkstyle-VERSION-all.jar en la carpeta lib</translation>
    </message>
</context>
<context>
    <name>ClassPath</name>
    <message>
        <source>Colon in folder name</source>
        <translation>Dos puntos en el nombre de la carpeta</translation>
    </message>
    <message>
        <source>The folder %1 has a colon (:) in its name, which Java cannot use in a class path.<byte value="xd"/>
<byte value="xd"/>
Rename it and try again.</source>
        <translation>La carpeta %1 tiene dos puntos (:) en su nombre, que Java no puede usar en una ruta de clases.<byte value="xd"/>
<byte value="xd"/>
Cámbiele el nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no existe)</translation>
    </message>
</context>
<context>
    <name>ClassRunner</name>
    <message>
        <source>%1 arguments</source>
        <translation>Argumentos de %1</translation>
    </message>
    <message>
        <source>Command line arguments:</source>
        <translation>Argumentos de línea de comandos:</translation>
    </message>
    <message>
        <source>Set command line arguments: %1</source>
        <translation>Establecer argumentos de línea de comandos: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue . . . </source>
        <translation>Pulse Intro para continuar . . . </translation>
    </message>
    <message>
        <source>(program exited with code %1)</source>
        <translation>(el programa terminó con el código %1)</translation>
    </message>
    <message>
        <source>No terminal emulator found</source>
        <translation>No se encontró ningún emulador de terminal</translation>
    </message>
    <message>
        <source>Cannot read class file</source>
        <translation>No se puede leer el archivo de clase</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Class name not valid</source>
        <translation>Nombre de clase no válido</translation>
    </message>
    <message>
        <source>The class in %1 has a name that is not a Java class name, so Tamso does not run it.</source>
        <translation>La clase de %1 tiene un nombre que no es un nombre de clase de Java, así que Tamso no la ejecuta.</translation>
    </message>
    <message>
        <source>Not a class file</source>
        <translation>No es un archivo de clase</translation>
    </message>
    <message>
        <source>%1 is not a Java class file, or it is damaged.<byte value="xd"/>
<byte value="xd"/>
Compile its source file again.</source>
        <translation>%1 no es un archivo de clase de Java o está dañado.<byte value="xd"/>
<byte value="xd"/>
Vuelva a compilar su archivo fuente.</translation>
    </message>
    <message>
        <source>Tamso runs a class in a terminal window of its own, but none of the terminals it knows is installed:<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Install one of them (xterm will do) and run the class again.</source>
        <translation>Tamso ejecuta cada clase en una ventana de terminal propia, pero no está instalado ninguno de los terminales que conoce:<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Instale uno de ellos (basta con xterm) y vuelva a ejecutar la clase.</translation>
    </message>
    <message>
        <source>Class name does not match file</source>
        <translation>El nombre de la clase no coincide con el archivo</translation>
    </message>
    <message>
        <source>The class file %1 holds the class %2, which the Java runtime looks for in %3.class.<byte value="xd"/>
<byte value="xd"/>
Compile its source file again.</source>
        <translation>El archivo de clase %1 contiene la clase %2, que el entorno de ejecución de Java busca en %3.class.<byte value="xd"/>
<byte value="xd"/>
Vuelva a compilar su archivo fuente.</translation>
    </message>
    <message>
        <source>Package does not match folder</source>
        <translation>El paquete no coincide con la carpeta</translation>
    </message>
    <message>
        <source>The class %1 is in the package %2, so its class file must be in the folder %3 below the class path; it is in %4.<byte value="xd"/>
<byte value="xd"/>
Move its source file into that folder, or change its package line, and compile again.</source>
        <translation>La clase %1 pertenece al paquete %2, así que su archivo de clase debe estar en la carpeta %3 dentro de la ruta de clases; pero está en %4.<byte value="xd"/>
<byte value="xd"/>
Mueva su archivo fuente a esa carpeta o cambie su línea package, y vuelva a compilar.</translation>
    </message>
    <message>
        <source>Tamso: F8 opens %1 at line %2</source>
        <translation>Tamso: F8 abre %1 en la línea %2</translation>
    </message>
    <message>
        <source>%1 ended with %2</source>
        <translation>%1 terminó con %2</translation>
    </message>
    <message>
        <source>%1 ended with %2 at %3</source>
        <translation>%1 terminó con %2 en %3</translation>
    </message>
</context>
<context>
    <name>ClassTemplate</name>
    <message>
        <source>Type the name of the class.</source>
        <translation>Escriba el nombre de la clase.</translation>
    </message>
    <message>
        <source>%1 is not a Java name: it starts with a letter and holds only letters, digits and _.</source>
        <translation>%1 no es un nombre de Java: empieza por una letra y contiene solo letras, dígitos y _.</translation>
    </message>
    <message>
        <source>%1 is a word of the Java language and cannot name a class.</source>
        <translation>%1 es una palabra del lenguaje Java y no puede nombrar una clase.</translation>
    </message>
    <message>
        <source>%1 is in this folder already.</source>
        <translation>%1 ya está en esta carpeta.</translation>
    </message>
    <message>
        <source>%1 is in this folder, a name that differs from %2 only in case.</source>
        <translation>%1 está en esta carpeta, un nombre que solo se distingue de %2 en mayúsculas y minúsculas.</translation>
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
        <translation>Uso: tamso [opciones] [directorio]
Un pequeño entorno de escritorio para aprender Java.

Opciones:
  -h, --help     Muestra este texto y termina.
  -v, --version  Muestra la versión y termina.

Argumentos:
  directorio     La raíz del proyecto para esta ejecución; la raíz
                 guardada en la configuración sigue como estaba.
</translation>
    </message>
    <message>
        <source>tamso: %1
Try &apos;tamso --help&apos; for more information.
</source>
        <translation>tamso: %1
Pruebe «tamso --help» para más información.
</translation>
    </message>
    <message>
        <source>more than one directory given</source>
        <translation>se indicó más de un directorio</translation>
    </message>
    <message>
        <source>%1: No such directory</source>
        <translation>%1: No existe el directorio</translation>
    </message>
    <message>
        <source>%1: Not a directory</source>
        <translation>%1: No es un directorio</translation>
    </message>
    <message>
        <source>tamso: Tamso needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>tamso: Tamso necesita una sesión gráfica, pero no está definida ni DISPLAY ni WAYLAND_DISPLAY.
</translation>
    </message>
</context>
<context>
    <name>Compilation</name>
    <message>
        <source>Compiling %1...</source>
        <translation>Compilando %1...</translation>
    </message>
    <message>
        <source>Done compiling %1<byte value="xd"/>
No errors or warnings.</source>
        <translation>Compilación de %1 terminada<byte value="xd"/>
Sin errores ni advertencias.</translation>
    </message>
    <message>
        <source>Compilation stopped.</source>
        <translation>Compilación detenida.</translation>
    </message>
    <message>
        <source>The Java compiler could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>No se pudo iniciar el compilador de Java: %1: %2. Elija un JDK en Edición &gt; Preferencias.</translation>
    </message>
    <message>
        <source>The Java compiler was ended by signal %1 (%2) and printed nothing.</source>
        <translation>El compilador de Java fue terminado por la señal %1 (%2) y no mostró nada.</translation>
    </message>
    <message>
        <source>The Java compiler ended with exit status %1 and printed nothing.</source>
        <translation>El compilador de Java terminó con el código de salida %1 y no mostró nada.</translation>
    </message>
    <message>
        <source>No project root</source>
        <translation>No hay raíz del proyecto</translation>
    </message>
    <message>
        <source>There is no project root to compile.<byte value="xd"/>
<byte value="xd"/>
Choose one with File &gt; Set project root first.</source>
        <translation>No hay ninguna raíz del proyecto que compilar.<byte value="xd"/>
<byte value="xd"/>
Elija primero una con Archivo &gt; Establecer la raíz del proyecto.</translation>
    </message>
    <message>
        <source>Project root not accessible</source>
        <translation>Raíz del proyecto no accesible</translation>
    </message>
    <message>
        <source>Tamso cannot enter the project root<byte value="xd"/>
%1<byte value="xd"/>
to compile there: %2.<byte value="xd"/>
<byte value="xd"/>
Ask for access to this directory or choose another one with File &gt; Set project root.</source>
        <translation>Tamso no puede entrar en la raíz del proyecto<byte value="xd"/>
%1<byte value="xd"/>
para compilar allí: %2.<byte value="xd"/>
<byte value="xd"/>
Pida acceso a este directorio o elija otro con Archivo &gt; Establecer la raíz del proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n advertencia</numerusform>
            <numerusform>%n advertencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other message(s)</source>
        <translation>
            <numerusform>%n mensaje más</numerusform>
            <numerusform>%n mensajes más</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no Java sources directly in the project root %1.</source>
        <translation>No hay archivos fuente de Java directamente en la raíz del proyecto %1.</translation>
    </message>
    <message>
        <source>Use Build &gt; Compile directory (Shift+F9) for the sources of %1.</source>
        <translation>Use Compilar &gt; Compilar el directorio (Mayús+F9) para los archivos fuente de %1.</translation>
    </message>
    <message>
        <source>There are no Java sources directly in the directory %1.</source>
        <translation>No hay archivos fuente de Java directamente en el directorio %1.</translation>
    </message>
    <message>
        <source>Tamso: no library provides the package %1. Put its .jar file into %2/lib and compile again.</source>
        <translation>Tamso: ninguna biblioteca proporciona el paquete %1. Ponga su archivo .jar en %2/lib y compile de nuevo.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the compiler.</source>
        <translation>La salida superó los 64 MB; Tamso detuvo el compilador.</translation>
    </message>
    <message>
        <source>The Java compiler ended unexpectedly.</source>
        <translation>El compilador de Java terminó de forma inesperada.</translation>
    </message>
</context>
<context>
    <name>CompileServer</name>
    <message>
        <source>Compiles: in Tamso&apos;s compile server, run by %1</source>
        <translation>Compilación: en el servidor de compilación de Tamso, ejecutado por %1</translation>
    </message>
    <message>
        <source>Compiles: with javac until Tamso&apos;s compile server has started</source>
        <translation>Compilación: con javac hasta que se inicie el servidor de compilación de Tamso</translation>
    </message>
    <message>
        <source>Compiles: with javac; Tamso&apos;s compile server could not be started</source>
        <translation>Compilación: con javac; no se pudo iniciar el servidor de compilación de Tamso</translation>
    </message>
    <message>
        <source>Compiles: with javac; the compile server is off ([linux_only] compile_server=false)</source>
        <translation>Compilación: con javac; el servidor de compilación está desactivado ([linux_only] compile_server=false)</translation>
    </message>
    <message>
        <source>Compiles: with javac; Tamso&apos;s compile server is not installed</source>
        <translation>Compilación: con javac; el servidor de compilación de Tamso no está instalado</translation>
    </message>
    <message>
        <source>Compiles: in Tamso&apos;s compile server, starting with %1</source>
        <translation>Compilación: en el servidor de compilación de Tamso, que se está iniciando con %1</translation>
    </message>
</context>
<context>
    <name>CompilerOutputWindow</name>
    <message>
        <source>Compiler output</source>
        <translation>Salida del compilador</translation>
    </message>
    <message>
        <source>Compiler output: %1</source>
        <translation>Salida del compilador: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Compiler output: failed</source>
        <translation>Salida del compilador: ha fallado</translation>
    </message>
    <message>
        <source>Run failed tests</source>
        <translation>Ejecutar las pruebas fallidas</translation>
    </message>
    <message>
        <source>&amp;Run this test</source>
        <translation>&amp;Ejecutar esta prueba</translation>
    </message>
</context>
<context>
    <name>ConfigDirectory</name>
    <message>
        <source>Tamso Configuration Directory Error</source>
        <translation>Tamso: error en el directorio de configuración</translation>
    </message>
    <message>
        <source>I was not able to create a directory for saving Tamso settings. This is not normal, and you should try to fix this problem.<byte value="xd"/>
<byte value="xd"/>
The directory I could not create is:<byte value="xd"/>
%1</source>
        <translation>No he podido crear un directorio para guardar la configuración de Tamso. Esto no es normal y debería intentar resolver el problema.<byte value="xd"/>
<byte value="xd"/>
El directorio que no he podido crear es:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>DebugSession</name>
    <message>
        <source>Debugger</source>
        <translation>Depurador</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper ended unexpectedly.</source>
        <translation>El programa auxiliar del depurador terminó inesperadamente.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper sent something Tamso cannot read.</source>
        <translation>El programa auxiliar del depurador envió algo que Tamso no puede leer.</translation>
    </message>
    <message>
        <source>The debugger needs a JDK of version 9 or later.</source>
        <translation>El depurador necesita un JDK de la versión 9 o posterior.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper, tamso-debugger.jar, is missing. Install Tamso again.</source>
        <translation>Falta el programa auxiliar del depurador, tamso-debugger.jar. Instale Tamso de nuevo.</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper could not be started: %1</source>
        <translation>No se pudo iniciar el programa auxiliar del depurador: %1</translation>
    </message>
    <message>
        <source>The debugger&apos;s helper did not answer.</source>
        <translation>El programa auxiliar del depurador no respondió.</translation>
    </message>
</context>
<context>
    <name>DebugThreads</name>
    <message>
        <source>running</source>
        <translation>en ejecución</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>durmiendo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>esperando</translation>
    </message>
    <message>
        <source>waiting for a lock</source>
        <translation>esperando un bloqueo</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin iniciar</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>DebuggerWindow</name>
    <message>
        <source>Debugger</source>
        <translation>Depurador</translation>
    </message>
    <message>
        <source>Call &amp;stack</source>
        <translation>&amp;Pila de llamadas</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Hilos</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Step &amp;over</source>
        <translation>Pasar &amp;sobre</translation>
    </message>
    <message>
        <source>Step &amp;into</source>
        <translation>Ent&amp;rar</translation>
    </message>
    <message>
        <source>Step o&amp;ut</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 línea %2</translation>
    </message>
    <message>
        <source>Debugger: %1, running</source>
        <translation>Depurador: %1, en ejecución</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Debugger: %1, stopped at %2</source>
        <translation>Depurador: %1, detenido en %2</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Detenido en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Debugger: %1, ended (exit code %2)</source>
        <translation>Depurador: %1, terminado (código de salida %2)</translation>
    </message>
    <message>
        <source>Program ended (exit code %1)</source>
        <translation>Programa terminado (código de salida %1)</translation>
    </message>
    <message>
        <source>Debugger: %1, ended</source>
        <translation>Depurador: %1, terminado</translation>
    </message>
    <message>
        <source>Program ended</source>
        <translation>Programa terminado</translation>
    </message>
    <message>
        <source>Debugger: %1, failed</source>
        <translation>Depurador: %1, falló</translation>
    </message>
    <message>
        <source>The debugger failed: %1</source>
        <translation>El depurador falló: %1</translation>
    </message>
    <message>
        <source>No source for %1</source>
        <translation>No hay código fuente de %1</translation>
    </message>
    <message>
        <source>Show %1 more of %2</source>
        <translation>Mostrar %1 más de %2</translation>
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
        <translation>xdg-open no está instalado</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>no se pudo iniciar xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was ended by a signal</source>
        <translation>xdg-open fue terminado por una señal</translation>
    </message>
    <message>
        <source>the page does not exist</source>
        <translation>la página no existe</translation>
    </message>
    <message>
        <source>no program to show it was found (xdg-open status 3)</source>
        <translation>no se encontró ningún programa que pueda mostrarla (estado 3 de xdg-open)</translation>
    </message>
    <message>
        <source>the program that should show it failed (xdg-open status 4)</source>
        <translation>falló el programa que debía mostrarla (estado 4 de xdg-open)</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>DiscWatch</name>
    <message>
        <source>Too many folders to follow them all: folders further down are refreshed with Ctrl+R</source>
        <translation>Demasiadas carpetas para seguirlas todas: las carpetas más abajo se actualizan con Ctrl+R</translation>
    </message>
</context>
<context>
    <name>EnvironmentInformation</name>
    <message>
        <source>Error: not found</source>
        <translation>Error: no encontrado</translation>
    </message>
    <message>
        <source>Environment information</source>
        <translation>Información del entorno</translation>
    </message>
    <message>
        <source>Runtime: <byte value="xd"/>
%1<byte value="xd"/>
Compiler:<byte value="xd"/>
%2</source>
        <translation>Entorno de ejecución: <byte value="xd"/>
%1<byte value="xd"/>
Compilador:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Class path:<byte value="xd"/>
%1</source>
        <translation>Ruta de clases:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>(no answer after 10 s)</source>
        <translation>(sin respuesta tras 10 s)</translation>
    </message>
    <message>
        <source>JUnit: not found (install the package junit5)</source>
        <translation>JUnit: no se encontró (instale el paquete junit5)</translation>
    </message>
    <message>
        <source>JUnit: %1</source>
        <translation>JUnit: %1</translation>
    </message>
    <message>
        <source>%1 (in a compile only when a source uses JUnit)</source>
        <translation>%1 (al compilar, solo cuando un archivo fuente usa JUnit)</translation>
    </message>
    <message>
        <source>Checkstyle: %1</source>
        <translation>Checkstyle: %1</translation>
    </message>
    <message>
        <source>Checkstyle: not found (install the package checkstyle)</source>
        <translation>Checkstyle: no encontrado (instale el paquete checkstyle)</translation>
    </message>
    <message>
        <source>Java API: %1</source>
        <translation>API de Java: %1</translation>
    </message>
    <message>
        <source>Java API: %1 (install the package %2 for the pages on this machine)</source>
        <translation>API de Java: %1 (instale el paquete %2 para tener las páginas en este equipo)</translation>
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
Pulse Aceptar para ignorarlo y arriesgarse a que se dañen los datos.<byte value="xd"/>
Pulse Cancelar para terminar el programa.</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>No se pudo ejecutar %1 : %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Possible reasons include:<byte value="xd"/>
 * You do not have permission to write in this directory.<byte value="xd"/>
 * The disc is full.<byte value="xd"/>
 * Hardware or network failure.</source>
        <translation>%1<byte value="xd"/>
Algunas causas posibles:<byte value="xd"/>
 * No tiene permiso para escribir en este directorio.<byte value="xd"/>
 * El disco está lleno.<byte value="xd"/>
 * Un fallo del hardware o de la red.</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>File name not readable</source>
        <translation>Nombre de archivo ilegible</translation>
    </message>
    <message>
        <source>The name of this file is not valid UTF-8, so Tamso cannot tell which file it names.<byte value="xd"/>
Rename it in the file manager to use it.</source>
        <translation>El nombre de este archivo no es UTF-8 válido, así que Tamso no puede saber a qué archivo se refiere.<byte value="xd"/>
Cámbiele el nombre en el gestor de archivos para poder usarlo.</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>This name is not valid UTF-8; Tamso shows its odd bytes as \xHH and cannot act on this file.</source>
        <translation>Este nombre no es UTF-8 válido; Tamso muestra sus bytes extraños como \xHH y no puede hacer nada con este archivo.</translation>
    </message>
</context>
<context>
    <name>FirstProgram</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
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
        <translation>El directorio del proyecto no está establecido o no existe.<byte value="xd"/>
<byte value="xd"/>
Es normal si es la primera vez que ejecuta Tamso.<byte value="xd"/>
<byte value="xd"/>
¿Crear la carpeta %1 para su trabajo en Java y usarla?</translation>
    </message>
    <message>
        <source>The Project Directory is either not set or doesn&apos;t exist.<byte value="xd"/>
<byte value="xd"/>
This is normal if this is the first time you are running Tamso.<byte value="xd"/>
<byte value="xd"/>
Use the folder %1 for your Java work?</source>
        <translation>El directorio del proyecto no está establecido o no existe.<byte value="xd"/>
<byte value="xd"/>
Es normal si es la primera vez que ejecuta Tamso.<byte value="xd"/>
<byte value="xd"/>
¿Usar la carpeta %1 para su trabajo en Java?</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in folder</source>
        <translation>Entregar la carpeta</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Left out, as they point out of %1:</source>
        <translation>Omitidos, porque apuntan fuera de %1:</translation>
    </message>
    <message>
        <source>Left out, as they are neither files nor folders:</source>
        <translation>Omitidos, porque no son ni archivos ni carpetas:</translation>
    </message>
    <message>
        <source>The hand-in of %1 holds %2 (%3):</source>
        <translation>La entrega de %1 contiene %2 (%3):</translation>
    </message>
    <message>
        <source>This folder holds %1 (%2). Hand it in anyway?</source>
        <translation>Esta carpeta contiene %1 (%2). ¿Entregarla de todos modos?</translation>
    </message>
    <message>
        <source>The JDK&apos;s jar tool was not found at %1. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>No se encontró la herramienta jar del JDK en %1. Elija un JDK en Edición &gt; Preferencias.</translation>
    </message>
    <message>
        <source>%1 holds no files to hand in.</source>
        <translation>%1 no contiene archivos para entregar.</translation>
    </message>
    <message>
        <source>Handed in: %1 (%2, %3) in %4</source>
        <translation>Entregado: %1 (%2, %3) en %4</translation>
    </message>
    <message>
        <source>Tamso could not write in %1: %2</source>
        <translation>Tamso no pudo escribir en %1: %2</translation>
    </message>
    <message>
        <source>Tamso could not make %1:<byte value="xd"/>
%2</source>
        <translation>Tamso no pudo crear %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 did not read back whole, so Tamso did not keep it:<byte value="xd"/>
%2</source>
        <translation>%1 no se pudo releer completo, así que Tamso no lo conservó:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>its names differ from the files</source>
        <translation>sus nombres no coinciden con los archivos</translation>
    </message>
    <message>
        <source>Tamso could not save %1: %2</source>
        <translation>Tamso no pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>its central directory is not whole</source>
        <translation>su directorio central no está completo</translation>
    </message>
</context>
<context>
    <name>JarJob</name>
    <message>
        <source>No main method</source>
        <translation>Sin método main</translation>
    </message>
    <message>
        <source>%1 has no main method that Java can start, so a jar of it would not run.<byte value="xd"/>
<byte value="xd"/>
Select a class that the Compiled classes list marks as runnable.</source>
        <translation>%1 no tiene un método main que Java pueda iniciar, así que un jar de ella no se ejecutaría.<byte value="xd"/>
<byte value="xd"/>
Seleccione una clase que la lista de clases compiladas marque como ejecutable.</translation>
    </message>
    <message>
        <source>Make jar file</source>
        <translation>Generar archivo jar</translation>
    </message>
    <message>
        <source>Include sources</source>
        <translation>Incluir las fuentes</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the jar holds the old class. Compile it first.</source>
        <translation>Nota: %1 se modificó después de compilarse; el jar contiene la clase antigua. Compílela primero.</translation>
    </message>
    <message>
        <source>Note: the folder %1 on the class path is not in the jar.</source>
        <translation>Nota: la carpeta %1 de la ruta de clases no está en el jar.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>No se pudo copiar %1 en %2.</translation>
    </message>
    <message>
        <source>Note: %1 of %2 is in the jar already; the first one stays.</source>
        <translation>Nota: %1 de %2 ya está en el jar; se queda el primero.</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>Generando %1...</translation>
    </message>
    <message>
        <source>Tamso could not make a temporary folder: %1.</source>
        <translation>Tamso no pudo crear una carpeta temporal: %1.</translation>
    </message>
    <message>
        <source>%1 holds an entry named %2, which would be unpacked outside its folder; Tamso does not merge this jar.</source>
        <translation>%1 contiene una entrada llamada %2, que se desempaquetaría fuera de su carpeta; Tamso no fusiona este jar.</translation>
    </message>
    <message>
        <source>The jar tool could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>No se pudo iniciar la herramienta jar: %1: %2. Elija un JDK en Edición &gt; Preferencias.</translation>
    </message>
    <message>
        <source>Making the jar stopped.</source>
        <translation>Generación del jar detenida.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the jar tool.</source>
        <translation>La salida superó 64 MB; Tamso detuvo la herramienta jar.</translation>
    </message>
    <message>
        <source>The jar tool was ended by signal %1 (%2).</source>
        <translation>La herramienta jar terminó por la señal %1 (%2).</translation>
    </message>
    <message>
        <source>The jar tool ended with exit status %1.</source>
        <translation>La herramienta jar terminó con el estado de salida %1.</translation>
    </message>
    <message>
        <source>The jar tool made no %1.</source>
        <translation>La herramienta jar no generó %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Made %1: %2 classes, %3 KB. Run it with java -jar %1</source>
        <translation>%1 generado: %2 clases, %3 KB. Ejecútelo con java -jar %1</translation>
    </message>
</context>
<context>
    <name>JavaShell</name>
    <message>
        <source>Java shell not found</source>
        <translation>No se encontró el shell de Java</translation>
    </message>
    <message>
        <source>The chosen JDK has no Java shell (jshell comes with Java 9 and later)</source>
        <translation>El JDK elegido no tiene shell de Java (jshell viene con Java 9 y posteriores)</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the shell uses the old class. Compile it first.</source>
        <translation>Nota: %1 se modificó después de compilarse; el shell usa la clase antigua. Compílelo primero.</translation>
    </message>
    <message>
        <source>Java shell: %1</source>
        <translation>Shell de Java: %1</translation>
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
        <translation>Elegir la raíz del proyecto</translation>
    </message>
    <message>
        <source>Compile entire project from root directory</source>
        <translation>Compilar los archivos fuente que están directamente en la raíz del proyecto</translation>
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
        <translation>Archivos fuente</translation>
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
        <source>&amp;New source file ...</source>
        <translation>&amp;Nuevo archivo fuente ...</translation>
    </message>
    <message>
        <source>&amp;Edit selected source file</source>
        <translation>&amp;Editar el archivo fuente seleccionado</translation>
    </message>
    <message>
        <source>Dele&amp;te selected source file</source>
        <translation>E&amp;liminar el archivo fuente seleccionado</translation>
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
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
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
        <translation>&amp;Compilar la raíz del proyecto</translation>
    </message>
    <message>
        <source>Compile selected &amp;file</source>
        <translation>Compilar el &amp;archivo seleccionado</translation>
    </message>
    <message>
        <source>Set &amp;command line arguments ...</source>
        <translation>Establecer argu&amp;mentos de línea de comandos ...</translation>
    </message>
    <message>
        <source>&amp;Execute selected class</source>
        <translation>E&amp;jecutar la clase seleccionada</translation>
    </message>
    <message>
        <source>Dele&amp;te selected class</source>
        <translation>E&amp;liminar la clase seleccionada</translation>
    </message>
    <message>
        <source>Online &amp;help</source>
        <translation>&amp;Ayuda en línea</translation>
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
        <source>&amp;About Tamso</source>
        <translation>Acerca &amp;de Tamso</translation>
    </message>
    <message>
        <source>Next diagnostic</source>
        <translation>Siguiente mensaje del compilador</translation>
    </message>
    <message>
        <source>Previous diagnostic</source>
        <translation>Mensaje anterior del compilador</translation>
    </message>
    <message>
        <source>Compile &amp;directory</source>
        <translation>Compilar el &amp;directorio</translation>
    </message>
    <message>
        <source>Help not available</source>
        <translation>Ayuda no disponible</translation>
    </message>
    <message>
        <source>Tamso could not open the help at %1: %2</source>
        <translation>Tamso no pudo abrir la ayuda en %1: %2</translation>
    </message>
    <message>
        <source>&amp;Stop running program</source>
        <translation>Detener el &amp;programa en ejecución</translation>
    </message>
    <message>
        <source>&amp;Run tests</source>
        <translation>Ejecutar las p&amp;ruebas</translation>
    </message>
    <message>
        <source>Home page not available</source>
        <translation>Página web no disponible</translation>
    </message>
    <message>
        <source>Tamso could not open the home page at %1: %2</source>
        <translation>Tamso no pudo abrir la página web en %1: %2</translation>
    </message>
    <message>
        <source>&amp;Hand in folder...</source>
        <translation>Entre&amp;gar la carpeta...</translation>
    </message>
    <message>
        <source>Hand in the active directory as one zip file</source>
        <translation>Entregar el directorio activo como un único archivo zip</translation>
    </message>
    <message>
        <source>Make d&amp;ocumentation</source>
        <translation>Generar la d&amp;ocumentación</translation>
    </message>
    <message>
        <source>Check st&amp;yle</source>
        <translation>Comprobar el e&amp;stilo</translation>
    </message>
    <message>
        <source>New &amp;class...</source>
        <translation>Nueva &amp;clase...</translation>
    </message>
    <message>
        <source>Create a new class from a template</source>
        <translation>Crear una clase nueva a partir de una plantilla</translation>
    </message>
    <message>
        <source>Make &amp;jar file...</source>
        <translation>&amp;Generar archivo jar...</translation>
    </message>
    <message>
        <source>Make a runnable jar of the selected class</source>
        <translation>Generar un jar ejecutable de la clase seleccionada</translation>
    </message>
    <message>
        <source>Java s&amp;hell</source>
        <translation>S&amp;hell de Java</translation>
    </message>
    <message>
        <source>&amp;Java API</source>
        <translation>API de &amp;Java</translation>
    </message>
    <message>
        <source>&amp;Run tests of this class</source>
        <translation>&amp;Ejecutar las pruebas de esta clase</translation>
    </message>
    <message>
        <source>Debu&amp;g selected class</source>
        <translation>Dep&amp;urar la clase seleccionada</translation>
    </message>
    <message>
        <source>Run the selected class under the debugger</source>
        <translation>Ejecutar la clase seleccionada en el depurador</translation>
    </message>
</context>
<context>
    <name>MissingBoxes</name>
    <message>
        <source>No such file</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>The file<byte value="xd"/>
%1<byte value="xd"/>
 does not exist.</source>
        <translation>El archivo<byte value="xd"/>
%1<byte value="xd"/>
 no existe.</translation>
    </message>
    <message>
        <source>No such directory</source>
        <translation>El directorio no existe</translation>
    </message>
    <message>
        <source>The directory<byte value="xd"/>
%1<byte value="xd"/>
 does not exist.</source>
        <translation>El directorio<byte value="xd"/>
%1<byte value="xd"/>
 no existe.</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>No hay ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>You must first select a file from the Sources list.</source>
        <translation>Primero debe seleccionar un archivo de la lista «Archivos fuente».</translation>
    </message>
    <message>
        <source>You must first select a file.</source>
        <translation>Primero debe seleccionar un archivo.</translation>
    </message>
</context>
<context>
    <name>NewClassDialog</name>
    <message>
        <source>New class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Nombre de la clase:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Class with main</source>
        <translation>Clase con main</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Abstract class</source>
        <translation>Clase abstracta</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Enumeración</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>JUnit 5 test class</source>
        <translation>Clase de prueba JUnit 5</translation>
    </message>
</context>
<context>
    <name>OutputView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Invalid JDK path</source>
        <translation>Ruta del JDK no válida</translation>
    </message>
    <message>
        <source>The selected JDK path is not valid.<byte value="xd"/>
<byte value="xd"/>
Please select a valid path.</source>
        <translation>La ruta del JDK seleccionada no es válida.<byte value="xd"/>
<byte value="xd"/>
Seleccione una ruta válida.</translation>
    </message>
    <message>
        <source>Editor does not exist</source>
        <translation>El editor no existe</translation>
    </message>
    <message>
        <source>The specifed text editor does not exist.<byte value="xd"/>
<byte value="xd"/>
Please select a valid executable or enter &quot;%1&quot; to use the desktop&apos;s default editor.</source>
        <translation>El editor de texto indicado no existe.<byte value="xd"/>
<byte value="xd"/>
Seleccione un ejecutable válido o escriba &quot;%1&quot; para usar el editor predeterminado del escritorio.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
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
    <message>
        <source>Select preferred text editor</source>
        <translation>Seleccionar el editor de texto preferido</translation>
    </message>
    <message>
        <source>Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64</source>
        <translation>Seleccione la ruta del directorio del JDK de Java. Ejemplo: /usr/lib/jvm/java-17-openjdk-amd64</translation>
    </message>
</context>
<context>
    <name>ProgramStop</name>
    <message>
        <source>Stop running program</source>
        <translation>Detener el programa en ejecución</translation>
    </message>
    <message>
        <source>Stop these programs?<byte value="xd"/>
%1</source>
        <translation>¿Detener estos programas?<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program that Tamso started is running.</source>
        <translation>No se está ejecutando ningún programa iniciado por Tamso.</translation>
    </message>
    <message>
        <source>Stopping %1...</source>
        <translation>Deteniendo %1...</translation>
    </message>
    <message>
        <source>%1 did not stop after Ctrl+C and was killed.</source>
        <translation>%1 no se detuvo tras Ctrl+C y fue terminado a la fuerza.</translation>
    </message>
</context>
<context>
    <name>ProjectRoot</name>
    <message>
        <source>Directory not allowed</source>
        <translation>Directorio no permitido</translation>
    </message>
    <message>
        <source>You cannot use your home directory as a Tamso project root.</source>
        <translation>No puede usar su directorio personal como raíz de un proyecto de Tamso.</translation>
    </message>
    <message>
        <source>You cannot use the system root as a Tamso project root.</source>
        <translation>No puede usar la raíz del sistema como raíz de un proyecto de Tamso.</translation>
    </message>
    <message>
        <source>You cannot use your Desktop as a Tamso project root.</source>
        <translation>No puede usar su Escritorio como raíz de un proyecto de Tamso.</translation>
    </message>
    <message>
        <source>You cannot use your Documents directory as a Tamso project root.</source>
        <translation>No puede usar su directorio Documentos como raíz de un proyecto de Tamso.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
In the following dialog, select a valid Project Directory.</source>
        <translation>%1<byte value="xd"/>
En el siguiente diálogo, seleccione un directorio de proyecto válido.</translation>
    </message>
    <message>
        <source>Tamso: Invalid Project Directory</source>
        <translation>Tamso: directorio de proyecto no válido</translation>
    </message>
    <message>
        <source>The Project Directory is either not set or doesn&apos;t exist.<byte value="xd"/>
<byte value="xd"/>
This is normal if this is the first time you are running Tamso.<byte value="xd"/>
<byte value="xd"/>
In the following dialog, select or make a directory to contain<byte value="xd"/>
your project.</source>
        <translation>El directorio del proyecto no está establecido o no existe.<byte value="xd"/>
<byte value="xd"/>
Es normal si es la primera vez que ejecuta Tamso.<byte value="xd"/>
<byte value="xd"/>
En el siguiente diálogo, seleccione o cree un directorio que contenga<byte value="xd"/>
su proyecto.</translation>
    </message>
    <message>
        <source>Project root: <byte value="xd"/>
%1</source>
        <translation>Raíz del proyecto: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Active directory: <byte value="xd"/>
%1</source>
        <translation>Directorio activo: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>A folder whose name holds a line break cannot be a Tamso project root.</source>
        <translation>Una carpeta cuyo nombre contiene un salto de línea no puede ser la raíz de un proyecto de Tamso.</translation>
    </message>
    <message>
        <source>The project directory&apos;s name is not valid UTF-8: %1</source>
        <translation>El nombre del directorio del proyecto no es UTF-8 válido: %1</translation>
    </message>
    <message>
        <source>%1 was not opened: Tamso opened the kept project root %2</source>
        <translation>%1 no se abrió: Tamso abrió la raíz del proyecto guardada %2</translation>
    </message>
</context>
<context>
    <name>ProjectTreeView</name>
    <message>
        <source>This name is not valid UTF-8, so Tamso cannot open this directory.<byte value="xd"/>
Rename it in the file manager to use it.</source>
        <translation>Este nombre no es UTF-8 válido, así que Tamso no puede abrir este directorio.<byte value="xd"/>
Cámbiele el nombre en el gestor de archivos para poder usarlo.</translation>
    </message>
</context>
<context>
    <name>RuntimeDirectory</name>
    <message>
        <source>%1: not a private folder of this user (mode 0700)</source>
        <translation>%1: no es una carpeta privada de este usuario (modo 0700)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a line break</source>
        <translation>el valor de %1 contiene un salto de línea</translation>
    </message>
    <message>
        <source>Tamso could not save its settings: %1</source>
        <translation>Tamso no pudo guardar su configuración: %1</translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>Create new source file</source>
        <translation>Crear un archivo fuente nuevo</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Really delete %1 ?</source>
        <translation>¿Seguro que quiere eliminar %1 ?</translation>
    </message>
    <message>
        <source>For some reason, I wasn&apos;t able to delete<byte value="xd"/>
%1 .</source>
        <translation>Por algún motivo, no he podido eliminar<byte value="xd"/>
%1 .</translation>
    </message>
    <message>
        <source>Folder not available</source>
        <translation>Carpeta no disponible</translation>
    </message>
    <message>
        <source>Tamso could not open the folder %1: %2</source>
        <translation>Tamso no pudo abrir la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <source>JUnit not found</source>
        <translation>No se encontró JUnit</translation>
    </message>
    <message>
        <source>Tamso runs tests with JUnit 5, which is not installed.<byte value="xd"/>
<byte value="xd"/>
Install the Debian package junit5, or put junit-platform-console-standalone.jar into the project&apos;s lib folder, and run the tests again.</source>
        <translation>Tamso ejecuta las pruebas con JUnit 5, que no está instalado.<byte value="xd"/>
<byte value="xd"/>
Instale el paquete de Debian junit5, o ponga junit-platform-console-standalone.jar en la carpeta lib del proyecto, y vuelva a ejecutar las pruebas.</translation>
    </message>
    <message>
        <source>No test classes</source>
        <translation>No hay clases de prueba</translation>
    </message>
    <message>
        <source>There is no compiled test class in %1.<byte value="xd"/>
<byte value="xd"/>
A test class has methods marked @Test. Compile it (F9, F6 or Shift+F9) and run the tests again.</source>
        <translation>No hay ninguna clase de prueba compilada en %1.<byte value="xd"/>
<byte value="xd"/>
Una clase de prueba tiene métodos marcados con @Test. Compílela (F9, F6 o Mayús+F9) y vuelva a ejecutar las pruebas.</translation>
    </message>
    <message>
        <source>Note: %1 was changed after it was compiled; the tests use the old class. Compile it first.</source>
        <translation>Nota: %1 se modificó después de compilarse; las pruebas usan la clase antigua. Compílelo primero.</translation>
    </message>
    <message numerus="yes">
        <source>%n test classes in %1</source>
        <translation>
            <numerusform>%n clase de prueba en %1</numerusform>
            <numerusform>%n clases de prueba en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Testing %1...</source>
        <translation>Probando %1...</translation>
    </message>
    <message>
        <source>The Java runtime could not be started: %1: %2. Choose a JDK in Edit &gt; Preferences.</source>
        <translation>No se pudo iniciar el entorno de ejecución de Java: %1: %2. Elija un JDK en Edición &gt; Preferencias.</translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped.</source>
        <translation>
            <numerusform>%n prueba: superadas %1, fallidas %2, omitidas %3.</numerusform>
            <numerusform>%n pruebas: superadas %1, fallidas %2, omitidas %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped, %4 aborted.</source>
        <translation>
            <numerusform>%n prueba: superadas %1, fallidas %2, omitidas %3, abortadas %4.</numerusform>
            <numerusform>%n pruebas: superadas %1, fallidas %2, omitidas %3, abortadas %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The test run ended early with exit status %1. Does a test call System.exit?</source>
        <translation>Las pruebas terminaron antes de tiempo con el código de salida %1. ¿Llama alguna prueba a System.exit?</translation>
    </message>
    <message>
        <source>Testing stopped.</source>
        <translation>Pruebas detenidas.</translation>
    </message>
    <message>
        <source>The output passed 64 MB; Tamso stopped the tests.</source>
        <translation>La salida superó los 64 MB; Tamso detuvo las pruebas.</translation>
    </message>
    <message>
        <source>JUnit could not start the tests; its message is above.</source>
        <translation>JUnit no pudo iniciar las pruebas; su mensaje está arriba.</translation>
    </message>
    <message>
        <source>No tests were found. A test is a method marked @Test (import org.junit.jupiter.api.Test).</source>
        <translation>No se encontraron pruebas. Una prueba es un método marcado con @Test (import org.junit.jupiter.api.Test).</translation>
    </message>
    <message numerus="yes">
        <source>All %n tests passed.</source>
        <translation>
            <numerusform>%n prueba superada.</numerusform>
            <numerusform>Las %n pruebas superadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed tests</source>
        <translation>
            <numerusform>%n prueba fallida</numerusform>
            <numerusform>%n pruebas fallidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Compile first?</source>
        <translation>¿Compilar primero?</translation>
    </message>
    <message>
        <source>%1 was changed after it was compiled; the tests would use the old class.<byte value="xd"/>
<byte value="xd"/>
Compile the directory (Shift+F9) before the tests run?</source>
        <translation>%1 se modificó después de compilarse; las pruebas usarían la clase antigua.<byte value="xd"/>
<byte value="xd"/>
¿Compilar el directorio (Mayús+F9) antes de ejecutar las pruebas?</translation>
    </message>
    <message>
        <source>%1 did not end after %2 s; Tamso stopped the test run.</source>
        <translation>%1 no terminó tras %2 s; Tamso detuvo la ejecución de las pruebas.</translation>
    </message>
    <message numerus="yes">
        <source>%1: set-up failed (%2); its %n tests did not run.</source>
        <translation>
            <numerusform>%1: la preparación falló (%2); su %n prueba no se ejecutó.</numerusform>
            <numerusform>%1: la preparación falló (%2); sus %n pruebas no se ejecutaron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tamso ended %n processes the tests left running.</source>
        <translation>
            <numerusform>Tamso terminó %n proceso que las pruebas dejaron en marcha.</numerusform>
            <numerusform>Tamso terminó %n procesos que las pruebas dejaron en marcha.</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 did not run</source>
        <translation>, %1 sin ejecutar</translation>
    </message>
    <message>
        <source>The test run was killed (signal %1).</source>
        <translation>La ejecución de las pruebas fue terminada (señal %1).</translation>
    </message>
    <message>
        <source>The test run ran out of memory.</source>
        <translation>La ejecución de las pruebas se quedó sin memoria.</translation>
    </message>
    <message>
        <source>The test run ended early with exit status %1.</source>
        <translation>La ejecución de las pruebas terminó antes de tiempo con el estado de salida %1.</translation>
    </message>
</context>
<context>
    <name>ToolLocations</name>
    <message>
        <source>Tamso: Invalid or unspecified JDK</source>
        <translation>Tamso: JDK no válido o no especificado</translation>
    </message>
    <message>
        <source>The path to the Java Development Kit (JDK) is either not set or is not valid.<byte value="xd"/>
<byte value="xd"/>
You must install a JDK to use Tamso. Install a JDK and restart Tamso.<byte value="xd"/>
<byte value="xd"/>
If you have installed a JDK but still see this message, then set the path to the JDK in the next window.</source>
        <translation>La ruta del Java Development Kit (JDK) no está establecida o no es válida.<byte value="xd"/>
<byte value="xd"/>
Para usar Tamso necesita un JDK. Instale un JDK y vuelva a iniciar Tamso.<byte value="xd"/>
<byte value="xd"/>
Si ya ha instalado un JDK y sigue viendo este mensaje, indique la ruta del JDK en la siguiente ventana.</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar directorio</translation>
    </message>
</context>
<context>
    <name>tamso::SourceView</name>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Poner o quitar un punto de interrupción</translation>
    </message>
</context>
</TS>
