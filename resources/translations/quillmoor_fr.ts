<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation : quillmoor [--help | --version]

Quillmoor, une réussite à deux jeux de cartes. Sans option, le jeu démarre ;
les options et l&apos;historique de chaque joueur sont gardés dans un fichier de réglages.

Options :
  -h, --help     affiche ce texte et termine
  --version      affiche la version et termine
Les options propres à la boîte à outils (-platform NOM, -display NOM, -style NOM, ...)
lui sont transmises.

Environnement :
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                   la langue du jeu et de son aide, dans cet ordre
  XDG_CONFIG_HOME  le dossier du fichier de réglages propre au joueur, s&apos;il s&apos;agit
                   d&apos;un chemin absolu
  HOME             le dossier personnel du joueur, pour ~/.config si
                   XDG_CONFIG_HOME n&apos;est pas défini

Voir quillmoor(6) et l&apos;aide du jeu (Aide &gt; Règles du jeu, ou F1).
</translation>
    </message>
    <message>
        <source>quillmoor: unknown option &apos;%1&apos;
</source>
        <translation>quillmoor : option inconnue &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quillmoor: unexpected argument &apos;%1&apos;
</source>
        <translation>quillmoor : argument inattendu &apos;%1&apos;
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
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
        <translation>Donne&#xa0;: ordre non mélangé</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>You</source>
        <extracomment>The win display&apos;s left column, a letter on each stack: at most four letters</extracomment>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>The win display&apos;s right column, a letter on each stack: at most four letters</extracomment>
        <translation>joué</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>il dépasse 1 Mo</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: its document is nested too deeply to be shown.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert&#xa0;: son document est trop profondément imbriqué.</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics.</source>
        <translation>Le fichier d&apos;aide %1 ne contient aucune rubrique.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>Kings stack %1</source>
        <translation>Fondation des rois %1</translation>
    </message>
    <message>
        <source>Aces stack %1</source>
        <translation>Fondation des as %1</translation>
    </message>
    <message>
        <source>Table pile %1</source>
        <translation>Pile %1</translation>
    </message>
    <message>
        <source>, spread in the play pile</source>
        <translation>, étalée dans la rangée</translation>
    </message>
    <message>
        <source>, empty</source>
        <translation>, vide</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Talon, vide</translation>
    </message>
    <message>
        <source>Draw pile, %1</source>
        <translation>Talon, %1</translation>
    </message>
    <message>
        <source>Play pile, empty</source>
        <translation>Rangée, vide</translation>
    </message>
    <message>
        <source>Play pile %1 of %2, %3</source>
        <translation>Rangée %1 sur %2, %3</translation>
    </message>
    <message>
        <source>, raised</source>
        <translation>, levée</translation>
    </message>
    <message>
        <source>, complete</source>
        <translation>, complète</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2, needs the %3</source>
        <translation>%1, %2, attend&#xa0;: %3</translation>
    </message>
    <message>
        <source>Peek card, hidden</source>
        <translation>Carte regardée, cachée</translation>
    </message>
    <message>
        <source>Peek card %1 of %2, %3</source>
        <translation>Carte regardée %1 sur %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>&quot;%1&quot; cannot be a player&apos;s name. A name may not contain &quot;[&quot;, &quot;]&quot; or a line break, may not be blank or longer than 1,023 characters, and may not be &quot;Settings&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être un nom de joueur. Un nom ne peut contenir ni «&#xa0;[&#xa0;», ni «&#xa0;]&#xa0;», ni saut de ligne, ne peut être vide ni dépasser 1&#xa0;023 caractères, et ne peut être «&#xa0;Settings&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>Quillmoor cannot write its settings file in any of these folders:

%1

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>Quillmoor ne peut écrire son fichier de réglages dans aucun de ces dossiers&#xa0;:

%1

Vous pouvez jouer, mais vos résultats et vos options ne seront pas conservés à la fermeture de Quillmoor.</translation>
    </message>
    <message>
        <source>%1.

You can play, but your results and options will not be kept after Quillmoor ends.</source>
        <translation>%1.

Vous pouvez jouer, mais vos résultats et vos options ne seront pas conservés à la fermeture de Quillmoor.</translation>
    </message>
</context>
<context>
    <name>TAccessibleCard</name>
    <message>
        <source>Card back %1</source>
        <translation>Dos %1</translation>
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
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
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
        <translation>Tiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Played the %1 onto %2</source>
        <translation>Joué&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>The %1 fits two stacks: choose one</source>
        <translation>%1 va sur deux fondations&#xa0;: choisissez-en une</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Replay Same Deck</source>
        <translation>&amp;Rejouer la même donne</translation>
    </message>
    <message>
        <source>New &amp;Player</source>
        <translation>Nouveau &amp;joueur</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Automatic Scale</source>
        <translation>Taille &amp;automatique</translation>
    </message>
    <message>
        <source>Scale &amp;1×</source>
        <translation>Taille &amp;1×</translation>
    </message>
    <message>
        <source>Scale &amp;2×</source>
        <translation>Taille &amp;2×</translation>
    </message>
    <message>
        <source>Scale &amp;3×</source>
        <translation>Taille &amp;3×</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain lancement</translation>
    </message>
    <message>
        <source>Scale %1× does not fit this screen: shown at %2×</source>
        <translation>Taille %1× trop grande pour cet écran : affichée en %2×</translation>
    </message>
    <message>
        <source>Greyed: too large for this screen</source>
        <translation>En grisé : trop grand pour cet écran</translation>
    </message>
