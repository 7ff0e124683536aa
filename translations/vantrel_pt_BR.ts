<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ByteFiles</name>
    <message>
        <source>The file changed while it was read; nothing was written</source>
        <translation>O arquivo mudou enquanto era lido; nada foi gravado</translation>
    </message>
    <message>
        <source>Another file took the name during the run</source>
        <translation>Outro arquivo tomou o nome durante a operação</translation>
    </message>
    <message>
        <source>The folder changed during the run: its path leads to another folder now</source>
        <translation>A pasta mudou durante a operação: seu caminho agora leva a outra pasta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>See &apos;vantrel --help&apos;.</source>
        <translation>Veja &apos;vantrel --help&apos;.</translation>
    </message>
    <message>
        <source>Mixes and unmixes one file at a time with a password.</source>
        <translation>Mistura e restaura um arquivo por vez com uma senha.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with Mix chosen.</source>
        <translation>Abre a janela com ARQUIVO e Misturar escolhido.</translation>
    </message>
    <message>
        <source>Opens the window on FILE with UnMix chosen.</source>
        <translation>Abre a janela com ARQUIVO e Restaurar escolhido.</translation>
    </message>
    <message>
        <source>The file to open the window on. Without --mix or --unmix, a name ending in .MX1 to .MX9 opens it with UnMix chosen.</source>
        <translation>O arquivo com que abrir a janela. Sem --mix ou --unmix, um nome terminado em .MX1 a .MX9 a abre com Restaurar escolhido.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work too.</source>
        <translation>As opções do próprio Qt, como -platform offscreen, também funcionam.</translation>
    </message>
    <message>
        <source>Name one file at most, not %1.</source>
        <translation>Informe no máximo um arquivo, não %1.</translation>
    </message>
    <message>
        <source>Choose --mix or --unmix, not both.</source>
        <translation>Escolha --mix ou --unmix, não os dois.</translation>
    </message>
    <message>
        <source>--%1 needs the FILE to open the window on.</source>
        <translation>--%1 precisa do ARQUIVO com que abrir a janela.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the placeholder for the file in the help&apos;s usage line</comment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Usage: vantrel [options] [%1]</source>
        <translation>Uso: vantrel [opções] [%1]</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>%1 (see vantrel-cli --help)</source>
        <translation>%1 (veja vantrel-cli --help)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>cannot read the password from standard input: it is closed</source>
        <translation>não é possível ler a senha da entrada padrão: ela está fechada</translation>
    </message>
    <message>
        <source>cannot open the password file %1: %2</source>
        <translation>não é possível abrir o arquivo de senha %1: %2</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a terminal, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>não é possível ler a senha de %1: é um terminal, que a exibiria; omita --password-file para que ela seja pedida sem eco</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>não é possível ler a senha de %1: %2</translation>
    </message>
    <message>
        <source>Enter password: </source>
        <translation>Senha: </translation>
    </message>
    <message>
        <source>Verify password: </source>
        <translation>Confirme a senha: </translation>
    </message>
    <message>
        <source>no terminal to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>nenhum terminal onde pedir a senha: informe --password-file ARQUIVO (- para a entrada padrão)</translation>
    </message>
    <message>
        <source>cannot read the password from the terminal</source>
        <translation>não é possível ler a senha do terminal</translation>
    </message>
    <message>
        <source>no console to ask the password on: give --password-file FILE (- for standard input)</source>
        <translation>nenhum console onde pedir a senha: informe --password-file ARQUIVO (- para a entrada padrão)</translation>
    </message>
    <message>
        <source>cannot read the password from the console</source>
        <translation>não é possível ler a senha do console</translation>
    </message>
    <message>
        <source>THE PASSWORD FILE IS NOT UTF-8 OR UTF-16 TEXT</source>
        <translation>O ARQUIVO DE SENHA NÃO É TEXTO UTF-8 NEM UTF-16</translation>
    </message>
    <message>
        <source>cannot read the password from %1: it is a console, which would echo it; leave out --password-file to be asked without echo</source>
        <translation>não é possível ler a senha de %1: é um console, que a exibiria; omita --password-file para que ela seja pedida sem eco</translation>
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
        <translation>Uso: vantrel-cli mix   [-n PASSADAS] [--delete] [--yes | --no] [--password-file ARQUIVO] ARQUIVO...
     vantrel-cli unmix [-n PASSADAS] [--delete] [--yes | --no] [--password-file ARQUIVO] ARQUIVO...
     vantrel-cli --help | --version

