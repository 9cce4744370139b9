<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>Puzzle %1 - Level %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the booklet, %2 its level.</extracomment>
        <translation>Rätsel %1 - Stufe %2</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
</context>
<context>
    <name>ColourPalette</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Button face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Button highlight</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>Button shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Button mid-tone</source>
        <translation>Schaltflächen-Mittelton</translation>
    </message>
    <message>
        <source>Dark shadow</source>
        <translation>Dunkler Schatten</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Text box text</source>
        <translation>Textfeldtext</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlighted text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <source>Tool tip text</source>
        <translation>Tooltip-Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Sorry this puzzle does not appear to be complete. At least 24 entries must be made in the grid.</source>
        <translation>Dieses Rätsel scheint leider nicht vollständig zu sein. Im Gitter müssen mindestens 24 Einträge stehen.</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Sorry this puzzle could not be solved.<byte value="xd"/>
It is either extremely difficult,<byte value="xd"/>
impossible or has multiple solutions</source>
        <translation>Dieses Rätsel konnte leider nicht gelöst werden.<byte value="xd"/>
Es ist entweder äußerst schwierig,<byte value="xd"/>
unlösbar oder hat mehrere Lösungen</translation>
    </message>
    <message>
        <source>Can&apos;t Solve</source>
        <translation>Nicht lösbar</translation>
    </message>
    <message>
        <source>The Soduko is complete - no hints available.</source>
        <translation>Das Sudoku ist vollständig - keine Hinweise verfügbar.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>The Soduko grid is blank - no hints available.</source>
        <translation>Das Sudoku-Gitter ist leer - keine Hinweise verfügbar.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1

Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as nine lines of nine: a digit 1 to 9 for a given, &quot;0&quot; or &quot;.&quot; for an empty cell. Blanks and the frame characters | - + may stand anywhere.</source>
        <extracomment>%1 says what the clipboard holds instead</extracomment>
        <translation>Die Zwischenablage enthält kein Rätsel. %1

„Rätsel einfügen“ liest die 81 Felder eines Gitters Zeile für Zeile, als eine Zeile mit 81 Zeichen oder als neun Zeilen mit je neun: eine Ziffer 1 bis 9 für eine Vorgabe, „0“ oder „.“ für ein leeres Feld. Leerzeichen und die Rahmenzeichen | - + dürfen überall stehen.</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>dem Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>%1 is a given: Play &gt; Protect the givens keeps it.</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>%1 ist eine Vorgabe: „Spielen &gt; Vorgaben schützen“ bewahrt sie.</translation>
    </message>
    <message>
        <source>the number %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <extracomment>%1 is the symbol typed</extracomment>
        <translation>die Zahl %1 ist hier nicht möglich.<byte value="xd"/>
Sie steht wohl schon in dieser Zeile, Spalte oder diesem 3x3-Block</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Nichts zu erklären: Das Gitter enthält kein Rätsel zum Lösen.</translation>
    </message>
    <message>
        <source>SuDoku file (*.sud)</source>
        <translation>SuDoku-Datei (*.sud)</translation>
    </message>
    <message>
        <source> Select a SuDoku file to open:</source>
        <translation> SuDoku-Datei zum Öffnen wählen:</translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation>Ungültige Rätseldatei</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be read</extracomment>
        <translation>Die Rätseldatei konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
    <message>
        <source> Enter the name of the file to save:</source>
        <translation> Namen der zu speichernden Datei eingeben:</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

it is a folder, not a file</source>
        <extracomment>%1 is the file chosen</extracomment>
        <translation>Das Rätsel konnte nicht in der Datei gespeichert werden:
%1

es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>Das Rätsel konnte nicht in der Datei gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>Creating a puzzle - Please Wait</source>
        <translation>Rätsel wird erstellt - Bitte warten</translation>
    </message>
    <message>
        <source>No puzzle could be made this time. Please try again.</source>
        <translation>Diesmal konnte kein Rätsel erstellt werden. Bitte noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Practice puzzle: %1</source>
        <extracomment>%1 is a technique, such as &quot;Naked pairs&quot;</extracomment>
        <translation>Übungsrätsel: %1</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: %1</source>
        <extracomment>%1 is the date, such as 2026-12-18</extracomment>
        <translation>Tagesrätsel: %1</translation>
    </message>
    <message>
        <source>Creating puzzles - Please Wait</source>
        <translation>Rätsel werden erstellt - Bitte warten</translation>
    </message>
    <message>
        <source> Enter the name of the PDF file:</source>
        <translation> Namen der PDF-Datei eingeben:</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:
%1

%2</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>Das Rätsel konnte nicht gedruckt werden.

%1</translation>
    </message>
    <message>
        <source>The puzzles could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>Die Rätsel konnten nicht gedruckt werden.

%1</translation>
    </message>
    <message>
        <source>Reading the picture ...</source>
        <translation>Bild wird gelesen ...</translation>
    </message>
    <message>
        <source>No puzzle in the picture</source>
        <translation>Kein Rätsel im Bild</translation>
    </message>
    <message>
        <source>No puzzle could be read from the picture:
%1

