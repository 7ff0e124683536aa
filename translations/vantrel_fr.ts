<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ByteFiles</name>
    <message>
        <source>The file changed while it was read; nothing was written</source>
        <translation>Le fichier a changé pendant sa lecture ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Another file took the name during the run</source>
        <translation>Un autre fichier a pris le nom pendant l&apos;opération</translation>
    </message>
    <message>
        <source>The folder changed during the run: its path leads to another folder now</source>
        <translation>Le dossier a changé pendant l&apos;opération : son chemin mène maintenant à un autre dossier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>See &apos;vantrel --help&apos;.</source>
        <translation>Voir &apos;vantrel --help&apos;.</translation>
    </message>
    <message>
        <source>Mixes and unmixes one file at a time with a password.</source>
        <translation>Mixe et démixe un fichier à la fois avec un mot de passe.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with Mix chosen.</source>
        <translation>Ouvre la fenêtre sur FICHIER avec Mixer choisi.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with UnMix chosen.</source>
        <translation>Ouvre la fenêtre sur FICHIER avec Démixer choisi.</translation>
    </message>
    <message>
        <source>The file to open the window on. Without --mix or --unmix, a name ending in .MX1 to .MX9 opens it with UnMix chosen.</source>
        <translation>Le fichier sur lequel ouvrir la fenêtre. Sans --mix ni --unmix, un nom finissant par .MX1 à .MX9 l&apos;ouvre avec Démixer choisi.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work too.</source>
        <translation>Les options propres à Qt, comme -platform offscreen, fonctionnent aussi.</translation>
    </message>
    <message>
        <source>Name one file at most, not %1.</source>
        <translation>Indiquez un fichier au plus, pas %1.</translation>
    </message>
    <message>
        <source>Choose --mix or --unmix, not both.</source>
        <translation>Choisissez --mix ou --unmix, pas les deux.</translation>
    </message>
    <message>
        <source>--%1 needs the FILE to open the window on.</source>
        <translation>--%1 demande le FICHIER sur lequel ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file in the help&apos;s usage line</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Usage: vantrel [options] [%1]</source>
        <translation>Usage : vantrel [options] [%1]</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>%1 (see vantrel-cli --help)</source>
        <translation>%1 (voir vantrel-cli --help)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>cannot read the password from standard input: it is closed</source>
        <translation>impossible de lire le mot de passe sur l&apos;entrée standard : elle est fermée</translation>
    </message>
    <message>
        <source>cannot open the password file %1: %2</source>
        <translation>impossible d&apos;ouvrir le fichier de mot de passe %1 : %2</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a terminal, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>impossible de lire le mot de passe depuis %1 : c&apos;est un terminal, qui l&apos;afficherait ; omettez --password-file pour qu&apos;il soit demandé sans écho</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>impossible de lire le mot de passe depuis %1 : %2</translation>
    </message>
    <message>
        <source>Enter password: </source>
        <translation>Mot de passe : </translation>
    </message>
    <message>
        <source>Verify password: </source>
        <translation>Confirmez le mot de passe : </translation>
    </message>
    <message>
        <source>no terminal to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>aucun terminal pour demander le mot de passe : indiquez --password-file FICHIER (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>cannot read the password from the terminal</source>
        <translation>impossible de lire le mot de passe sur le terminal</translation>
    </message>
    <message>
        <source>no console to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>aucune console pour demander le mot de passe : indiquez --password-file FICHIER (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>cannot read the password from the console</source>
        <translation>impossible de lire le mot de passe sur la console</translation>
    </message>
    <message>
        <source>THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT</source>
        <translation>LE FICHIER DE MOT DE PASSE N&apos;EST PAS DU TEXTE UTF-8 OU UTF-16</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a console, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>impossible de lire le mot de passe depuis %1 : c&apos;est une console, qui l&apos;afficherait ; omettez --password-file pour qu&apos;il soit demandé sans écho</translation>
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
        <translation>Usage : vantrel-cli mix   [-n PASSES] [--delete] [--yes | --no] [--password-file FICHIER] FICHIER...
        vantrel-cli unmix [-n PASSES] [--delete] [--yes | --no] [--password-file FICHIER] FICHIER...
        vantrel-cli --help | --version

Mixe ou démixe chaque FICHIER avec un même mot de passe, une exécution par
FICHIER dans l&apos;ordre donné, exactement comme le bouton d&apos;action de la fenêtre :
chaque passe écrit à côté de son entrée une sortie de même taille, nommée par
couche (report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). Le mixage est un
simple décalage d&apos;octets, pas un chiffrement.

Options :
</translation>
    </message>
    <message>
        <source>PASSES</source>
        <translation>PASSES</translation>
    </message>
    <message>
        <source>passes of each run (default 1), read as the window
reads its pass-count box</source>
        <translation>passes de chaque exécution (1 par défaut), lu comme la
fenêtre lit sa case du nombre de passes</translation>
    </message>
    <message>
        <source>delete each input, and the layers between, once its
run has finished (Auto delete)</source>
        <translation>supprimer chaque entrée, et les couches
intermédiaires, une fois son exécution terminée
(Suppression auto)</translation>
    </message>
    <message>
        <source>answer Yes to the layer questions without asking</source>
        <translation>répondre Oui aux questions de couche sans demander</translation>
    </message>
    <message>
        <source>answer No to the layer questions without asking</source>
        <translation>répondre Non aux questions de couche sans demander</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>take the password from the first line of FILE
(- for standard input; neither may be a terminal)
instead of asking for it</source>
        <translation>prendre le mot de passe sur la première ligne de
FICHIER (- pour l&apos;entrée standard ; aucun des deux ne
peut être un terminal) au lieu de le demander</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>take every later argument as a FILE, even one
starting with &quot;-&quot;</source>
        <translation>prendre chaque argument suivant comme un FICHIER,
même s&apos;il commence par &quot;-&quot;</translation>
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
        <translation>Les questions de couche (&quot;%1&quot;, &quot;%2&quot;) sont posées sur le
terminal, Oui par défaut ; sans terminal, et sans --yes ni --no, la réponse
est Non et le fichier est ignoré.

Chaque exécution terminée écrit une ligne sur la sortie standard :
  ENTRÉE -&gt; SORTIE: TERMINÉ en SECONDES secondes !
Tout autre message va sur la sortie d&apos;erreur : le fichier, le titre du
message, puis son texte. Quand la sortie d&apos;erreur est un terminal, une barre
de progression suit chaque passe.

Code de sortie :
  0  toutes les exécutions sont terminées
  1  une exécution s&apos;est arrêtée (une vérification ou une opération sur un
     fichier a échoué, ou Non a été répondu à une question) ; les fichiers
     suivants ont quand même été traités
  2  erreur d&apos;usage : commande ou option inconnue, aucun FICHIER, --yes et
     --no ensemble, ou aucune source de mot de passe (pas de terminal, ou un
     --password-file illisible ou qui est un terminal)
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
</source>
        <translation>Le mot de passe est demandé une fois, sans écho, sur le terminal (/dev/tty), ou
lu depuis --password-file ; jamais depuis la ligne de commande ni
l&apos;environnement. Ctrl+Z à l&apos;invite rend le terminal avec son écho ; fg affiche
de nouveau l&apos;invite. Sauf si un signal l&apos;arrête à une invite, le programme
efface avant de quitter la mémoire qui contenait le mot de passe.
</translation>
    </message>
    <message>
        <source>A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
</source>
        <translation>Un signal (Ctrl+C, SIGTERM, SIGHUP) arrête l&apos;exécution en cours comme le ferait
un échec, sans laisser de sortie partielle, ne traite aucun autre fichier et
termine le programme.
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
</source>
        <translation>Le mot de passe est demandé une fois, sans écho, sur la console (CONIN$), ou lu
depuis --password-file ; jamais depuis la ligne de commande ni l&apos;environnement.
Sauf si Ctrl+C ou Ctrl+Pause l&apos;arrête à une invite, le programme efface avant
de quitter la mémoire qui contenait le mot de passe.
</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
</source>
        <translation>Ctrl+C, Ctrl+Pause ou la fermeture de la console arrête l&apos;exécution en cours
comme le ferait un échec, sans laisser de sortie partielle, ne traite aucun
autre fichier et termine le programme.
</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>No (answered by --no)</source>
        <translation>Non (réponse donnée par --no)</translation>
    </message>
    <message>
        <source>No: there is no terminal to ask on; in a script, answer with --yes or --no</source>
        <translation>Non : aucun terminal où poser la question ; dans un script, répondez avec --yes ou --no</translation>
    </message>
    <message>
        <source>  pass %1 of %2  </source>
        <translation>  passe %1 sur %2  </translation>
    </message>
    <message>
        <source>No: there is no console to ask on; in a script, answer with --yes or --no</source>
        <translation>Non : aucune console où poser la question ; dans un script, répondez avec --yes ou --no</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>no command given: use mix or unmix</source>
        <translation>aucune commande : utilisez mix ou unmix</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command (mix or unmix)</source>
        <translation>option inconnue &apos;%1&apos; avant la commande (mix ou unmix)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use mix or unmix</source>
        <translation>commande inconnue &apos;%1&apos; : utilisez mix ou unmix</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>the password is never taken from the command line (others can see it there): use --password-file</source>
        <translation>le mot de passe n&apos;est jamais pris sur la ligne de commande (d&apos;autres peuvent l&apos;y voir) : utilisez --password-file</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--yes and --no cannot be given together</source>
        <translation>--yes et --no ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>aucun FICHIER indiqué</translation>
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
        <translation>Brouilleur de fichiers</translation>
    </message>
    <message>
        <source>Scramble and unscramble a file with a password, to keep casual readers out</source>
        <translation>Brouiller et débrouiller un fichier avec un mot de passe, pour tenir les curieux à l&apos;écart</translation>
    </message>
    <message>
        <source>scramble;unscramble;mix;unmix;password;file;</source>
        <translation>brouiller;débrouiller;mixer;démixer;mot de passe;fichier;</translation>
    </message>
    <message>
        <source>Mix with Vantrel</source>
        <translation>Mixer avec Vantrel</translation>
    </message>
    <message>
        <source>Unmix with Vantrel</source>
        <translation>Démixer avec Vantrel</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to mix it</source>
        <translation>Ouvrir %f dans Vantrel, prêt à le mixer</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to unmix it</source>
        <translation>Ouvrir %f dans Vantrel, prêt à le démixer</translation>
    </message>
    <message>
        <source>Vantrel mixed file</source>
        <translation>Fichier mixé par Vantrel</translation>
    </message>
    <message>
        <source>Scramble a file with a password to keep casual readers out</source>
        <translation>Brouiller un fichier avec un mot de passe pour tenir les curieux à l&apos;écart</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password. You name a file, type the password twice, choose Mix or UnMix and a pass count, and press the action button. Each pass writes an output of exactly the same size beside its input, named by layer: report.doc becomes report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back.</source>
        <translation>Vantrel mixe (brouille) et démixe un fichier à la fois avec un mot de passe. Vous indiquez un fichier, tapez deux fois le mot de passe, choisissez Mixer ou Démixer et un nombre de passes, puis appuyez sur le bouton d&apos;action. Chaque passe écrit à côté de son entrée une sortie d&apos;exactement la même taille, nommée d&apos;après la couche : report.doc devient report.doc.MX1, puis report.doc.MX2, et le démixage reprend les couches en sens inverse.</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. It keeps out a casual reader who opens the file, but not a determined attacker: anyone who knows or guesses part of the file can undo the shift without the password, and a wrong password is not detected. Use a real encryption tool for anything that matters.</source>
        <translation>Le mixage est un simple décalage d&apos;octets, pas un chiffrement. Il tient à l&apos;écart un lecteur curieux qui ouvre le fichier, mais pas un attaquant déterminé : quiconque connaît ou devine une partie du fichier peut annuler le décalage sans le mot de passe, et un mot de passe erroné n&apos;est pas détecté. Utilisez un véritable outil de chiffrement pour tout ce qui compte.</translation>
    </message>
    <message>
        <source>An output is moved into place only once it is complete, a failed run leaves the original where it was, and the Auto delete option never removes the run&apos;s final output.</source>
        <translation>Une sortie n&apos;est mise en place qu&apos;une fois complète, une exécution qui échoue laisse l&apos;original où il était, et l&apos;option Suppression auto ne supprime jamais la sortie finale de l&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>DiskFiles</name>
    <message>
        <source>The name is a folder, not a file</source>
        <translation>Le nom est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Not a plain file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is shorter than expected</source>
        <translation>Le fichier est plus court que prévu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>No file named</source>
        <translation>Aucun fichier nommé</translation>
    </message>
    <message>
        <source>The file changed during the run; it was kept</source>
        <translation>Le fichier a changé pendant l&apos;exécution ; il a été conservé</translation>
    </message>
    <message>
        <source>The output changed during the run</source>
        <translation>La sortie a changé pendant l&apos;exécution</translation>
    </message>
    <message>
        <source>%1; the input is gone</source>
        <translation>%1 ; l&apos;entrée a disparu</translation>
    </message>
    <message>
        <source>%1; the input was kept</source>
        <translation>%1 ; l&apos;entrée a été conservée</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erreur système %1</translation>
    </message>
    <message>
        <source>The name ends in a dot or a space, which Windows drops</source>
        <translation>Le nom finit par un point ou une espace, que Windows supprime</translation>
    </message>
    <message>
        <source>Another run of the program is working on this file</source>
        <translation>Une autre opération du programme traite ce fichier</translation>
    </message>
</context>
<context>
    <name>FileTransform</name>
    <message>
        <source>CANNOT READ THE INPUT FILE</source>
        <translation>IMPOSSIBLE DE LIRE LE FICHIER D&apos;ENTRÉE</translation>
    </message>
    <message>
        <source>READ ERROR !</source>
        <translation>ERREUR DE LECTURE !</translation>
    </message>
    <message>
        <source>CANNOT WRITE THE OUTPUT FILE</source>
        <translation>IMPOSSIBLE D&apos;ÉCRIRE LE FICHIER DE SORTIE</translation>
    </message>
    <message>
        <source>WRITE ERROR !</source>
        <translation>ERREUR D&apos;ÉCRITURE !</translation>
    </message>
    <message>
        <source>THE PASSWORD GIVES NO KEY</source>
        <translation>LE MOT DE PASSE NE DONNE AUCUNE CLÉ</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>L&apos;EXÉCUTION A ÉTÉ ARRÊTÉE.</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>MOT DE PASSE INCORRECT !</translation>
    </message>
</context>
<context>
    <name>LayerNaming</name>
    <message>
        <source>ReMIX could destroy ! Continue ?</source>
        <translation>Un nouveau MIXAGE pourrait détruire ! Continuer ?</translation>
    </message>
    <message>
        <source>ALREADY MIXED !</source>
        <translation>DÉJÀ MIXÉ !</translation>
    </message>
    <message>
        <source>UnMIX could destroy ! Continue ?</source>
        <translation>DéMIXER pourrait détruire ! Continuer ?</translation>
    </message>
    <message>
        <source>FILE NOT MIXED !</source>
        <translation>FICHIER NON MIXÉ !</translation>
    </message>
</context>
<context>
    <name>MixRun</name>
    <message>
        <source>DONE !</source>
        <translation>TERMINÉ !</translation>
    </message>
    <message>
        <source>PASS COUNT OUT OF RANGE</source>
        <translation>NOMBRE DE PASSES HORS LIMITES</translation>
    </message>
    <message>
        <source>ENTER A NUMBER FROM 1 TO 32767</source>
        <translation>ENTREZ UN NOMBRE DE 1 À 32767</translation>
    </message>
    <message>
        <source>BAD COUNT !</source>
        <translation>NOMBRE INCORRECT !</translation>
    </message>
    <message>
        <source>DONE in %1 seconds!</source>
        <translation>TERMINÉ en %1 secondes !</translation>
    </message>
    <message>
        <source>UNKNOWN ERROR</source>
        <translation>ERREUR INCONNUE</translation>
    </message>
    <message>
        <source>LARGER THAN 3,276,799 BYTES</source>
        <translation>PLUS DE 3 276 799 OCTETS</translation>
    </message>
    <message>
        <source>INPUT ACCESS ERROR !</source>
        <translation>ERREUR D&apos;ACCÈS À L&apos;ENTRÉE !</translation>
    </message>
    <message>
        <source>ACCESS ERROR</source>
        <translation>ERREUR D&apos;ACCÈS</translation>
    </message>
    <message>
        <source>PLEASE ENTER A PASSWORD</source>
        <translation>VEUILLEZ SAISIR UN MOT DE PASSE</translation>
    </message>
    <message>
        <source>NEED PASS</source>
        <translation>MOT DE PASSE REQUIS</translation>
    </message>
    <message>
        <source>PASSWORD VERIFY FAILED</source>
        <translation>LA CONFIRMATION DU MOT DE PASSE A ÉCHOUÉ</translation>
    </message>
    <message>
        <source>THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED</source>
        <translation>LE MOT DE PASSE CONTIENT UN CARACTÈRE INUTILISABLE</translation>
    </message>
    <message>
        <source>USE ONLY WESTERN (WINDOWS-1252) CHARACTERS</source>
        <translation>N&apos;UTILISEZ QUE DES CARACTÈRES OCCIDENTAUX (WINDOWS-1252)</translation>
    </message>
    <message>
        <source>THE PASSWORD IS TOO LONG</source>
        <translation>LE MOT DE PASSE EST TROP LONG</translation>
    </message>
    <message>
        <source>USE 32767 CHARACTERS AT MOST</source>
        <translation>UTILISEZ 32767 CARACTÈRES AU PLUS</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>MOT DE PASSE INCORRECT !</translation>
    </message>
    <message>
        <source>CANNOT DELETE THE FILE</source>
        <translation>IMPOSSIBLE DE SUPPRIMER LE FICHIER</translation>
    </message>
    <message>
        <source>DELETE ERROR !</source>
        <translation>ERREUR DE SUPPRESSION !</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>L&apos;EXÉCUTION A ÉTÉ ARRÊTÉE.</translation>
    </message>
    <message>
        <source>THE LINK WAS REMOVED; ITS TARGET REMAINS: %1</source>
        <translation>LE LIEN A ÉTÉ SUPPRIMÉ ; SA CIBLE RESTE : %1</translation>
    </message>
    <message numerus="yes">
        <source>THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM</source>
        <translation>
            <numerusform>LE FICHIER A %n AUTRE NOM ; SES OCTETS Y RESTENT</numerusform>
            <numerusform>LE FICHIER A %n AUTRES NOMS ; SES OCTETS Y RESTENT</numerusform>
        </translation>
    </message>
    <message>
        <source>BYTES REMAIN !</source>
        <translation>DES OCTETS RESTENT !</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).
Vantrel is a desktop program: start it in a desktop session, or under a
virtual display, for example: xvfb-run %1
</source>
        <translation>vantrel : aucun affichage trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).