Mistura ou restaura cada ARQUIVO com uma senha, uma execução por ARQUIVO na
ordem dada, exatamente como o botão de ação da janela: cada passada grava ao
lado da sua entrada uma saída do mesmo tamanho, nomeada pela camada
(report.doc -&gt; report.doc.MX1 -&gt; report.doc.MX2). A mistura é um simples
deslocamento de bytes, não uma criptografia.

Opções:
</translation>
    </message>
    <message>
        <source>PASSES</source>
        <translation>PASSADAS</translation>
    </message>
    <message>
        <source>passes of each run (default 1), read as the window
reads its pass-count box</source>
        <translation>passadas de cada execução (padrão 1), lido como a
janela lê sua caixa de número de passadas</translation>
    </message>
    <message>
        <source>delete each input, and the layers between, once its
run has finished (Auto delete)</source>
        <translation>apagar cada entrada, e as camadas intermediárias, ao
fim da sua execução (Apagar auto)</translation>
    </message>
    <message>
        <source>answer Yes to the layer questions without asking</source>
        <translation>responder Sim às perguntas de camada sem perguntar</translation>
    </message>
    <message>
        <source>answer No to the layer questions without asking</source>
        <translation>responder Não às perguntas de camada sem perguntar</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>take the password from the first line of FILE
(- for standard input; neither may be a terminal)
instead of asking for it</source>
        <translation>pegar a senha da primeira linha de ARQUIVO (- para a
entrada padrão; nenhum dos dois pode ser um terminal)
em vez de pedi-la</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar a versão e sair</translation>
    </message>
    <message>
        <source>take every later argument as a FILE, even one
starting with &quot;-&quot;</source>
        <translation>tomar cada argumento seguinte como um ARQUIVO, mesmo
que comece com &quot;-&quot;</translation>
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
        <translation>As perguntas de camada (&quot;%1&quot;, &quot;%2&quot;) são feitas
no terminal, com Sim como padrão; sem terminal, e sem --yes ou --no, a
resposta é Não e o arquivo é pulado.

Cada execução concluída escreve uma linha na saída padrão:
  ENTRADA -&gt; SAÍDA: PRONTO em SEGUNDOS segundos!
Qualquer outra mensagem vai para a saída de erro: o arquivo, o título da
mensagem e depois o seu texto. Quando a saída de erro é um terminal, uma
barra de progresso mostra cada passada.

Status de saída:
  0  todas as execuções terminaram
  1  uma execução parou (uma verificação ou operação de arquivo que falhou, ou
     um Não a uma pergunta); os arquivos seguintes foram executados mesmo assim
  2  erro de uso: comando ou opção desconhecida, nenhum ARQUIVO, --yes e --no
     juntos, ou nenhuma fonte de senha (nenhum terminal, ou um
     --password-file que não pode ser lido ou que é um terminal)
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the terminal (/dev/tty), or read
from --password-file; never from the command line or the environment. Ctrl+Z
at the prompt gives the terminal back with its echo; fg shows the prompt again.
Unless a signal ends it at a prompt, the program clears the memory that held
the password before it exits.
</source>
        <translation>A senha é pedida uma vez, sem eco, no terminal (/dev/tty), ou lida de
--password-file; nunca da linha de comando nem do ambiente. Ctrl+Z no prompt
devolve o terminal com o seu eco; fg mostra o prompt de novo. A menos que um
sinal o encerre em um prompt, o programa limpa antes de sair a memória que
continha a senha.
</translation>
    </message>
    <message>
        <source>A signal (Ctrl+C, SIGTERM, SIGHUP) stops the run in progress as a failure
would, leaving no partial output, runs no further file, and ends the program.
</source>
        <translation>Um sinal (Ctrl+C, SIGTERM, SIGHUP) para a execução em andamento como uma falha
pararia, sem deixar saída parcial, não executa mais nenhum arquivo e encerra o
programa.
</translation>
    </message>
    <message>
        <source>The password is asked once, without echo, on the console (CONIN$), or read
