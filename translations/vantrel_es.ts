<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ByteFiles</name>
    <message>
        <source>The file changed while it was read; nothing was written</source>
        <translation>El archivo cambió mientras se leía; no se escribió nada</translation>
    </message>
    <message>
        <source>Another file took the name during the run</source>
        <translation>Otro archivo tomó el nombre durante la operación</translation>
    </message>
    <message>
        <source>The folder changed during the run: its path leads to another folder now</source>
        <translation>La carpeta cambió durante la operación: su ruta lleva ahora a otra carpeta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>See &apos;vantrel --help&apos;.</source>
        <translation>Véase &apos;vantrel --help&apos;.</translation>
    </message>
    <message>
        <source>Mixes and unmixes one file at a time with a password.</source>
        <translation>Mezcla y restaura un archivo cada vez con una contraseña.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with Mix chosen.</source>
        <translation>Abre la ventana con ARCHIVO y Mezclar elegido.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with UnMix chosen.</source>
        <translation>Abre la ventana con ARCHIVO y Restaurar elegido.</translation>
    </message>
    <message>
        <source>The file to open the window on. Without --mix or --unmix, a name ending in .MX1 to .MX9 opens it with UnMix chosen.</source>
        <translation>El archivo con el que abrir la ventana. Sin --mix ni --unmix, un nombre que termina en .MX1 a .MX9 lo abre con Restaurar elegido.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work too.</source>
        <translation>Las opciones propias de Qt, como -platform offscreen, también funcionan.</translation>
    </message>
    <message>
        <source>Name one file at most, not %1.</source>
        <translation>Indique un archivo como máximo, no %1.</translation>
    </message>
    <message>
        <source>Choose --mix or --unmix, not both.</source>
        <translation>Elija --mix o --unmix, no ambos.</translation>
    </message>
    <message>
        <source>--%1 needs the FILE to open the window on.</source>
        <translation>--%1 necesita el ARCHIVO con el que abrir la ventana.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file in the help&apos;s usage line</comment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Usage: vantrel [options] [%1]</source>
        <translation>Uso: vantrel [opciones] [%1]</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>%1 (see vantrel-cli --help)</source>
        <translation>%1 (véase vantrel-cli --help)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>cannot read the password from standard input: it is closed</source>
        <translation>no se puede leer la contraseña de la entrada estándar: está cerrada</translation>
    </message>
    <message>
        <source>cannot open the password file %1: %2</source>
        <translation>no se puede abrir el archivo de contraseña %1: %2</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a terminal, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>no se puede leer la contraseña de %1: es un terminal, que la mostraría; omita --password-file para que se pida sin eco</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>no se puede leer la contraseña de %1: %2</translation>
    </message>
    <message>
        <source>Enter password: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Verify password: </source>
        <translation>Confirme la contraseña: </translation>
    </message>
    <message>
        <source>no terminal to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>no hay terminal donde pedir la contraseña: indique --password-file ARCHIVO (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>cannot read the password from the terminal</source>
        <translation>no se puede leer la contraseña del terminal</translation>
    </message>
    <message>
        <source>no console to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>no hay consola donde pedir la contraseña: indique --password-file ARCHIVO (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>cannot read the password from the console</source>
        <translation>no se puede leer la contraseña de la consola</translation>
    </message>
    <message>
        <source>THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT</source>
        <translation>EL ARCHIVO DE CONTRASEÑA NO ES TEXTO UTF-8 NI UTF-16</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a console, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>no se puede leer la contraseña de %1: es una consola, que la mostraría; omita --password-file para que se pida sin eco</translation>
    </message>
</context>
<context>
    <name>ConsoleHelp</name>
    <message>
        <source>Usage: vantrel-cli mix   [-n PASSES] [--delete] [--yes | --no] [--password-file FILE] FILE...
       vantrel-cli unmix [-n PASSES] [--delete] [--yes | --no] [--password-file FILE] FILE...
       vantrel-cli --help | --version

Mixes or unmixes each FILE with one password, one run per FILE in the order
given, exactly as the window&apos;s action button does: each pass writes an output
of the same size beside its input, named by layer
(report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). The mix is a simple byte
shift, not encryption.

Options:
</source>
        <translation>Uso: vantrel-cli mix   [-n PASADAS] [--delete] [--yes | --no] [--password-file ARCHIVO] ARCHIVO...
     vantrel-cli unmix [-n PASADAS] [--delete] [--yes | --no] [--password-file ARCHIVO] ARCHIVO...
     vantrel-cli --help | --version

Mezcla o restaura cada ARCHIVO con una contraseña, una ejecución por ARCHIVO
en el orden dado, exactamente como el botón de acción de la ventana: cada
pasada escribe junto a su entrada una salida del mismo tamaño, nombrada por
capa (report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). La mezcla es un simple
desplazamiento de bytes, no un cifrado.

Opciones:
</translation>
    </message>
    <message>
        <source>PASSES</source>
        <translation>PASADAS</translation>
    </message>
    <message>
        <source>passes of each run (default 1), read as the window
reads its pass-count box</source>
        <translation>pasadas de cada ejecución (1 por omisión), leído como
la ventana lee su casilla de número de pasadas</translation>
    </message>
    <message>
        <source>delete each input, and the layers between, once its
run has finished (Auto delete)</source>
        <translation>borrar cada entrada, y las capas intermedias, una vez
terminada su ejecución (Borrado auto)</translation>
    </message>
    <message>
        <source>answer Yes to the layer questions without asking</source>
        <translation>responder Sí a las preguntas de capa sin preguntar</translation>
    </message>
    <message>
        <source>answer No to the layer questions without asking</source>
        <translation>responder No a las preguntas de capa sin preguntar</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>take the password from the first line of FILE
(- for standard input; neither may be a terminal)
instead of asking for it</source>
        <translation>tomar la contraseña de la primera línea de ARCHIVO
(- para la entrada estándar; ninguno de los dos puede
ser un terminal) en lugar de pedirla</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>take every later argument as a FILE, even one
starting with &quot;-&quot;</source>
        <translation>tomar cada argumento siguiente como un ARCHIVO,
aunque empiece por &quot;-&quot;</translation>
    </message>
    <message>
        <source>The layer questions (&quot;%1&quot;, &quot;%2&quot;) are asked on the
terminal, Yes by default; without a terminal, and without --yes or --no, they
are answered No and the file is skipped.

Each finished run prints one line on standard output:
  INPUT -&gt; OUTPUT: DONE in SECONDS seconds!
Every other message goes to standard error: the file, the message&apos;s title,
then its text. When standard error is a terminal, a progress bar shows each
pass.

Exit status:
  0  every run finished
  1  a run stopped (a failed check or file operation, or a No to a question);
     the files after it were still run
  2  usage error: unknown command or option, no FILE, both --yes and --no,
     or no password source (no terminal, or a --password-file that cannot be
     read or is a terminal)
</source>
        <translation>Las preguntas de capa (&quot;%1&quot;, &quot;%2&quot;) se hacen
en el terminal, con Sí por omisión; sin terminal, y sin --yes ni --no, se
responden No y el archivo se omite.

Cada ejecución terminada escribe una línea en la salida estándar:
  ENTRADA -&gt; SALIDA: LISTO en SEGUNDOS segundos!
Cualquier otro mensaje va a la salida de error: el archivo, el título del
mensaje y luego su texto. Cuando la salida de error es un terminal, una barra
de progreso muestra cada pasada.

Estado de salida:
  0  todas las ejecuciones terminaron
  1  una ejecución se detuvo (una comprobación u operación de archivo fallida,
     o un No a una pregunta); los archivos siguientes se ejecutaron igualmente
  2  error de uso: orden u opción desconocida, ningún ARCHIVO, --yes y --no a
     la vez, o ninguna fuente de contraseña (sin terminal, o un
     --password-file que no se puede leer o que es un terminal)
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
</source>
        <translation>La contraseña se pide una vez, sin eco, en el terminal (/dev/tty), o se lee de
--password-file; nunca de la línea de órdenes ni del entorno. Ctrl+Z en la
petición devuelve el terminal con su eco; fg vuelve a mostrar la petición.
Salvo que una señal lo termine en una petición, el programa borra antes de
salir la memoria que contenía la contraseña.
</translation>
    </message>
    <message>
        <source>A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
</source>
        <translation>Una señal (Ctrl+C, SIGTERM, SIGHUP) detiene la ejecución en curso como lo haría
un fallo, sin dejar salida parcial, no ejecuta más archivos y termina el
programa.
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
</source>
        <translation>La contraseña se pide una vez, sin eco, en la consola (CONIN$), o se lee de
--password-file; nunca de la línea de órdenes ni del entorno. Salvo que Ctrl+C
o Ctrl+Inter lo terminen en una petición, el programa borra antes de salir la
memoria que contenía la contraseña.
</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
</source>
        <translation>Ctrl+C, Ctrl+Inter o cerrar la consola detiene la ejecución en curso como lo
haría un fallo, sin dejar salida parcial, no ejecuta más archivos y termina el
programa.
</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>No (answered by --no)</source>
        <translation>No (respondido por --no)</translation>
    </message>
    <message>
        <source>No: there is no terminal to ask on; in a script, answer with --yes or --no</source>
        <translation>No: no hay terminal donde preguntar; en un script, responda con --yes o --no</translation>
    </message>
    <message>
        <source>  pass %1 of %2  </source>
        <translation>  pasada %1 de %2  </translation>
    </message>
    <message>
        <source>No: there is no console to ask on; in a script, answer with --yes or --no</source>
        <translation>No: no hay consola donde preguntar; en un script, responda con --yes o --no</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>no command given: use mix or unmix</source>
        <translation>no se indicó ninguna orden: use mix o unmix</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command (mix or unmix)</source>
        <translation>opción desconocida &apos;%1&apos; antes de la orden (mix o unmix)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use mix or unmix</source>
        <translation>orden desconocida &apos;%1&apos;: use mix o unmix</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite ningún valor</translation>
    </message>
    <message>
        <source>the password is never taken from the command line (others can see it there): use --password-file</source>
        <translation>la contraseña nunca se toma de la línea de órdenes (otros pueden verla allí): use --password-file</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--yes and --no cannot be given together</source>
        <translation>--yes y --no no pueden indicarse juntos</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>no se indicó ningún ARCHIVO</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vantrel</source>
        <translation>Vantrel</translation>
    </message>
    <message>
        <source>File Scrambler</source>
        <translation>Revolvedor de archivos</translation>
    </message>
    <message>
        <source>Scramble and unscramble a file with a password, to keep casual readers out</source>
        <translation>Revolver y restaurar un archivo con una contraseña, para alejar a los curiosos</translation>
    </message>
    <message>
        <source>scramble;unscramble;mix;unmix;password;file;</source>
        <translation>revolver;restaurar;mezclar;desmezclar;contraseña;archivo;</translation>
    </message>
    <message>
        <source>Mix with Vantrel</source>
        <translation>Mezclar con Vantrel</translation>
    </message>
    <message>
        <source>Unmix with Vantrel</source>
        <translation>Restaurar con Vantrel</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to mix it</source>
        <translation>Abrir %f en Vantrel, listo para mezclarlo</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to unmix it</source>
        <translation>Abrir %f en Vantrel, listo para restaurarlo</translation>
    </message>
    <message>
        <source>Vantrel mixed file</source>
        <translation>Archivo mezclado con Vantrel</translation>
    </message>
    <message>
        <source>Scramble a file with a password to keep casual readers out</source>
        <translation>Revolver un archivo con una contraseña para alejar a los curiosos</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password. You name a file, type the password twice, choose Mix or UnMix and a pass count, and press the action button. Each pass writes an output of exactly the same size beside its input, named by layer: report.doc becomes report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back.</source>
        <translation>Vantrel mezcla (revuelve) y restaura un archivo cada vez con una contraseña. Usted indica un archivo, escribe la contraseña dos veces, elige Mezclar o Restaurar y un número de pasadas, y pulsa el botón de acción. Cada pasada escribe junto a su entrada una salida exactamente del mismo tamaño, nombrada por capa: report.doc pasa a ser report.doc.MX1, luego report.doc.MX2, y al restaurar se recorren las capas hacia atrás.</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. It keeps out a casual reader who opens the file, but not a determined attacker: anyone who knows or guesses part of the file can undo the shift without the password, and a wrong password is not detected. Use a real encryption tool for anything that matters.</source>
        <translation>La mezcla es un simple desplazamiento de bytes, no un cifrado. Aleja a un lector curioso que abre el archivo, pero no a un atacante decidido: quien conozca o adivine una parte del archivo puede deshacer el desplazamiento sin la contraseña, y una contraseña incorrecta no se detecta. Use una herramienta de cifrado de verdad para todo lo que importe.</translation>
    </message>
    <message>
        <source>An output is moved into place only once it is complete, a failed run leaves the original where it was, and the Auto delete option never removes the run&apos;s final output.</source>
        <translation>Una salida solo se coloca en su sitio una vez completa, una ejecución fallida deja el original donde estaba, y la opción Borrado auto nunca elimina la salida final de la ejecución.</translation>
    </message>
</context>
<context>
    <name>DiskFiles</name>
    <message>
        <source>The name is a folder, not a file</source>
        <translation>El nombre es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Not a plain file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is shorter than expected</source>
        <translation>El archivo es más corto de lo esperado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>No file named</source>
        <translation>No se nombró ningún archivo</translation>
    </message>
    <message>
        <source>The file changed during the run; it was kept</source>
        <translation>El archivo cambió durante la ejecución; se ha conservado</translation>
    </message>
    <message>
        <source>The output changed during the run</source>
        <translation>La salida cambió durante la ejecución</translation>
    </message>
    <message>
        <source>%1; the input is gone</source>
        <translation>%1; la entrada ya no existe</translation>
    </message>
    <message>
        <source>%1; the input was kept</source>
        <translation>%1; la entrada se ha conservado</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Error del sistema %1</translation>
    </message>
    <message>
        <source>The name ends in a dot or a space, which Windows drops</source>
        <translation>El nombre termina en un punto o un espacio, que Windows descarta</translation>
    </message>
    <message>
        <source>Another run of the program is working on this file</source>
        <translation>Otra operación del programa está trabajando con este archivo</translation>
    </message>
</context>
<context>
    <name>FileTransform</name>
    <message>
        <source>CANNOT READ THE INPUT FILE</source>
        <translation>NO SE PUEDE LEER EL ARCHIVO DE ENTRADA</translation>
    </message>
    <message>
        <source>READ ERROR !</source>
        <translation>¡ERROR DE LECTURA !</translation>
    </message>
    <message>
        <source>CANNOT WRITE THE OUTPUT FILE</source>
        <translation>NO SE PUEDE ESCRIBIR EL ARCHIVO DE SALIDA</translation>
    </message>
    <message>
        <source>WRITE ERROR !</source>
        <translation>¡ERROR DE ESCRITURA !</translation>
    </message>
    <message>
        <source>THE PASSWORD GIVES NO KEY</source>
        <translation>LA CONTRASEÑA NO DA NINGUNA CLAVE</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>LA EJECUCIÓN SE DETUVO.</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>¡CONTRASEÑA INCORRECTA !</translation>
    </message>
</context>
<context>
    <name>LayerNaming</name>
    <message>
        <source>ReMIX could destroy ! Continue ?</source>
        <translation>¡Volver a MEZCLAR podría destruir ! ¿Continuar ?</translation>
    </message>
    <message>
        <source>ALREADY MIXED !</source>
        <translation>¡YA MEZCLADO !</translation>
    </message>
    <message>
        <source>UnMIX could destroy ! Continue ?</source>
        <translation>¡RESTAURAR podría destruir ! ¿Continuar ?</translation>
    </message>
    <message>
        <source>FILE NOT MIXED !</source>
        <translation>¡ARCHIVO NO MEZCLADO !</translation>
    </message>
</context>
<context>
    <name>MixRun</name>
    <message>
        <source>DONE !</source>
        <translation>¡LISTO !</translation>
    </message>
    <message>
        <source>PASS COUNT OUT OF RANGE</source>
        <translation>NÚMERO DE PASADAS FUERA DE RANGO</translation>
    </message>
    <message>
        <source>ENTER A NUMBER FROM 1 TO 32767</source>
        <translation>INTRODUZCA UN NÚMERO DE 1 A 32767</translation>
    </message>
    <message>
        <source>BAD COUNT !</source>
        <translation>¡NÚMERO INCORRECTO !</translation>
    </message>
    <message>
        <source>DONE in %1 seconds!</source>
        <translation>¡LISTO en %1 segundos!</translation>
    </message>
    <message>
        <source>UNKNOWN ERROR</source>
        <translation>ERROR DESCONOCIDO</translation>
    </message>
    <message>
        <source>LARGER THAN 3,276,799 BYTES</source>
        <translation>MÁS DE 3.276.799 BYTES</translation>
    </message>
    <message>
        <source>INPUT ACCESS ERROR !</source>
        <translation>¡ERROR DE ACCESO A LA ENTRADA !</translation>
    </message>
    <message>
        <source>ACCESS ERROR</source>
        <translation>ERROR DE ACCESO</translation>
    </message>
    <message>
        <source>PLEASE ENTER A PASSWORD</source>
        <translation>INTRODUZCA UNA CONTRASEÑA</translation>
    </message>
    <message>
        <source>NEED PASS</source>
        <translation>FALTA LA CONTRASEÑA</translation>
    </message>
    <message>
        <source>PASSWORD VERIFY FAILED</source>
        <translation>LA CONFIRMACIÓN DE LA CONTRASEÑA FALLÓ</translation>
    </message>
    <message>
        <source>THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED</source>
        <translation>LA CONTRASEÑA CONTIENE UN CARÁCTER QUE NO SE PUEDE USAR</translation>
    </message>
    <message>
        <source>USE ONLY WESTERN (WINDOWS-1252) CHARACTERS</source>
        <translation>USE SOLO CARACTERES OCCIDENTALES (WINDOWS-1252)</translation>
    </message>
    <message>
        <source>THE PASSWORD IS TOO LONG</source>
        <translation>LA CONTRASEÑA ES DEMASIADO LARGA</translation>
    </message>
    <message>
        <source>USE 32767 CHARACTERS AT MOST</source>
        <translation>USE 32767 CARACTERES COMO MÁXIMO</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>¡CONTRASEÑA INCORRECTA !</translation>
    </message>
    <message>
        <source>CANNOT DELETE THE FILE</source>
        <translation>NO SE PUEDE BORRAR EL ARCHIVO</translation>
    </message>
    <message>
        <source>DELETE ERROR !</source>
        <translation>¡ERROR AL BORRAR !</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>LA EJECUCIÓN SE DETUVO.</translation>
    </message>
    <message>
        <source>THE LINK WAS REMOVED; ITS TARGET REMAINS: %1</source>
        <translation>SE QUITÓ EL ENLACE; SU DESTINO SIGUE: %1</translation>
    </message>
    <message numerus="yes">
        <source>THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM</source>
        <translation>
            <numerusform>EL ARCHIVO TIENE %n NOMBRE MÁS; SUS BYTES SIGUEN BAJO ÉL</numerusform>
            <numerusform>EL ARCHIVO TIENE %n NOMBRES MÁS; SUS BYTES SIGUEN BAJO ELLOS</numerusform>
        </translation>
    </message>
    <message>
        <source>BYTES REMAIN !</source>
        <translation>QUEDAN BYTES !</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).
Vantrel is a desktop program: start it in a desktop session, or under a
virtual display, for example: xvfb-run %1
</source>
        <translation>vantrel: no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas).
