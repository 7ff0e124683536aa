<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ByteFiles</name>
    <message>
        <source>The file changed while it was read; nothing was written</source>
        <translation>Il file è cambiato durante la lettura; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>Another file took the name during the run</source>
        <translation>Un altro file ha preso il nome durante l&apos;operazione</translation>
    </message>
    <message>
        <source>The folder changed during the run: its path leads to another folder now</source>
        <translation>La cartella è cambiata durante l&apos;operazione: il suo percorso ora porta a un&apos;altra cartella</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>See &apos;vantrel --help&apos;.</source>
        <translation>Vedere &apos;vantrel --help&apos;.</translation>
    </message>
    <message>
        <source>Mixes and unmixes one file at a time with a password.</source>
        <translation>Mischia e smischia un file alla volta con una password.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto e termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Mostra la versione del programma e termina.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with Mix chosen.</source>
        <translation>Apre la finestra su FILE con Mischia scelto.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with UnMix chosen.</source>
        <translation>Apre la finestra su FILE con Smischia scelto.</translation>
    </message>
    <message>
        <source>The file to open the window on. Without --mix or --unmix, a name ending in .MX1 to .MX9 opens it with UnMix chosen.</source>
        <translation>Il file su cui aprire la finestra. Senza --mix o --unmix, un nome che finisce in .MX1-.MX9 la apre con Smischia scelto.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work too.</source>
        <translation>Funzionano anche le opzioni proprie di Qt, come -platform offscreen.</translation>
    </message>
    <message>
        <source>Name one file at most, not %1.</source>
        <translation>Indica al massimo un file, non %1.</translation>
    </message>
    <message>
        <source>Choose --mix or --unmix, not both.</source>
        <translation>Scegli --mix o --unmix, non entrambi.</translation>
    </message>
    <message>
        <source>--%1 needs the FILE to open the window on.</source>
        <translation>--%1 richiede il FILE su cui aprire la finestra.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file in the help&apos;s usage line</comment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Usage: vantrel [options] [%1]</source>
        <translation>Uso: vantrel [opzioni] [%1]</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>%1 (see vantrel-cli --help)</source>
        <translation>%1 (vedere vantrel-cli --help)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
    <message>
        <source>cannot read the password from standard input: it is closed</source>
        <translation>impossibile leggere la password dallo standard input: è chiuso</translation>
    </message>
    <message>
        <source>cannot open the password file %1: %2</source>
        <translation>impossibile aprire il file della password %1: %2</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a terminal, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>impossibile leggere la password da %1: è un terminale, che la mostrerebbe; ometti --password-file perché venga chiesta senza eco</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>impossibile leggere la password da %1: %2</translation>
    </message>
    <message>
        <source>Enter password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Verify password: </source>
        <translation>Conferma la password: </translation>
    </message>
    <message>
        <source>no terminal to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>nessun terminale su cui chiedere la password: indica --password-file FILE (- per lo standard input)</translation>
    </message>
    <message>
        <source>cannot read the password from the terminal</source>
        <translation>impossibile leggere la password dal terminale</translation>
    </message>
    <message>
        <source>no console to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>nessuna console su cui chiedere la password: indica --password-file FILE (- per lo standard input)</translation>
    </message>
    <message>
        <source>cannot read the password from the console</source>
        <translation>impossibile leggere la password dalla console</translation>
    </message>
    <message>
        <source>THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT</source>
        <translation>IL FILE DELLA PASSWORD NON È TESTO UTF-8 O UTF-16</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a console, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>impossibile leggere la password da %1: è una console, che la mostrerebbe; ometti --password-file perché venga chiesta senza eco</translation>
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
        <translation>Uso: vantrel-cli mix   [-n PASSATE] [--delete] [--yes | --no] [--password-file FILE] FILE...
     vantrel-cli unmix [-n PASSATE] [--delete] [--yes | --no] [--password-file FILE] FILE...
     vantrel-cli --help | --version