from --password-file; never from the command line or the environment. Unless
Ctrl+C or Ctrl+Break ends it at a prompt, the program clears the memory that
held the password before it exits.
</source>
        <translation>A senha é pedida uma vez, sem eco, no console (CONIN$), ou lida de
--password-file; nunca da linha de comando nem do ambiente. A menos que Ctrl+C
ou Ctrl+Break o encerre em um prompt, o programa limpa antes de sair a memória
que continha a senha.
</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Break or closing the console stops the run in progress as a
failure would, leaving no partial output, runs no further file, and ends the
program.
</source>
        <translation>Ctrl+C, Ctrl+Break ou fechar o console para a execução em andamento como uma
falha pararia, sem deixar saída parcial, não executa mais nenhum arquivo e
encerra o programa.
</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>No (answered by --no)</source>
        <translation>Não (respondido por --no)</translation>
    </message>
    <message>
        <source>No: there is no terminal to ask on; in a script, answer with --yes or --no</source>
        <translation>Não: não há terminal onde perguntar; em um script, responda com --yes ou --no</translation>
    </message>
    <message>
        <source>  pass %1 of %2  </source>
        <translation>  passada %1 de %2  </translation>
    </message>
    <message>
        <source>No: there is no console to ask on; in a script, answer with --yes or --no</source>
        <translation>Não: não há console onde perguntar; em um script, responda com --yes ou --no</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>no command given: use mix or unmix</source>
        <translation>nenhum comando informado: use mix ou unmix</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command (mix or unmix)</source>
        <translation>opção desconhecida &apos;%1&apos; antes do comando (mix ou unmix)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use mix or unmix</source>
        <translation>comando desconhecido &apos;%1&apos;: use mix ou unmix</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção &apos;%1&apos; não aceita valor</translation>
    </message>
    <message>
        <source>the password is never taken from the command line (others can see it there): use --password-file</source>
        <translation>a senha nunca é tomada da linha de comando (outros podem vê-la ali): use --password-file</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--yes and --no cannot be given together</source>
        <translation>--yes e --no não podem ser informados juntos</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>nenhum ARQUIVO informado</translation>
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
        <translation>Embaralhador de arquivos</translation>
    </message>
    <message>
        <source>Scramble and unscramble a file with a password, to keep casual readers out</source>
        <translation>Embaralhar e desembaralhar um arquivo com uma senha, para afastar curiosos</translation>
    </message>
    <message>
        <source>scramble;unscramble;mix;unmix;password;file;</source>
        <translation>embaralhar;desembaralhar;misturar;restaurar;desmisturar;senha;arquivo;</translation>
    </message>
    <message>
        <source>Mix with Vantrel</source>
        <translation>Misturar com o Vantrel</translation>
    </message>
    <message>
        <source>Unmix with Vantrel</source>
        <translation>Restaurar com o Vantrel</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to mix it</source>
        <translation>Abrir %f no Vantrel, pronto para misturar</translation>
    </message>
    <message>
        <source>Open %f in Vantrel, ready to unmix it</source>
        <translation>Abrir %f no Vantrel, pronto para restaurar</translation>
    </message>
    <message>
        <source>Vantrel mixed file</source>
        <translation>Arquivo misturado com o Vantrel</translation>
    </message>
    <message>
        <source>Scramble a file with a password to keep casual readers out</source>
        <translation>Embaralhar um arquivo com uma senha para afastar curiosos</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password. You name a file, type the password twice, choose Mix or UnMix and a pass count, and press the action button. Each pass writes an output of exactly the same size beside its input, named by layer: report.doc becomes report.doc.MX1, then report.doc.MX2, and unmixing walks the layers back.</source>
        <translation>O Vantrel mistura (embaralha) e restaura um arquivo por vez com uma senha. Você indica um arquivo, digita a senha duas vezes, escolhe Misturar ou Restaurar e um número de passadas, e aperta o botão de ação. Cada passada grava ao lado da sua entrada uma saída exatamente do mesmo tamanho, nomeada pela camada: report.doc vira report.doc.MX1, depois report.doc.MX2, e a restauração percorre as camadas de volta.</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. It keeps out a casual reader who opens the file, but not a determined attacker: anyone who knows or guesses part of the file can undo the shift without the password, and a wrong password is not detected. Use a real encryption tool for anything that matters.</source>
        <translation>A mistura é um simples deslocamento de bytes, não uma criptografia. Ela afasta um leitor curioso que abre o arquivo, mas não um atacante determinado: quem conhece ou adivinha parte do arquivo pode desfazer o deslocamento sem a senha, e uma senha errada não é detectada. Use uma ferramenta de criptografia de verdade para tudo o que importa.</translation>
    </message>
    <message>
        <source>An output is moved into place only once it is complete, a failed run leaves the original where it was, and the Auto delete option never removes the run&apos;s final output.</source>
        <translation>Uma saída só é posta no lugar depois de completa, uma execução que falha deixa o original onde estava, e a opção Apagar auto nunca remove a saída final da execução.</translation>
    </message>