</context>
<context>
    <name>TSolveMenu</name>
    <message>
        <source>Hi&amp;nt</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Can This Deal Be Won?</source>
        <translation>&amp;Cette donne est-elle gagnable&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>C&amp;hances</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Choisir une &amp;donne...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Deal &amp;Winnable Games Only</source>
        <translation>&amp;Uniquement des donnes gagnables</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Options de Quillmoor</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pages des options</translation>
    </message>
    <message>
        <source>This System is Incapable of Playing WAV Files</source>
        <translation>Ce système ne peut pas lire les fichiers WAV</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click Me To Select</source>
        <translation>Cliquez pour choisir</translation>
    </message>
    <message>
        <source>Can&apos;t make Background and Foreground colors the same</source>
        <translation>Le fond et le premier plan ne peuvent pas avoir la même couleur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <source>Sound for %1</source>
        <translation>Son pour %1</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Miscellaneous </source>
        <translation> Divers </translation>
    </message>
    <message>
        <source> Difficulty </source>
        <translation> Difficulté </translation>
    </message>
    <message>
        <source> Draw Card </source>
        <translation> Carte tirée </translation>
    </message>
    <message>
        <source> Mininum Draw Pile </source>
        <translation> Talon minimum </translation>
    </message>
    <message>
        <source> Show # of plays</source>
        <translation> Voir les coups</translation>
    </message>
    <message>
        <source> Peek at all Cards</source>
        <translation> Voir toute la pile</translation>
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
        <translation> Dessus</translation>
    </message>
    <message>
        <source> Place on Bottom</source>
        <translation> Dessous</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Aucun</translation>
    </message>
    <message>
        <source>Digital Display</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;Stacks</source>
        <translation>&amp;Fondations</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Play Pile</source>
        <translation>&amp;Rangée</translation>
    </message>
    <message>
        <source>Stack &amp;Cards</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>&amp;BackGround</source>
        <translation>Arrière-p&amp;lan</translation>
    </message>
    <message>
        <source>&amp;ForeGround</source>
        <translation>Pre&amp;mier plan</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Shuffle Deck</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Draw Card</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Shift Cards</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Play Card</source>
        <translation>Carte jouée</translation>
    </message>
    <message>
        <source>Fill Stack</source>
        <translation>Tas plein</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Play 2 Places</source>
        <translation>Deux places</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Coup d&apos;œil</translation>
    </message>
    <message>
        <source>Drop Here to Listen</source>
        <translation>Déposer ici pour écouter</translation>
    </message>
    <message>
        <source>Drop Here to Delete</source>
        <translation>Déposer ici pour effacer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Décaler</translation>
    </message>
</context>
<context>
    <name>quillmoor::HelpViewer</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Aide de Quillmoor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No help file has been opened.</source>
        <translation>Aucun fichier d&apos;aide n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>There is no help topic %1 in the help file %2.</source>
        <translation>Le fichier d&apos;aide %2 n&apos;a pas de rubrique %1.</translation>
    </message>
    <message>
        <source>Quillmoor Help - %1</source>
        <translation>Aide de Quillmoor - %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TFocusMark</name>
    <message>
        <source>Keyboard focus mark</source>
        <translation>Repère du clavier</translation>
    </message>
