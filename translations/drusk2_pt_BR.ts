<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk versão 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 a equipe The Drusk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Software gratuito</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>veja README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>Sobre o The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>Versão %1</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>Formulário de treino</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>Abra um arquivo.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>ERRO DE ARQUIVO!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>ERRO DE ARQUIVO !  Veja as possíveis causas no arquivo &apos;Read_Me&apos;.  PRESSIONE REINICIAR !</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>Nenhuma pergunta encontrada! Cada linha precisa de um sinal de mais (+) entre os seus dois lados.  PRESSIONE REINICIAR !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>Incorreto!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>A resposta correta é: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>A resposta correta é: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>Você passou! Tente o próximo nível....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>Parabéns! Você domina tudo o que está no arquivo!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>Parabéns! Você domina tudo o que está no arquivo!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>Você não passou. Mais sorte da próxima vez!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>Você domina tudo o que está no arquivo!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>Você não passou...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...então tente de novo!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>Mensagem do The Drusk v2.0</translation>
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
        <translation>&amp;Sair 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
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
        <translation>&amp;Opções... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>&amp;Sobre o The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Botões</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Padrões</translation>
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
        <translation>Palavras em ordem aleatória</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>Pontuação necessária para passar ao próximo nível.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>Número de perguntas em cada nível.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>Nota mínima %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>Perguntas por nível</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>Idioma (perguntas -&gt; respostas)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>ele pertence a outro usuário</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>ele é somente leitura</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>ele tem outros links físicos</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>ele tem atributos estendidos</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 foi deixado como estava (%2): as configurações não foram salvas</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 não é um arquivo de configurações; não foi mexido</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: acesso negado</translation>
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
        <translation>não há tela onde mostrar a janela (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>não é possível alcançar uma tela X (QT_QPA_PLATFORM pede xcb, mas DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>não é possível alcançar a tela &quot;%1&quot; (há um servidor X rodando lá?)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>não é possível alcançar a tela &quot;%1&quot; (há um compositor Wayland rodando lá?)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>só %n arquivo pode ficar aberto de cada vez (ulimit -n); a janela precisa de %1</numerusform>
            <numerusform>só %n arquivos podem ficar abertos de cada vez (ulimit -n); a janela precisa de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 não é uma escala em que uma janela possa ser mostrada; a janela é mostrada na escala 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>o limite de memória (ulimit -v %1 kB) não deixa espaço para as threads com que a janela é desenhada</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>o sistema de janelas não pode ser iniciado</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>o sistema de janelas não pode ser iniciado; este Qt tem: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>o sistema de janelas &quot;%1&quot; (QT_QPA_PLATFORM) não pode ser iniciado</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>o sistema de janelas &quot;%1&quot; (QT_QPA_PLATFORM) não pode ser iniciado; este Qt tem: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>Continue estudando!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>Abre um arquivo de vocabulário. 
Abrir</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>Sai do The Drusk! 
Sair</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra ou oculta a barra de ferramentas
Barra de ferramentas sim/não</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Mostra ou oculta a barra de status
Barra de status sim/não</translation>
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
        <translation>Opções - abre a caixa de opções. 
Opções</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>Mostra informações do programa, o número da versão e o copyright. 
Sobre</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaura o tamanho normal da janela</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Muda a posição da janela</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Muda o tamanho da janela</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduz a janela a um ícone</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplia a janela ao tamanho máximo</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fecha a janela ativa e pede para salvar os documentos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Não foi possível abrir o documento.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Não foi possível criar um documento vazio.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>As entradas do registro do sistema foram removidas e o arquivo INI (se havia um) foi excluído.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ocorreu um erro desconhecido ao acessar %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Não foi possível abrir %1 porque há arquivos abertos demais.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Um identificador de arquivo inválido estava associado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Não foi possível remover %1 porque ele é o diretório atual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Não foi possível criar %1 porque o diretório está cheio.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falha ao posicionar em %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Foi informado um erro de E/S do hardware ao acessar %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de compartilhamento ao acessar %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de bloqueio ao acessar %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco cheio ao acessar %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Houve uma tentativa de acessar %1 além do seu fim.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>Não foi possível remover as configurações: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>Iniciar: não durante uma rodada</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>Reiniciar: não há rodada para encerrar</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>Opções: não durante uma rodada</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>Pressione Iniciar (Ctrl+S) para começar</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>Abra um arquivo (Ctrl+O)</translation>
    </message>
</context>
</TS>