</context>
<context>
    <name>DiskFiles</name>
    <message>
        <source>The name is a folder, not a file</source>
        <translation>O nome é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>Not a plain file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is shorter than expected</source>
        <translation>O arquivo é menor do que o esperado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>No file named</source>
        <translation>Nenhum arquivo indicado</translation>
    </message>
    <message>
        <source>The file changed during the run; it was kept</source>
        <translation>O arquivo mudou durante a execução; ele foi mantido</translation>
    </message>
    <message>
        <source>The output changed during the run</source>
        <translation>A saída mudou durante a execução</translation>
    </message>
    <message>
        <source>%1; the input is gone</source>
        <translation>%1; a entrada não existe mais</translation>
    </message>
    <message>
        <source>%1; the input was kept</source>
        <translation>%1; a entrada foi mantida</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erro do sistema %1</translation>
    </message>
    <message>
        <source>The name ends in a dot or a space, which Windows drops</source>
        <translation>O nome termina em um ponto ou espaço, que o Windows descarta</translation>
    </message>
    <message>
        <source>Another run of the program is working on this file</source>
        <translation>Outra operação do programa está trabalhando neste arquivo</translation>
    </message>
</context>
<context>
    <name>FileTransform</name>
    <message>
        <source>CANNOT READ THE INPUT FILE</source>
        <translation>NÃO É POSSÍVEL LER O ARQUIVO DE ENTRADA</translation>
    </message>
    <message>
        <source>READ ERROR !</source>
        <translation>ERRO DE LEITURA !</translation>
    </message>
    <message>
        <source>CANNOT WRITE THE OUTPUT FILE</source>
        <translation>NÃO É POSSÍVEL GRAVAR O ARQUIVO DE SAÍDA</translation>
    </message>
    <message>
        <source>WRITE ERROR !</source>
        <translation>ERRO DE GRAVAÇÃO !</translation>
    </message>
    <message>
        <source>THE PASSWORD GIVES NO KEY</source>
        <translation>A SENHA NÃO GERA NENHUMA CHAVE</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>A EXECUÇÃO FOI INTERROMPIDA.</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>SENHA INVÁLIDA !</translation>
    </message>
</context>
<context>
    <name>LayerNaming</name>
    <message>
        <source>ReMIX could destroy ! Continue ?</source>
        <translation>MISTURAR de novo pode destruir ! Continuar ?</translation>
    </message>
    <message>
        <source>ALREADY MIXED !</source>
        <translation>JÁ MISTURADO !</translation>
    </message>
    <message>
        <source>UnMIX could destroy ! Continue ?</source>
        <translation>RESTAURAR pode destruir ! Continuar ?</translation>
    </message>
    <message>
        <source>FILE NOT MIXED !</source>
        <translation>NÃO MISTURADO !</translation>
    </message>