Vantrel es un programa de escritorio: inícielo en una sesión de escritorio, o en
una pantalla virtual, por ejemplo: xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [S/n] </translation>
    </message>
    <message>
        <source>Please answer y or n.
</source>
        <translation>Responda s o n.
</translation>
    </message>
</context>
<context>
    <name>vantrel::frmHelp</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Ayuda de Vantrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password.</source>
        <translation>Vantrel mezcla (revuelve) y restaura un archivo cada vez con una contraseña.</translation>
    </message>
    <message>
        <source>A run in three steps</source>
        <translation>Una ejecución en tres pasos</translation>
    </message>
    <message>
        <source>Name the file: type its path in the input box, press Select to pick it, or drop it on the window.</source>
        <translation>Indique el archivo: escriba su ruta en la casilla de entrada, pulse Elegir para seleccionarlo, o suéltelo en la ventana.</translation>
    </message>
    <message>
        <source>Type the password in both password boxes.</source>
        <translation>Escriba la contraseña en las dos casillas de contraseña.</translation>
    </message>
    <message>
        <source>Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX).</source>
        <translation>Elija Mezclar o Restaurar y un número de pasadas, y pulse el botón de acción (MEZCLAR o Restaurar).</translation>
    </message>
    <message>
        <source>A progress bar follows each pass. When the run has finished, a message gives the seconds it took.</source>
        <translation>Una barra de progreso sigue cada pasada. Cuando la ejecución ha terminado, un mensaje indica los segundos que tardó.</translation>
    </message>
    <message>
        <source>Layer names</source>
        <translation>Nombres de capa</translation>
    </message>
    <message>
        <source>Each pass writes an output of exactly the same size beside its input. Mix adds a layer to the name: report.doc → report.doc.MX1 → report.doc.MX2.</source>
        <translation>Cada pasada escribe junto a su entrada una salida exactamente del mismo tamaño. Mezclar añade una capa al nombre: report.doc → report.doc.MX1 → report.doc.MX2.</translation>
    </message>
    <message>
        <source>UnMix takes off the last layer only: report.doc.MX2 → report.doc.MX1 → report.doc. The file clip.MXF.MX1 unmixes to clip.MXF.</source>
        <translation>Restaurar quita solo la última capa: report.doc.MX2 → report.doc.MX1 → report.doc. El archivo clip.MXF.MX1 se restaura en clip.MXF.</translation>
    </message>
    <message>
        <source>The layer is recorded in the file name alone, so keep the names as the program writes them.</source>
        <translation>La capa consta solo en el nombre del archivo, así que conserve los nombres tal como el programa los escribe.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>The input must be a plain file of at most 3,276,799 bytes.</source>
        <translation>La entrada debe ser un archivo normal de 3.276.799 bytes como máximo.</translation>
    </message>
    <message>
        <source>Auto delete and Flush</source>
        <translation>Borrado auto y Purga</translation>
    </message>
    <message>
        <source>Flush is not implemented. Checking it also checks Auto delete, which does the deleting. Low, Medium and High only set these two boxes: every run uses the same mix.</source>
        <translation>La purga no está implementada. Marcarla marca también Borrado auto, que es el que borra. Bajo, Medio y Alto solo ajustan estas dos casillas: todas las ejecuciones usan la misma mezcla.</translation>
    </message>
    <message>
        <source>What the mix protects against, and what it does not</source>
        <translation>De qué protege la mezcla, y de qué no</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. Every byte from 32 to 255 is moved along by the code of the next password character, wrapping within that range, and bytes below 32 are left as they are. It keeps out a casual reader who opens the file.</source>
        <translation>La mezcla es un simple desplazamiento de bytes, no un cifrado. Cada byte de 32 a 255 se desplaza según el código del siguiente carácter de la contraseña, dando la vuelta dentro de ese intervalo, y los bytes por debajo de 32 se quedan como están. Aleja a un lector curioso que abra el archivo.</translation>
    </message>
    <message>
        <source>It does not stand up to a determined attacker: anyone who knows or guesses part of the file can work out the shift and undo it without the password, the file keeps its size and its line breaks, and a wrong password is not detected. Several passes with the same password are only one larger shift. Use a real encryption tool for anything that matters.</source>
        <translation>No resiste a un atacante decidido: quien conozca o adivine parte del archivo puede averiguar el desplazamiento y deshacerlo sin la contraseña, el archivo conserva su tamaño y sus saltos de línea, y una contraseña errónea no se detecta. Varias pasadas con la misma contraseña son solo un desplazamiento mayor. Use una herramienta de cifrado real para todo lo que importe.</translation>
    </message>
    <message>
        <source>The console program</source>
        <translation>El programa de consola</translation>
    </message>
    <message>
        <source>vantrel-cli performs the same runs without a window, from a terminal or a script, for example: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lists its options.</source>
        <translation>vantrel-cli realiza las mismas ejecuciones sin ventana, desde un terminal o un script, por ejemplo: vantrel-cli mix -n 3 report.doc. vantrel-cli --help muestra sus opciones.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it. In the main window, Escape acts as Exit.</source>
        <translation>F1 abre esta ayuda y Esc la cierra. En la ventana principal, Esc actúa como Salir.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Auto delete removes the input once the whole run is complete, and in a run of several passes each layer between once the next is written. It never removes the run&apos;s final output. When anything fails, the run stops and deletes nothing more: the input stays where it was.</source>
        <translation>Borrado auto elimina la entrada cuando la ejecución entera ha terminado y, en una ejecución de varias pasadas, cada capa intermedia una vez escrita la siguiente. Nunca elimina la salida final. Si algo falla, la ejecución se detiene y no borra nada más: la entrada se queda donde estaba.</translation>
    </message>