Mischia o smischia ogni FILE con una password, un&apos;esecuzione per FILE
nell&apos;ordine dato, esattamente come il pulsante d&apos;azione della finestra: ogni
passata scrive accanto al suo input un output della stessa dimensione, con il
nome dello strato (report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). La mischiatura è
un semplice spostamento di byte, non una cifratura.

Opzioni:
</translation>
    </message>
    <message>
        <source>PASSES</source>
        <translation>PASSATE</translation>
    </message>
    <message>
        <source>passes of each run (default 1), read as the window
reads its pass-count box</source>
        <translation>passate di ogni esecuzione (predefinito 1), lette come
la finestra legge la sua casella del numero di passate</translation>
    </message>
    <message>
        <source>delete each input, and the layers between, once its
run has finished (Auto delete)</source>
        <translation>elimina ogni input, e gli strati intermedi, al termine
della sua esecuzione (Elimina auto)</translation>
    </message>
    <message>
        <source>answer Yes to the layer questions without asking</source>
        <translation>risponde Sì alle domande sugli strati senza chiedere</translation>
    </message>
    <message>
        <source>answer No to the layer questions without asking</source>
        <translation>risponde No alle domande sugli strati senza chiedere</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>take the password from the first line of FILE
(- for standard input; neither may be a terminal)
instead of asking for it</source>
        <translation>prende la password dalla prima riga di FILE
(- per lo standard input; nessuno dei due può essere
un terminale) invece di chiederla</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>take every later argument as a FILE, even one
starting with &quot;-&quot;</source>
        <translation>prende ogni argomento successivo come FILE, anche se
inizia con &quot;-&quot;</translation>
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
        <translation>Le domande sugli strati (&quot;%1&quot;, &quot;%2&quot;) vengono
poste sul terminale, con Sì come predefinito; senza terminale, e senza --yes o
--no, la risposta è No e il file viene saltato.

Ogni esecuzione terminata scrive una riga sullo standard output:
  INPUT -&gt; OUTPUT: FATTO in SECONDI secondi!
Ogni altro messaggio va sullo standard error: il file, il titolo del
messaggio, poi il suo testo. Quando lo standard error è un terminale, una
barra di avanzamento mostra ogni passata.

Stato di uscita:
  0  ogni esecuzione è terminata
  1  un&apos;esecuzione si è fermata (un controllo o un&apos;operazione sui file non
     riusciti, o un No a una domanda); i file successivi sono stati comunque
     eseguiti
  2  errore d&apos;uso: comando o opzione sconosciuti, nessun FILE, --yes e --no
     insieme, o nessuna fonte per la password (nessun terminale, o un
     --password-file che non si può leggere o che è un terminale)
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
</source>
        <translation>La password viene chiesta una volta, senza eco, sul terminale (/dev/tty), o
letta da --password-file; mai dalla riga di comando o dall&apos;ambiente. Ctrl+Z al
prompt restituisce il terminale con il suo eco; fg mostra di nuovo il prompt.
A meno che un segnale non lo termini a un prompt, il programma cancella prima
di uscire la memoria che conteneva la password.
</translation>
    </message>
    <message>
        <source>A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
</source>
        <translation>Un segnale (Ctrl+C, SIGTERM, SIGHUP) ferma l&apos;esecuzione in corso come farebbe un
errore, senza lasciare output parziali, non esegue altri file e termina il
programma.
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
</source>
        <translation>La password viene chiesta una volta, senza eco, sulla console (CONIN$), o letta
da --password-file; mai dalla riga di comando o dall&apos;ambiente. A meno che
Ctrl+C o Ctrl+Interr non lo terminino a un prompt, il programma cancella prima
di uscire la memoria che conteneva la password.
</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
</source>
        <translation>Ctrl+C, Ctrl+Interr o la chiusura della console fermano l&apos;esecuzione in corso