</context>
<context>
    <name>MixRun</name>
    <message>
        <source>DONE !</source>
        <translation>PRONTO !</translation>
    </message>
    <message>
        <source>PASS COUNT OUT OF RANGE</source>
        <translation>NÚMERO DE PASSADAS FORA DO INTERVALO</translation>
    </message>
    <message>
        <source>ENTER A NUMBER FROM 1 TO 32767</source>
        <translation>DIGITE UM NÚMERO DE 1 A 32767</translation>
    </message>
    <message>
        <source>BAD COUNT !</source>
        <translation>NÚMERO INVÁLIDO !</translation>
    </message>
    <message>
        <source>DONE in %1 seconds!</source>
        <translation>PRONTO em %1 segundos!</translation>
    </message>
    <message>
        <source>UNKNOWN ERROR</source>
        <translation>ERRO DESCONHECIDO</translation>
    </message>
    <message>
        <source>LARGER THAN 3,276,799 BYTES</source>
        <translation>MAIOR QUE 3.276.799 BYTES</translation>
    </message>
    <message>
        <source>INPUT ACCESS ERROR !</source>
        <translation>ERRO DE ACESSO À ENTRADA !</translation>
    </message>
    <message>
        <source>ACCESS ERROR</source>
        <translation>ERRO DE ACESSO</translation>
    </message>
    <message>
        <source>PLEASE ENTER A PASSWORD</source>
        <translation>DIGITE UMA SENHA</translation>
    </message>
    <message>
        <source>NEED PASS</source>
        <translation>SEM SENHA</translation>
    </message>
    <message>
        <source>PASSWORD VERIFY FAILED</source>
        <translation>A CONFIRMAÇÃO DA SENHA FALHOU</translation>
    </message>
    <message>
        <source>THE PASSWORD HOLDS A CHARACTER THAT CANNOT BE USED</source>
        <translation>A SENHA CONTÉM UM CARACTERE QUE NÃO PODE SER USADO</translation>
    </message>
    <message>
        <source>USE ONLY WESTERN (WINDOWS-1252) CHARACTERS</source>
        <translation>USE SOMENTE CARACTERES OCIDENTAIS (WINDOWS-1252)</translation>
    </message>
    <message>
        <source>THE PASSWORD IS TOO LONG</source>
        <translation>A SENHA É LONGA DEMAIS</translation>
    </message>
    <message>
        <source>USE 32767 CHARACTERS AT MOST</source>
        <translation>USE NO MÁXIMO 32767 CARACTERES</translation>
    </message>
    <message>
        <source>BAD PASS !</source>
        <translation>SENHA INVÁLIDA !</translation>
    </message>
    <message>
        <source>CANNOT DELETE THE FILE</source>
        <translation>NÃO É POSSÍVEL APAGAR O ARQUIVO</translation>
    </message>
    <message>
        <source>DELETE ERROR !</source>
        <translation>ERRO AO APAGAR !</translation>
    </message>
    <message>
        <source>THE RUN WAS STOPPED.</source>
        <translation>A EXECUÇÃO FOI INTERROMPIDA.</translation>
    </message>
    <message>
        <source>THE LINK WAS REMOVED; ITS TARGET REMAINS: %1</source>
        <translation>O LINK FOI REMOVIDO; SEU DESTINO PERMANECE: %1</translation>
    </message>
    <message numerus="yes">
        <source>THE FILE HAS %n OTHER NAMES; ITS BYTES REMAIN UNDER THEM</source>
        <translation>
            <numerusform>O ARQUIVO TEM %n OUTRO NOME; SEUS BYTES PERMANECEM NELE</numerusform>
            <numerusform>O ARQUIVO TEM %n OUTROS NOMES; SEUS BYTES PERMANECEM NELES</numerusform>
        </translation>
    </message>
    <message>
        <source>BYTES REMAIN !</source>
        <translation>RESTAM BYTES !</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set).
Vantrel is a desktop program: start it in a desktop session, or under a
virtual display, for example: xvfb-run %1
</source>
        <translation>vantrel: nenhuma tela encontrada (DISPLAY e WAYLAND_DISPLAY não estão definidas).
O Vantrel é um programa de desktop: inicie-o em uma sessão de desktop, ou em
uma tela virtual, por exemplo: xvfb-run %1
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
        <translation>sim</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [S/n] </translation>
    </message>
    <message>
        <source>Please answer y or n.
</source>
        <translation>Responda s ou n.
</translation>
    </message>
