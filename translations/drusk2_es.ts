<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk versión 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 el equipo de The Drusk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Software gratuito</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>véase README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>Acerca de The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>Versión %1</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>Formulario de práctica</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>Abre un archivo.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>¡¡ERROR DE ARCHIVO!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>¡ ERROR DE ARCHIVO !  Consulta el archivo &apos;Read_Me&apos; para ver las posibles causas.  ¡ PULSA REINICIAR !</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>¡No se encontraron preguntas! Cada línea necesita un signo más (+) entre sus dos lados.  ¡ PULSA REINICIAR !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>La respuesta correcta es: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>La respuesta correcta es: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>¡Aprobado! Prueba el siguiente nivel....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>¡Enhorabuena! ¡Dominas todo el archivo!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>¡Enhorabuena! ¡Dominas todo el archivo!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>Suspendido. ¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>¡Dominas todo el archivo!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>Suspendido...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...¡inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>Mensaje de The Drusk v2.0</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>&amp;Salir 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>&amp;Iniciar 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>&amp;Reiniciar 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>&amp;Opciones... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>&amp;Acerca de The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Botones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>Idioma 1 -&gt; Idioma 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>Idioma 2 -&gt; Idioma 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>Orden aleatorio de palabras</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>Puntuación necesaria para pasar al siguiente nivel.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>Número de preguntas de cada nivel.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>Nota mínima %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>Preguntas por nivel</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>Idioma (preguntas -&gt; respuestas)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>tiene otros enlaces duros</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>tiene atributos extendidos</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 se dejó como estaba (%2): no se guardó la configuración</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 no es un archivo de configuración; no se tocó</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: acceso denegado</translation>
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
        <translation>no hay pantalla en la que mostrar la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>no se puede llegar a una pantalla X (QT_QPA_PLATFORM pide xcb, pero DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>no se puede llegar a la pantalla «%1» (¿hay un servidor X en marcha allí?)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>no se puede llegar a la pantalla «%1» (¿hay un compositor Wayland en marcha allí?)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>solo puede haber %n archivo abierto a la vez (ulimit -n); la ventana necesita %1</numerusform>
            <numerusform>solo puede haber %n archivos abiertos a la vez (ulimit -n); la ventana necesita %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 no es una escala a la que se pueda mostrar una ventana; la ventana se muestra a escala 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>el límite de memoria (ulimit -v %1 kB) no deja sitio para los hilos con los que se dibuja la ventana</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>no se puede iniciar el sistema de ventanas</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>no se puede iniciar el sistema de ventanas; este Qt tiene: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>no se puede iniciar el sistema de ventanas «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>no se puede iniciar el sistema de ventanas «%1» (QT_QPA_PLATFORM); este Qt tiene: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>¡Sigue estudiando!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>Abre un archivo de vocabulario. 
Abrir</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>¡Sal de The Drusk! 
Salir</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Muestra u oculta la barra de herramientas
Barra de herramientas sí/no</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Muestra u oculta la barra de estado
Barra de estado sí/no</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>Iniciar. 
Iniciar</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>Reiniciar. 
Reiniciar</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>Opciones: abre el cuadro de opciones. 
Opciones</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>Muestra la información del programa, el número de versión y el copyright. 
Acerca de</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Devuelve la ventana a su tamaño normal</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Cambia la posición de la ventana</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Cambia el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduce la ventana a un icono</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplía la ventana al tamaño completo</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Cierra la ventana activa y pide guardar los documentos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduce un número entero.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Se han quitado las entradas del registro del sistema y se ha borrado el archivo INI (si lo había).</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Se asoció un descriptor de archivo no válido a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>No se pudo quitar %1 porque es el directorio actual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>No se pudo crear %1 porque el directorio está lleno.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falló el posicionamiento en %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Se notificó un error de E/S del hardware al acceder a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>El disco se llenó al acceder a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Se intentó acceder a %1 más allá de su final.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>No se pudo quitar la configuración: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>Iniciar: no durante una ronda</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>Reiniciar: no hay ninguna ronda que terminar</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>Opciones: no durante una ronda</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>Pulsa Iniciar (Control+S) para empezar</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>Abre un archivo (Control+O)</translation>
    </message>
</context>
</TS>
