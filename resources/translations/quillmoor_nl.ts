<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Gebruik: quillmoor [--help | --version]

Quillmoor, een patience met twee spellen kaarten. Zonder opties start het spel;
de opties en de geschiedenis van elke speler staan in een instellingenbestand.

Opties:
  -h, --help     deze tekst tonen en stoppen
  --version      de versie tonen en stoppen
De eigen opties van de toolkit (-platform NAAM, -display NAAM, -style NAAM, ...)
worden eraan doorgegeven.

Omgeving:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   de taal van het spel en zijn help, in deze volgorde
  XDG_CONFIG_HOME  de map van het eigen instellingenbestand van de speler, als die
                   een absoluut pad is
  HOME             de thuismap van de speler, voor ~/.config als
                   XDG_CONFIG_HOME niet is ingesteld

Zie quillmoor(6) en de help in het spel (Help &gt; Handleiding, of F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor: onbekende optie &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quillmoor: unexpected argument &apos;%1&apos;
</source>
        <translation>quillmoor: onverwacht argument &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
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
        <translation>Spel: ongeschud</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Spel %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>You</source>
        <extracomment>The win display&apos;s left column, a letter on each stack: at most four letters</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The win display&apos;s right column, a letter on each stack: at most four letters</extracomment>
        <translation>zo!</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>het is groter dan 1 MB</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Het helpbestand %1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>Het helpbestand %1 kon niet worden geopend: het document is te diep genest.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>Het helpbestand %1 bevat geen onderwerpen.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>1 card</source>
        <translation>1 kaart</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 kaarten</translation>
    </message>
    <message>
        <source>Kings stack %1</source>
        <translation>Herenstapel %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Azenstapel %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Stapel %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, uitgespreid in de rij</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, leeg</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Trekstapel, leeg</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Trekstapel, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Rij, leeg</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Rij %1 van %2, %3</translation>
    </message>
    <message>
        <source>, raised</source>
        <translation>, opgetild</translation>
    </message>
    <message>
        <source>, complete</source>
        <translation>, compleet</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, wacht op %3</translation>
    </message>
    <message>
        <source>Peek card, hidden</source>
        <translation>Spiekkaart, verborgen</translation>
    </message>
    <message>
        <source>Peek card %1 of %2, %3</source>
        <translation>Spiekkaart %1 van %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>&quot;%1&quot; cannot be a player&apos;s name. A name may not contain &quot;[&quot;, &quot;]&quot; or a line break, may not be blank or longer than 1,023 characters, and may not be &quot;Settings&quot;.</source>
        <translation>‘%1’ kan geen spelersnaam zijn. Een naam mag geen ‘[’, ‘]’ of regeleinde bevatten, mag niet leeg of langer dan 1023 tekens zijn, en mag niet ‘Settings’ zijn.</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>Quillmoor kan zijn instellingenbestand in geen van deze mappen schrijven:

%1

Je kunt spelen, maar je resultaten en opties worden niet bewaard als Quillmoor stopt.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Je kunt spelen, maar je resultaten en opties worden niet bewaard als Quillmoor stopt.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Achterkant %1</translation>
    </message>
</context>
<context>
    <name>TCarddeck</name>
    <message>
        <source>ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>king</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>geen kaart</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;)</extracomment>
        <translation>%2%1</translation>
    </message>