come farebbe un errore, senza lasciare output parziali, non eseguono altri file
e terminano il programma.
</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>No (answered by --no)</source>
        <translation>No (risposta data da --no)</translation>
    </message>
    <message>
        <source>No: there is no terminal to ask on; in a script, answer with --yes or --no</source>
        <translation>No: non c&apos;è un terminale su cui chiedere; in uno script, rispondi con --yes o --no</translation>
    </message>
    <message>
        <source>  pass %1 of %2  </source>
        <translation>  passata %1 di %2  </translation>
    </message>
    <message>
        <source>No: there is no console to ask on; in a script, answer with --yes or --no</source>
        <translation>No: non c&apos;è una console su cui chiedere; in uno script, rispondi con --yes o --no</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>no command given: use mix or unmix</source>
        <translation>nessun comando indicato: usa mix o unmix</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command (mix or unmix)</source>
        <translation>opzione sconosciuta &apos;%1&apos; prima del comando (mix o unmix)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use mix or unmix</source>
        <translation>comando sconosciuto &apos;%1&apos;: usa mix o unmix</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;opzione &apos;%1&apos; non accetta valori</translation>
    </message>
    <message>
        <source>the password is never taken from the command line (others can see it there): use --password-file</source>
        <translation>la password non viene mai presa dalla riga di comando (altri possono vederla lì): usa --password-file</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--yes and --no cannot be given together</source>
        <translation>--yes e --no non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>nessun FILE indicato</translation>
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
        <translation>Rimescolatore di file</translation>
    </message>
    <message>
        <source>Scramble and unscramble a file with a password, to keep casual readers out</source>
        <translation>Rimescola e ripristina un file con una password, per tenere lontani i curiosi</translation>
    </message>
    <message>
        <source>scramble;unscramble;mix;unmix;password;file;</source>
        <translation>rimescolare;ripristinare;mischiare;smischiare;password;file;</translation>
    </message>
    <message>
        <source>Mix with Vantrel</source>
        <translation>Mischia con Vantrel</translation>
    </message>
    <message>
        <source>Unmix with Vantrel</source>
        <translation>Smischia con Vantrel</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to mix it</source>
        <translation>Apri %f in Vantrel, pronto da mischiare</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to unmix it</source>
        <translation>Apri %f in Vantrel, pronto da smischiare</translation>
    </message>
    <message>
        <source>Vantrel mixed file</source>
        <translation>File mischiato con Vantrel</translation>
    </message>
    <message>
        <source>Scramble a file with a password to keep casual readers out</source>
        <translation>Rimescola un file con una password per tenere lontani i curiosi</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password. You name a file, type the password twice, choose Mix or UnMix and a pass count, and press the action button. Each pass writes an output of exactly the same size beside its input, named by layer: report.doc becomes report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back.</source>
        <translation>Vantrel mischia (rimescola) e smischia un file alla volta con una password. Si indica un file, si digita due volte la password, si sceglie Mischia o Smischia e un numero di passate, e si preme il pulsante dell&apos;azione. Ogni passata scrive accanto al suo input un output esattamente della stessa dimensione, chiamato secondo lo strato: report.doc diventa report.doc.MX1, poi report.doc.MX2, e smischiare ripercorre gli strati a ritroso.</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. It keeps out a casual reader who opens the file, but not a determined attacker: anyone who knows or guesses part of the file can undo the shift without the password, and a wrong password is not detected. Use a real encryption tool for anything that matters.</source>
        <translation>La mischiatura è un semplice spostamento di byte, non una cifratura. Tiene lontano un lettore curioso che apre il file, ma non un attaccante determinato: chiunque conosca o indovini una parte del file può annullare lo spostamento senza la password, e una password sbagliata non viene rilevata. Per tutto ciò che conta, usare un vero strumento di cifratura.</translation>
    </message>
    <message>
        <source>An output is moved into place only once it is complete, a failed run leaves the original where it was, and the Auto delete option never removes the run&apos;s final output.</source>
        <translation>Un output viene messo al suo posto solo una volta completo, un&apos;esecuzione non riuscita lascia l&apos;originale dov&apos;era, e l&apos;opzione Elimina auto non rimuove mai l&apos;output finale dell&apos;esecuzione.</translation>
    </message>
