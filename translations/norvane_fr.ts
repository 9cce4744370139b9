<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Puzzle %1 - Level %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the booklet, %2 its level.</extracomment>
        <translation>Grille %1 - Niveau %2</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
</context>
<context>
    <name>ColourPalette</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Button face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Button highlight</source>
        <translation>Surbrillance de bouton</translation>
    </message>
    <message>
        <source>Button shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Button mid-tone</source>
        <translation>Demi-teinte de bouton</translation>
    </message>
    <message>
        <source>Dark shadow</source>
        <translation>Ombre foncée</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Text box text</source>
        <translation>Texte de zone de texte</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Highlighted text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Tool tip text</source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Sorry this puzzle does not appear to be complete. At least 24 entries must be made in the grid.</source>
        <translation>Désolé, cette grille ne semble pas complète. Il faut au moins 24 chiffres dans la grille.</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplète</translation>
    </message>
    <message>
        <source>Sorry this puzzle could not be solved.<byte value="xd"/>
It is either extremely difficult,<byte value="xd"/>
impossible or has multiple solutions</source>
        <translation>Désolé, cette grille n&apos;a pas pu être résolue.</translation>
    </message>
    <message>
        <source>Can&apos;t Solve</source>
        <translation>Résolution impossible</translation>
    </message>
    <message>
        <source>The Soduko is complete - no hints available.</source>
        <translation>Le Sudoku est complet - aucun indice disponible.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>The Soduko grid is blank - no hints available.</source>
        <translation>La grille du Sudoku est vide - aucun indice disponible.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1

Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as nine lines of nine: a digit 1 to 9 for a given, &quot;0&quot; or &quot;.&quot; for an empty cell. Blanks and the frame characters | - + may stand anywhere.</source>
        <extracomment>%1 says what the clipboard holds instead</extracomment>
        <translation>Le presse-papiers ne contient pas de grille. %1

Coller une grille lit les 81 cases d&apos;une grille ligne par ligne, sur une seule ligne de 81 caractères ou sur neuf lignes de neuf : un chiffre de 1 à 9 pour un chiffre donné, &quot;0&quot; ou &quot;.&quot; pour une case vide. Les espaces et les caractères de cadre | - + peuvent figurer n&apos;importe où.</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>l&apos;image du presse-papiers</translation>
    </message>
    <message>
        <source>%1 is a given: Play &gt; Protect the givens keeps it.</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>%1 est un chiffre donné : Jeu &gt; Protéger les chiffres donnés le conserve.</translation>
    </message>
    <message>
        <source>the number %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <extracomment>%1 is the symbol typed</extracomment>
        <translation>le chiffre %1 n&apos;est pas possible ici.</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Rien à expliquer : il n&apos;y a aucune grille à résoudre.</translation>
    </message>
    <message>
        <source>SuDoku file (*.sud)</source>
        <translation>Fichier SuDoku (*.sud)</translation>
    </message>
    <message>
        <source> Select a SuDoku file to open:</source>
        <translation> Choisissez un fichier SuDoku à ouvrir :</translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation>Fichier de grille non valable</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be read</extracomment>
        <translation>Le fichier de grille n&apos;a pas pu être ouvert :
%1

%2</translation>
    </message>
    <message>
        <source> Enter the name of the file to save:</source>
        <translation> Saisissez le nom du fichier à enregistrer :</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

it is a folder, not a file</source>
        <extracomment>%1 is the file chosen</extracomment>
        <translation>La grille n&apos;a pas pu être enregistrée dans le fichier :
%1

c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>La grille n&apos;a pas pu être enregistrée dans le fichier :
%1

%2</translation>
    </message>
    <message>
        <source>Creating a puzzle - Please Wait</source>
        <translation>Création d&apos;une grille - Veuillez patienter</translation>
    </message>
    <message>
        <source>No puzzle could be made this time. Please try again.</source>
        <translation>Aucune grille n&apos;a pu être créée cette fois. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Practice puzzle: %1</source>
        <extracomment>%1 is a technique, such as &quot;Naked pairs&quot;</extracomment>
        <translation>Grille d&apos;entraînement : %1</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: %1</source>
        <extracomment>%1 is the date, such as 2026-12-18</extracomment>
        <translation>Grille du jour : %1</translation>
    </message>
    <message>
        <source>Creating puzzles - Please Wait</source>
        <translation>Création des grilles - Veuillez patienter</translation>
    </message>
    <message>
        <source> Enter the name of the PDF file:</source>
        <translation> Saisissez le nom du fichier PDF :</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>Le fichier PDF n&apos;a pas pu être écrit :
%1

%2</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>La grille n&apos;a pas pu être imprimée.

%1</translation>
    </message>
    <message>
        <source>The puzzles could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>Les grilles n&apos;ont pas pu être imprimées.

%1</translation>
    </message>
    <message>
        <source>Reading the picture ...</source>
        <translation>Lecture de l&apos;image ...</translation>
    </message>
    <message>
        <source>No puzzle in the picture</source>
        <translation>Aucune grille dans l&apos;image</translation>
    </message>
    <message>
        <source>No puzzle could be read from the picture:
%1