</context>
<context>
    <name>TKeyboardPlay</name>
    <message>
        <source>Drew the %1</source>
        <translation>%1 getrokken</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>%1 op %2 gelegd</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 past op twee stapels: kies er een</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Zelfde spel opnieuw</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Nieuwe &amp;speler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>S&amp;tatistiek</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Te&amp;rug</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>&amp;Automatic Scale</source>
        <translation>&amp;Automatische grootte</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Grootte &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Grootte &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Grootte &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Werkt vanaf de volgende start</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Grootte %1× past niet op dit scherm: getoond op %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>Grijs: te groot voor dit scherm</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>T&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Op&amp;lossen</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>&amp;Is dit spel te winnen?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Kansen</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>&amp;Spel kiezen...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>Alleen &amp;winbare spellen</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Quillmoor-opties</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Optiepagina&apos;s</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Dit systeem kan geen WAV-bestanden afspelen</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Kleur: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Klik om te kiezen</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>Achtergrond en cijfers kunnen niet dezelfde kleur hebben</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Geluidsbestanden</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Geluid voor %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Wis</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Ruggen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Diversen </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Moeilijkheid </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Getrokken kaart </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Minimale trekstapel </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Zetten tonen</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Alles spieken</translation>
    </message>
    <message>
        <source> Easy</source>
        <translation> Makkelijk</translation>
    </message>
    <message>
        <source> Hard</source>
        <translation> Moeilijk</translation>
    </message>
    <message>
        <source> Place on Top</source>
        <translation> Bovenop</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Onderop</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Geen</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Tellers</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Stapels</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tafel</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>&amp;Rij</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>Stapel&amp;kaarten</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Achter&amp;grond</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>&amp;Cijfers</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spelstart</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Schudden</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Trekken</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Schuiven</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Opleggen</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Stapel vol</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Terug</translation>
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
        <translation>Einde</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Twee doelen</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Spieken</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Laat hier los om te luisteren</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Laat hier los om te wissen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Kings</source>
        <translation>Heren</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Azen</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schuif</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor-help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>Er is geen helpbestand geopend.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>Het helpbestand %2 heeft geen onderwerp %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Quillmoor-help - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Toetsenbordmarkering</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Tipmarkering</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>een kaart trekken</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>naar links schuiven</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>naar rechts schuiven</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>%1 van stapel %2 spelen</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>%1 uit de rij spelen</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>op %1 leggen</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>Geen zet meer</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Gestopt: geen winst gevonden in %1 s.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Ja: het spel is gewonnen.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Ja: deze stand is te winnen, in 1 zet.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Ja: deze stand is te winnen, in %1 zetten.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>Nee: deze stand is niet te winnen.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>Geen winst gevonden in %1 s.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>Deze stand kan niet worden doorzocht: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>&amp;Langer</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Opnieuw</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Welkom bij</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Over Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Patience met twee spellen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>onder GPL 3 of later</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Hist</name>
    <message>
        <source>Game history</source>
        <translation>Spelstatistiek</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>Op &amp;nul</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Statistiek van %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Trekstapel start</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Gespeeld</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Gewonnen</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Gem. over</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Herenstapels</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Azenstapels</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Spieken</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schuif</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Schuif naar links</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Schuif naar rechts</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Teller van de trekstapel, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Zetten, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>Quillmoor draait al met het instellingenbestand %1: het venster is naar voren gehaald.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>Quillmoor draait al met het instellingenbestand %1, maar gaf geen antwoord.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Zoeken naar een winbaar spel…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Makkelijk, getrokken boven</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Makkelijk, getrokken onder</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Moeilijk, getrokken boven</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Moeilijk, getrokken onder</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Kansen</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spelnummer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Proeven</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Kans: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Proeven: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>De kansen opnieuw berekenen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Steekproeven van de onbekende kaarten spelen...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>redelijk</translation>
    </message>
    <message>
        <source>good</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>altijd</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Schatting uit steekproeven, nooit een bewijs.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>Het spel is verder gegaan sinds deze kansen.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Gestopt voordat de kansen bekend waren.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>onwinbaar</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Naam van de speler</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Recente spelers</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>De huidige speler houden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Wis</translation>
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
        <translation>Spel kiezen</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Spelnummer (1 tot 4294967295):</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spelnummer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Solve</name>
    <message>
        <source>Can This Deal Be Won?</source>
        <translation>Is dit spel te winnen?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Spelnummer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Volgende zet</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>&amp;Volgende zet</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Volgende zet tonen</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Zoeken... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Zet %1 van %2: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>De lijn is gespeeld: het spel is gewonnen.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>Op de lijn: %1 van %2 zetten gedaan.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>Het spel is verder gegaan sinds dit antwoord.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Trekstapel bij de start</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Kaarten over</translation>
    </message>
</context>
</TS>