%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be read</extracomment>
        <translation>Aus dem Bild konnte kein Rätsel gelesen werden:
%1

%2</translation>
    </message>
    <message>
        <source>No puzzle could be read from %1.

%2</source>
        <extracomment>%1 names the picture, such as &quot;the picture on the clipboard&quot;; %2 says why</extracomment>
        <translation>Aus %1 konnte kein Rätsel gelesen werden.

%2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>No mistakes so far: every symbol in the grid agrees with the solution.</source>
        <translation>Bisher keine Fehler: Jedes Symbol im Gitter stimmt mit der Lösung überein.</translation>
    </message>
    <message>
        <source>One symbol does not agree with the solution. It is framed in red until it changes.</source>
        <translation>Ein Symbol stimmt nicht mit der Lösung überein. Es bleibt rot umrahmt, bis es geändert wird.</translation>
    </message>
    <message>
        <source>%1 symbols do not agree with the solution. They are framed in red until they change.</source>
        <translation>%1 Symbole stimmen nicht mit der Lösung überein. Sie bleiben rot umrahmt, bis sie geändert werden.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong.</source>
        <translation>Die Symbole im Gitter lassen keine Lösung zu: Mindestens eines davon ist falsch.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so there is nothing to check the entries against.</source>
        <translation>Dieses Rätsel hat keine Lösung, daher gibt es nichts, womit die Einträge verglichen werden können.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so no entry can be called wrong.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung, daher kann kein Eintrag als falsch gelten.</translation>
    </message>
    <message>
        <source>The check stopped before it could tell whether this puzzle has a single solution: counting its solutions took more steps than the check allows.</source>
        <translation>Die Prüfung wurde abgebrochen, bevor feststand, ob dieses Rätsel genau eine Lösung hat: Das Zählen der Lösungen brauchte mehr Schritte, als die Prüfung erlaubt.</translation>
    </message>
    <message>
        <source>without a hint</source>
        <translation>ohne Hinweis</translation>
    </message>
    <message>
        <source>with 1 hint</source>
        <translation>mit 1 Hinweis</translation>
    </message>
    <message>
        <source>with %1 hints</source>
        <translation>mit %1 Hinweisen</translation>
    </message>
    <message>
        <source>, checked once</source>
        <translation>, einmal geprüft</translation>
    </message>
    <message>
        <source>, checked %1 times</source>
        <translation>, %1-mal geprüft</translation>
    </message>
    <message>
        <source>The grid is blank - there is nothing to check.</source>
        <translation>Das Gitter ist leer - es gibt nichts zu prüfen.</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Dieses Rätsel spielen</translation>
    </message>
    <message>
        <source>The grid is blank - type a puzzle in first.</source>
        <translation>Das Gitter ist leer - bitte zuerst ein Rätsel eingeben.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong. Correct it, then try again.</source>
        <translation>Die Symbole im Gitter lassen keine Lösung zu: Mindestens eines davon ist falsch. Bitte korrigieren und noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Note: this puzzle has more than one solution.</source>
        <translation>Hinweis: Dieses Rätsel hat mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>Solved in %1 %2%3. Well done!</source>
        <extracomment>%1 is the time such as 3:07, %2 &quot;with 2 hints&quot; or &quot;without a hint&quot;, %3 &quot;, checked once&quot;, &quot;, checked 2 times&quot; or nothing</extracomment>
        <translation>Gelöst in %1 %2%3. Gut gemacht!</translation>
    </message>
    <message>
        <source>The grid is complete. The program solved this puzzle, so it does not count as solved by you.</source>
        <translation>Das Gitter ist vollständig. Das Programm hat dieses Rätsel gelöst, daher zählt es nicht als von Ihnen gelöst.</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>One solution: Play this puzzle (Ctrl+L) makes it the puzzle.</source>
        <translation>Eine Lösung: „Dieses Rätsel spielen“ (Strg+L) macht es zum Rätsel.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Set cell [%1] to %2: Removing %2 from related row, column &amp; block (%3 to go)</source>
        <extracomment>A step of the solve: %1 is a cell such as B7, %2 the symbol it is set to, %3 the number of cells still open.</extracomment>
        <translation>Feld [%1] auf %2 gesetzt: %2 wird aus Zeile, Spalte und Block des Feldes entfernt (noch %3 offen)</translation>
    </message>
    <message>
        <source>Removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>Ohne %1 bleibt in [%2] nur noch %3</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a row letter A to I.</extracomment>
        <translation>Die Zahl %1 kommt in Zeile %3 nur einmal vor, in [%2]</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a column number 1 to 9.</extracomment>
        <translation>Die Zahl %1 kommt in Spalte %3 nur einmal vor, in [%2]</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in block [%3]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the block&apos;s first cell, such as D4.</extracomment>
        <translation>Die Zahl %1 kommt im Block [%3] nur einmal vor, in [%2]</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a row letter A to I.</extracomment>
        <translation>Die Zahl %1 kann in Zeile %3 nur im Block [%2] stehen</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a column number 1 to 9.</extracomment>
        <translation>Die Zahl %1 kann in Spalte %3 nur im Block [%2] stehen</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>Ohne %1 bleibt in [%2] nur noch %3</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the candidates it has left, such as 57.</extracomment>
        <translation>Ohne %1 bleiben in [%2] noch %3</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in row %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a row letter A to I.</extracomment>
        <translation>Im Block [%1] kann die Zahl %2 nur in Zeile %3 stehen</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in column %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a column number 1 to 9.</extracomment>
        <translation>Im Block [%1] kann die Zahl %2 nur in Spalte %3 stehen</translation>
    </message>
    <message>
        <source>The values %1 are set to field %2</source>
        <extracomment>A hidden subset: %1 lists its symbols (&quot;1 and 2&quot;), %2 its cells (&quot;[A1] and [B2]&quot;).</extracomment>
        <translation>Die Werte %1 sind auf die Felder %2 festgelegt</translation>
    </message>
    <message>
        <source>Found square from [%1] to [%2]</source>
        <extracomment>%1 and %2 are the cells at opposite corners of the square, such as A1 and D5.</extracomment>
        <translation>Rechteck von [%1] bis [%2] gefunden</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in row %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a row letter.</extracomment>
        <translation>%1 in den Feldern [%2] und [%3] in Zeile %4 gefunden</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in column %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a column.</extracomment>
        <translation>%1 in den Feldern [%2] und [%3] in Spalte %4 gefunden</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in Block %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a block&apos;s first cell such as D4.</extracomment>
        <translation>%1 in den Feldern [%2] und [%3] im Block %4 gefunden</translation>
    </message>
    <message>
        <source>Putting %1 in [%2] gives %3 in [%4]</source>
        <extracomment>Cell forcing: %1 lists the symbols tried (&quot;1 or 2&quot;), %2 the cell tried, %3 the symbol every trial gives in cell %4.</extracomment>
        <translation>Gleich ob %1 in [%2] steht, es ergibt sich %3 in [%4]</translation>
    </message>
    <message>
        <source>Guessing %1 at position [%2]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7.</extracomment>
        <translation>Raten: %1 im Feld [%2]</translation>
    </message>
    <message>
        <source>Row %1 column %2 can only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>In Zeile %1, Spalte %2 kann nur %3 stehen</translation>
    </message>
    <message>
        <source>Row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>In Zeile %1, Spalte %2 kann nur %3 stehen</translation>
    </message>
    <message>
        <source>By ruling out possibilities, row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Durch Ausschließen von Möglichkeiten kann in Zeile %1, Spalte %2 nur %3 stehen</translation>
    </message>
    <message>
        <source>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Durch Annahmen in einem Feld zeigt sich, dass in Zeile %1, Spalte %2 nur %3 stehen kann</translation>
    </message>
    <message>
        <source>Do you want to enter this number ?</source>
        <extracomment>The question under a hint.</extracomment>
        <translation>Möchten Sie diese Zahl eintragen?</translation>
    </message>
    <message>
        <source>Sorry, but there is no hint available for the current SuDoku.</source>
        <translation>Für das aktuelle Sudoku ist leider kein Hinweis verfügbar.</translation>
    </message>
    <message>
        <source>Attempting to solve - Please wait</source>
        <extracomment>The busy display while the program solves.</extracomment>
        <translation>Lösungsversuch - Bitte warten</translation>
    </message>
    <message>
        <source>Checking Level</source>
        <extracomment>The busy display while the program rates a puzzle&apos;s level.</extracomment>
        <translation>Stufe wird geprüft</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two or more values</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice between values</comment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