%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be read</extracomment>
        <translation>Aucune grille n&apos;a pu être lue dans l&apos;image :
%1

%2</translation>
    </message>
    <message>
        <source>No puzzle could be read from %1.

%2</source>
        <extracomment>%1 names the picture, such as &quot;the picture on the clipboard&quot;; %2 says why</extracomment>
        <translation>Aucune grille n&apos;a pu être lue dans %1.

%2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>No mistakes so far: every symbol in the grid agrees with the solution.</source>
        <translation>Aucune erreur pour l&apos;instant : chaque symbole de la grille correspond à la solution.</translation>
    </message>
    <message>
        <source>One symbol does not agree with the solution. It is framed in red until it changes.</source>
        <translation>Un symbole ne correspond pas à la solution. Il reste encadré de rouge jusqu&apos;à ce qu&apos;il change.</translation>
    </message>
    <message>
        <source>%1 symbols do not agree with the solution. They are framed in red until they change.</source>
        <translation>%1 symboles ne correspondent pas à la solution. Ils restent encadrés de rouge jusqu&apos;à ce qu&apos;ils changent.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong.</source>
        <translation>Les symboles de la grille n&apos;admettent aucune solution : au moins l&apos;un d&apos;eux est faux.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so there is nothing to check the entries against.</source>
        <translation>Cette grille n&apos;a pas de solution : il n&apos;y a donc rien à quoi comparer les chiffres saisis.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so no entry can be called wrong.</source>
        <translation>Cette grille a plus d&apos;une solution : aucun chiffre saisi ne peut donc être déclaré faux.</translation>
    </message>
    <message>
        <source>The check stopped before it could tell whether this puzzle has a single solution: counting its solutions took more steps than the check allows.</source>
        <translation>La vérification s&apos;est arrêtée avant de savoir si cette grille a une seule solution : compter ses solutions demandait plus d&apos;étapes que la vérification n&apos;en permet.</translation>
    </message>
    <message>
        <source>without a hint</source>
        <translation>sans indice</translation>
    </message>
    <message>
        <source>with 1 hint</source>
        <translation>avec 1 indice</translation>
    </message>
    <message>
        <source>with %1 hints</source>
        <translation>avec %1 indices</translation>
    </message>
    <message>
        <source>, checked once</source>
        <translation>, une vérification</translation>
    </message>
    <message>
        <source>, checked %1 times</source>
        <translation>, %1 vérifications</translation>
    </message>
    <message>
        <source>The grid is blank - there is nothing to check.</source>
        <translation>La grille est vide - il n&apos;y a rien à vérifier.</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Jouer cette grille</translation>
    </message>
    <message>
        <source>The grid is blank - type a puzzle in first.</source>
        <translation>La grille est vide - saisissez d&apos;abord une grille.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong. Correct it, then try again.</source>
        <translation>Les symboles de la grille n&apos;admettent aucune solution : au moins l&apos;un d&apos;eux est faux. Corrigez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Note: this puzzle has more than one solution.</source>
        <translation>Remarque : cette grille a plus d&apos;une solution.</translation>
    </message>
    <message>
        <source>Solved in %1 %2%3. Well done!</source>
        <extracomment>%1 is the time such as 3:07, %2 &quot;with 2 hints&quot; or &quot;without a hint&quot;, %3 &quot;, checked once&quot;, &quot;, checked 2 times&quot; or nothing</extracomment>
        <translation>Résolue en %1 %2%3. Bravo !</translation>
    </message>
    <message>
        <source>The grid is complete. The program solved this puzzle, so it does not count as solved by you.</source>
        <translation>La grille est complète. Le programme a résolu cette grille : elle ne compte donc pas comme résolue par vous.</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>One solution: Play this puzzle (Ctrl+L) makes it the puzzle.</source>
        <translation>Une seule solution : Jouer cette grille (Ctrl+L) en fait la grille à jouer.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Set cell [%1] to %2: Removing %2 from related row, column &amp; block (%3 to go)</source>
        <extracomment>A step of the solve: %1 is a cell such as B7, %2 the symbol it is set to, %3 the number of cells still open.</extracomment>
        <translation>Case [%1] fixée à %2 : %2 est retiré de la ligne, de la colonne et du bloc concernés (reste : %3)</translation>
    </message>
    <message>
        <source>Removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>Retirer %1 de [%2] ne laisse que %3</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a row letter A to I.</extracomment>
        <translation>Le chiffre %1 n&apos;apparaît qu&apos;une fois dans la ligne %3, en [%2]</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a column number 1 to 9.</extracomment>
        <translation>Le chiffre %1 n&apos;apparaît qu&apos;une fois dans la colonne %3, en [%2]</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in block [%3]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the block&apos;s first cell, such as D4.</extracomment>
        <translation>Le chiffre %1 n&apos;apparaît qu&apos;une fois dans le bloc [%3], en [%2]</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a row letter A to I.</extracomment>
        <translation>Dans la ligne %3, le chiffre %1 ne peut se trouver que dans le bloc [%2]</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a column number 1 to 9.</extracomment>
        <translation>Dans la colonne %3, le chiffre %1 ne peut se trouver que dans le bloc [%2]</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>retirer %1 de [%2] ne laisse que %3</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the candidates it has left, such as 57.</extracomment>
        <translation>retirer %1 de [%2] laisse %3</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in row %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a row letter A to I.</extracomment>
        <translation>dans le bloc [%1], le chiffre %2 ne peut être que dans la ligne %3</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in column %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a column number 1 to 9.</extracomment>
        <translation>dans le bloc [%1], le chiffre %2 ne peut être que dans la colonne %3</translation>
    </message>
    <message>
        <source>The values %1 are set to field %2</source>
        <extracomment>A hidden subset: %1 lists its symbols (&quot;1 and 2&quot;), %2 its cells (&quot;[A1] and [B2]&quot;).</extracomment>
        <translation>Les valeurs %1 sont réservées aux cases %2</translation>
    </message>
    <message>
        <source>Found square from [%1] to [%2]</source>
        <extracomment>%1 and %2 are the cells at opposite corners of the square, such as A1 and D5.</extracomment>
        <translation>Carré trouvé de [%1] à [%2]</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in row %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a row letter.</extracomment>
        <translation>paire %1 trouvée dans les cases [%2] et [%3] de la ligne %4</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in column %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a column.</extracomment>
        <translation>paire %1 trouvée dans les cases [%2] et [%3] de la colonne %4</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in Block %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a block&apos;s first cell such as D4.</extracomment>
        <translation>paire %1 trouvée dans les cases [%2] et [%3] du bloc %4</translation>
    </message>
    <message>
        <source>Putting %1 in [%2] gives %3 in [%4]</source>
        <extracomment>Cell forcing: %1 lists the symbols tried (&quot;1 or 2&quot;), %2 the cell tried, %3 the symbol every trial gives in cell %4.</extracomment>
        <translation>Placer %1 en [%2] donne %3 en [%4]</translation>
    </message>
    <message>
        <source>Guessing %1 at position [%2]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7.</extracomment>
        <translation>Hypothèse : %1 en position [%2]</translation>
    </message>
    <message>
        <source>Row %1 column %2 can only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>La case ligne %1, colonne %2 ne peut être que %3</translation>
    </message>
    <message>
        <source>Row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>La case ligne %1, colonne %2 ne pourrait être que %3</translation>
    </message>
    <message>
        <source>By ruling out possibilities, row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Par élimination, la case ligne %1, colonne %2 ne peut être que %3</translation>
    </message>
    <message>
        <source>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>En faisant certaines hypothèses sur une case, il semble que la case ligne %1, colonne %2 ne puisse être que %3</translation>
    </message>
    <message>
        <source>Do you want to enter this number ?</source>
        <extracomment>The question under a hint.</extracomment>
        <translation>Voulez-vous saisir ce chiffre ?</translation>
    </message>
    <message>
        <source>Sorry, but there is no hint available for the current SuDoku.</source>
        <translation>Désolé, aucun indice n&apos;est disponible pour ce SuDoku.</translation>
    </message>
    <message>
        <source>Attempting to solve - Please wait</source>
        <extracomment>The busy display while the program solves.</extracomment>
        <translation>Tentative de résolution - Veuillez patienter</translation>
    </message>
    <message>
        <source>Checking Level</source>
        <extracomment>The busy display while the program rates a puzzle&apos;s level.</extracomment>
        <translation>Évaluation du niveau</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two or more values</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice between values</comment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>HintGrades</name>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>la case ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Only one symbol is left for a cell in %1</source>
        <translation>Il ne reste qu&apos;un seul symbole possible dans %1</translation>
    </message>
    <message>
        <source>A hidden single in %1 places a symbol</source>
        <translation>Un singleton caché dans %1 place un symbole</translation>
    </message>
    <message>
        <source>Claiming in %1 removes candidates</source>
        <translation>Une réduction ligne-bloc dans %1 élimine des candidats</translation>
    </message>
    <message>
        <source>Pointing in %1 removes candidates</source>
        <translation>Des candidats pointants dans %1 en éliminent d&apos;autres</translation>
    </message>
    <message>
        <source>A hidden subset in %1 removes candidates</source>
        <translation>Un sous-ensemble caché dans %1 élimine des candidats</translation>
    </message>
    <message>
        <source>Interchangeable squares in %1 remove candidates</source>
        <translation>Des carrés interchangeables dans %1 éliminent des candidats</translation>
    </message>
    <message>
        <source>A naked pair in %1 removes candidates</source>
        <translation>Une paire nue dans %1 élimine des candidats</translation>
    </message>
    <message>
        <source>Trying each candidate in %1 forces a symbol</source>
        <translation>Essayer chaque candidat dans %1 impose un symbole</translation>
    </message>
    <message>
        <source>Look at row %1</source>
        <translation>Regardez la ligne %1</translation>
    </message>
    <message>
        <source>Look at column %1</source>
        <translation>Regardez la colonne %1</translation>
    </message>
    <message>
        <source>Look at block %1</source>
        <translation>Regardez le bloc %1</translation>
    </message>
    <message>
        <source>Look at row %1 column %2</source>
        <translation>Regardez la case ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>seuls %1 de ses %2 octets ont pu être écrits</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>no free name beside it</source>
        <translation>aucun nom libre à côté de lui</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>1  (Easy)</source>
        <translation>1  (Facile)</translation>
    </message>
    <message>
        <source>7  (Difficult)</source>
        <translation>7  (Difficile)</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
