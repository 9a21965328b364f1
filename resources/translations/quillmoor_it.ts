<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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

Quillmoor, un solitario con due mazzi di carte. Senza opzioni avvia il gioco;
le opzioni e lo storico di ogni giocatore sono tenuti in un file di impostazioni.

Opzioni:
  -h, --help     stampa questo testo ed esce
  --version      stampa la versione ed esce
Le opzioni proprie del toolkit (-platform NOME, -display NOME, -style NOME, ...)
gli vengono passate.

Ambiente:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   la lingua del gioco e della sua guida, in quest&apos;ordine
  XDG_CONFIG_HOME  la cartella del file di impostazioni proprio del giocatore, se è
                   un percorso assoluto
  HOME             la cartella personale del giocatore, per ~/.config se
                   XDG_CONFIG_HOME non è impostata

Vedi quillmoor(6) e la guida del gioco (Aiuto &gt; Istruzioni, o F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor: opzione sconosciuta &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quillmoor: unexpected argument &apos;%1&apos;
</source>
        <translation>quillmoor: argomento inatteso &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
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
        <translation>Smazzata: ordine non mescolato</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Smazzata %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>You</source>
        <extracomment>The win display&apos;s left column, a letter on each stack: at most four letters</extracomment>
        <translation>Bra</translation>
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
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>è più grande di 1 MB</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Impossibile aprire il file di guida %1: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>Impossibile aprire il file di guida %1: il documento è annidato troppo in profondità.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>Il file di guida %1 non contiene argomenti.</translation>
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
        <translation>%1 carte</translation>
    </message>
    <message>
        <source>Kings stack %1</source>
        <translation>Pila dei re %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Pila degli assi %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Mucchio %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, aperto nella fila</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, vuoto</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Tallone, vuoto</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Tallone, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Fila, vuota</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Fila %1 di %2, %3</translation>
    </message>
    <message>
        <source>, raised</source>
        <translation>, sollevata</translation>
    </message>
    <message>
        <source>, complete</source>
        <translation>, completa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, serve: %3</translation>
    </message>
    <message>
        <source>Peek card, hidden</source>
        <translation>Carta sbirciata, nascosta</translation>
    </message>
    <message>
        <source>Peek card %1 of %2, %3</source>
        <translation>Carta sbirciata %1 di %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>&quot;%1&quot; cannot be a player&apos;s name. A name may not contain &quot;[&quot;, &quot;]&quot; or a line break, may not be blank or longer than 1,023 characters, and may not be &quot;Settings&quot;.</source>
        <translation>«%1» non può essere il nome di un giocatore. Un nome non può contenere «[», «]» o un a capo, non può essere vuoto o più lungo di 1023 caratteri, e non può essere «Settings».</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>Quillmoor non può scrivere il file delle impostazioni in nessuna di queste cartelle:

%1

Puoi giocare, ma risultati e opzioni non saranno conservati alla chiusura di Quillmoor.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Puoi giocare, ma risultati e opzioni non saranno conservati alla chiusura di Quillmoor.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Dorso %1</translation>
    </message>
</context>
<context>
    <name>TCarddeck</name>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>jolly</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>nessuna carta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;)</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>TKeyboardPlay</name>
    <message>
        <source>Drew the %1</source>
        <translation>Pescata: %1</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>Giocata: %1 su %2</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 va su due pile: scegline una</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Rigioca la stessa smazzata</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Nuovo &amp;giocatore</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>&amp;Automatic Scale</source>
        <translation>Dimensione &amp;automatica</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Dimensione &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Dimensione &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Dimensione &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Ha effetto al prossimo avvio</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Dimensione %1× non entra in questo schermo: mostrata a %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>In grigio: troppo grande per questo schermo</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Risolvi</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>&amp;Questa smazzata si può vincere?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilità</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Scegli &amp;smazzata...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>Solo smazzate &amp;vincibili</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Opzioni di Quillmoor</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pagine delle opzioni</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Questo sistema non può riprodurre file WAV</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Colore: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Fai clic per scegliere</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>Sfondo e cifre non possono avere lo stesso colore</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Suono per %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Dorsi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Varie </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Difficoltà </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Carta pescata </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Tallone minimo </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Mostra mosse</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Sbircia tutto</translation>
    </message>
    <message>
        <source> Easy</source>
        <translation> Facile</translation>
    </message>
    <message>
        <source> Hard</source>
        <translation> Difficile</translation>
    </message>
    <message>
        <source> Place on Top</source>
        <translation> Sopra</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Sotto</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Libero</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutto</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Pile</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;volo</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>&amp;Fila</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>&amp;Carte pile</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Sfon&amp;do</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>C&amp;ifre</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Gioca carta</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Pila piena</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Vinta</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Due posti</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Sbircia</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Rilascia qui per ascoltare</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Rilascia qui per eliminare</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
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
        <translation>Re</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Assi</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ruota</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Guida di Quillmoor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>Nessun file di guida aperto.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>Il file di guida %2 non ha l&apos;argomento %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Guida di Quillmoor - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Segno della tastiera</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Segno del suggerimento</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>pesca una carta</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>ruota a sinistra</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>ruota a destra</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>gioca %1 dal mucchio %2</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>gioca %1 dalla fila</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>mettila su %1</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>Nessuna mossa rimasta</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Fermato: nessuna vittoria in %1 s.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Sì: la partita è vinta.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Sì: questa posizione si può vincere, in 1 mossa.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Sì: questa posizione si può vincere, in %1 mosse.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>No: questa posizione non si può vincere.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>Nessuna vittoria trovata in %1 s.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>Questa posizione non si può esaminare: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>Cerca più &amp;a lungo</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Cerca ancora</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Benvenuti in</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Informazioni su Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Solitario con due mazzi</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>con GPL 3 o successiva</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Hist</name>
    <message>
        <source>Game history</source>
        <translation>Statistiche delle partite</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Statistiche di %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Tallone iniziale</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Partite giocate</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Vinte</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Media rimaste</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Pile dei re</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Pile degli assi</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Sbircia</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Contatore del tallone, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Mosse, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>Quillmoor è già in esecuzione con il file delle impostazioni %1: la sua finestra è stata portata in primo piano.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>Quillmoor è già in esecuzione con il file delle impostazioni %1, ma non ha risposto.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Ricerca di una smazzata vincibile…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Facile, carta pescata sopra</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Facile, carta pescata sotto</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Difficile, carta pescata sopra</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Difficile, carta pescata sotto</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Probabilità: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Campioni: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ancora</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>Ricalcola le probabilità</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (tua)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Gioco ordini casuali delle carte non viste...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>scarsa</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>discreta</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buona</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>tutte vinte</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Stime da campioni, mai una prova.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>La partita è andata avanti da queste stime.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Fermato prima di conoscere le probabilità.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>impossibile</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Giocatori recenti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>To&amp;rna</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>Tieni il giocatore attuale</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Togli</translation>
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
        <translation>Scegli smazzata</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Numero (da 1 a 4294967295):</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Distribuisci</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Solve</name>
    <message>
        <source>Can This Deal Be Won?</source>
        <translation>Questa smazzata si può vincere?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Prossima mossa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Ferma la ricerca</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>&amp;Prossima</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Mostra la prossima mossa</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Cerca ancora</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Cerca ancora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Ricerca... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Mossa %1 di %2: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>Linea giocata: la partita è vinta.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>Sulla linea: %1 di %2 mosse fatte.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>La partita è andata avanti da questa risposta.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Tallone iniziale</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Carte rimaste</translation>
    </message>
</context>
</TS>
