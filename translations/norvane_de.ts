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
    <name>ColourPicker</name>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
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
    <name>OpenSaveDialog</name>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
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
    <message>
        <source>The pages could not be drawn.</source>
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
    <name>frmSOLVER</name>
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
</TS>
