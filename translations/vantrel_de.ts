<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ByteFiles</name>
    <message>
        <source>The file changed while it was read; nothing was written</source>
        <translation>Die Datei hat sich beim Lesen geändert; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Another file took the name during the run</source>
        <translation>Eine andere Datei hat den Namen während des Laufs belegt</translation>
    </message>
    <message>
        <source>The folder changed during the run: its path leads to another folder now</source>
        <translation>Der Ordner hat sich während des Laufs geändert: sein Pfad führt jetzt zu einem anderen Ordner</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>See &apos;vantrel --help&apos;.</source>
        <translation>Siehe &apos;vantrel --help&apos;.</translation>
    </message>
    <message>
        <source>Mixes and unmixes one file at a time with a password.</source>
        <translation>Mischt und entwirrt eine Datei nach der anderen mit einem Passwort.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und beendet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und beendet.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with Mix chosen.</source>
        <translation>Öffnet das Fenster mit DATEI und gewähltem Mischen.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with UnMix chosen.</source>
        <translation>Öffnet das Fenster mit DATEI und gewähltem Entwirren.</translation>
    </message>
    <message>
        <source>The file to open the window on. Without --mix or --unmix, a name ending in .MX1 to .MX9 opens it with UnMix chosen.</source>
        <translation>Die Datei, mit der sich das Fenster öffnet. Ohne --mix oder --unmix öffnet ein Name, der auf .MX1 bis .MX9 endet, sie mit gewähltem Entwirren.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work too.</source>
        <translation>Die Optionen von Qt selbst, wie -platform offscreen, funktionieren auch.</translation>
    </message>
    <message>
        <source>Name one file at most, not %1.</source>
        <translation>Höchstens eine Datei angeben, nicht %1.</translation>
    </message>
    <message>
        <source>Choose --mix or --unmix, not both.</source>
        <translation>--mix oder --unmix wählen, nicht beides.</translation>
    </message>
    <message>
        <source>--%1 needs the FILE to open the window on.</source>
        <translation>--%1 braucht die DATEI, mit der sich das Fenster öffnet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file in the help&apos;s usage line</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Usage: vantrel [options] [%1]</source>
        <translation>Aufruf: vantrel [Optionen] [%1]</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>%1 (see vantrel-cli --help)</source>
        <translation>%1 (siehe vantrel-cli --help)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>der Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read the password from standard input: it is closed</source>
        <translation>das Passwort kann nicht von der Standardeingabe gelesen werden: sie ist geschlossen</translation>
    </message>
    <message>
        <source>cannot open the password file %1: %2</source>
        <translation>die Passwortdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a terminal, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>das Passwort kann nicht aus %1 gelesen werden: das ist ein Terminal, das es anzeigen würde; ohne --password-file wird es ohne Anzeige abgefragt</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>das Passwort kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>Enter password: </source>
        <translation>Passwort eingeben: </translation>
    </message>
    <message>
        <source>Verify password: </source>
        <translation>Passwort bestätigen: </translation>
    </message>
    <message>
        <source>no terminal to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>kein Terminal, um nach dem Passwort zu fragen: --password-file DATEI angeben (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>cannot read the password from the terminal</source>
        <translation>das Passwort kann nicht vom Terminal gelesen werden</translation>
    </message>
    <message>
        <source>no console to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>keine Konsole, um nach dem Passwort zu fragen: --password-file DATEI angeben (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>cannot read the password from the console</source>
        <translation>das Passwort kann nicht von der Konsole gelesen werden</translation>
    </message>
    <message>
        <source>THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT</source>
        <translation>DIE PASSWORTDATEI IST KEIN UTF-8- ODER UTF-16-TEXT</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a console, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>das Passwort kann nicht aus %1 gelesen werden: das ist eine Konsole, die es anzeigen würde; ohne --password-file wird es ohne Anzeige abgefragt</translation>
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
        <translation>Aufruf: vantrel-cli mix   [-n DURCHGÄNGE] [--delete] [--yes | --no] [--password-file DATEI] DATEI...
        vantrel-cli unmix [-n DURCHGÄNGE] [--delete] [--yes | --no] [--password-file DATEI] DATEI...
        vantrel-cli --help | --version

Mischt oder entwirrt jede DATEI mit einem Passwort, ein Lauf je DATEI in der
angegebenen Reihenfolge, genau wie die Aktionsschaltfläche des Fensters: jeder
Durchgang schreibt neben seine Eingabe eine gleich große Ausgabe, nach Schicht
benannt (report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). Das Mischen ist eine
einfache Byte-Verschiebung, keine Verschlüsselung.

Optionen:
</translation>
    </message>
    <message>
        <source>PASSES</source>
        <translation>DURCHGÄNGE</translation>
    </message>
    <message>
        <source>passes of each run (default 1), read as the window
reads its pass-count box</source>
        <translation>Durchgänge je Lauf (Vorgabe 1), gelesen wie das
Fenster sein Feld für die Durchgänge liest</translation>
    </message>
    <message>
        <source>delete each input, and the layers between, once its
run has finished (Auto delete)</source>
        <translation>jede Eingabe und die Schichten dazwischen löschen,
sobald ihr Lauf fertig ist (Entfernen)</translation>
    </message>
    <message>
        <source>answer Yes to the layer questions without asking</source>
        <translation>die Schichtfragen ohne Rückfrage mit Ja beantworten</translation>
    </message>
    <message>
        <source>answer No to the layer questions without asking</source>
        <translation>die Schichtfragen ohne Rückfrage mit Nein beantworten</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>take the password from the first line of FILE
(- for standard input; neither may be a terminal)
instead of asking for it</source>
        <translation>das Passwort aus der ersten Zeile von DATEI nehmen
(- für die Standardeingabe; keines davon darf ein
Terminal sein), statt danach zu fragen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>take every later argument as a FILE, even one
starting with &quot;-&quot;</source>
        <translation>jedes weitere Argument als DATEI nehmen, auch wenn es
mit &quot;-&quot; beginnt</translation>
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
        <translation>Die Schichtfragen (&quot;%1&quot;, &quot;%2&quot;) werden
am Terminal gestellt, mit Ja als Vorgabe; ohne Terminal und ohne --yes oder
--no werden sie mit Nein beantwortet und die Datei wird übersprungen.

Jeder fertige Lauf gibt eine Zeile auf der Standardausgabe aus:
  EINGABE -&gt; AUSGABE: FERTIG in SEKUNDEN Sekunden!
Jede andere Meldung geht auf die Standardfehlerausgabe: die Datei, der Titel
der Meldung, dann ihr Text. Ist die Standardfehlerausgabe ein Terminal, zeigt
ein Fortschrittsbalken jeden Durchgang.

Exit-Status:
  0  jeder Lauf ist fertig
  1  ein Lauf wurde abgebrochen (eine fehlgeschlagene Prüfung oder
     Dateioperation oder ein Nein auf eine Frage); die Dateien danach
     wurden trotzdem bearbeitet
  2  Aufruffehler: unbekannter Befehl oder unbekannte Option, keine DATEI,
     --yes und --no zugleich, oder keine Quelle für das Passwort (kein
     Terminal oder eine --password-file, die nicht gelesen werden kann oder
     ein Terminal ist)
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
</source>
        <translation>Das Passwort wird einmal ohne Anzeige am Terminal (/dev/tty) abgefragt oder aus
--password-file gelesen; nie von der Befehlszeile oder aus der Umgebung. Strg+Z
an der Eingabeaufforderung gibt das Terminal mit seiner Anzeige zurück; fg
zeigt die Aufforderung wieder. Sofern kein Signal es an einer Aufforderung
beendet, löscht das Programm vor dem Beenden den Speicher, der das Passwort
enthielt.
</translation>
    </message>
    <message>
        <source>A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
</source>
        <translation>Ein Signal (Strg+C, SIGTERM, SIGHUP) bricht den laufenden Lauf wie ein Fehler
ab, ohne eine halbe Ausgabe zu hinterlassen, bearbeitet keine weitere Datei und
beendet das Programm.
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
</source>
        <translation>Das Passwort wird einmal ohne Anzeige an der Konsole (CONIN$) abgefragt oder aus
--password-file gelesen; nie von der Befehlszeile oder aus der Umgebung. Sofern
Strg+C oder Strg+Pause es nicht an einer Aufforderung beendet, löscht das
Programm vor dem Beenden den Speicher, der das Passwort enthielt.
</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
</source>
        <translation>Strg+C, Strg+Pause oder das Schließen der Konsole bricht den laufenden Lauf wie
ein Fehler ab, ohne eine halbe Ausgabe zu hinterlassen, bearbeitet keine
weitere Datei und beendet das Programm.
</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>No (answered by --no)</source>
        <translation>Nein (durch --no beantwortet)</translation>
    </message>
    <message>
        <source>No: there is no terminal to ask on; in a script, answer with --yes or --no</source>
        <translation>Nein: es gibt kein Terminal für die Frage; in einem Skript mit --yes oder --no antworten</translation>
    </message>
    <message>
        <source>  pass %1 of %2  </source>
        <translation>  Durchgang %1 von %2  </translation>
    </message>
    <message>
        <source>No: there is no console to ask on; in a script, answer with --yes or --no</source>
        <translation>Nein: es gibt keine Konsole für die Frage; in einem Skript mit --yes oder --no antworten</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>no command given: use mix or unmix</source>
        <translation>kein Befehl angegeben: mix oder unmix verwenden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command (mix or unmix)</source>
        <translation>unbekannte Option &apos;%1&apos; vor dem Befehl (mix oder unmix)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use mix or unmix</source>
        <translation>unbekannter Befehl &apos;%1&apos;: mix oder unmix verwenden</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>die Option &apos;%1&apos; nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>the password is never taken from the command line (others can see it there): use --password-file</source>
        <translation>das Passwort wird nie von der Befehlszeile genommen (andere können es dort sehen): --password-file verwenden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--yes and --no cannot be given together</source>
        <translation>--yes und --no können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>keine DATEI angegeben</translation>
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
        <translation>Dateiverwürfler</translation>
    </message>
    <message>
        <source>Scramble and unscramble a file with a password, to keep casual readers out</source>
        <translation>Eine Datei mit einem Passwort verwürfeln und entwürfeln, um neugierige Leser fernzuhalten</translation>
    </message>
    <message>
        <source>scramble;unscramble;mix;unmix;password;file;</source>
        <translation>verwürfeln;entwürfeln;mischen;entwirren;entmischen;Passwort;Datei;</translation>
    </message>
    <message>
        <source>Mix with Vantrel</source>
        <translation>Mit Vantrel mischen</translation>
    </message>
    <message>
        <source>Unmix with Vantrel</source>
        <translation>Mit Vantrel entwirren</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to mix it</source>
        <translation>%f in Vantrel öffnen, bereit zum Mischen</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to unmix it</source>
        <translation>%f in Vantrel öffnen, bereit zum Entwirren</translation>
    </message>
    <message>
        <source>Vantrel mixed file</source>
        <translation>Mit Vantrel gemischte Datei</translation>
    </message>
    <message>
        <source>Scramble a file with a password to keep casual readers out</source>
        <translation>Eine Datei mit einem Passwort verwürfeln, um neugierige Leser fernzuhalten</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password. You name a file, type the password twice, choose Mix or UnMix and a pass count, and press the action button. Each pass writes an output of exactly the same size beside its input, named by layer: report.doc becomes report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back.</source>
        <translation>Vantrel mischt (verwürfelt) und entwirrt eine Datei nach der anderen mit einem Passwort. Sie geben eine Datei an, tippen das Passwort zweimal, wählen Mischen oder Entwirren und eine Zahl von Durchgängen und drücken den Aktionsknopf. Jeder Durchgang schreibt neben seine Eingabe eine Ausgabe von genau derselben Größe, nach der Schicht benannt: aus report.doc wird report.doc.MX1, dann report.doc.MX2, und das Entwirren geht die Schichten zurück.</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. It keeps out a casual reader who opens the file, but not a determined attacker: anyone who knows or guesses part of the file can undo the shift without the password, and a wrong password is not detected. Use a real encryption tool for anything that matters.</source>
        <translation>Das Mischen ist eine einfache Verschiebung der Bytes, keine Verschlüsselung. Es hält einen neugierigen Leser fern, der die Datei öffnet, aber keinen entschlossenen Angreifer: Wer einen Teil der Datei kennt oder errät, kann die Verschiebung ohne das Passwort rückgängig machen, und ein falsches Passwort wird nicht erkannt. Verwenden Sie für alles, worauf es ankommt, ein echtes Verschlüsselungsprogramm.</translation>
    </message>
    <message>
        <source>An output is moved into place only once it is complete, a failed run leaves the original where it was, and the Auto delete option never removes the run&apos;s final output.</source>
        <translation>Eine Ausgabe kommt erst an ihren Platz, wenn sie vollständig ist, ein fehlgeschlagener Lauf lässt das Original, wo es war, und die Option Entfernen löscht nie die letzte Ausgabe des Laufs.</translation>
    </message>
</context>
<context>
    <name>DiskFiles</name>
    <message>
        <source>The name is a folder, not a file</source>
        <translation>Der Name ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Not a plain file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is shorter than expected</source>
        <translation>Die Datei ist kürzer als erwartet</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>No file named</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>The file changed during the run; it was kept</source>
        <translation>Die Datei hat sich während des Laufs geändert; sie wurde behalten</translation>
    </message>
    <message>
        <source>The output changed during the run</source>
        <translation>Die Ausgabe hat sich während des Laufs geändert</translation>
    </message>
    <message>
        <source>%1; the input is gone</source>
        <translation>%1; die Eingabe ist weg</translation>
    </message>
    <message>
        <source>%1; the input was kept</source>
        <translation>%1; die Eingabe wurde behalten</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>The name ends in a dot or a space, which Windows drops</source>
        <translation>Der Name endet auf einen Punkt oder ein Leerzeichen, die Windows weglässt</translation>
    </message>
    <message>
        <source>Another run of the program is working on this file</source>
        <translation>Ein anderer Lauf des Programms bearbeitet diese Datei</translation>
    </message>
</context>
<context>
    <name>FileTransform</name>
    <message>
        <source>CANNOT READ THE INPUT FILE</source>
        <translation>DIE EINGABEDATEI KANN NICHT GELESEN WERDEN</translation>
    </message>
    <message>
        <source>READ ERROR !</source>
        <translation>LESEFEHLER !</translation>
    </message>
    <message>
        <source>CANNOT WRITE THE OUTPUT FILE</source>
        <translation>DIE AUSGABEDATEI KANN NICHT GESCHRIEBEN WERDEN</translation>
    </message>
    <message>
        <source>WRITE ERROR !</source>
        <translation>SCHREIBFEHLER !</translation>
    </message>
    <message>
        <source>THE PASSWORD GIVES NO KEY</source>
        <translation>DAS PASSWORT ERGIBT KEINEN SCHLÜSSEL</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>DER LAUF WURDE ABGEBROCHEN.</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>FALSCHES PASSWORT !</translation>
    </message>
</context>
<context>
    <name>LayerNaming</name>
    <message>
        <source>ReMIX could destroy ! Continue ?</source>
        <translation>Erneutes MISCHEN könnte zerstören ! Fortfahren ?</translation>
    </message>
    <message>
        <source>ALREADY MIXED !</source>
        <translation>SCHON GEMISCHT !</translation>
    </message>
    <message>
        <source>UnMIX could destroy ! Continue ?</source>
        <translation>ENTWIRREN könnte zerstören ! Fortfahren ?</translation>
    </message>
    <message>
        <source>FILE NOT MIXED !</source>
        <translation>DATEI NICHT GEMISCHT !</translation>
    </message>
</context>
<context>
    <name>MixRun</name>
    <message>
        <source>DONE !</source>
        <translation>FERTIG !</translation>
    </message>
    <message>
        <source>PASS COUNT OUT OF RANGE</source>
        <translation>ANZAHL DER DURCHGÄNGE AUSSERHALB DES BEREICHS</translation>
    </message>
    <message>
        <source>ENTER A NUMBER FROM 1 TO 32767</source>
        <translation>EINE ZAHL VON 1 BIS 32767 EINGEBEN</translation>
    </message>
    <message>
        <source>BAD COUNT !</source>
        <translation>FALSCHE ANZAHL !</translation>
    </message>
    <message>
        <source>DONE in %1 seconds!</source>
        <translation>FERTIG in %1 Sekunden!</translation>
    </message>
    <message>
        <source>UNKNOWN ERROR</source>
        <translation>UNBEKANNTER FEHLER</translation>
    </message>
    <message>
        <source>LARGER THAN 3,276,799 BYTES</source>
        <translation>GRÖSSER ALS 3.276.799 BYTE</translation>
    </message>
    <message>
        <source>INPUT ACCESS ERROR !</source>
        <translation>FEHLER BEIM ZUGRIFF AUF DIE EINGABE !</translation>
    </message>
    <message>
        <source>ACCESS ERROR</source>
        <translation>ZUGRIFFSFEHLER</translation>
    </message>
    <message>
        <source>PLEASE ENTER A PASSWORD</source>
        <translation>BITTE EIN PASSWORT EINGEBEN</translation>
    </message>
    <message>
        <source>NEED PASS</source>
        <translation>PASSWORT FEHLT</translation>
    </message>
    <message>
        <source>PASSWORD VERIFY FAILED</source>
        <translation>PASSWORTBESTÄTIGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED</source>
        <translation>DAS PASSWORT ENTHÄLT EIN ZEICHEN, DAS NICHT VERWENDET WERDEN KANN</translation>
    </message>
    <message>
        <source>USE ONLY WESTERN (WINDOWS-1252) CHARACTERS</source>
        <translation>NUR WESTLICHE ZEICHEN (WINDOWS-1252) VERWENDEN</translation>
    </message>
    <message>
        <source>THE PASSWORD IS TOO LONG</source>
        <translation>DAS PASSWORT IST ZU LANG</translation>
    </message>
    <message>
        <source>USE 32767 CHARACTERS AT MOST</source>
        <translation>HÖCHSTENS 32767 ZEICHEN VERWENDEN</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>FALSCHES PASSWORT !</translation>
    </message>
    <message>
        <source>CANNOT DELETE THE FILE</source>
        <translation>DIE DATEI KANN NICHT GELÖSCHT WERDEN</translation>
    </message>
    <message>
        <source>DELETE ERROR !</source>
        <translation>LÖSCHFEHLER !</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>DER LAUF WURDE ABGEBROCHEN.</translation>
    </message>
    <message>
        <source>THE LINK WAS REMOVED; ITS TARGET REMAINS: %1</source>
        <translation>DIE VERKNÜPFUNG WURDE ENTFERNT; IHR ZIEL BLEIBT: %1</translation>
    </message>
    <message numerus="yes">
        <source>THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM</source>
        <translation>
            <numerusform>DIE DATEI HAT %n WEITEREN NAMEN; IHRE BYTES BLEIBEN DARUNTER</numerusform>
            <numerusform>DIE DATEI HAT %n WEITERE NAMEN; IHRE BYTES BLEIBEN DARUNTER</numerusform>
        </translation>
    </message>
    <message>
        <source>BYTES REMAIN !</source>
        <translation>BYTES BLEIBEN !</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).
Vantrel is a desktop program: start it in a desktop session, or under a
virtual display, for example: xvfb-run %1
</source>
        <translation>vantrel: keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Vantrel ist ein Desktop-Programm: in einer Desktop-Sitzung starten oder unter
einer virtuellen Anzeige, zum Beispiel: xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [J/n] </translation>
    </message>
    <message>
        <source>Please answer y or n.
</source>
        <translation>Bitte mit j oder n antworten.
</translation>
    </message>
</context>
<context>
    <name>vantrel::frmHelp</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Vantrel-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password.</source>
        <translation>Vantrel mischt (verwürfelt) und entwirrt eine Datei nach der anderen mit einem Passwort.</translation>
    </message>
    <message>
        <source>A run in three steps</source>
        <translation>Ein Lauf in drei Schritten</translation>
    </message>
    <message>
        <source>Name the file: type its path in the input box, press Select to pick it, or drop it on the window.</source>
        <translation>Die Datei angeben: ihren Pfad in das Eingabefeld tippen, sie mit Wählen aussuchen oder auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Type the password in both password boxes.</source>
        <translation>Das Passwort in beide Passwortfelder tippen.</translation>
    </message>
    <message>
        <source>Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX).</source>
        <translation>Mischen oder Entwirren und die Anzahl der Durchgänge wählen, dann die Aktionsschaltfläche (MISCHEN oder Entwirren) drücken.</translation>
    </message>
    <message>
        <source>A progress bar follows each pass. When the run has finished, a message gives the seconds it took.</source>
        <translation>Ein Fortschrittsbalken verfolgt jeden Durchgang. Ist der Lauf fertig, nennt eine Meldung die Sekunden, die er gedauert hat.</translation>
    </message>
    <message>
        <source>Layer names</source>
        <translation>Schichtnamen</translation>
    </message>
    <message>
        <source>Each pass writes an output of exactly the same size beside its input. Mix adds a layer to the name: report.doc → report.doc.MX1 → report.doc.MX2.</source>
        <translation>Jeder Durchgang schreibt neben seine Eingabe eine Ausgabe von genau derselben Größe. Mischen fügt dem Namen eine Schicht hinzu: report.doc → report.doc.MX1 → report.doc.MX2.</translation>
    </message>
    <message>
        <source>UnMix takes off the last layer only: report.doc.MX2 → report.doc.MX1 → report.doc. The file clip.MXF.MX1 unmixes to clip.MXF.</source>
        <translation>Entwirren nimmt nur die letzte Schicht ab: report.doc.MX2 → report.doc.MX1 → report.doc. Die Datei clip.MXF.MX1 wird zu clip.MXF entwirrt.</translation>
    </message>
    <message>
        <source>The layer is recorded in the file name alone, so keep the names as the program writes them.</source>
        <translation>Die Schicht steht allein im Dateinamen; lassen Sie die Namen daher so, wie das Programm sie schreibt.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>The input must be a plain file of at most 3,276,799 bytes.</source>
        <translation>Die Eingabe muss eine gewöhnliche Datei von höchstens 3.276.799 Byte sein.</translation>
    </message>
    <message>
        <source>Auto delete and Flush</source>
        <translation>Entfernen und Flush</translation>
    </message>
    <message>
        <source>Flush is not implemented. Checking it also checks Auto delete, which does the deleting. Low, Medium and High only set these two boxes: every run uses the same mix.</source>
        <translation>Flush ist nicht umgesetzt. Wer es ankreuzt, kreuzt auch Entfernen an, das das Löschen übernimmt. Leicht, Mittel und Hoch setzen nur diese beiden Felder: jeder Lauf mischt gleich.</translation>
    </message>
    <message>
        <source>What the mix protects against, and what it does not</source>
        <translation>Wovor das Mischen schützt und wovor nicht</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. Every byte from 32 to 255 is moved along by the code of the next password character, wrapping within that range, and bytes below 32 are left as they are. It keeps out a casual reader who opens the file.</source>
        <translation>Das Mischen ist eine einfache Byte-Verschiebung, keine Verschlüsselung. Jedes Byte von 32 bis 255 wird um den Code des nächsten Passwortzeichens verschoben, innerhalb dieses Bereichs umlaufend, und Bytes unter 32 bleiben, wie sie sind. Das hält einen neugierigen Leser fern, der die Datei öffnet.</translation>
    </message>
    <message>
        <source>It does not stand up to a determined attacker: anyone who knows or guesses part of the file can work out the shift and undo it without the password, the file keeps its size and its line breaks, and a wrong password is not detected. Several passes with the same password are only one larger shift. Use a real encryption tool for anything that matters.</source>
        <translation>Einem entschlossenen Angreifer hält es nicht stand: wer einen Teil der Datei kennt oder errät, kann die Verschiebung ermitteln und ohne das Passwort rückgängig machen, die Datei behält ihre Größe und ihre Zeilenumbrüche, und ein falsches Passwort wird nicht erkannt. Mehrere Durchgänge mit demselben Passwort sind nur eine größere Verschiebung. Für alles, was zählt, ein echtes Verschlüsselungsprogramm verwenden.</translation>
    </message>
    <message>
        <source>The console program</source>
        <translation>Das Konsolenprogramm</translation>
    </message>
    <message>
        <source>vantrel-cli performs the same runs without a window, from a terminal or a script, for example: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lists its options.</source>
        <translation>vantrel-cli führt dieselben Läufe ohne Fenster aus, von einem Terminal oder einem Skript, zum Beispiel: vantrel-cli mix -n 3 report.doc. vantrel-cli --help nennt seine Optionen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it. In the main window, Escape acts as Exit.</source>
        <translation>F1 öffnet diese Hilfe und Esc schließt sie. Im Hauptfenster wirkt Esc wie Beenden.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Auto delete removes the input once the whole run is complete, and in a run of several passes each layer between once the next is written. It never removes the run&apos;s final output. When anything fails, the run stops and deletes nothing more: the input stays where it was.</source>
        <translation>Entfernen löscht die Eingabe, sobald der ganze Lauf vollständig ist, und bei mehreren Durchgängen jede Zwischenschicht, sobald die nächste geschrieben ist. Die letzte Ausgabe des Laufs löscht es nie. Schlägt etwas fehl, bricht der Lauf ab und löscht nichts mehr: die Eingabe bleibt, wo sie war.</translation>
    </message>
