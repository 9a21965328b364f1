<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: quillmoor [--help | --version]

Quillmoor, eine Patience mit zwei Kartenspielen. Ohne Optionen startet das
Spiel; die Optionen und Ergebnisse jedes Spielers stehen in einer Einstellungsdatei.

Optionen:
  -h, --help     diesen Text ausgeben und beenden
  --version      die Version ausgeben und beenden
Die eigenen Optionen des Toolkits (-platform NAME, -display NAME, -style NAME, ...)
werden an es weitergegeben.

Umgebung:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   die Sprache des Spiels und seiner Hilfe, in dieser Reihenfolge
  XDG_CONFIG_HOME  der Ordner der eigenen Einstellungsdatei des Spielers, wenn er
                   ein absoluter Pfad ist
  HOME             das Home-Verzeichnis des Spielers, für ~/.config, wenn
                   XDG_CONFIG_HOME nicht gesetzt ist

Siehe quillmoor(6) und die Hilfe im Spiel (Hilfe &gt; Anleitung, oder F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor: unbekannte Option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quillmoor: unexpected argument &apos;%1&apos;
</source>
        <translation>quillmoor: unerwartetes Argument &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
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
        <translation>Spiel: ungemischt</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Spiel %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>You</source>
        <extracomment>The win display&apos;s left column, a letter on each stack: at most four letters</extracomment>
        <translation>Gewo</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The win display&apos;s right column, a letter on each stack: at most four letters</extracomment>
        <translation>nnen</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>sie ist größer als 1 MB</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Die Hilfedatei %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>Die Hilfedatei %1 ließ sich nicht öffnen: Ihr Dokument ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>Die Hilfedatei %1 enthält keine Hilfethemen.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Kings stack %1</source>
        <translation>Königsstapel %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Ass-Stapel %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Stapel %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, in der Auslage aufgefächert</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, leer</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Talon, leer</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Talon, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Auslage, leer</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Auslage %1 von %2, %3</translation>
    </message>
    <message>
        <source>, raised</source>
        <translation>, angehoben</translation>
    </message>
    <message>
        <source>, complete</source>
        <translation>, vollständig</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, braucht %3</translation>
    </message>
    <message>
        <source>Peek card, hidden</source>
        <translation>Spickkarte, verborgen</translation>
    </message>
    <message>
        <source>Peek card %1 of %2, %3</source>
        <translation>Spickkarte %1 von %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>&quot;%1&quot; cannot be a player&apos;s name. A name may not contain &quot;[&quot;, &quot;]&quot; or a line break, may not be blank or longer than 1,023 characters, and may not be &quot;Settings&quot;.</source>
        <translation>„%1“ kann kein Spielername sein. Ein Name darf weder „[“, „]“ noch einen Zeilenumbruch enthalten, nicht leer und nicht länger als 1.023 Zeichen sein und nicht „Settings“ lauten.</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kann nicht in %1 schreiben</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>Quillmoor kann seine Einstellungsdatei in keinen dieser Ordner schreiben:

%1

Sie können spielen, aber Ihre Ergebnisse und Optionen gehen verloren, wenn Quillmoor endet.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Sie können spielen, aber Ihre Ergebnisse und Optionen gehen verloren, wenn Quillmoor endet.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Rückseite %1</translation>
    </message>
</context>
<context>
    <name>TCarddeck</name>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;)</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>TKeyboardPlay</name>
    <message>
        <source>Drew the %1</source>
        <translation>%1 gezogen</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>%1 auf %2 gelegt</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 passt auf zwei Stapel: einen wählen</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Dasselbe Spiel nochmal</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Neuer S&amp;pieler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>&amp;Automatic Scale</source>
        <translation>&amp;Automatische Größe</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Größe &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Größe &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Größe &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Größe %1× passt nicht auf diesen Bildschirm: angezeigt in %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>Grau: zu groß für diesen Bildschirm</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>&amp;Ist dieses Spiel zu gewinnen?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Chancen</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Spiel &amp;wählen...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>Nur &amp;gewinnbare Spiele geben</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Quillmoor-Optionen</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Dieses System kann keine WAV-Dateien abspielen</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Zum Auswählen klicken</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>Hintergrund und Vordergrund dürfen nicht dieselbe Farbe haben</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Klang für %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Rückseiten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Verschiedenes </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Schwierigkeit </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Gezogene Karte </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Talon mindestens </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Züge zeigen</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Alle Karten sehen</translation>
    </message>
    <message>
        <source> Easy</source>
        <translation> Leicht</translation>
    </message>
    <message>
        <source> Hard</source>
        <translation> Schwer</translation>
    </message>
    <message>
        <source> Place on Top</source>
        <translation> Obenauf</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Darunter</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Egal</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Digitalanzeige</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Stapel</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tisch</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>Aus&amp;lage</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>Stapel&amp;karten</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>&amp;Vordergrund</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spielstart</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Stapel voll</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Zwei Ziele</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Spicken</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Zum Anhören hier ablegen</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Zum Löschen hier ablegen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>Es ist keine Hilfedatei geöffnet.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>Die Hilfedatei %2 hat kein Thema %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Quillmoor-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Markierung der Tastatur</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Tipp-Markierung</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>eine Karte ziehen</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>nach links drehen</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>nach rechts drehen</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>%1 von Stapel %2 spielen</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>%1 aus der Auslage spielen</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>auf %1 legen</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>Kein Zug mehr</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Angehalten: In %1 s kein Gewinnweg gefunden.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Ja: Das Spiel ist gewonnen.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Ja: Diese Stellung ist zu gewinnen, in 1 Zug.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Ja: Diese Stellung ist zu gewinnen, in %1 Zügen.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>Nein: Diese Stellung ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>In %1 s kein Gewinnweg gefunden.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>Diese Stellung lässt sich nicht durchsuchen: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>&amp;Länger suchen</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Neu suchen</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Über Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Patience mit zwei Spielen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>unter GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Hist</name>
    <message>
        <source>Game history</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Nullen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Statistik von %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Talon zu Beginn</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Spiele</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Gewonnen</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Ø Karten übrig</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Königsstapel</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Ass-Stapel</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Auslage</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Spicken</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Talonzähler, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Züge, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>Quillmoor läuft bereits mit der Einstellungsdatei %1: sein Fenster wurde nach vorn geholt.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>Quillmoor läuft bereits mit der Einstellungsdatei %1, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Suche ein gewinnbares Spiel…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Leicht, Karte obenauf</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Leicht, Karte darunter</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Schwer, Karte obenauf</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Schwer, Karte darunter</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chance: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Proben: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>Chancen neu schätzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (Ihre)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Spiele Stichproben der verdeckten Karten durch...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>kein Sieg</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>nur Siege</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Schätzung aus Stichproben, kein Beweis.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>Das Spiel ist seit dieser Schätzung weitergegangen.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Angehalten, bevor die Chancen feststanden.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>verloren</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Spielername eingeben</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Letzte Spieler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>Den jetzigen Spieler behalten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Tilgen</translation>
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
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Spielnummer (1 bis 4294967295):</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Solve</name>
    <message>
        <source>Can This Deal Be Won?</source>
        <translation>Ist dieses Spiel zu gewinnen?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>&amp;Nächster Zug</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Nächsten Zug zeigen</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>Neu s&amp;uchen</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Suche läuft... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Zug %1 von %2: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>Der Weg ist gespielt: Das Spiel ist gewonnen.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>Auf dem Weg: %1 von %2 Zügen gemacht.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>Das Spiel ist seit dieser Antwort weitergegangen.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Talon zu Beginn</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Übrige Karten</translation>
    </message>
</context>
</TS>