</context>
<context>
    <name>DiskFiles</name>
    <message>
        <source>The name is a folder, not a file</source>
        <translation>Il nome è una cartella, non un file</translation>
    </message>
    <message>
        <source>Not a plain file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The file is shorter than expected</source>
        <translation>Il file è più corto del previsto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>No file named</source>
        <translation>Nessun file indicato</translation>
    </message>
    <message>
        <source>The file changed during the run; it was kept</source>
        <translation>Il file è cambiato durante l&apos;esecuzione; è stato conservato</translation>
    </message>
    <message>
        <source>The output changed during the run</source>
        <translation>L&apos;output è cambiato durante l&apos;esecuzione</translation>
    </message>
    <message>
        <source>%1; the input is gone</source>
        <translation>%1; l&apos;input non c&apos;è più</translation>
    </message>
    <message>
        <source>%1; the input was kept</source>
        <translation>%1; l&apos;input è stato conservato</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Errore di sistema %1</translation>
    </message>
    <message>
        <source>The name ends in a dot or a space, which Windows drops</source>
        <translation>Il nome finisce con un punto o uno spazio, che Windows elimina</translation>
    </message>
    <message>
        <source>Another run of the program is working on this file</source>
        <translation>Un&apos;altra operazione del programma sta lavorando su questo file</translation>
    </message>
</context>
<context>
    <name>FileTransform</name>
    <message>
        <source>CANNOT READ THE INPUT FILE</source>
        <translation>IMPOSSIBILE LEGGERE IL FILE DI INPUT</translation>
    </message>
    <message>
        <source>READ ERROR !</source>
        <translation>ERRORE DI LETTURA !</translation>
    </message>
    <message>
        <source>CANNOT WRITE THE OUTPUT FILE</source>
        <translation>IMPOSSIBILE SCRIVERE IL FILE DI OUTPUT</translation>
    </message>
    <message>
        <source>WRITE ERROR !</source>
        <translation>ERRORE DI SCRITTURA !</translation>
    </message>
    <message>
        <source>THE PASSWORD GIVES NO KEY</source>
        <translation>LA PASSWORD NON DÀ ALCUNA CHIAVE</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>L&apos;ESECUZIONE È STATA FERMATA.</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>PASSWORD ERRATA !</translation>
    </message>
</context>
<context>
    <name>LayerNaming</name>
    <message>
        <source>ReMIX could destroy ! Continue ?</source>
        <translation>MISCHIARE di nuovo potrebbe distruggere ! Continuare ?</translation>
    </message>
    <message>
        <source>ALREADY MIXED !</source>
        <translation>GIÀ MISCHIATO !</translation>
    </message>
    <message>
        <source>UnMIX could destroy ! Continue ?</source>
        <translation>SMISCHIARE potrebbe distruggere ! Continuare ?</translation>
    </message>
    <message>
        <source>FILE NOT MIXED !</source>
        <translation>FILE NON MISCHIATO !</translation>
    </message>