</context>
<context>
    <name>HintGrades</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Only one symbol is left for a cell in %1</source>
        <translation>Für ein Feld in %1 bleibt nur ein Symbol übrig</translation>
    </message>
    <message>
        <source>A hidden single in %1 places a symbol</source>
        <translation>Ein Versteckter Einer in %1 setzt ein Symbol</translation>
    </message>
    <message>
        <source>Claiming in %1 removes candidates</source>
        <translation>Eine Linie-Block-Reduktion in %1 entfernt Kandidaten</translation>
    </message>
    <message>
        <source>Pointing in %1 removes candidates</source>
        <translation>Eine Block-Linie-Reduktion in %1 entfernt Kandidaten</translation>
    </message>
    <message>
        <source>A hidden subset in %1 removes candidates</source>
        <translation>Eine Versteckte Teilmenge in %1 entfernt Kandidaten</translation>
    </message>
    <message>
        <source>Interchangeable squares in %1 remove candidates</source>
        <translation>Austauschbare Rechtecke in %1 entfernen Kandidaten</translation>
    </message>
    <message>
        <source>A naked pair in %1 removes candidates</source>
        <translation>Ein Nacktes Paar in %1 entfernt Kandidaten</translation>
    </message>
    <message>
        <source>Trying each candidate in %1 forces a symbol</source>
        <translation>Das Ausprobieren jedes Kandidaten in %1 erzwingt ein Symbol</translation>
    </message>
    <message>
        <source>Look at row %1</source>
        <translation>Sehen Sie sich Zeile %1 an</translation>
    </message>
    <message>
        <source>Look at column %1</source>
        <translation>Sehen Sie sich Spalte %1 an</translation>
    </message>
    <message>
        <source>Look at block %1</source>
        <translation>Sehen Sie sich Block %1 an</translation>
    </message>
    <message>
        <source>Look at row %1 column %2</source>
        <translation>Sehen Sie sich Zeile %1, Spalte %2 an</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>no free name beside it</source>
        <translation>kein freier Name daneben</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>1  (Easy)</source>
        <translation>1  (Leicht)</translation>
    </message>
    <message>
        <source>7  (Difficult)</source>
        <translation>7  (Schwer)</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte prüfen Sie, ob der Ordnername richtig angegeben wurde.</translation>
    </message>
