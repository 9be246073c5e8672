<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk version 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 l&apos;équipe The Drusk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Logiciel gratuit</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>voir README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Page d&apos;accueil&#xa0;:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>À propos de The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name (%1) and what the field shows (%2), as a screen reader says them.</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>Formulaire d&apos;exercice</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>Ouvrez un fichier.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>ERREUR DE FICHIER&#xa0;!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>ERREUR DE FICHIER&#xa0;!  Voyez le fichier &apos;Read_Me&apos; pour les causes possibles.  APPUYEZ SUR RÉINITIALISER&#xa0;!</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>Aucune question trouvée&#xa0;! Chaque ligne doit avoir un signe plus (+) entre ses deux côtés.  APPUYEZ SUR RÉINITIALISER&#xa0;!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correct&#xa0;!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>Incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>La bonne réponse est&#xa0;: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>La bonne réponse est&#xa0;: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>Réussi&#xa0;! Essayez le niveau suivant....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>Félicitations&#xa0;! Vous maîtrisez tout le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>Félicitations&#xa0;! Vous maîtrisez tout le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>Échoué. Bonne chance pour la prochaine fois&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>Vous maîtrisez tout le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>Échoué...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...alors réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>Message de The Drusk v2.0</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>&amp;Quitter 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>&amp;Démarrer 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>&amp;Réinitialiser 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>O&amp;ptions... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>À &amp;propos de The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Boutons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>Langue 1 -&gt; Langue 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>Langue 2 -&gt; Langue 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>Mots dans un ordre aléatoire</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>Score nécessaire pour passer au niveau suivant.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>Nombre de questions dans chaque niveau.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>Seuil de réussite %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>Questions par niveau</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>Langue (questions -&gt; réponses)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>il a d&apos;autres liens physiques</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>il a des attributs étendus</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 a été laissé tel quel (%2)&#xa0;: les réglages n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 n&apos;est pas un fichier de réglages&#xa0;; il n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1&#xa0;: accès refusé</translation>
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
        <translation>aucun affichage où montrer la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>impossible de joindre un affichage X (QT_QPA_PLATFORM demande xcb, mais DISPLAY n&apos;est pas définie)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>impossible de joindre l&apos;affichage «&#xa0;%1&#xa0;» (un serveur X y tourne-t-il&#xa0;?)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>impossible de joindre l&apos;affichage «&#xa0;%1&#xa0;» (un compositeur Wayland y tourne-t-il&#xa0;?)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>seul %n fichier peut être ouvert à la fois (ulimit -n)&#xa0;; la fenêtre en demande %1</numerusform>
            <numerusform>seuls %n fichiers peuvent être ouverts à la fois (ulimit -n)&#xa0;; la fenêtre en demande %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 n&apos;est pas une échelle à laquelle une fenêtre peut s&apos;afficher&#xa0;; la fenêtre s&apos;affiche à l&apos;échelle 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>la limite de mémoire (ulimit -v %1 kB) ne laisse aucune place aux threads qui dessinent la fenêtre</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>le système de fenêtrage ne peut pas démarrer</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>le système de fenêtrage ne peut pas démarrer&#xa0;; ce Qt propose&#xa0;: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>le système de fenêtrage «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM) ne peut pas démarrer</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>le système de fenêtrage «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM) ne peut pas démarrer&#xa0;; ce Qt propose&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>Continuez à apprendre&#xa0;!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>Ouvrir un fichier de vocabulaire. 
Ouvrir</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>Quitter The Drusk&#xa0;! 
Quitter</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils oui/non</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état oui/non</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>Démarrer. 
Démarrer</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>Réinitialiser. 
Réinitialiser</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>Options - ouvre la boîte des options. 
Options</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>Afficher les informations sur le programme, son numéro de version et le copyright. 
À propos</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Rendre à la fenêtre sa taille normale</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Changer la position de la fenêtre</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Changer la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduire la fenêtre en icône</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandir la fenêtre au maximum</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fermer la fenêtre active en proposant d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été retirées et le fichier INI (s&apos;il y en avait un) a été supprimé.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 n&apos;a pas pu être ouvert, car trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 n&apos;a pas pu être retiré, car c&apos;est le répertoire courant.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 n&apos;a pas pu être créé, car le répertoire est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur d&apos;entrée-sortie du matériel a été signalée lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Une tentative d&apos;accès à %1 au-delà de sa fin a eu lieu.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>Les réglages n&apos;ont pas pu être retirés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>Démarrer : pas pendant une série</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>Réinitialiser : aucune série à terminer</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>Options : pas pendant une série</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>Appuyez sur Démarrer (Ctrl+S) pour commencer</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>Ouvrez un fichier (Ctrl+O)</translation>
    </message>
</context>
</TS>