</context>
<context>
    <name>MixRun</name>
    <message>
        <source>DONE !</source>
        <translation>FATTO !</translation>
    </message>
    <message>
        <source>PASS COUNT OUT OF RANGE</source>
        <translation>NUMERO DI PASSATE FUORI INTERVALLO</translation>
    </message>
    <message>
        <source>ENTER A NUMBER FROM 1 TO 32767</source>
        <translation>INSERISCI UN NUMERO DA 1 A 32767</translation>
    </message>
    <message>
        <source>BAD COUNT !</source>
        <translation>NUMERO ERRATO !</translation>
    </message>
    <message>
        <source>DONE in %1 seconds!</source>
        <translation>FATTO in %1 secondi!</translation>
    </message>
    <message>
        <source>UNKNOWN ERROR</source>
        <translation>ERRORE SCONOSCIUTO</translation>
    </message>
    <message>
        <source>LARGER THAN 3,276,799 BYTES</source>
        <translation>PIÙ GRANDE DI 3.276.799 BYTE</translation>
    </message>
    <message>
        <source>INPUT ACCESS ERROR !</source>
        <translation>ERRORE DI ACCESSO ALL&apos;INPUT !</translation>
    </message>
    <message>
        <source>ACCESS ERROR</source>
        <translation>ERRORE DI ACCESSO</translation>
    </message>
    <message>
        <source>PLEASE ENTER A PASSWORD</source>
        <translation>INSERISCI UNA PASSWORD</translation>
    </message>
    <message>
        <source>NEED PASS</source>
        <translation>SENZA PASSWORD</translation>
    </message>
    <message>
        <source>PASSWORD VERIFY FAILED</source>
        <translation>CONFERMA DELLA PASSWORD NON RIUSCITA</translation>
    </message>
    <message>
        <source>THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED</source>
        <translation>LA PASSWORD CONTIENE UN CARATTERE CHE NON SI PUÒ USARE</translation>
    </message>
    <message>
        <source>USE ONLY WESTERN (WINDOWS-1252) CHARACTERS</source>
        <translation>USA SOLO CARATTERI OCCIDENTALI (WINDOWS-1252)</translation>
    </message>
    <message>
        <source>THE PASSWORD IS TOO LONG</source>
        <translation>LA PASSWORD È TROPPO LUNGA</translation>
    </message>
    <message>
        <source>USE 32767 CHARACTERS AT MOST</source>
        <translation>USA AL MASSIMO 32767 CARATTERI</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>PASSWORD ERRATA !</translation>
    </message>
    <message>
        <source>CANNOT DELETE THE FILE</source>
        <translation>IMPOSSIBILE ELIMINARE IL FILE</translation>
    </message>
    <message>
        <source>DELETE ERROR !</source>
        <translation>ELIMINAZIONE FALLITA !</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>L&apos;ESECUZIONE È STATA FERMATA.</translation>
    </message>
    <message>
        <source>THE LINK WAS REMOVED; ITS TARGET REMAINS: %1</source>
        <translation>IL COLLEGAMENTO È STATO RIMOSSO; LA SUA DESTINAZIONE RESTA: %1</translation>
    </message>
    <message numerus="yes">
        <source>THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM</source>
        <translation>
            <numerusform>IL FILE HA %n ALTRO NOME; I SUOI BYTE RESTANO SOTTO DI ESSO</numerusform>
            <numerusform>IL FILE HA %n ALTRI NOMI; I SUOI BYTE RESTANO SOTTO DI ESSI</numerusform>
        </translation>
    </message>
    <message>
        <source>BYTES REMAIN !</source>
        <translation>RESTANO BYTE !</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).
Vantrel is a desktop program: start it in a desktop session, or under a
virtual display, for example: xvfb-run %1
</source>
        <translation>vantrel: nessun display trovato (DISPLAY e WAYLAND_DISPLAY non sono impostate).
Vantrel è un programma desktop: avvialo in una sessione desktop, o in un
display virtuale, per esempio: xvfb-run %1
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
        <translation>sì</translation>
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
        <translation>Rispondi s o n.
</translation>
    </message>