Vantrel est un programme de bureau : lancez-le dans une session de bureau, ou
sous un affichage virtuel, par exemple : xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [O/n] </translation>
    </message>
    <message>
        <source>Please answer y or n.
</source>
        <translation>Répondez o ou n.
</translation>
    </message>
</context>
<context>
    <name>vantrel::frmHelp</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Aide de Vantrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password.</source>
        <translation>Vantrel mixe (brouille) et démixe un fichier à la fois avec un mot de passe.</translation>
    </message>
    <message>
        <source>A run in three steps</source>
        <translation>Une exécution en trois étapes</translation>
    </message>
    <message>
        <source>Name the file: type its path in the input box, press Select to pick it, or drop it on the window.</source>
        <translation>Indiquez le fichier : tapez son chemin dans la case d&apos;entrée, appuyez sur Choisir pour le sélectionner, ou déposez-le sur la fenêtre.</translation>
    </message>
    <message>
        <source>Type the password in both password boxes.</source>
        <translation>Tapez le mot de passe dans les deux cases de mot de passe.</translation>
    </message>
    <message>
        <source>Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX).</source>
        <translation>Choisissez Mixer ou Démixer et un nombre de passes, puis appuyez sur le bouton d&apos;action (MIXER ou DéMIXER).</translation>
    </message>
    <message>
        <source>A progress bar follows each pass. When the run has finished, a message gives the seconds it took.</source>
        <translation>Une barre de progression suit chaque passe. Quand l&apos;exécution est terminée, un message indique les secondes qu&apos;elle a prises.</translation>
    </message>
    <message>
        <source>Layer names</source>
        <translation>Noms de couche</translation>
    </message>
    <message>
        <source>Each pass writes an output of exactly the same size beside its input. Mix adds a layer to the name: report.doc → report.doc.MX1 → report.doc.MX2.</source>
        <translation>Chaque passe écrit à côté de son entrée une sortie d&apos;exactement la même taille. Mixer ajoute une couche au nom : report.doc → report.doc.MX1 → report.doc.MX2.</translation>
    </message>
    <message>
        <source>UnMix takes off the last layer only: report.doc.MX2 → report.doc.MX1 → report.doc. The file clip.MXF.MX1 unmixes to clip.MXF.</source>
        <translation>Démixer n&apos;enlève que la dernière couche : report.doc.MX2 → report.doc.MX1 → report.doc. Le fichier clip.MXF.MX1 se démixe en clip.MXF.</translation>
    </message>
    <message>
        <source>The layer is recorded in the file name alone, so keep the names as the program writes them.</source>
        <translation>La couche n&apos;est notée que dans le nom du fichier : gardez donc les noms tels que le programme les écrit.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>The input must be a plain file of at most 3,276,799 bytes.</source>
        <translation>L&apos;entrée doit être un fichier ordinaire de 3 276 799 octets au plus.</translation>
    </message>
    <message>
        <source>Auto delete and Flush</source>
        <translation>Suppression auto et Purge</translation>
    </message>
    <message>
        <source>Flush is not implemented. Checking it also checks Auto delete, which does the deleting. Low, Medium and High only set these two boxes: every run uses the same mix.</source>
        <translation>La purge n&apos;est pas implémentée. La cocher coche aussi Suppression auto, qui fait la suppression. Bas, Moyen et Haut ne règlent que ces deux cases : chaque exécution utilise le même mixage.</translation>
    </message>
    <message>
        <source>What the mix protects against, and what it does not</source>
        <translation>Contre quoi le mixage protège, et contre quoi il ne protège pas</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. Every byte from 32 to 255 is moved along by the code of the next password character, wrapping within that range, and bytes below 32 are left as they are. It keeps out a casual reader who opens the file.</source>
        <translation>Le mixage est un simple décalage d&apos;octets, pas un chiffrement. Chaque octet de 32 à 255 est décalé du code du caractère suivant du mot de passe, en revenant au début de cet intervalle, et les octets sous 32 restent tels quels. Il tient à l&apos;écart un lecteur curieux qui ouvre le fichier.</translation>
    </message>
    <message>
        <source>It does not stand up to a determined attacker: anyone who knows or guesses part of the file can work out the shift and undo it without the password, the file keeps its size and its line breaks, and a wrong password is not detected. Several passes with the same password are only one larger shift. Use a real encryption tool for anything that matters.</source>
        <translation>Il ne résiste pas à un attaquant déterminé : quiconque connaît ou devine une partie du fichier peut trouver le décalage et le défaire sans le mot de passe, le fichier garde sa taille et ses sauts de ligne, et un mauvais mot de passe n&apos;est pas détecté. Plusieurs passes avec le même mot de passe ne font qu&apos;un décalage plus grand. Utilisez un vrai outil de chiffrement pour tout ce qui compte.</translation>
    </message>
    <message>
        <source>The console program</source>
        <translation>Le programme en console</translation>
    </message>
    <message>
        <source>vantrel-cli performs the same runs without a window, from a terminal or a script, for example: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lists its options.</source>
        <translation>vantrel-cli effectue les mêmes exécutions sans fenêtre, depuis un terminal ou un script, par exemple : vantrel-cli mix -n 3 report.doc. vantrel-cli --help liste ses options.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it. In the main window, Escape acts as Exit.</source>
        <translation>F1 ouvre cette aide et Échap la ferme. Dans la fenêtre principale, Échap agit comme Quitter.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Auto delete removes the input once the whole run is complete, and in a run of several passes each layer between once the next is written. It never removes the run&apos;s final output. When anything fails, the run stops and deletes nothing more: the input stays where it was.</source>
        <translation>Suppression auto supprime l&apos;entrée une fois l&apos;exécution entière terminée, et, dans une exécution en plusieurs passes, chaque couche intermédiaire une fois la suivante écrite. Elle ne supprime jamais la sortie finale. Si quoi que ce soit échoue, l&apos;exécution s&apos;arrête et ne supprime plus rien : l&apos;entrée reste où elle était.</translation>
    </message>