</context>
<context>
    <name>quillmoor::THintMark</name>
    <message>
        <source>Hint mark</source>
        <translation>Repère d&apos;indice</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quillmoor::TSolveCommands</name>
    <message>
        <source>draw a card</source>
        <translation>tirer une carte</translation>
    </message>
    <message>
        <source>the left Shift button</source>
        <translation>décaler à gauche</translation>
    </message>
    <message>
        <source>the right Shift button</source>
        <translation>décaler à droite</translation>
    </message>
    <message>
        <source>play the %1 from pile %2</source>
        <translation>jouer %1 (pile %2)</translation>
    </message>
    <message>
        <source>play the %1 from the row</source>
        <translation>jouer %1 (rangée)</translation>
    </message>
    <message>
        <source>put it on %1</source>
        <translation>poser sur %1</translation>
    </message>
    <message>
        <source>No move left</source>
        <translation>Plus aucun coup</translation>
    </message>
    <message>
        <source>Stopped: no win found in %1 s.</source>
        <translation>Arrêt&#xa0;: aucune victoire trouvée en %1 s.</translation>
    </message>
    <message>
        <source>Yes: the game is won.</source>
        <translation>Oui&#xa0;: la partie est gagnée.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in 1 move.</source>
        <translation>Oui&#xa0;: cette position est gagnable, en 1 coup.</translation>
    </message>
    <message>
        <source>Yes: this position can be won, in %1 moves.</source>
        <translation>Oui&#xa0;: cette position est gagnable, en %1 coups.</translation>
    </message>
    <message>
        <source>No: this position cannot be won.</source>
        <translation>Non&#xa0;: cette position n&apos;est pas gagnable.</translation>
    </message>
    <message>
        <source>No win found in %1 s.</source>
        <translation>Aucune victoire trouvée en %1 s.</translation>
    </message>
    <message>
        <source>This position cannot be searched: %1</source>
        <translation>Cette position ne peut pas être explorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search &amp;Longer</source>
        <translation>Chercher &amp;plus</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Relancer</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_About</name>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenue dans</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>À propos de Quillmoor</translation>
    </message>
    <message>
        <source>Patience for two packs</source>
        <translation>Patience à deux jeux</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>under GPL 3 or later</source>
        <translation>sous GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Game History for %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>Starting Draw Pile</source>
        <translation>Talon au départ</translation>
    </message>
    <message>
        <source> Games Played</source>
        <translation> Parties jouées</translation>
    </message>
    <message>
        <source>  Games Won</source>
        <translation>  Gagnées</translation>
    </message>
    <message>
        <source> Avg Cards Left</source>
        <translation> Reste moyen</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Main</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Kings stacks</source>
        <translation>Fondations des rois</translation>
    </message>
    <message>
        <source>Aces stacks</source>
        <translation>Fondations des as</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Play pile</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Coup d&apos;œil</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Décaler</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <source>Draw pile counter, %1</source>
        <translation>Compteur du talon, %1</translation>
    </message>
    <message>
        <source>Plays, %1</source>
        <translation>Coups, %1</translation>
    </message>
    <message>
        <source>Quillmoor - %1</source>
        <translation>Quillmoor - %1</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1: its window has been brought to the front.</source>
        <translation>Quillmoor est déjà lancé avec le fichier de réglages %1 : sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Quillmoor is already running with the settings file %1, but did not answer.</source>
        <translation>Quillmoor est déjà lancé avec le fichier de réglages %1, mais n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Looking for a winnable deal…</source>
        <translation>Recherche d&apos;une donne gagnable…</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Odds</name>
    <message>
        <source>Easy, drawn card on top</source>
        <translation>Facile, carte tirée dessus</translation>
    </message>
    <message>
        <source>Easy, drawn card under</source>
        <translation>Facile, carte tirée dessous</translation>
    </message>
    <message>
        <source>Hard, drawn card on top</source>
        <translation>Difficile, carte tirée dessus</translation>
    </message>
    <message>
        <source>Hard, drawn card under</source>
        <translation>Difficile, carte tirée dessous</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <translation>Essais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>Work out the odds again</source>
        <translation>Recalculer les chances</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>Playing sampled orders of the unseen cards...</source>
        <translation>Essai d&apos;ordres tirés au sort pour les cartes cachées...</translation>
    </message>
    <message>
        <source>none won</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>all won</source>
        <translation>tout gagné</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Estimates from sampled orders, never a proof.</source>
        <translation>Estimation par échantillons, jamais une preuve.</translation>
    </message>
    <message>
        <source>The game has moved on since these odds.</source>
        <translation>La partie a avancé depuis ces chances.</translation>
    </message>
    <message>
        <source>Stopped before the odds were known.</source>
        <translation>Arrêté avant de connaître les chances.</translation>
    </message>
    <message>
        <source>cannot win</source>
        <translation>impossible</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Player</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Recent players</source>
        <translation>Joueurs récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Keep the current player</source>
        <translation>Garder le joueur actuel</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ôter</translation>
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
        <translation>Choisir une donne</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 4294967295):</source>
        <translation>&amp;Numéro de donne (1 à 4294967295)&#xa0;:</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_Solve</name>
    <message>
        <source>Can This Deal Be Won?</source>
        <translation>Cette donne est-elle gagnable&#xa0;?</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>&amp;Next Move</source>
        <translation>Coup &amp;suivant</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Montrer le coup suivant</translation>
    </message>
    <message>
        <source>Search &amp;Again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Relancer la recherche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Searching... %1 s</source>
        <translation>Recherche... %1 s</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Coup %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The line is played: the game is won.</source>
        <translation>La ligne est jouée&#xa0;: la partie est gagnée.</translation>
    </message>
    <message>
        <source>On the line: %1 of %2 moves made.</source>
        <translation>Sur la ligne&#xa0;: %1 coups joués sur %2.</translation>
    </message>
    <message>
        <source>The game has moved on since this answer.</source>
        <translation>La partie a avancé depuis cette réponse.</translation>
    </message>
</context>
<context>
    <name>quillmoor::Tfrm_lose</name>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Draw Pile Start Number</source>
        <translation>Talon au départ</translation>
    </message>
    <message>
        <source>Cards Left To Play</source>
        <translation>Cartes restantes</translation>
    </message>
</context>
</TS>