</context>
<context>
    <name>vantrel::frmHelp</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Guida di Vantrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password.</source>
        <translation>Vantrel mischia (rimescola) e smischia un file alla volta con una password.</translation>
    </message>
    <message>
        <source>A run in three steps</source>
        <translation>Un&apos;esecuzione in tre passi</translation>
    </message>
    <message>
        <source>Name the file: type its path in the input box, press Select to pick it, or drop it on the window.</source>
        <translation>Indica il file: scrivi il suo percorso nella casella di input, premi Scegli per selezionarlo, o trascinalo sulla finestra.</translation>
    </message>
    <message>
        <source>Type the password in both password boxes.</source>
        <translation>Scrivi la password in entrambe le caselle della password.</translation>
    </message>
    <message>
        <source>Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX).</source>
        <translation>Scegli Mischia o Smischia e un numero di passate, poi premi il pulsante d&apos;azione (MISCHIA o SMISCHIA).</translation>
    </message>
    <message>
        <source>A progress bar follows each pass. When the run has finished, a message gives the seconds it took.</source>
        <translation>Una barra di avanzamento segue ogni passata. Al termine dell&apos;esecuzione, un messaggio indica i secondi impiegati.</translation>
    </message>
    <message>
        <source>Layer names</source>
        <translation>Nomi degli strati</translation>
    </message>
    <message>
        <source>Each pass writes an output of exactly the same size beside its input. Mix adds a layer to the name: report.doc → report.doc.MX1 → report.doc.MX2.</source>
        <translation>Ogni passata scrive accanto al suo input un output esattamente della stessa dimensione. Mischia aggiunge uno strato al nome: report.doc → report.doc.MX1 → report.doc.MX2.</translation>
    </message>
    <message>
        <source>UnMix takes off the last layer only: report.doc.MX2 → report.doc.MX1 → report.doc. The file clip.MXF.MX1 unmixes to clip.MXF.</source>
        <translation>Smischia toglie solo l&apos;ultimo strato: report.doc.MX2 → report.doc.MX1 → report.doc. Il file clip.MXF.MX1 si smischia in clip.MXF.</translation>
    </message>
    <message>
        <source>The layer is recorded in the file name alone, so keep the names as the program writes them.</source>
        <translation>Lo strato è registrato solo nel nome del file, quindi lascia i nomi come li scrive il programma.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>The input must be a plain file of at most 3,276,799 bytes.</source>
        <translation>L&apos;input deve essere un file normale di al massimo 3.276.799 byte.</translation>
    </message>
    <message>
        <source>Auto delete and Flush</source>
        <translation>Elimina auto e Flush</translation>
    </message>
    <message>
        <source>Flush is not implemented. Checking it also checks Auto delete, which does the deleting. Low, Medium and High only set these two boxes: every run uses the same mix.</source>
        <translation>Flush non è implementato. Selezionarlo seleziona anche Elimina auto, che esegue l&apos;eliminazione. Basso, Medio e Alto impostano solo queste due caselle: ogni esecuzione usa la stessa mischiatura.</translation>
    </message>
    <message>
        <source>What the mix protects against, and what it does not</source>
        <translation>Da cosa protegge la mischiatura, e da cosa no</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. Every byte from 32 to 255 is moved along by the code of the next password character, wrapping within that range, and bytes below 32 are left as they are. It keeps out a casual reader who opens the file.</source>
        <translation>La mischiatura è un semplice spostamento di byte, non una cifratura. Ogni byte da 32 a 255 viene spostato del codice del carattere successivo della password, ricominciando all&apos;interno di quell&apos;intervallo, e i byte sotto 32 restano come sono. Tiene lontano un lettore curioso che apre il file.</translation>
    </message>
    <message>
        <source>It does not stand up to a determined attacker: anyone who knows or guesses part of the file can work out the shift and undo it without the password, the file keeps its size and its line breaks, and a wrong password is not detected. Several passes with the same password are only one larger shift. Use a real encryption tool for anything that matters.</source>
        <translation>Non resiste a un attaccante determinato: chi conosce o indovina una parte del file può ricavare lo spostamento e annullarlo senza la password, il file mantiene la sua dimensione e i suoi a capo, e una password sbagliata non viene rilevata. Più passate con la stessa password sono solo uno spostamento più grande. Per tutto ciò che conta usa un vero strumento di cifratura.</translation>
    </message>
    <message>
        <source>The console program</source>
        <translation>Il programma da console</translation>
    </message>
    <message>
        <source>vantrel-cli performs the same runs without a window, from a terminal or a script, for example: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lists its options.</source>
        <translation>vantrel-cli esegue le stesse esecuzioni senza finestra, da un terminale o da uno script, per esempio: vantrel-cli mix -n 3 report.doc. vantrel-cli --help elenca le sue opzioni.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it. In the main window, Escape acts as Exit.</source>
        <translation>F1 apre questa guida ed Esc la chiude. Nella finestra principale, Esc funziona come Esci.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Auto delete removes the input once the whole run is complete, and in a run of several passes each layer between once the next is written. It never removes the run&apos;s final output. When anything fails, the run stops and deletes nothing more: the input stays where it was.</source>
        <translation>Elimina auto rimuove l&apos;input quando l&apos;intera esecuzione è completa e, in un&apos;esecuzione di più passate, ogni strato intermedio una volta scritto il successivo. Non rimuove mai l&apos;output finale. Se qualcosa non riesce, l&apos;esecuzione si ferma e non elimina più nulla: l&apos;input resta dov&apos;era.</translation>
    </message>