</context>
<context>
    <name>vantrel::frmHelp</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Ajuda do Vantrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel mixes (scrambles) and unmixes one file at a time with a password.</source>
        <translation>O Vantrel mistura (embaralha) e restaura um arquivo por vez com uma senha.</translation>
    </message>
    <message>
        <source>A run in three steps</source>
        <translation>Uma execução em três passos</translation>
    </message>
    <message>
        <source>Name the file: type its path in the input box, press Select to pick it, or drop it on the window.</source>
        <translation>Indique o arquivo: digite o caminho na caixa de entrada, clique em Abrir para selecioná-lo, ou solte-o na janela.</translation>
    </message>
    <message>
        <source>Type the password in both password boxes.</source>
        <translation>Digite a senha nas duas caixas de senha.</translation>
    </message>
    <message>
        <source>Choose Mix or UnMix and a pass count, then press the action button (MIX or UnMIX).</source>
        <translation>Escolha Misturar ou Restaurar e um número de passadas, e clique no botão de ação (MISTURAR ou Restaurar).</translation>
    </message>
    <message>
        <source>A progress bar follows each pass. When the run has finished, a message gives the seconds it took.</source>
        <translation>Uma barra de progresso acompanha cada passada. Quando a execução termina, uma mensagem informa os segundos que ela levou.</translation>
    </message>
    <message>
        <source>Layer names</source>
        <translation>Nomes de camada</translation>
    </message>
    <message>
        <source>Each pass writes an output of exactly the same size beside its input. Mix adds a layer to the name: report.doc → report.doc.MX1 → report.doc.MX2.</source>
        <translation>Cada passada grava ao lado da sua entrada uma saída exatamente do mesmo tamanho. Misturar acrescenta uma camada ao nome: report.doc → report.doc.MX1 → report.doc.MX2.</translation>
    </message>
    <message>
        <source>UnMix takes off the last layer only: report.doc.MX2 → report.doc.MX1 → report.doc. The file clip.MXF.MX1 unmixes to clip.MXF.</source>
        <translation>Restaurar tira só a última camada: report.doc.MX2 → report.doc.MX1 → report.doc. O arquivo clip.MXF.MX1 é restaurado para clip.MXF.</translation>
    </message>
    <message>
        <source>The layer is recorded in the file name alone, so keep the names as the program writes them.</source>
        <translation>A camada fica registrada só no nome do arquivo, então mantenha os nomes como o programa os grava.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>The input must be a plain file of at most 3,276,799 bytes.</source>
        <translation>A entrada deve ser um arquivo comum de no máximo 3.276.799 bytes.</translation>
    </message>
    <message>
        <source>Auto delete and Flush</source>
        <translation>Apagar auto e Purga</translation>
    </message>
    <message>
        <source>Flush is not implemented. Checking it also checks Auto delete, which does the deleting. Low, Medium and High only set these two boxes: every run uses the same mix.</source>
        <translation>A purga não foi implementada. Marcá-la marca também Apagar auto, que faz a exclusão. Baixo, Médio e Alto só ajustam essas duas caixas: toda execução usa a mesma mistura.</translation>
    </message>
    <message>
        <source>What the mix protects against, and what it does not</source>
        <translation>Contra o que a mistura protege, e contra o que não</translation>
    </message>
    <message>
        <source>The mix is a simple byte shift, not encryption. Every byte from 32 to 255 is moved along by the code of the next password character, wrapping within that range, and bytes below 32 are left as they are. It keeps out a casual reader who opens the file.</source>
        <translation>A mistura é um simples deslocamento de bytes, não uma criptografia. Cada byte de 32 a 255 é deslocado pelo código do próximo caractere da senha, dando a volta dentro desse intervalo, e os bytes abaixo de 32 ficam como estão. Ela afasta um leitor curioso que abra o arquivo.</translation>
    </message>
    <message>
        <source>It does not stand up to a determined attacker: anyone who knows or guesses part of the file can work out the shift and undo it without the password, the file keeps its size and its line breaks, and a wrong password is not detected. Several passes with the same password are only one larger shift. Use a real encryption tool for anything that matters.</source>
        <translation>Ela não resiste a um atacante determinado: quem conhece ou adivinha parte do arquivo pode descobrir o deslocamento e desfazê-lo sem a senha, o arquivo mantém o seu tamanho e as suas quebras de linha, e uma senha errada não é detectada. Várias passadas com a mesma senha são só um deslocamento maior. Use uma ferramenta de criptografia de verdade para tudo o que importa.</translation>
    </message>
    <message>
        <source>The console program</source>
        <translation>O programa de console</translation>
    </message>
    <message>
        <source>vantrel-cli performs the same runs without a window, from a terminal or a script, for example: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lists its options.</source>
        <translation>O vantrel-cli faz as mesmas execuções sem janela, de um terminal ou de um script, por exemplo: vantrel-cli mix -n 3 report.doc. vantrel-cli --help lista as suas opções.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it. In the main window, Escape acts as Exit.</source>
        <translation>F1 abre esta ajuda e Esc a fecha. Na janela principal, Esc age como Sair.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Auto delete removes the input once the whole run is complete, and in a run of several passes each layer between once the next is written. It never removes the run&apos;s final output. When anything fails, the run stops and deletes nothing more: the input stays where it was.</source>
        <translation>Apagar auto remove a entrada quando a execução inteira termina e, em uma execução de várias passadas, cada camada intermediária assim que a seguinte é gravada. Ele nunca remove a saída final. Se algo falhar, a execução para e não apaga mais nada: a entrada fica onde estava.</translation>
    </message>
