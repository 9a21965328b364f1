<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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

Quillmoor, un solitario con dos barajas. Sin opciones inicia el juego; las
opciones y el historial de cada jugador se guardan en un archivo de ajustes.

Opciones:
  -h, --help     muestra este texto y termina
  --version      muestra la versión y termina
Las opciones propias del toolkit (-platform NOMBRE, -display NOMBRE, -style NOMBRE, ...)
se le pasan a él.

Entorno:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   el idioma del juego y de su ayuda, en este orden
  XDG_CONFIG_HOME  la carpeta del archivo de ajustes propio del jugador, si es una
                   ruta absoluta
  HOME             la carpeta personal del jugador, para ~/.config si
                   XDG_CONFIG_HOME no está definida

Véase quillmoor(6) y la ayuda del juego (Ayuda &gt; Instrucciones, o F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor: opción desconocida &apos;%1&apos;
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
        <translation>Error inesperado</translation>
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
        <translation>Partida: orden sin barajar</translation>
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
        <translation>¡Bra</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The win display&apos;s right column, a letter on each stack: at most four letters</extracomment>
        <translation>vo!</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>ocupa más de 1 MB</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>No se pudo abrir el archivo de ayuda %1: su documento está anidado a demasiada profundidad.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>El archivo de ayuda %1 no contiene temas.</translation>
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
        <translation>Pila de reyes %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Pila de ases %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Montón %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, extendido en la fila</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, vacío</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Mazo, vacío</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Mazo, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Fila, vacía</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Fila %1 de %2, %3</translation>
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
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, necesita: %3</translation>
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
        <translation>«%1» no puede ser un nombre de jugador. Un nombre no puede contener «[», «]» ni saltos de línea, no puede estar en blanco ni tener más de 1023 caracteres, y no puede ser «Settings».</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>Quillmoor no puede escribir su archivo de configuración en ninguna de estas carpetas:

%1

Puede jugar, pero sus resultados y opciones no se guardarán cuando Quillmoor termine.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Puede jugar, pero sus resultados y opciones no se guardarán cuando Quillmoor termine.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Reverso %1</translation>
    </message>
</context>
<context>
    <name>TCarddeck</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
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
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>ninguna carta</translation>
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
        <translation>Robada: %1</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>Jugada: %1 a %2</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 cabe en dos pilas: elija una</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Repetir la misma partida</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Nuevo &amp;jugador</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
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
        <translation>Tamaño &amp;automático</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Tamaño &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Tamaño &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Tamaño &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Tamaño %1× no cabe en esta pantalla: se muestra a %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>En gris: demasiado grande para esta pantalla</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>¿Se puede &amp;ganar esta partida?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilidades</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>&amp;Elegir partida...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>&amp;Solo partidas ganables</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Opciones de Quillmoor</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Este sistema no puede reproducir archivos WAV</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Haga clic para elegir</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>El fondo y las cifras no pueden tener el mismo color</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Sonido para %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Reversos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Varios </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Dificultad </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Carta robada </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Mazo mínimo </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Ver jugadas</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Ver toda la pila</translation>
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
        <translation> Encima</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Debajo</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Libre</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Pilas</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>&amp;Fila</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>&amp;Cartas</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Fon&amp;do</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>C&amp;ifras</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Barajar</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Robar</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Jugar carta</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Pila llena</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perder</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Ganar</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Dos destinos</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Espiar</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Suelte aquí para escuchar</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Suelte aquí para borrar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Kings</source>
        <translation>Reyes</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ases</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Rotar</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Ayuda de Quillmoor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>No se ha abierto ningún archivo de ayuda.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>El archivo de ayuda %2 no tiene el tema %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Ayuda de Quillmoor - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Marca del teclado</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Marca de pista</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>robar una carta</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>rotar a la izquierda</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>rotar a la derecha</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>jugar %1 (montón %2)</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>jugar %1 de la fila</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>ponerla en %1</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>No quedan jugadas</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Parado: sin victoria en %1 s.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Sí: la partida está ganada.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Sí: esta posición se puede ganar, en 1 jugada.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Sí: esta posición se puede ganar, en %1 jugadas.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>No: esta posición no se puede ganar.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>No se halló victoria en %1 s.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>No se puede analizar esta posición: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>Buscar &amp;más</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>Buscar &amp;otra vez</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenido a</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Acerca de Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Solitario con dos barajas</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>bajo GPL 3 o posterior</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Hist</name>
    <message>
        <source>Game history</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Mazo al empezar</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Partidas</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Ganadas</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Media restante</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Pilas de reyes</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Pilas de ases</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Espiar</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Rotar a la izquierda</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Rotar a la derecha</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Contador del mazo, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Jugadas, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>Quillmoor ya se está ejecutando con el archivo de configuración %1: su ventana se ha traído al frente.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>Quillmoor ya se está ejecutando con el archivo de configuración %1, pero no ha respondido.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Buscando una partida ganable…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Fácil, carta robada encima</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Fácil, carta robada debajo</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Difícil, carta robada encima</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Difícil, carta robada debajo</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número de partida</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Prob.</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Probabilidad: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Muestras: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>Calcular de nuevo las probabilidades</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (suyo)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Jugando órdenes al azar de las cartas ocultas...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>media</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>total</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Estimación por muestras, nunca una prueba.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>La partida ha cambiado desde este cálculo.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Parado antes de conocer las probabilidades.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>imposible</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Jugadores recientes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>Mantener el jugador actual</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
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
        <translation>Elegir partida</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Número de partida (1 a 4294967295):</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número de partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Repartir</translation>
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
        <translation>¿Se puede ganar esta partida?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número de partida</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Siguiente jugada</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Parar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Mostrar la siguiente jugada</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>Buscar &amp;otra vez</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Buscar otra vez</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Buscando... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Jugada %1/%2: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>Línea jugada: la partida está ganada.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>En la línea: %1 de %2 jugadas hechas.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>La partida ha cambiado desde esta respuesta.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Mazo al empezar</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Cartas por jugar</translation>
    </message>
</context>
</TS>