</context>
<context>
    <name>vantrel::frmMain</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Will perform Super encryption, with flush of original file.</source>
        <translation>Führt die Superverschlüsselung aus, mit Flush der Originaldatei.</translation>
    </message>
    <message>
        <source>M&amp;Ix file</source>
        <translation>M&amp;ischen</translation>
    </message>
    <message>
        <source>&amp;UnMix file</source>
        <translation>E&amp;ntwirren</translation>
    </message>
    <message>
        <source>Multi Mix/UnMix:</source>
        <translation>Durchgänge:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Browse for file(s) to mix</source>
        <translation>Datei(en) zum Mischen suchen</translation>
    </message>
    <message>
        <source>file(s) to MIX</source>
        <translation>MISCH-Datei</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>MIX Options:</source>
        <translation>MISCH-Optionen:</translation>
    </message>
    <message>
        <source>Lo&amp;W</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>Will perform standard encryption</source>
        <translation>Führt die Standardverschlüsselung aus</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Mi&amp;ttel</translation>
    </message>
    <message>
        <source>Will perform Super encryption</source>
        <translation>Führt die Superverschlüsselung aus</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>For upgrade</source>
        <translation>Für Upgrade</translation>
    </message>
    <message>
        <source>&amp;Auto delete</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Tells Vantrel to delete original file after flush</source>
        <translation>Lässt Vantrel die Originaldatei nach dem Flush löschen</translation>
    </message>
    <message>
        <source>F&amp;Lush</source>
        <translation>Flu&amp;sh</translation>
    </message>
    <message>
        <source>Tells Vantrel to &apos;flush&apos; original file after MIX</source>
        <translation>Lässt Vantrel die Originaldatei nach dem MISCHEN &apos;flushen&apos;</translation>
    </message>
    <message>
        <source>&amp;MIX</source>
        <translation>&amp;MISCHEN</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;UnMIX</source>
        <translation>E&amp;ntwirren</translation>
    </message>
    <message>
        <source>This option will flush &amp; delete the original file.</source>
        <translation>Diese Option führt einen Flush der Originaldatei aus &amp; löscht sie.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this ?</source>
        <translation>Wollen Sie das wirklich ?</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>BESTÄTIGEN</translation>
    </message>
    <message>
        <source>FLUSH option not yet implemented. Auto-delete option works</source>
        <translation>Die FLUSH-Option ist noch nicht umgesetzt. Die Option Entfernen funktioniert</translation>
    </message>
    <message>
        <source>NOT YET ACTIVE</source>
        <translation>NOCH NICHT AKTIV</translation>
    </message>
</context>
<context>
    <name>vantrel::frmSelect</name>
    <message>
        <source>FILE TO MIX</source>
        <translation>DATEI ZUM MISCHEN</translation>
    </message>
    <message>
        <source>Select a file to MIX:</source>
        <translation>MISCH-Datei wählen:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbru&amp;ch</translation>
    </message>
    <message>
        <source>CANNOT ACCESS %1</source>
        <translation>KEIN ZUGRIFF AUF %1</translation>
    </message>
    <message>
        <source>OOPS !</source>
        <translation>HOPPLA !</translation>
    </message>
</context>
</TS>