Dossier introuvable.
Vérifiez que le nom du dossier est correct.</translation>
    </message>
</context>
<context>
    <name>OverwritePrompt</name>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Do you wish to overwrite this file.</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Fichier existant</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Norvane</source>
        <translation>%1 appartient à une autre version de Norvane</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Le lecteur d&apos;images n&apos;a pas pu être chargé : %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It is not a picture in a format Norvane reads (PNG, JPEG, BMP, TIFF or WebP).</source>
        <translation>Ce n&apos;est pas une image dans un format que Norvane lit (PNG, JPEG, BMP, TIFF ou WebP).</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (at most %3 million pixels are read).</source>
        <translation>L&apos;image est trop grande : %1 x %2 pixels (au plus %3 millions de pixels sont lus).</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1.</source>
        <translation>L&apos;image ne peut pas être décodée : %1.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The file is too large to be a picture Norvane reads.</source>
        <translation>Le fichier est trop grand pour être une image que Norvane lit.</translation>
    </message>
    <message>
        <source>The picture is too small to hold a readable grid: %1 x %2 pixels.</source>
        <translation>L&apos;image est trop petite pour contenir une grille lisible : %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The picture is too narrow to hold a readable grid: %1 x %2 pixels.</source>
        <translation>L&apos;image est trop étroite pour contenir une grille lisible : %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The grid in the picture is not a 9 x 9 grid.</source>
        <translation>La grille de l&apos;image n&apos;est pas une grille 9 x 9.</translation>
    </message>
    <message>
        <source>No 9 x 9 grid was found in the picture.</source>
        <translation>Aucune grille 9 x 9 n&apos;a été trouvée dans l&apos;image.</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>La mémoire est insuffisante pour lire l&apos;image.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>L&apos;image n&apos;a pas pu être lue : %1.</translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>Hidden singles</source>
        <translation>Singletons cachés</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Réduction ligne-bloc</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Candidats pointants</translation>
    </message>
    <message>
        <source>Hidden subsets</source>
        <translation>Sous-ensembles cachés</translation>
    </message>
    <message>
        <source>Interchangeable squares</source>
        <translation>Carrés interchangeables</translation>
    </message>
    <message>
        <source>Naked pairs</source>
        <translation>Paires nues</translation>
    </message>
    <message>
        <source>Cell forcing</source>
        <translation>Forçage de case</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Les pages n&apos;ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>No printer is set up, and no file was named to print to.</source>
        <translation>Aucune imprimante n&apos;est configurée et aucun fichier n&apos;a été indiqué pour l&apos;impression.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>There is no permission to write %1.</source>
        <translation>Vous n&apos;avez pas la permission d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached.</source>
        <translation>L&apos;imprimante &quot;%1&quot; est injoignable.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the pages.</source>
        <translation>L&apos;imprimante &quot;%1&quot; n&apos;a pas accepté les pages.</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 rows of the puzzle</source>
        <translation>le fichier s&apos;arrête après %1 des %2 lignes de la grille</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>seuls %1 de ses %2 octets ont pu être écrits</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>the character U+%1</source>
        <translation>le caractère U+%1</translation>
    </message>
    <message>
        <source>It is too long to be a puzzle: %1 characters, more than %2.</source>
        <translation>Le texte est trop long pour être une grille : %1 caractères, plus de %2.</translation>
    </message>
    <message>
        <source>It holds %1, which is neither a digit nor a dot.</source>
        <translation>Le texte contient %1, qui n&apos;est ni un chiffre ni un point.</translation>
    </message>
    <message>
        <source>It holds no cells.</source>
        <translation>Le texte ne contient aucune case.</translation>
    </message>
    <message>
        <source>Its one line holds %1 cells, not %2.</source>
        <translation>Son unique ligne contient %1 cases, et non %2.</translation>
    </message>
    <message>
        <source>It holds %1 lines of cells, not 1 or %2.</source>
        <translation>Le texte contient %1 lignes de cases, et non 1 ou %2.</translation>
    </message>