</context>
<context>
    <name>OverwritePrompt</name>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Do you wish to overwrite this file.</source>
        <translation>Die Datei existiert bereits<byte value="xd"/><byte value="xd"/>Möchten Sie diese Datei überschreiben?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Norvane</source>
        <translation>%1 gehört zu einer anderen Version von Norvane</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>Der Bildleser konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is not a picture in a format Norvane reads (PNG, JPEG, BMP, TIFF or WebP).</source>
        <translation>Die Datei ist kein Bild in einem Format, das Norvane liest (PNG, JPEG, BMP, TIFF oder WebP).</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (at most %3 million pixels are read).</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel (gelesen werden höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1.</source>
        <translation>Das Bild kann nicht dekodiert werden: %1.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>The file is too large to be a picture Norvane reads.</source>
        <translation>Die Datei ist zu groß für ein Bild, das Norvane liest.</translation>
    </message>
    <message>
        <source>The picture is too small to hold a readable grid: %1 x %2 pixels.</source>
        <translation>Das Bild ist zu klein für ein lesbares Gitter: %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>The picture is too narrow to hold a readable grid: %1 x %2 pixels.</source>
        <translation>Das Bild ist zu schmal für ein lesbares Gitter: %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>The grid in the picture is not a 9 x 9 grid.</source>
        <translation>Das Gitter im Bild ist kein 9 x 9-Gitter.</translation>
    </message>
    <message>
        <source>No 9 x 9 grid was found in the picture.</source>
        <translation>Im Bild wurde kein 9 x 9-Gitter gefunden.</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>Zum Lesen des Bildes ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>Das Bild konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>Hidden singles</source>
        <translation>Versteckte Einer</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Linie-Block-Reduktion</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Block-Linie-Reduktion</translation>
    </message>
    <message>
        <source>Hidden subsets</source>
        <translation>Versteckte Teilmengen</translation>
    </message>
    <message>
        <source>Interchangeable squares</source>
        <translation>Austauschbare Rechtecke</translation>
    </message>
    <message>
        <source>Naked pairs</source>
        <translation>Nackte Paare</translation>
    </message>
    <message>
        <source>Cell forcing</source>
        <translation>Feld-Erzwingung</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>No printer is set up, and no file was named to print to.</source>
        <translation>Es ist kein Drucker eingerichtet, und es wurde keine Datei zum Drucken angegeben.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>There is no permission to write %1.</source>
        <translation>Keine Berechtigung, %1 zu schreiben.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached.</source>
        <translation>Der Drucker „%1“ ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the pages.</source>
        <translation>Der Drucker „%1“ hat die Seiten nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 rows of the puzzle</source>
        <translation>die Datei endet nach %1 der %2 Zeilen des Rätsels</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>the character U+%1</source>
        <translation>das Zeichen U+%1</translation>
    </message>
    <message>
        <source>It is too long to be a puzzle: %1 characters, more than %2.</source>
        <translation>Der Text ist zu lang für ein Rätsel: %1 Zeichen, mehr als %2.</translation>
    </message>
    <message>
        <source>It holds %1, which is neither a digit nor a dot.</source>
        <translation>Der Text enthält %1, das weder eine Ziffer noch ein Punkt ist.</translation>
    </message>
    <message>
        <source>It holds no cells.</source>
        <translation>Der Text enthält keine Felder.</translation>
    </message>
    <message>
        <source>Its one line holds %1 cells, not %2.</source>
        <translation>Seine einzige Zeile enthält %1 Felder statt %2.</translation>
    </message>
    <message>
        <source>It holds %1 lines of cells, not 1 or %2.</source>
        <translation>Der Text enthält %1 Zeilen mit Feldern, nicht 1 oder %2.</translation>
    </message>
</context>
<context>
    <name>ReadingVerdict</name>
    <message>
        <source>The digits clash: the same digit twice in a row, column or block.</source>
        <translation>Die Ziffern widersprechen sich: dieselbe Ziffer zweimal in einer Zeile, Spalte oder einem Block.</translation>
    </message>
    <message>
        <source>No solution: the digits as read admit none.</source>
        <translation>Keine Lösung: Die gelesenen Ziffern lassen keine zu.</translation>
    </message>
    <message>
        <source>Exactly one solution.</source>
        <translation>Genau eine Lösung.</translation>
    </message>
    <message>
        <source>Exactly one solution, level %1.</source>
        <extracomment>%1 is the level&apos;s number</extracomment>
        <translation>Genau eine Lösung, Stufe %1.</translation>
    </message>
    <message>
        <source>Several solutions: the puzzle as read is not unique.</source>
        <translation>Mehrere Lösungen: Das gelesene Rätsel ist nicht eindeutig.</translation>
    </message>
    <message>
        <source>Could not tell how many solutions there are (the count ran out of steps).</source>
        <translation>Die Zahl der Lösungen ließ sich nicht feststellen (dem Zählen gingen die Schritte aus).</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It was renamed to &quot;%3&quot; and the statistics start afresh.</source>
        <extracomment>%1 and %3 are file paths; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;.</extracomment>
        <translation>Die Statistikdatei „%1“ %2. Sie wurde in „%3“ umbenannt, und die Statistik beginnt von vorn.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It could not be renamed (%3), so it is left as it is and the statistics of this session will not be saved.</source>
        <extracomment>%1 is a file path; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;; %3 is why it could not be renamed.</extracomment>
        <translation>Die Statistikdatei „%1“ %2. Sie konnte nicht umbenannt werden (%3), daher bleibt sie unverändert, und die Statistik dieser Sitzung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;; %1 is the reason.</extracomment>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is damaged: it holds no statistics this program can read</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;.</extracomment>
        <translation>ist beschädigt: Sie enthält keine Statistik, die dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>Die Statistik konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is too large to be a settings file.</source>
        <translation>Die Datei ist zu groß für eine Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>File/Folder execution error:</source>
        <translation>Fehler beim Öffnen von Datei/Ordner:</translation>
    </message>
    <message>
        <source>This file could not be opened, please make sure that the file 
below can be found on your system in the folders shown.

%1</source>
        <extracomment>%1 is the file or link that could not be opened</extracomment>
        <translation>Diese Datei konnte nicht geöffnet werden. Bitte stellen Sie sicher, dass die Datei 
unten auf Ihrem System in den angezeigten Ordnern zu finden ist.

%1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Norvane failed to create the file %1</source>
        <translation>Norvane konnte die Datei %1 nicht anlegen</translation>
    </message>
    <message>
        <source>This file is required by the program for saving settings and registration information</source>
        <translation>Das Programm braucht diese Datei, um Einstellungen und Registrierungsdaten zu speichern</translation>
    </message>
    <message>
        <source>Please create an empty text file and save it as SuDoku.ini in the applications folder then restart the program.</source>
        <translation>Bitte legen Sie eine leere Textdatei an, speichern Sie sie als SuDoku.ini im Ordner des Programms und starten Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>StartupHooks</name>
    <message>
        <source>Missing ini file</source>
        <translation>Ini-Datei fehlt</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle solved %1 in a row now; the longest run: %2.</source>
        <extracomment>%1 and %2 are numbers of days, such as &quot;3 days&quot;</extracomment>
        <translation>Tagesrätsel jetzt %1 in Folge gelöst; die längste Serie: %2.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>%1 out of %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is taken out of, such as B7</extracomment>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>1 Settle</source>
        <translation>1 Festlegen</translation>
    </message>
    <message>
        <source>2 Hidden single</source>
        <translation>2 Versteckter Einer</translation>
    </message>
    <message>
        <source>3 Claiming</source>
        <translation>3 Linie-Block-Reduktion</translation>
    </message>
    <message>
        <source>4 Pointing</source>
        <translation>4 Block-Linie-Reduktion</translation>
    </message>
    <message>
        <source>5 Hidden subset</source>
        <translation>5 Versteckte Teilmenge</translation>
    </message>
    <message>
        <source>6 Square</source>
        <translation>6 Austauschbares Rechteck</translation>
    </message>
    <message>
        <source>7 Naked pair</source>
        <translation>7 Nacktes Paar</translation>
    </message>
    <message>
        <source>8 Cell forcing</source>
        <translation>8 Feld-Erzwingung</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>%1 confined from %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is confined from, such as B7</extracomment>
        <translation>%1 eingegrenzt aus %2</translation>
    </message>
    <message>
        <source> to </source>
        <extracomment>between the names of two cells, such as &quot;A1 to B2&quot;</extracomment>
        <translation> bis </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 are candidates, %2 the cells that hold them, such as &quot;A1, A2&quot;</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>guess %1 = %2</source>
        <extracomment>%1 is a cell such as B7, %2 the symbol guessed for it</extracomment>
        <translation>Raten %1 = %2</translation>
    </message>
    <message>
        <source>Solved in %1 steps with guessing, score %2.</source>
        <extracomment>%1 is the number of steps, %2 the score</extracomment>
        <translation>Gelöst in %1 Schritten mit Raten, Wertung %2.</translation>
    </message>
    <message>
        <source>Solved in %1 steps, score %2.</source>
        <translation>Gelöst in %1 Schritten, Wertung %2.</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Nichts zu erklären: Das Gitter enthält kein Rätsel zum Lösen.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: no technique finds a further step, and guessing is off (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>Das Lösen endete nach Schritt %1: Keine Technik findet einen weiteren Schritt, und Raten ist ausgeschaltet (%2 Felder offen).</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: every cell is filled, but the grid breaks the rules: the puzzle has no solution.</source>
        <extracomment>%1 is the number of the last step</extracomment>
        <translation>Das Lösen endete nach Schritt %1: Jedes Feld ist gefüllt, aber das Gitter verletzt die Regeln: Das Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: each guess it can make was tried and none solved the puzzle. The grid went back to where the guessing began (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>Das Lösen endete nach Schritt %1: Jeder mögliche Rateversuch wurde probiert, keiner löste das Rätsel. Das Gitter ist wieder auf dem Stand vor dem Raten (%2 Felder offen).</translation>
    </message>
    <message>
        <source>This puzzle has no solution: the steps show how far the solve gets before it fails.</source>
        <translation>Dieses Rätsel hat keine Lösung: Die Schritte zeigen, wie weit das Lösen kommt, bevor es scheitert.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: the steps show how far the solve gets, and where it ends is at most one of them.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung: Die Schritte zeigen, wie weit das Lösen kommt, und wo es endet, ist höchstens eine davon.</translation>
    </message>
    <message>
        <source>The count of this puzzle&apos;s solutions ran out of steps: whether it has exactly one is not known.</source>
        <translation>Beim Zählen der Lösungen dieses Rätsels gingen die Schritte aus: Ob es genau eine hat, ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|Settings</source>
        <translation>Sudoku-Datei öffnen|Sudoku-Datei speichern|Neues Sudoku erstellen|Lösen versuchen|Lösungshinweis zeigen|Zurück zum Stand vor dem Lösen|Gitter leeren|Bild in die Zwischenablage kopieren|Nach MS Word exportieren|Einstellungen</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Entry in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Eintrag in %1</translation>
    </message>
    <message>
        <source>Note in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Notiz in %1</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Alle Kandidaten eintragen</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Explained step</source>
        <translation>Erklärter Schritt</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Practice puzzle</source>
        <translation>Übungsrätsel</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>No Hint Available</source>
        <translation>Kein Hinweis verfügbar</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>The document could not be written:
%1

%2</source>
        <extracomment>%1 is the document&apos;s path, %2 the reason.</extracomment>
        <translation>Das Dokument konnte nicht geschrieben werden:
%1

%2</translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation>MS Word scheint auf diesem System nicht installiert zu sein.</translation>
    </message>
    <message>
        <source>Document creation cancelled</source>
        <translation>Dokumenterstellung abgebrochen</translation>
    </message>
    <message>
        <source>The document was kept at %1</source>
        <translation>Das Dokument wurde unter %1 abgelegt</translation>
    </message>
    <message>
        <source>The application for the document could not be started.
The document was kept at:
%1</source>
        <translation>Das Programm für das Dokument konnte nicht gestartet werden.
Das Dokument wurde abgelegt unter:
%1</translation>
    </message>
    <message>
        <source>The grid picture could not be stored.</source>
        <translation>Das Bild des Gitters konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Creating Word Document - Please Wait</source>
        <translation>Word-Dokument wird erstellt - Bitte warten</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>cannot create the archive</source>
        <translation>das Archiv kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot close the archive</source>
        <translation>das Archiv kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>cannot read the archive</source>
        <translation>das Archiv kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>norvane::Aboutfrm</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Free software, given away under the licence shown at the first start.</source>
        <translation>Freie Software, weitergegeben unter der Lizenz, die beim ersten Start angezeigt wird.</translation>
    </message>
    <message>
        <source>Copyright (c) the Norvane developers.</source>
        <translation>Copyright (c) die Entwickler von Norvane.</translation>
    </message>
    <message>
        <source>Write to the makers of Norvane</source>
        <translation>Schreiben Sie den Machern von Norvane</translation>
    </message>
    <message>
        <source>and look at the other free programs on their web page:</source>
        <translation>und sehen Sie sich die anderen freien Programme auf ihrer Webseite an:</translation>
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
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Solutions on pages of their own</source>
        <translation>Lösungen auf eigenen Seiten</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>St&amp;ufe:</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Anzahl der Rätsel:</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Rätsel pro &amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPalette</name>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Systemfarben</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPicker</name>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>norvane::CommandActions</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Attempt to Solve</source>
        <translation>Lösen versuchen</translation>
    </message>
    <message>
        <source>Show Hint for solving</source>
        <translation>Lösungshinweis zeigen</translation>
    </message>
    <message>
        <source>Reset before solving</source>
        <translation>Zurück zum Stand vor dem Lösen</translation>
    </message>
    <message>
        <source>Clear the grid</source>
        <translation>Gitter leeren</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Dieses Rätsel spielen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy picture to clipboard.</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export to MS Word.</source>
        <translation>Nach MS Word exportieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation>Rätsel kopieren</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Alle Kandidaten eintragen</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation>Rätsel drucken...</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Lösungsweg erklären</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step Undo would undo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step Redo would redo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>norvane::EULAfrm</name>
    <message>
        <source>Norvane - Licence Agreement</source>
        <translation>Norvane - Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Ich stimme den obenstehenden Bedingungen dieser Lizenz zu.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>Ich stimme den Bedingungen dieser Lizenz NICHT zu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Norvane is free. Please read the licence below; to use the program, accept it and press OK.</source>
        <translation>Norvane ist kostenlos. Bitte lesen Sie die Lizenz unten; um das Programm zu benutzen, stimmen Sie ihr zu und klicken Sie auf OK.</translation>
    </message>
</context>
<context>
    <name>norvane::ExplainPanel</name>
    <message>
        <source>Enter this step</source>
        <translation>Diesen Schritt eintragen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Lösungsweg erklären</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Where the solve ended.</source>
        <translation>Wo das Lösen endete.</translation>
    </message>
    <message>
        <source>Before step %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step&apos;s explanation</extracomment>
        <translation>Vor Schritt %1: %2</translation>
    </message>
</context>
<context>
    <name>norvane::PictureReview</name>
    <message>
        <source>Puzzle read from %1</source>
        <extracomment>%1 is the picture&apos;s file name or &quot;the picture on the clipboard&quot;</extracomment>
        <translation>Rätsel aus %1</translation>
    </message>
    <message>
        <source>Load puzzle</source>
        <translation>Rätsel laden</translation>
    </message>
    <message>
        <source>Click a cell (or move with the arrows) and type 1-9 to correct it; 0, Delete or Space empties it.</source>
        <translation>Ein Feld anklicken (oder mit den Pfeiltasten hingehen) und 1-9 tippen, um es zu korrigieren; 0, Entf oder Leertaste leert es.</translation>
    </message>
    <message>
        <source>The grid as found in the picture</source>
        <translation>Das Gitter, wie es im Bild gefunden wurde</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source> Check the numbered cells, least certain first: %1.</source>
        <extracomment>follows the verdict; %1 names cells, such as &quot;B7, C1&quot;</extracomment>
        <translation> Prüfen Sie die nummerierten Felder, die unsichersten zuerst: %1.</translation>
    </message>
    <message>
        <source>Every cell was read with certainty.</source>
        <translation>Jedes Feld wurde sicher gelesen.</translation>
    </message>
    <message>
        <source>1 cell could not be read with certainty</source>
        <translation>1 Feld konnte nicht sicher gelesen werden</translation>
    </message>
    <message>
        <source>%1 cells could not be read with certainty</source>
        <translation>%1 Felder konnten nicht sicher gelesen werden</translation>
    </message>
    <message>
        <source>%1; each of them has been typed over.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like</extracomment>
        <translation>%1; jedes davon wurde überschrieben.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 names cells, such as &quot;B7, C1&quot;; %2 is the number of cells not named</extracomment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 (shaded), least certain first: %2.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like, %2 the cells&apos; names</extracomment>
        <translation>%1 (schattiert), die unsichersten zuerst: %2.</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewCell</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>, as you typed it</source>
        <translation>, wie von Ihnen eingegeben</translation>
    </message>
    <message>
        <source>, read %1% sure</source>
        <translation>, zu %1 % sicher gelesen</translation>
    </message>
    <message>
        <source>, clashes</source>
        <translation>, im Widerspruch</translation>
    </message>
    <message>
        <source>, uncertain</source>
        <translation>, unsicher</translation>
    </message>
    <message>
        <source>, check number %1</source>
        <translation>, Prüfnummer %1</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>Das gelesene Rätsel</translation>
    </message>
</context>
<context>
    <name>norvane::SettingFrm</name>
    <message>
        <source>Font colour for Sudoku numbers entered: </source>
        <translation>Schriftfarbe eingegebener Zahlen: </translation>
    </message>
    <message>
        <source>Colour for background of Sudoku: </source>
        <translation>Hintergrundfarbe des Sudokus: </translation>
    </message>
    <message>
        <source>Colour for Sudoku numbers squares: </source>
        <translation>Farbe der Zahlenfelder: </translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Turn off Alpha blending when using with VISTA:</source>
        <translation>Alpha-Blending unter VISTA ausschalten:</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Sprache: </translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>The language could not be saved to the file:
%1

%2</source>
        <translation>Die Sprache konnte nicht in der Datei gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>Norvane will speak the new language from its next start.</source>
        <translation>Norvane spricht die neue Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>The settings could not be saved to the file:
%1

%2

The new settings apply until the program ends.</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Die Einstellungen konnten nicht in der Datei gespeichert werden:
%1

%2

Die neuen Einstellungen gelten bis zum Programmende.</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsChart</name>
    <message>
        <source>Times of the last games solved</source>
        <translation>Zeiten der zuletzt gelösten Spiele</translation>
    </message>
    <message>
        <source>No game solved by you yet.</source>
        <translation>Noch kein Spiel von Ihnen gelöst.</translation>
    </message>
    <message>
        <source>The one game solved by you</source>
        <translation>Das einzige von Ihnen gelöste Spiel</translation>
    </message>
    <message>
        <source>The last %1 games solved by you, oldest on the left</source>
        <translation>Die letzten %1 von Ihnen gelösten Spiele, das älteste links</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>Median %1</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsDialog</name>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Solved
by you</source>
        <translation>Von Ihnen
gelöst</translation>
    </message>
    <message>
        <source>Solved by
the program</source>
        <translation>Vom Programm
gelöst</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Beste
Zeit</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Median-
zeit</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Hints a
game</source>
        <translation>Hinweise
je Spiel</translation>
    </message>
    <message>
        <source>Statistics by category</source>
        <translation>Statistik nach Kategorie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Times of:</source>
        <translation>&amp;Zeiten für:</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>Statistik zu&amp;rücksetzen...</translation>
    </message>
    <message>
        <source>Forget every game counted so far, the times, the hints and the streaks of today&apos;s puzzle? This cannot be undone.</source>
        <translation>Alle bisher gezählten Spiele, die Zeiten, die Hinweise und die Serien des Tagesrätsels vergessen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
</context>
<context>
    <name>norvane::StepList</name>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
</context>
<context>
    <name>norvane::frmSOLVER</name>
    <message>
        <source>Level : %1</source>
        <extracomment>%1 is the level&apos;s number, or nothing while no level is known</extracomment>
        <translation>Stufe : %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>You must have made an error.<byte value="xd"/>
There are no possible numbers here.</source>
        <translation>Sie haben wohl einen Fehler gemacht.<byte value="xd"/>
Hier ist keine Zahl möglich.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Freshly made puzzles</source>
        <translation>Frisch erstellte Rätsel</translation>
    </message>
    <message>
        <source>New puzzles of a level are made afresh instead of taken from the collection</source>
        <translation>Neue Rätsel einer Stufe werden frisch erstellt statt aus der Sammlung genommen</translation>
    </message>
    <message>
        <source>The choice could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Die Auswahl konnte nicht in der Einstellungsdatei gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>SuDoku</source>
        <translation>SuDoku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Highlight the same symbol</source>
        <translation>Gleiches Symbol hervorheben</translation>
    </message>
    <message>
        <source>Highlight row, column and block</source>
        <translation>Zeile, Spalte und Block hervorheben</translation>
    </message>
    <message>
        <source>Show the time</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <source>Protect the givens</source>
        <translation>Vorgaben schützen</translation>
    </message>
    <message>
        <source>Graded hints (where, then how, then the step)</source>
        <translation>Gestufte Hinweise (wo, dann wie, dann der Schritt)</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>%1 is the time played, such as 3:07</extracomment>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept in the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>Das laufende Spiel konnte nicht in der Datei gesichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>Das Spiel konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Another window keeps the game: this one&apos;s is not kept.</source>
        <translation>Ein anderes Fenster sichert das Spiel: Das Spiel dieses Fensters wird nicht gesichert.</translation>
    </message>
    <message>
        <source>Another Norvane window keeps its game in %1 (%2). The game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 the lock file beside it</extracomment>
        <translation>Ein anderes Norvane-Fenster sichert sein Spiel in %1 (%2). Das Spiel in diesem Fenster wird nicht gesichert.</translation>
    </message>
    <message>
        <source>The kept game&apos;s name is taken by a folder or another kind of file: no game is kept.</source>
        <translation>Der Name des gesicherten Spiels ist durch einen Ordner oder eine andere Art von Datei belegt: Es wird kein Spiel gesichert.</translation>
    </message>
    <message>
        <source>%1: not a regular file. It is left as it is, and the game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file</extracomment>
        <translation>%1: keine reguläre Datei. Sie bleibt unverändert, und das Spiel in diesem Fenster wird nicht gesichert.</translation>
    </message>
    <message>
        <source>it is not a game this program kept</source>
        <translation>es ist kein von diesem Programm gesichertes Spiel</translation>
    </message>
    <message>
        <source>The kept game could not be read: set aside as %1</source>
        <extracomment>%1 is the file&apos;s new name</extracomment>
        <translation>Das gesicherte Spiel konnte nicht gelesen werden: beiseitegelegt als %1</translation>
    </message>
    <message>
        <source>%1: %2.
It was moved to %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 where it went</extracomment>
        <translation>%1: %2.
Sie wurde nach %3 verschoben</translation>
    </message>
    <message>
        <source>The kept game could not be read, nor set aside: not kept.</source>
        <translation>Das gesicherte Spiel konnte weder gelesen noch beiseitegelegt werden: nicht gesichert.</translation>
    </message>
    <message>
        <source>%1: %2.
It could not be moved aside (%3), so this window keeps no game over it.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 why it could not be moved</extracomment>
        <translation>%1: %2.
Sie konnte nicht beiseitegelegt werden (%3), daher sichert dieses Fenster kein Spiel darüber.</translation>
    </message>
    <message>
        <source>No statistics are kept: the settings folder is not known.</source>
        <translation>Es wird keine Statistik geführt: Der Einstellungsordner ist unbekannt.</translation>
    </message>
    <message>
        <source>The record of games is kept beside SuDoku.ini; this window has none.</source>
        <translation>Die Spielaufzeichnung liegt neben SuDoku.ini; dieses Fenster hat keine.</translation>
    </message>
    <message>
        <source>The option could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Die Option konnte nicht in der Einstellungsdatei gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>The zoom could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Der Zoom konnte nicht in der Einstellungsdatei gespeichert werden:
%1

%2</translation>
    </message>
</context>
<context>
    <name>norvane::msgFrm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