</context>
<context>
    <name>vantrel::frmMain</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Will perform Super encryption, with flush of original file.</source>
        <translation>Realizará un supercifrado, con purga del archivo original.</translation>
    </message>
    <message>
        <source>M&amp;Ix file</source>
        <translation>Me&amp;zclar</translation>
    </message>
    <message>
        <source>&amp;UnMix file</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Multi Mix/UnMix:</source>
        <translation>Pasadas:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Browse for file(s) to mix</source>
        <translation>Buscar archivo(s) para mezclar</translation>
    </message>
    <message>
        <source>file(s) to MIX</source>
        <translation>a MEZCLAR</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>MIX Options:</source>
        <translation>Opciones de MEZCLA:</translation>
    </message>
    <message>
        <source>Lo&amp;W</source>
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>Will perform standard encryption</source>
        <translation>Realizará un cifrado estándar</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Will perform Super encryption</source>
        <translation>Realizará un supercifrado</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>For upgrade</source>
        <translation>Para mejora</translation>
    </message>
    <message>
        <source>&amp;Auto delete</source>
        <translation>Borrado au&amp;to</translation>
    </message>
    <message>
        <source>Tells Vantrel to delete original file after flush</source>
        <translation>Indica a Vantrel que borre el archivo original tras la purga</translation>
    </message>
    <message>
        <source>F&amp;Lush</source>
        <translation>&amp;Purga</translation>
    </message>
    <message>
        <source>Tells Vantrel to &apos;flush&apos; original file after MIX</source>
        <translation>Indica a Vantrel que &apos;purgue&apos; el archivo original tras la MEZCLA</translation>
    </message>
    <message>
        <source>&amp;MIX</source>
        <translation>&amp;MEZCLAR</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;UnMIX</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>This option will flush &amp; delete the original file.</source>
        <translation>Esta opción purgará &amp; borrará el archivo original.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this ?</source>
        <translation>¿Seguro que quiere hacerlo ?</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>FLUSH option not yet implemented. Auto-delete option works</source>
        <translation>La opción PURGA aún no está implementada. La opción Borrado auto funciona</translation>
    </message>
    <message>
        <source>NOT YET ACTIVE</source>
        <translation>AÚN NO ACTIVO</translation>
    </message>
</context>
<context>
    <name>vantrel::frmSelect</name>
    <message>
        <source>FILE TO MIX</source>
        <translation>ARCHIVO A MEZCLAR</translation>
    </message>
    <message>
        <source>Select a file to MIX:</source>
        <translation>Archivo a MEZCLAR:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>CANNOT ACCESS %1</source>
        <translation>NO SE PUEDE ACCEDER A %1</translation>
    </message>
    <message>
        <source>OOPS !</source>
        <translation>¡UY !</translation>
    </message>
</context>
</TS>