</context>
<context>
    <name>ReadingVerdict</name>
    <message>
        <source>The digits clash: the same digit twice in a row, column or block.</source>
        <translation>Les chiffres se contredisent : le même chiffre apparaît deux fois dans une ligne, une colonne ou un bloc.</translation>
    </message>
    <message>
        <source>No solution: the digits as read admit none.</source>
        <translation>Aucune solution : les chiffres tels que lus n&apos;en admettent aucune.</translation>
    </message>
    <message>
        <source>Exactly one solution.</source>
        <translation>Une seule solution.</translation>
    </message>
    <message>
        <source>Exactly one solution, level %1.</source>
        <extracomment>%1 is the level&apos;s number</extracomment>
        <translation>Une seule solution, niveau %1.</translation>
    </message>
    <message>
        <source>Several solutions: the puzzle as read is not unique.</source>
        <translation>Plusieurs solutions : la grille telle que lue n&apos;est pas unique.</translation>
    </message>
    <message>
        <source>Could not tell how many solutions there are (the count ran out of steps).</source>
        <translation>Impossible de dire combien il y a de solutions (le comptage a dépassé son nombre d&apos;étapes).</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It was renamed to &quot;%3&quot; and the statistics start afresh.</source>
        <extracomment>%1 and %3 are file paths; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;.</extracomment>
        <translation>Le fichier de statistiques &quot;%1&quot; %2. Il a été renommé en &quot;%3&quot; et les statistiques repartent de zéro.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It could not be renamed (%3), so it is left as it is and the statistics of this session will not be saved.</source>
        <extracomment>%1 is a file path; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;; %3 is why it could not be renamed.</extracomment>
        <translation>Le fichier de statistiques &quot;%1&quot; %2. Il n&apos;a pas pu être renommé (%3) : il est donc laissé tel quel et les statistiques de cette session ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;; %1 is the reason.</extracomment>
        <translation>n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>is damaged: it holds no statistics this program can read</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;.</extracomment>
        <translation>est endommagé : il ne contient aucune statistique que ce programme sait lire</translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>Les statistiques n&apos;ont pas pu être enregistrées dans &quot;%1&quot; : %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is too large to be a settings file.</source>
        <translation>Il est trop grand pour être un fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>File/Folder execution error:</source>
        <translation>Erreur d&apos;ouverture du fichier ou du dossier :</translation>
    </message>
    <message>
        <source>This file could not be opened, please make sure that the file 