</context>
<context>
    <name>vantrel::frmMain</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Will perform Super encryption, with flush of original file.</source>
        <translation>Eseguirà la super cifratura, con flush del file originale.</translation>
    </message>
    <message>
        <source>M&amp;Ix file</source>
        <translation>M&amp;ischia</translation>
    </message>
    <message>
        <source>&amp;UnMix file</source>
        <translation>&amp;Smischia</translation>
    </message>
    <message>
        <source>Multi Mix/UnMix:</source>
        <translation>Passate:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>S&amp;cegli</translation>
    </message>
    <message>
        <source>Browse for file(s) to mix</source>
        <translation>Sfoglia per scegliere i file da mischiare</translation>
    </message>
    <message>
        <source>file(s) to MIX</source>
        <translation>da MISCHIARE</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>MIX Options:</source>
        <translation>Opzioni MISCHIATURA:</translation>
    </message>
    <message>
        <source>Lo&amp;W</source>
        <translation>&amp;Basso</translation>
    </message>
    <message>
        <source>Will perform standard encryption</source>
        <translation>Eseguirà la cifratura standard</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Will perform Super encryption</source>
        <translation>Eseguirà la super cifratura</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>For upgrade</source>
        <translation>Per upgrade</translation>
    </message>
    <message>
        <source>&amp;Auto delete</source>
        <translation>Elimina au&amp;to</translation>
    </message>
    <message>
        <source>Tells Vantrel to delete original file after flush</source>
        <translation>Fa eliminare a Vantrel il file originale dopo il flush</translation>
    </message>
    <message>
        <source>F&amp;Lush</source>
        <translation>F&amp;lush</translation>
    </message>
    <message>
        <source>Tells Vantrel to &apos;flush&apos; original file after MIX</source>
        <translation>Fa eseguire a Vantrel il &apos;flush&apos; del file originale dopo averlo MISCHIATO</translation>
    </message>
    <message>
        <source>&amp;MIX</source>
        <translation>&amp;MISCHIA</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;UnMIX</source>
        <translation>&amp;SMISCHIA</translation>
    </message>
    <message>
        <source>This option will flush &amp; delete the original file.</source>
        <translation>Questa opzione eseguirà il flush &amp; eliminerà il file originale.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this ?</source>
        <translation>Vuoi davvero farlo ?</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>CONFERMA</translation>
    </message>
    <message>
        <source>FLUSH option not yet implemented. Auto-delete option works</source>
        <translation>L&apos;opzione FLUSH non è ancora implementata. L&apos;opzione Elimina auto funziona</translation>
    </message>
    <message>
        <source>NOT YET ACTIVE</source>
        <translation>NON ANCORA ATTIVO</translation>
    </message>
</context>
<context>
    <name>vantrel::frmSelect</name>
    <message>
        <source>FILE TO MIX</source>
        <translation>FILE DA MISCHIARE</translation>
    </message>
    <message>
        <source>Select a file to MIX:</source>
        <translation>File da MISCHIARE:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>CANNOT ACCESS %1</source>
        <translation>IMPOSSIBILE ACCEDERE A %1</translation>
    </message>
    <message>
        <source>OOPS !</source>
        <translation>OPS !</translation>
    </message>
</context>
</TS>
