<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillmoor [--help | --version]

Quillmoor, a patience game with two packs of cards. Without options it starts
the game; each player&apos;s options and history are kept in a settings file.

Options:
  -h, --help     print this text and end
  --version      print the version and end
The toolkit&apos;s own options (-platform NAME, -display NAME, -style NAME, ...)
are passed on to it.

Environment:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   the language of the game and its help, in this order
  XDG_CONFIG_HOME  the folder of the player&apos;s own settings file, when it is an
                   absolute path
  HOME             the player&apos;s home, for ~/.config when XDG_CONFIG_HOME is unset

See quillmoor(6) and the help in the game (Help &gt; Instructions, or F1).
</source>
        <translation>Uso: quillmoor [--help | --version]

Quillmoor, uma paciência com dois baralhos. Sem opções, o jogo começa; as
opções e o histórico de cada jogador ficam num arquivo de configurações.

Opções:
  -h, --help     mostra este texto e termina
  --version      mostra a versão e termina
As opções próprias do toolkit (-platform NOME, -display NOME, -style NOME, ...)
são repassadas a ele.

Ambiente:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   o idioma do jogo e da sua ajuda, nesta ordem
  XDG_CONFIG_HOME  a pasta do arquivo de configurações próprio do jogador, quando é
                   um caminho absoluto
  HOME             a pasta pessoal do jogador, para ~/.config quando
                   XDG_CONFIG_HOME não está definida