below can be found on your system in the folders shown.

%1</source>
        <extracomment>%1 is the file or link that could not be opened</extracomment>
        <translation>Ce fichier n&apos;a pas pu être ouvert. Vérifiez que le fichier 
ci-dessous se trouve bien sur votre système dans les dossiers indiqués.

%1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Norvane failed to create the file %1</source>
        <translation>Norvane n&apos;a pas pu créer le fichier %1</translation>
    </message>
    <message>
        <source>This file is required by the program for saving settings and registration information</source>
        <translation>Le programme a besoin de ce fichier pour enregistrer ses réglages et ses informations d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please create an empty text file and save it as SuDoku.ini in the applications folder then restart the program.</source>
        <translation>Créez un fichier texte vide, enregistrez-le sous le nom SuDoku.ini dans le dossier du programme, puis redémarrez le programme.</translation>
    </message>
</context>
<context>
    <name>StartupHooks</name>
    <message>
        <source>Missing ini file</source>
        <translation>Fichier ini manquant</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle solved %1 in a row now; the longest run: %2.</source>
        <extracomment>%1 and %2 are numbers of days, such as &quot;3 days&quot;</extracomment>
        <translation>Grille du jour résolue %1 d&apos;affilée ; plus longue série : %2.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>%1 out of %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is taken out of, such as B7</extracomment>
        <translation>%1 retiré de %2</translation>
    </message>
    <message>
        <source>1 Settle</source>
        <translation>1 Placement</translation>
    </message>
    <message>
        <source>2 Hidden single</source>
        <translation>2 Singleton caché</translation>
    </message>
    <message>
        <source>3 Claiming</source>
        <translation>3 Réduction ligne-bloc</translation>
    </message>
    <message>
        <source>4 Pointing</source>
        <translation>4 Candidats pointants</translation>
    </message>
    <message>
        <source>5 Hidden subset</source>
        <translation>5 Sous-ensemble caché</translation>
    </message>
    <message>
        <source>6 Square</source>
        <translation>6 Carré</translation>
    </message>
    <message>
        <source>7 Naked pair</source>
        <translation>7 Paire nue</translation>
    </message>
    <message>
        <source>8 Cell forcing</source>
        <translation>8 Forçage de case</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Hypothèse</translation>
    </message>
    <message>
        <source>%1 confined from %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is confined from, such as B7</extracomment>
        <translation>%1 exclu de %2</translation>
    </message>
    <message>
        <source> to </source>
        <extracomment>between the names of two cells, such as &quot;A1 to B2&quot;</extracomment>
        <translation> à </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 are candidates, %2 the cells that hold them, such as &quot;A1, A2&quot;</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>guess %1 = %2</source>
        <extracomment>%1 is a cell such as B7, %2 the symbol guessed for it</extracomment>
        <translation>hypothèse %1 = %2</translation>
    </message>
    <message>
        <source>Solved in %1 steps with guessing, score %2.</source>
        <extracomment>%1 is the number of steps, %2 the score</extracomment>
        <translation>Résolue en %1 étapes avec hypothèses, score %2.</translation>
    </message>
    <message>
        <source>Solved in %1 steps, score %2.</source>
        <translation>Résolue en %1 étapes, score %2.</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Rien à expliquer : il n&apos;y a aucune grille à résoudre.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: no technique finds a further step, and guessing is off (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>La résolution s&apos;est arrêtée après l&apos;étape %1 : aucune technique ne trouve d&apos;étape suivante et les hypothèses sont désactivées (%2 cases vides).</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: every cell is filled, but the grid breaks the rules: the puzzle has no solution.</source>
        <extracomment>%1 is the number of the last step</extracomment>
        <translation>La résolution s&apos;est arrêtée après l&apos;étape %1 : toutes les cases sont remplies, mais la grille enfreint les règles : elle n&apos;a pas de solution.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: each guess it can make was tried and none solved the puzzle. The grid went back to where the guessing began (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>La résolution s&apos;est arrêtée après l&apos;étape %1 : toutes les hypothèses possibles ont été essayées et aucune n&apos;a résolu la grille. La grille est revenue là où les hypothèses ont commencé (%2 cases vides).</translation>
    </message>
    <message>
        <source>This puzzle has no solution: the steps show how far the solve gets before it fails.</source>
        <translation>Cette grille n&apos;a pas de solution : les étapes montrent jusqu&apos;où va la résolution avant d&apos;échouer.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: the steps show how far the solve gets, and where it ends is at most one of them.</source>
        <translation>Cette grille a plus d&apos;une solution : les étapes montrent jusqu&apos;où va la résolution, et là où elle s&apos;arrête correspond au plus à l&apos;une d&apos;elles.</translation>
    </message>
    <message>
        <source>The count of this puzzle&apos;s solutions ran out of steps: whether it has exactly one is not known.</source>
        <translation>Le comptage des solutions de cette grille a dépassé son nombre d&apos;étapes : on ne sait pas si elle en a exactement une.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|Settings</source>
        <translation>Ouvrir un fichier Sudoku.|Enregistrer un fichier Sudoku|Créer un nouveau Sudoku|Tenter de résoudre|Afficher un indice|Revenir avant la résolution|Effacer la grille|Copier l&apos;image dans le presse-papiers.|Exporter vers MS Word.|Paramètres</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Solve</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Retour avant résolution</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Collage de grille</translation>
    </message>
    <message>
        <source>Entry in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Saisie en %1</translation>
    </message>
    <message>
        <source>Note in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Note en %1</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Notation des candidats</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Effacement des notes</translation>
    </message>
    <message>
        <source>Explained step</source>
        <translation>Étape expliquée</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Practice puzzle</source>
        <translation>Grille d&apos;entraînement</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Évaluation</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>No Hint Available</source>
        <translation>Aucun indice disponible</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>The document could not be written:
%1

%2</source>
        <extracomment>%1 is the document&apos;s path, %2 the reason.</extracomment>
        <translation>Le document n&apos;a pas pu être écrit :
%1

%2</translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation>MS Word ne semble pas être installé sur ce système.</translation>
    </message>
    <message>
        <source>Document creation cancelled</source>
        <translation>Création du document annulée</translation>
    </message>
    <message>
        <source>The document was kept at %1</source>
        <translation>Le document a été conservé dans %1</translation>
    </message>
    <message>
        <source>The application for the document could not be started.
The document was kept at:
%1</source>
        <translation>L&apos;application du document n&apos;a pas pu être lancée.
Le document a été conservé dans :
%1</translation>
    </message>
    <message>
        <source>The grid picture could not be stored.</source>
        <translation>L&apos;image de la grille n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Creating Word Document - Please Wait</source>
        <translation>Création du document Word - Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>cannot create the archive</source>
        <translation>impossible de créer l&apos;archive</translation>
    </message>
    <message>
        <source>cannot close the archive</source>
        <translation>impossible de fermer l&apos;archive</translation>
    </message>
    <message>
        <source>cannot read the archive</source>
        <translation>impossible de lire l&apos;archive</translation>
    </message>
</context>
<context>
    <name>norvane::Aboutfrm</name>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Free software, given away under the licence shown at the first start.</source>
        <translation>Logiciel libre, distribué gratuitement sous la licence affichée au premier démarrage.</translation>
    </message>
    <message>
        <source>Copyright (c) the Norvane developers.</source>
        <translation>Copyright (c) les développeurs de Norvane.</translation>
    </message>
    <message>
        <source>Write to the makers of Norvane</source>
        <translation>Écrire aux auteurs de Norvane</translation>
    </message>
    <message>
        <source>and look at the other free programs on their web page:</source>
        <translation>et découvrir leurs autres logiciels libres sur leur page web :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>norvane::BookletDialog</name>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimer des grilles</translation>
    </message>
    <message>
        <source>Solutions on pages of their own</source>
        <translation>Solutions sur des pages à part</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>N&amp;ombre de grilles :</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Grilles par &amp;page :</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPalette</name>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Couleurs système</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPicker</name>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>norvane::CommandActions</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Attempt to Solve</source>
        <translation>Tenter de résoudre</translation>
    </message>
    <message>
        <source>Show Hint for solving</source>
        <translation>Afficher un indice</translation>
    </message>
    <message>
        <source>Reset before solving</source>
        <translation>Revenir avant la résolution</translation>
    </message>
    <message>
        <source>Clear the grid</source>
        <translation>Effacer la grille</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Jouer cette grille</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy picture to clipboard.</source>
        <translation>Copier l&apos;image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Export to MS Word.</source>
        <translation>Exporter vers MS Word.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation>Copier la grille</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Coller une grille</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Noter tous les candidats</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Effacer toutes les notes</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation>Imprimer des grilles...</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Expliquer la résolution</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step Undo would undo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step Redo would redo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>norvane::EULAfrm</name>
    <message>
        <source>Norvane - Licence Agreement</source>
        <translation>Norvane - Contrat de licence</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>J&apos;accepte les conditions de la licence ci-dessus.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>Je n&apos;accepte PAS les conditions de cette licence.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Norvane is free. Please read the licence below; to use the program, accept it and press OK.</source>
        <translation>Norvane est gratuit. Veuillez lire la licence ci-dessous ; pour utiliser le programme, acceptez-la et appuyez sur OK.</translation>
    </message>
</context>
<context>
    <name>norvane::ExplainPanel</name>
    <message>
        <source>Enter this step</source>
        <translation>Saisir cette étape</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Expliquer la résolution</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Where the solve ended.</source>
        <translation>Là où la résolution s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>Before step %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step&apos;s explanation</extracomment>
        <translation>Avant l&apos;étape %1 : %2</translation>
    </message>
</context>
<context>
    <name>norvane::PictureReview</name>
    <message>
        <source>Puzzle read from %1</source>
        <extracomment>%1 is the picture&apos;s file name or &quot;the picture on the clipboard&quot;</extracomment>
        <translation>Grille lue dans %1</translation>
    </message>
    <message>
        <source>Load puzzle</source>
        <translation>Charger la grille</translation>
    </message>
    <message>
        <source>Click a cell (or move with the arrows) and type 1-9 to correct it; 0, Delete or Space empties it.</source>
        <translation>Cliquez sur une case (ou déplacez-vous avec les flèches) et tapez 1-9 pour la corriger ; 0, Suppr ou Espace la vide.</translation>
    </message>
    <message>
        <source>The grid as found in the picture</source>
        <translation>La grille telle que trouvée dans l&apos;image</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(pas d&apos;image)</translation>
    </message>
    <message>
        <source> Check the numbered cells, least certain first: %1.</source>
        <extracomment>follows the verdict; %1 names cells, such as &quot;B7, C1&quot;</extracomment>
        <translation> Vérifiez les cases numérotées, les moins sûres d&apos;abord : %1.</translation>
    </message>
    <message>
        <source>Every cell was read with certainty.</source>
        <translation>Toutes les cases ont été lues avec certitude.</translation>
    </message>
    <message>
        <source>1 cell could not be read with certainty</source>
        <translation>1 case n&apos;a pas pu être lue avec certitude</translation>
    </message>
    <message>
        <source>%1 cells could not be read with certainty</source>
        <translation>%1 cases n&apos;ont pas pu être lues avec certitude</translation>
    </message>
    <message>
        <source>%1; each of them has been typed over.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like</extracomment>
        <translation>%1 ; chacune a été ressaisie.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 names cells, such as &quot;B7, C1&quot;; %2 is the number of cells not named</extracomment>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 (shaded), least certain first: %2.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like, %2 the cells&apos; names</extracomment>
        <translation>%1 (en grisé), les moins sûres d&apos;abord : %2.</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewCell</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>, as you typed it</source>
        <translation>, tel que vous l&apos;avez saisi</translation>
    </message>
    <message>
        <source>, read %1% sure</source>
        <translation>, lu avec %1 % de certitude</translation>
    </message>
    <message>
        <source>, clashes</source>
        <translation>, en conflit</translation>
    </message>
    <message>
        <source>, uncertain</source>
        <translation>, incertain</translation>
    </message>
    <message>
        <source>, check number %1</source>
        <translation>, vérification n° %1</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>La grille telle que lue</translation>
    </message>
</context>
<context>
    <name>norvane::SettingFrm</name>
    <message>
        <source>Font colour for Sudoku numbers entered: </source>
        <translation>Couleur des chiffres saisis : </translation>
    </message>
    <message>
        <source>Colour for background of Sudoku: </source>
        <translation>Couleur du fond de la grille : </translation>
    </message>
    <message>
        <source>Colour for Sudoku numbers squares: </source>
        <translation>Couleur des cases à chiffres : </translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Turn off Alpha blending when using with VISTA:</source>
        <translation>Désactiver la transparence alpha sous VISTA :</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Langue : </translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>The language could not be saved to the file:
%1

%2</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans le fichier :
%1

%2</translation>
    </message>
    <message>
        <source>Norvane will speak the new language from its next start.</source>
        <translation>Norvane utilisera la nouvelle langue à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings could not be saved to the file:
%1

%2

The new settings apply until the program ends.</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans le fichier :
%1

%2

Les nouveaux paramètres s&apos;appliquent jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsChart</name>
    <message>
        <source>Times of the last games solved</source>
        <translation>Temps des dernières parties résolues</translation>
    </message>
    <message>
        <source>No game solved by you yet.</source>
        <translation>Aucune partie résolue par vous pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The one game solved by you</source>
        <translation>La seule partie résolue par vous</translation>
    </message>
    <message>
        <source>The last %1 games solved by you, oldest on the left</source>
        <translation>Les %1 dernières parties résolues par vous, la plus ancienne à gauche</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>médiane %1</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsDialog</name>
    <message>
        <source>Started</source>
        <translation>Commencées</translation>
    </message>
    <message>
        <source>Solved
by you</source>
        <translation>Résolues
par vous</translation>
    </message>
    <message>
        <source>Solved by
the program</source>
        <translation>Résolues par
le programme</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Meilleur
temps</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Temps
médian</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Hints a
game</source>
        <translation>Indices par
partie</translation>
    </message>
    <message>
        <source>Statistics by category</source>
        <translation>Statistiques par catégorie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Times of:</source>
        <translation>&amp;Temps de :</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Réinitialiser les statistiques...</translation>
    </message>
    <message>
        <source>Forget every game counted so far, the times, the hints and the streaks of today&apos;s puzzle? This cannot be undone.</source>
        <translation>Oublier toutes les parties comptées jusqu&apos;ici, les temps, les indices et les séries de la grille du jour ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
</context>
<context>
    <name>norvane::StepList</name>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>norvane::frmSOLVER</name>
    <message>
        <source>Level : %1</source>
        <extracomment>%1 is the level&apos;s number, or nothing while no level is known</extracomment>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>You must have made an error.<byte value="xd"/>
There are no possible numbers here.</source>
        <translation>Vous avez dû faire une erreur.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Freshly made puzzles</source>
        <translation>Grilles créées à la volée</translation>
    </message>
    <message>
        <source>New puzzles of a level are made afresh instead of taken from the collection</source>
        <translation>Les nouvelles grilles d&apos;un niveau sont créées à la volée au lieu d&apos;être prises dans la collection</translation>
    </message>
    <message>
        <source>The choice could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Le choix n&apos;a pas pu être conservé dans le fichier de réglages :
%1

%2</translation>
    </message>
    <message>
        <source>SuDoku</source>
        <translation>SuDoku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Highlight the same symbol</source>
        <translation>Surligner le même symbole</translation>
    </message>
    <message>
        <source>Highlight row, column and block</source>
        <translation>Surligner ligne, colonne et bloc</translation>
    </message>
    <message>
        <source>Show the time</source>
        <translation>Afficher le temps</translation>
    </message>
    <message>
        <source>Protect the givens</source>
        <translation>Protéger les chiffres donnés</translation>
    </message>
    <message>
        <source>Graded hints (where, then how, then the step)</source>
        <translation>Indices gradués (où, puis comment, puis l&apos;étape)</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>%1 is the time played, such as 3:07</extracomment>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept in the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>La partie en cours n&apos;a pas pu être conservée dans le fichier :
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>La partie n&apos;a pas pu être conservée : %1</translation>
    </message>
    <message>
        <source>Another window keeps the game: this one&apos;s is not kept.</source>
        <translation>Une autre fenêtre conserve la partie : celle de cette fenêtre n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>Another Norvane window keeps its game in %1 (%2). The game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 the lock file beside it</extracomment>
        <translation>Une autre fenêtre de Norvane conserve sa partie dans %1 (%2). La partie jouée dans cette fenêtre n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>The kept game&apos;s name is taken by a folder or another kind of file: no game is kept.</source>
        <translation>Le nom de la partie conservée est pris par un dossier ou un autre type de fichier : aucune partie n&apos;est conservée.</translation>
    </message>
    <message>
        <source>%1: not a regular file. It is left as it is, and the game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file</extracomment>
        <translation>%1 : ce n&apos;est pas un fichier ordinaire. Il est laissé tel quel, et la partie jouée dans cette fenêtre n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>it is not a game this program kept</source>
        <translation>ce n&apos;est pas une partie conservée par ce programme</translation>
    </message>
    <message>
        <source>The kept game could not be read: set aside as %1</source>
        <extracomment>%1 is the file&apos;s new name</extracomment>
        <translation>La partie conservée n&apos;a pas pu être lue : mise de côté sous le nom %1</translation>
    </message>
    <message>
        <source>%1: %2.
It was moved to %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 where it went</extracomment>
        <translation>%1 : %2.
Il a été déplacé vers %3</translation>
    </message>
    <message>
        <source>The kept game could not be read, nor set aside: not kept.</source>
        <translation>La partie conservée n&apos;a pu être ni lue ni mise de côté : elle n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>%1: %2.
It could not be moved aside (%3), so this window keeps no game over it.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 why it could not be moved</extracomment>
        <translation>%1 : %2.
Il n&apos;a pas pu être mis de côté (%3) : cette fenêtre ne conserve donc aucune partie à sa place.</translation>
    </message>
    <message>
        <source>No statistics are kept: the settings folder is not known.</source>
        <translation>Aucune statistique n&apos;est conservée : le dossier des réglages est inconnu.</translation>
    </message>
    <message>
        <source>The record of games is kept beside SuDoku.ini; this window has none.</source>
        <translation>Le relevé des parties est conservé à côté de SuDoku.ini ; cette fenêtre n&apos;en a pas.</translation>
    </message>
    <message>
        <source>The option could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>L&apos;option n&apos;a pas pu être conservée dans le fichier de réglages :
%1

%2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The zoom could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Le zoom n&apos;a pas pu être conservé dans le fichier de réglages :
%1

%2</translation>
    </message>
</context>
<context>
    <name>norvane::msgFrm</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
