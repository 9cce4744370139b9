<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1 - Level %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the booklet, %2 its level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourPalette</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button mid-tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighted text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool tip text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Sorry this puzzle does not appear to be complete. At least 24 entries must be made in the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry this puzzle could not be solved.<byte value="xd"/>
It is either extremely difficult,<byte value="xd"/>
impossible or has multiple solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Soduko is complete - no hints available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Soduko grid is blank - no hints available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1

Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as nine lines of nine: a digit 1 to 9 for a given, &quot;0&quot; or &quot;.&quot; for an empty cell. Blanks and the frame characters | - + may stand anywhere.</source>
        <extracomment>%1 says what the clipboard holds instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a given: Play &gt; Protect the givens keeps it.</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <extracomment>%1 is the symbol typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuDoku file (*.sud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select a SuDoku file to open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle file could not be opened:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter the name of the file to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

it is a folder, not a file</source>
        <extracomment>%1 is the file chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a puzzle - Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle could be made this time. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice puzzle: %1</source>
        <extracomment>%1 is a technique, such as &quot;Naked pairs&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: %1</source>
        <extracomment>%1 is the date, such as 2026-12-18</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating puzzles - Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter the name of the PDF file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzles could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the picture ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle in the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle could be read from the picture:
%1

%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle could be read from %1.

%2</source>
        <extracomment>%1 names the picture, such as &quot;the picture on the clipboard&quot;; %2 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mistakes so far: every symbol in the grid agrees with the solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One symbol does not agree with the solution. It is framed in red until it changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 symbols do not agree with the solution. They are framed in red until they change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has no solution, so there is nothing to check the entries against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so no entry can be called wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check stopped before it could tell whether this puzzle has a single solution: counting its solutions took more steps than the check allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with 1 hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, checked once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, checked %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid is blank - there is nothing to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid is blank - type a puzzle in first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong. Correct it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: this puzzle has more than one solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved in %1 %2%3. Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid is complete. The program solved this puzzle, so it does not count as solved by you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One solution: Play this puzzle (Ctrl+L) makes it the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Set cell [%1] to %2: Removing %2 from related row, column &amp; block (%3 to go)</source>
        <extracomment>A step of the solve: %1 is a cell such as B7, %2 the symbol it is set to, %3 the number of cells still open.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a row letter A to I.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a column number 1 to 9.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in block [%3]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the block&apos;s first cell, such as D4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a row letter A to I.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a column number 1 to 9.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the candidates it has left, such as 57.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in row %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a row letter A to I.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in column %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a column number 1 to 9.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values %1 are set to field %2</source>
        <extracomment>A hidden subset: %1 lists its symbols (&quot;1 and 2&quot;), %2 its cells (&quot;[A1] and [B2]&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found square from [%1] to [%2]</source>
        <extracomment>%1 and %2 are the cells at opposite corners of the square, such as A1 and D5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in row %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a row letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in column %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in Block %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a block&apos;s first cell such as D4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting %1 in [%2] gives %3 in [%4]</source>
        <extracomment>Cell forcing: %1 lists the symbols tried (&quot;1 or 2&quot;), %2 the cell tried, %3 the symbol every trial gives in cell %4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guessing %1 at position [%2]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 column %2 can only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By ruling out possibilities, row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to enter this number ?</source>
        <extracomment>The question under a hint.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but there is no hint available for the current SuDoku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempting to solve - Please wait</source>
        <extracomment>The busy display while the program solves.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Level</source>
        <extracomment>The busy display while the program rates a puzzle&apos;s level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two or more values</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice between values</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintGrades</name>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one symbol is left for a cell in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hidden single in %1 places a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claiming in %1 removes candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing in %1 removes candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hidden subset in %1 removes candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interchangeable squares in %1 remove candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A naked pair in %1 removes candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying each candidate in %1 forces a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at row %1 column %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name beside it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>1  (Easy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7  (Difficult)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverwritePrompt</name>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Do you wish to overwrite this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another version of Norvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a picture in a format Norvane reads (PNG, JPEG, BMP, TIFF or WebP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (at most %3 million pixels are read).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a picture Norvane reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too small to hold a readable grid: %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too narrow to hold a readable grid: %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid in the picture is not a 9 x 9 grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No 9 x 9 grid was found in the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>Hidden singles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden subsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interchangeable squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell forcing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The pages could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up, and no file was named to print to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no permission to write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 rows of the puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>the character U+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is too long to be a puzzle: %1 characters, more than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds %1, which is neither a digit nor a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its one line holds %1 cells, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds %1 lines of cells, not 1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingVerdict</name>
    <message>
        <source>The digits clash: the same digit twice in a row, column or block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the digits as read admit none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly one solution.</source>
        <extracomment>%1 is the level&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly one solution, level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several solutions: the puzzle as read is not unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not tell how many solutions there are (the count ran out of steps).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It was renamed to &quot;%3&quot; and the statistics start afresh.</source>
        <extracomment>%1 and %3 are file paths; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It could not be renamed (%3), so it is left as it is and the statistics of this session will not be saved.</source>
        <extracomment>%1 is a file path; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;; %3 is why it could not be renamed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;; %1 is the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: it holds no statistics this program can read</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is too large to be a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>File/Folder execution error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be opened, please make sure that the file 
below can be found on your system in the folders shown.

%1</source>
        <extracomment>%1 is the file or link that could not be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Norvane failed to create the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is required by the program for saving settings and registration information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create an empty text file and save it as SuDoku.ini in the applications folder then restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupHooks</name>
    <message>
        <source>Missing ini file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s puzzle solved %1 in a row now; the longest run: %2.</source>
        <extracomment>%1 and %2 are numbers of days, such as &quot;3 days&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>%1 out of %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is taken out of, such as B7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Settle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Hidden single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Claiming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Hidden subset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Naked pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Cell forcing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 confined from %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is confined from, such as B7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to </source>
        <extracomment>between the names of two cells, such as &quot;A1 to B2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 are candidates, %2 the cells that hold them, such as &quot;A1, A2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guess %1 = %2</source>
        <extracomment>%1 is a cell such as B7, %2 the symbol guessed for it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved in %1 steps with guessing, score %2.</source>
        <extracomment>%1 is the number of steps, %2 the score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved in %1 steps, score %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solve stopped after step %1: no technique finds a further step, and guessing is off (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solve stopped after step %1: every cell is filled, but the grid breaks the rules: the puzzle has no solution.</source>
        <extracomment>%1 is the number of the last step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solve stopped after step %1: each guess it can make was tried and none solved the puzzle. The grid went back to where the guessing began (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has no solution: the steps show how far the solve gets before it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: the steps show how far the solve gets, and where it ends is at most one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count of this puzzle&apos;s solutions ran out of steps: whether it has exactly one is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Hint Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>The document could not be written:
%1

%2</source>
        <extracomment>%1 is the document&apos;s path, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document creation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document was kept at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application for the document could not be started.
The document was kept at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid picture could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Word Document - Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>cannot create the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the archive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::Aboutfrm</name>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software, given away under the licence shown at the first start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) the Norvane developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the makers of Norvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and look at the other free programs on their web page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::BookletDialog</name>
    <message>
        <source>Print puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions on pages of their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::ColourPalette</name>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::ColourPicker</name>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::CommandActions</name>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hint for solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset before solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy picture to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to MS Word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 names the step Undo would undo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 names the step Redo would redo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::EULAfrm</name>
    <message>
        <source>Norvane - Licence Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvane is free. Please read the licence below; to use the program, accept it and press OK.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::ExplainPanel</name>
    <message>
        <source>Enter this step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the solve ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before step %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step&apos;s explanation</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::PictureReview</name>
    <message>
        <source>Puzzle read from %1</source>
        <extracomment>%1 is the picture&apos;s file name or &quot;the picture on the clipboard&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell (or move with the arrows) and type 1-9 to correct it; 0, Delete or Space empties it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid as found in the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check the numbered cells, least certain first: %1.</source>
        <extracomment>follows the verdict; %1 names cells, such as &quot;B7, C1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cell was read with certainty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell could not be read with certainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells could not be read with certainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; each of them has been typed over.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 names cells, such as &quot;B7, C1&quot;; %2 is the number of cells not named</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (shaded), least certain first: %2.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like, %2 the cells&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::ReviewCell</name>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, as you typed it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, read %1% sure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, clashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, uncertain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, check number %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::ReviewGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::SettingFrm</name>
    <message>
        <source>Font colour for Sudoku numbers entered: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour for background of Sudoku: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour for Sudoku numbers squares: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Alpha blending when using with VISTA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be saved to the file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvane will speak the new language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to the file:
%1

%2

The new settings apply until the program ends.</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsChart</name>
    <message>
        <source>Times of the last games solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game solved by you yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one game solved by you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last %1 games solved by you, oldest on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>median %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsDialog</name>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved
by you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved by
the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints a
game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics by category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Times of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every game counted so far, the times, the hints and the streaks of today&apos;s puzzle? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::StepList</name>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::frmSOLVER</name>
    <message>
        <source>Level : %1</source>
        <extracomment>%1 is the level&apos;s number, or nothing while no level is known</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have made an error.<byte value="xd"/>
There are no possible numbers here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freshly made puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New puzzles of a level are made afresh instead of taken from the collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuDoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the same symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight row, column and block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the givens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graded hints (where, then how, then the step)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>%1 is the time played, such as 3:07</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in progress could not be kept in the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another window keeps the game: this one&apos;s is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Norvane window keeps its game in %1 (%2). The game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 the lock file beside it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game&apos;s name is taken by a folder or another kind of file: no game is kept.</source>
        <extracomment>%1 is the kept game&apos;s file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file. It is left as it is, and the game played in this window is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a game this program kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game could not be read: set aside as %1</source>
        <extracomment>%1 is the file&apos;s new name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.
It was moved to %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 where it went</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game could not be read, nor set aside: not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.
It could not be moved aside (%3), so this window keeps no game over it.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 why it could not be moved</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statistics are kept: the settings folder is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of games is kept beside SuDoku.ini; this window has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zoom could not be kept in the settings file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvane::msgFrm</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