Veja quillmoor(6) e a ajuda do jogo (Ajuda &gt; Instruções, ou F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor: opção desconhecida &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quillmoor: unexpected argument &apos;%1&apos;
</source>
        <translation>quillmoor: argumento inesperado &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>FrmDialogParts</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal: the unshuffled order</source>
        <translation>Partida: ordem sem embaralhar</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Partida %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>You</source>
        <extracomment>The win display&apos;s left column, a letter on each stack: at most four letters</extracomment>
        <translation>Vitó</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The win display&apos;s right column, a letter on each stack: at most four letters</extracomment>
        <translation>ria!</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>é maior que 1 MB</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1: o documento está aninhado demais.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>O arquivo de ajuda %1 não contém tópicos.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>1 card</source>
        <translation>1 carta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartas</translation>
    </message>
    <message>
        <source>Kings stack %1</source>
        <translation>Fundação dos reis %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Fundação dos ases %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Pilha %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, aberta na fileira</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, vazia</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Monte, vazio</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Monte, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Fileira, vazia</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Fileira %1 de %2, %3</translation>
    </message>
    <message>
        <source>, raised</source>
        <translation>, levantada</translation>
    </message>
    <message>
        <source>, complete</source>
        <translation>, completa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, precisa de %3</translation>
    </message>
    <message>
        <source>Peek card, hidden</source>
        <translation>Carta espiada, oculta</translation>
    </message>
    <message>
        <source>Peek card %1 of %2, %3</source>
        <translation>Carta espiada %1 de %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>&quot;%1&quot; cannot be a player&apos;s name. A name may not contain &quot;[&quot;, &quot;]&quot; or a line break, may not be blank or longer than 1,023 characters, and may not be &quot;Settings&quot;.</source>
        <translation>“%1” não pode ser um nome de jogador. Um nome não pode conter “[”, “]” nem quebra de linha, não pode estar em branco nem ter mais de 1.023 caracteres, e não pode ser “Settings”.</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>O Quillmoor não consegue gravar seu arquivo de configurações em nenhuma destas pastas:

%1

Você pode jogar, mas seus resultados e opções não serão guardados quando o Quillmoor fechar.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Você pode jogar, mas seus resultados e opções não serão guardados quando o Quillmoor fechar.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Verso %1</translation>
    </message>
</context>
<context>
    <name>TCarddeck</name>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>curinga</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>nenhuma carta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;)</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>TKeyboardPlay</name>
    <message>
        <source>Drew the %1</source>
        <translation>Comprou: %1</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>Jogou: %1 em %2</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 cabe em duas fundações: escolha uma</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Repetir o mesmo jogo</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Novo jo&amp;gador</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&amp;Automatic Scale</source>
        <translation>Tamanho &amp;automático</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Tamanho &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Tamanho &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Tamanho &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Vale a partir do próximo início</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Tamanho %1× não cabe nesta tela: mostrado em %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>Em cinza: grande demais para esta tela</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>&amp;Esta partida pode ser ganha?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Chances</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Escolher &amp;partida...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>Apenas partidas &amp;vencíveis</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Opções do Quillmoor</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opções</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Este sistema não pode tocar arquivos WAV</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Cor: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Clique para escolher</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>O fundo e os dígitos não podem ter a mesma cor</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Arquivos de som</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Som para %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Versos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Diversos </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Dificuldade </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Carta comprada </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Monte mínimo </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Mostrar jogadas</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Espiar tudo</translation>
    </message>
    <message>
        <source> Easy</source>
        <translation> Fácil</translation>
    </message>
    <message>
        <source> Hard</source>
        <translation> Difícil</translation>
    </message>
    <message>
        <source> Place on Top</source>
        <translation> Por cima</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Por baixo</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Livre</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tudo</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Fundações</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>F&amp;ileira</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>&amp;Cartas</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Fun&amp;do</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>Dí&amp;gitos</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Jogar carta</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Pilha cheia</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perder</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Ganhar</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Dois lugares</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Espiar</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Solte aqui para ouvir</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Solte aqui para excluir</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Kings</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ases</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Ajuda do Quillmoor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>Nenhum arquivo de ajuda foi aberto.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>O arquivo de ajuda %2 não tem o tópico %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Ajuda do Quillmoor - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Marca do teclado</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Marca de dica</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>comprar uma carta</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>girar para a esquerda</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>girar para a direita</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>jogar %1 da pilha %2</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>jogar %1 da fileira</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>pôr em %1</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>Nenhuma jogada restante</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Parado: nenhuma vitória em %1 s.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Sim: a partida está ganha.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Sim: esta posição pode ser ganha, em 1 jogada.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Sim: esta posição pode ser ganha, em %1 jogadas.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>Não: esta posição não pode ser ganha.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>Nenhuma vitória encontrada em %1 s.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>Esta posição não pode ser analisada: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>Buscar &amp;mais</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>Buscar de &amp;novo</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Bem-vindo ao</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Sobre o Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Paciência com dois baralhos</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>sob a GPL 3 ou posterior</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Hist</name>
    <message>
        <source>Game history</source>
        <translation>Histórico de jogos</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Monte no início</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Jogos</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Vitórias</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Média restante</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Fundações dos reis</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Fundações dos ases</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Fileira</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Espiar</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Contador do monte, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Jogadas, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>O Quillmoor já está em execução com o arquivo de configurações %1: sua janela foi trazida para a frente.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>O Quillmoor já está em execução com o arquivo de configurações %1, mas não respondeu.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Procurando uma partida vencível…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Fácil, comprada por cima</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Fácil, comprada por baixo</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Difícil, comprada por cima</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Difícil, comprada por baixo</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número da partida</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chance: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Amostras: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;De novo</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>Calcular as chances de novo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (a sua)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Jogando ordens sorteadas das cartas ocultas...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>média</translation>
    </message>
    <message>
        <source>good</source>
        <translation>boa</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>total</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Estimativa por amostras, nunca uma prova.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>A partida mudou desde estas chances.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Parado antes de saber as chances.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>impossível</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Jogadores recentes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>Manter o jogador atual</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_SelectDeal</name>
    <message>
        <source>Select Deal</source>
        <translation>Escolher partida</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Número da partida (1 a 4294967295):</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número da partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Solve</name>
    <message>
        <source>Can This Deal Be Won?</source>
        <translation>Esta partida pode ser ganha?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número da partida</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Próxima jogada</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Parar a busca</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Mostrar a próxima jogada</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>Buscar de &amp;novo</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Buscar de novo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Buscando... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Jogada %1 de %2: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>Linha jogada: a partida está ganha.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>Na linha: %1 de %2 jogadas feitas.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>A partida mudou desde esta resposta.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Monte no início</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Cartas restantes</translation>
    </message>
</context>
</TS>