</context>
<context>
    <name>vantrel::frmMain</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Will perform Super encryption, with flush of original file.</source>
        <translation>Effectuera un super chiffrement, avec purge du fichier d&apos;origine.</translation>
    </message>
    <message>
        <source>M&amp;Ix file</source>
        <translation>M&amp;ixer</translation>
    </message>
    <message>
        <source>&amp;UnMix file</source>
        <translation>&amp;Démixer</translation>
    </message>
    <message>
        <source>Multi Mix/UnMix:</source>
        <translation>Passes :</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Browse for file(s) to mix</source>
        <translation>Parcourir pour choisir le(s) fichier(s) à mixer</translation>
    </message>
    <message>
        <source>file(s) to MIX</source>
        <translation>fichier à mixer</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>MIX Options:</source>
        <translation>Options de MIXAGE :</translation>
    </message>
    <message>
        <source>Lo&amp;W</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>Will perform standard encryption</source>
        <translation>Effectuera un chiffrement standard</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>Will perform Super encryption</source>
        <translation>Effectuera un super chiffrement</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>For upgrade</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>&amp;Auto delete</source>
        <translation>&amp;Suppr. auto</translation>
    </message>
    <message>
        <source>Tells Vantrel to delete original file after flush</source>
        <translation>Demande à Vantrel de supprimer le fichier d&apos;origine après la purge</translation>
    </message>
    <message>
        <source>F&amp;Lush</source>
        <translation>&amp;Purge</translation>
    </message>
    <message>
        <source>Tells Vantrel to &apos;flush&apos; original file after MIX</source>
        <translation>Demande à Vantrel de « purger » le fichier d&apos;origine après le MIXAGE</translation>
    </message>
    <message>
        <source>&amp;MIX</source>
        <translation>&amp;MIXER</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;UnMIX</source>
        <translation>&amp;DéMIXER</translation>
    </message>
    <message>
        <source>This option will flush &amp; delete the original file.</source>
        <translation>Cette option va purger &amp; supprimer le fichier d&apos;origine.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this ?</source>
        <translation>Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>CONFIRMER</translation>
    </message>
    <message>
        <source>FLUSH option not yet implemented. Auto-delete option works</source>
        <translation>L&apos;option PURGE n&apos;est pas encore disponible. L&apos;option Suppression auto fonctionne</translation>
    </message>
    <message>
        <source>NOT YET ACTIVE</source>
        <translation>PAS ENCORE ACTIF</translation>
    </message>
</context>
<context>
    <name>vantrel::frmSelect</name>
    <message>
        <source>FILE TO MIX</source>
        <translation>FICHIER À MIXER</translation>
    </message>
    <message>
        <source>Select a file to MIX:</source>
        <translation>Fichier à MIXER :</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>CANNOT ACCESS %1</source>
        <translation>ACCÈS IMPOSSIBLE À %1</translation>
    </message>
    <message>
        <source>OOPS !</source>
        <translation>OUPS !</translation>
    </message>
</context>
</TS>