</context>
<context>
    <name>vantrel::frmMain</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Will perform Super encryption, with flush of original file.</source>
        <translation>Fará a supercriptografia, com purga do arquivo original.</translation>
    </message>
    <message>
        <source>M&amp;Ix file</source>
        <translation>M&amp;isturar</translation>
    </message>
    <message>
        <source>&amp;UnMix file</source>
        <translation>R&amp;estaurar</translation>
    </message>
    <message>
        <source>Multi Mix/UnMix:</source>
        <translation>Passadas:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Ab&amp;rir</translation>
    </message>
    <message>
        <source>Browse for file(s) to mix</source>
        <translation>Procurar arquivo(s) para misturar</translation>
    </message>
    <message>
        <source>file(s) to MIX</source>
        <translation>a MISTURAR</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>MIX Options:</source>
        <translation>Opções de MISTURA:</translation>
    </message>
    <message>
        <source>Lo&amp;W</source>
        <translation>&amp;Baixo</translation>
    </message>
    <message>
        <source>Will perform standard encryption</source>
        <translation>Fará a criptografia padrão</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>Will perform Super encryption</source>
        <translation>Fará a supercriptografia</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>For upgrade</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>&amp;Auto delete</source>
        <translation>Apagar au&amp;to</translation>
    </message>
    <message>
        <source>Tells Vantrel to delete original file after flush</source>
        <translation>Faz o Vantrel apagar o arquivo original após a purga</translation>
    </message>
    <message>
        <source>F&amp;Lush</source>
        <translation>&amp;Purga</translation>
    </message>
    <message>
        <source>Tells Vantrel to &apos;flush&apos; original file after MIX</source>
        <translation>Faz o Vantrel &apos;purgar&apos; o arquivo original após a MISTURA</translation>
    </message>
    <message>
        <source>&amp;MIX</source>
        <translation>&amp;MISTURAR</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;UnMIX</source>
        <translation>R&amp;estaurar</translation>
    </message>
    <message>
        <source>This option will flush &amp; delete the original file.</source>
        <translation>Esta opção vai purgar &amp; apagar o arquivo original.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this ?</source>
        <translation>Tem certeza de que quer fazer isso ?</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>FLUSH option not yet implemented. Auto-delete option works</source>
        <translation>A opção PURGA ainda não foi implementada. A opção Apagar auto funciona</translation>
    </message>
    <message>
        <source>NOT YET ACTIVE</source>
        <translation>AINDA NÃO ATIVO</translation>
    </message>
</context>
<context>
    <name>vantrel::frmSelect</name>
    <message>
        <source>FILE TO MIX</source>
        <translation>ARQUIVO PARA MISTURAR</translation>
    </message>
    <message>
        <source>Select a file to MIX:</source>
        <translation>Arquivo a MISTURAR:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>CANNOT ACCESS %1</source>
        <translation>SEM ACESSO A %1</translation>
    </message>
    <message>
        <source>OOPS !</source>
        <translation>OPA !</translation>
    </message>
</context>
</TS>
