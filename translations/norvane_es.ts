<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>Puzzle %1 - Level %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the booklet, %2 its level.</extracomment>
        <translation>Sudoku %1 - Nivel %2</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
</context>
<context>
    <name>ColourPalette</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Button face</source>
        <translation>Cara de botón</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texto de botón</translation>
    </message>
    <message>
        <source>Button highlight</source>
        <translation>Resalte de botón</translation>
    </message>
    <message>
        <source>Button shadow</source>
        <translation>Sombra de botón</translation>
    </message>
    <message>
        <source>Button mid-tone</source>
        <translation>Tono medio de botón</translation>
    </message>
    <message>
        <source>Dark shadow</source>
        <translation>Sombra oscura</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Text box text</source>
        <translation>Texto de cuadro de texto</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Highlighted text</source>
        <translation>Texto resaltado</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Globo de ayuda</translation>
    </message>
    <message>
        <source>Tool tip text</source>
        <translation>Texto del globo de ayuda</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Enlace visitado</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Sorry this puzzle does not appear to be complete. At least 24 entries must be made in the grid.</source>
        <translation>Lo sentimos, este sudoku no parece estar completo. Debe haber al menos 24 números en la cuadrícula.</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Sorry this puzzle could not be solved.<byte value="xd"/>
It is either extremely difficult,<byte value="xd"/>
impossible or has multiple solutions</source>
        <translation>Lo sentimos, este sudoku no se ha podido resolver.<byte value="xd"/>
Es extremadamente difícil,<byte value="xd"/>
imposible o tiene varias soluciones</translation>
    </message>
    <message>
        <source>Can&apos;t Solve</source>
        <translation>No se puede resolver</translation>
    </message>
    <message>
        <source>The Soduko is complete - no hints available.</source>
        <translation>El sudoku está completo: no hay pistas disponibles.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>The Soduko grid is blank - no hints available.</source>
        <translation>La cuadrícula del sudoku está vacía: no hay pistas disponibles.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle. %1

Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as nine lines of nine: a digit 1 to 9 for a given, &quot;0&quot; or &quot;.&quot; for an empty cell. Blanks and the frame characters | - + may stand anywhere.</source>
        <extracomment>%1 says what the clipboard holds instead</extracomment>
        <translation>El portapapeles no contiene ningún sudoku. %1

Pegar sudoku toma las 81 casillas de una cuadrícula fila por fila, en una línea de 81 caracteres o en nueve líneas de nueve: un dígito del 1 al 9 para una pista dada, &quot;0&quot; o &quot;.&quot; para una casilla vacía. Los espacios y los caracteres de marco | - + pueden estar en cualquier lugar.</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>la imagen del portapapeles</translation>
    </message>
    <message>
        <source>%1 is a given: Play &gt; Protect the givens keeps it.</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>%1 es una pista dada: Jugar &gt; Proteger las pistas dadas la conserva.</translation>
    </message>
    <message>
        <source>the number %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <extracomment>%1 is the symbol typed</extracomment>
        <translation>el número %1 no es posible aquí.<byte value="xd"/>
Ya debe de estar en esta fila, columna o bloque de 3x3</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Nada que explicar: la cuadrícula no contiene ningún sudoku que resolver.</translation>
    </message>
    <message>
        <source>SuDoku file (*.sud)</source>
        <translation>Archivo SuDoku (*.sud)</translation>
    </message>
    <message>
        <source> Select a SuDoku file to open:</source>
        <translation> Seleccione un archivo SuDoku para abrir:</translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation>Archivo de sudoku no válido</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be read</extracomment>
        <translation>No se ha podido abrir el archivo del sudoku:
%1

%2</translation>
    </message>
    <message>
        <source> Enter the name of the file to save:</source>
        <translation> Escriba el nombre del archivo que se guardará:</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

it is a folder, not a file</source>
        <extracomment>%1 is the file chosen</extracomment>
        <translation>No se ha podido guardar el sudoku en el archivo:
%1

es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar el sudoku en el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>Creating a puzzle - Please Wait</source>
        <translation>Creando un sudoku - Espere, por favor</translation>
    </message>
    <message>
        <source>No puzzle could be made this time. Please try again.</source>
        <translation>Esta vez no se ha podido crear ningún sudoku. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Practice puzzle: %1</source>
        <extracomment>%1 is a technique, such as &quot;Naked pairs&quot;</extracomment>
        <translation>Sudoku de práctica: %1</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: %1</source>
        <extracomment>%1 is the date, such as 2026-12-18</extracomment>
        <translation>Sudoku del día: %1</translation>
    </message>
    <message>
        <source>Creating puzzles - Please Wait</source>
        <translation>Creando sudokus - Espere, por favor</translation>
    </message>
    <message>
        <source> Enter the name of the PDF file:</source>
        <translation> Escriba el nombre del archivo PDF:</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>No se ha podido escribir el archivo PDF:
%1

%2</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>No se ha podido imprimir el sudoku.

%1</translation>
    </message>
    <message>
        <source>The puzzles could not be printed.

%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>No se han podido imprimir los sudokus.

%1</translation>
    </message>
    <message>
        <source>Reading the picture ...</source>
        <translation>Leyendo la imagen...</translation>
    </message>
    <message>
        <source>No puzzle in the picture</source>
        <translation>No hay sudoku en la imagen</translation>
    </message>
    <message>
        <source>No puzzle could be read from the picture:
%1

%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be read</extracomment>
        <translation>No se ha podido leer ningún sudoku de la imagen:
%1

%2</translation>
    </message>
    <message>
        <source>No puzzle could be read from %1.

%2</source>
        <extracomment>%1 names the picture, such as &quot;the picture on the clipboard&quot;; %2 says why</extracomment>
        <translation>No se ha podido leer ningún sudoku de %1.

%2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>No mistakes so far: every symbol in the grid agrees with the solution.</source>
        <translation>Sin errores por ahora: todos los símbolos de la cuadrícula coinciden con la solución.</translation>
    </message>
    <message>
        <source>One symbol does not agree with the solution. It is framed in red until it changes.</source>
        <translation>Un símbolo no coincide con la solución. Queda enmarcado en rojo hasta que cambie.</translation>
    </message>
    <message>
        <source>%1 symbols do not agree with the solution. They are framed in red until they change.</source>
        <translation>%1 símbolos no coinciden con la solución. Quedan enmarcados en rojo hasta que cambien.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong.</source>
        <translation>Los símbolos de la cuadrícula no admiten ninguna solución: al menos uno de ellos es erróneo.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so there is nothing to check the entries against.</source>
        <translation>Este sudoku no tiene solución, así que no hay nada con qué comprobar los números introducidos.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so no entry can be called wrong.</source>
        <translation>Este sudoku tiene más de una solución, así que ningún número introducido puede considerarse erróneo.</translation>
    </message>
    <message>
        <source>The check stopped before it could tell whether this puzzle has a single solution: counting its solutions took more steps than the check allows.</source>
        <translation>La comprobación se detuvo antes de saber si este sudoku tiene una única solución: contar sus soluciones requería más pasos de los que la comprobación permite.</translation>
    </message>
    <message>
        <source>without a hint</source>
        <translation>sin pistas</translation>
    </message>
    <message>
        <source>with 1 hint</source>
        <translation>con 1 pista</translation>
    </message>
    <message>
        <source>with %1 hints</source>
        <translation>con %1 pistas</translation>
    </message>
    <message>
        <source>, checked once</source>
        <translation>, comprobado una vez</translation>
    </message>
    <message>
        <source>, checked %1 times</source>
        <translation>, comprobado %1 veces</translation>
    </message>
    <message>
        <source>The grid is blank - there is nothing to check.</source>
        <translation>La cuadrícula está vacía: no hay nada que comprobar.</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Jugar este sudoku</translation>
    </message>
    <message>
        <source>The grid is blank - type a puzzle in first.</source>
        <translation>La cuadrícula está vacía: escriba primero un sudoku.</translation>
    </message>
    <message>
        <source>The symbols in the grid admit no solution: at least one of them is wrong. Correct it, then try again.</source>
        <translation>Los símbolos de la cuadrícula no admiten ninguna solución: al menos uno de ellos es erróneo. Corríjalo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Note: this puzzle has more than one solution.</source>
        <translation>Nota: este sudoku tiene más de una solución.</translation>
    </message>
    <message>
        <source>Solved in %1 %2%3. Well done!</source>
        <extracomment>%1 is the time such as 3:07, %2 &quot;with 2 hints&quot; or &quot;without a hint&quot;, %3 &quot;, checked once&quot;, &quot;, checked 2 times&quot; or nothing</extracomment>
        <translation>Resuelto en %1 %2%3. ¡Bien hecho!</translation>
    </message>
    <message>
        <source>The grid is complete. The program solved this puzzle, so it does not count as solved by you.</source>
        <translation>La cuadrícula está completa. El programa resolvió este sudoku, así que no cuenta como resuelto por usted.</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>One solution: Play this puzzle (Ctrl+L) makes it the puzzle.</source>
        <translation>Una solución: Jugar este sudoku (Ctrl+L) lo convierte en el sudoku en juego.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Set cell [%1] to %2: Removing %2 from related row, column &amp; block (%3 to go)</source>
        <extracomment>A step of the solve: %1 is a cell such as B7, %2 the symbol it is set to, %3 the number of cells still open.</extracomment>
        <translation>Se pone %2 en la casilla [%1]: se quita %2 de su fila, columna y bloque (quedan %3)</translation>
    </message>
    <message>
        <source>Removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>Al quitar %1 de [%2] solo queda %3</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a row letter A to I.</extracomment>
        <translation>El número %1 aparece una sola vez, en [%2], en la fila %3</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 a column number 1 to 9.</extracomment>
        <translation>El número %1 aparece una sola vez, en [%2], en la columna %3</translation>
    </message>
    <message>
        <source>Number %1 appearce only once at [%2] in block [%3]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the block&apos;s first cell, such as D4.</extracomment>
        <translation>El número %1 aparece una sola vez, en [%2], en el bloque [%3]</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in row %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a row letter A to I.</extracomment>
        <translation>En la fila %3, el número %1 solo puede estar en el bloque [%2]</translation>
    </message>
    <message>
        <source>Number %1 could only exist in block [%2] in column %3</source>
        <extracomment>%1 is a symbol, %2 a block&apos;s first cell such as D4, %3 a column number 1 to 9.</extracomment>
        <translation>En la columna %3, el número %1 solo puede estar en el bloque [%2]</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves only %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.</extracomment>
        <translation>al quitar %1 de [%2] solo queda %3</translation>
    </message>
    <message>
        <source>removing %1 from [%2] leaves %3</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7, %3 the candidates it has left, such as 57.</extracomment>
        <translation>al quitar %1 de [%2] quedan %3</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in row %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a row letter A to I.</extracomment>
        <translation>en el bloque [%1], el número %2 solo puede estar en la fila %3</translation>
    </message>
    <message>
        <source>in block [%1] number %2 could only be in column %3</source>
        <extracomment>%1 is a block&apos;s first cell such as D4, %2 a symbol, %3 a column number 1 to 9.</extracomment>
        <translation>en el bloque [%1], el número %2 solo puede estar en la columna %3</translation>
    </message>
    <message>
        <source>The values %1 are set to field %2</source>
        <extracomment>A hidden subset: %1 lists its symbols (&quot;1 and 2&quot;), %2 its cells (&quot;[A1] and [B2]&quot;).</extracomment>
        <translation>Los valores %1 quedan fijados en las casillas %2</translation>
    </message>
    <message>
        <source>Found square from [%1] to [%2]</source>
        <extracomment>%1 and %2 are the cells at opposite corners of the square, such as A1 and D5.</extracomment>
        <translation>Se ha encontrado un cuadrado de [%1] a [%2]</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in row %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a row letter.</extracomment>
        <translation>se ha encontrado %1 en las casillas [%2] y [%3] de la fila %4</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in column %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a column.</extracomment>
        <translation>se ha encontrado %1 en las casillas [%2] y [%3] de la columna %4</translation>
    </message>
    <message>
        <source>found %1 in cell [%2] and [%3] in Block %4</source>
        <extracomment>A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a block&apos;s first cell such as D4.</extracomment>
        <translation>se ha encontrado %1 en las casillas [%2] y [%3] del bloque %4</translation>
    </message>
    <message>
        <source>Putting %1 in [%2] gives %3 in [%4]</source>
        <extracomment>Cell forcing: %1 lists the symbols tried (&quot;1 or 2&quot;), %2 the cell tried, %3 the symbol every trial gives in cell %4.</extracomment>
        <translation>Poner %1 en [%2] da %3 en [%4]</translation>
    </message>
    <message>
        <source>Guessing %1 at position [%2]</source>
        <extracomment>%1 is a symbol, %2 a cell such as B7.</extracomment>
        <translation>Se prueba %1 en la casilla [%2]</translation>
    </message>
    <message>
        <source>Row %1 column %2 can only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Fila %1, columna %2 solo puede ser %3</translation>
    </message>
    <message>
        <source>Row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Fila %1, columna %2 solo podría ser %3</translation>
    </message>
    <message>
        <source>By ruling out possibilities, row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Descartando posibilidades, la fila %1, columna %2 solo puede ser %3</translation>
    </message>
    <message>
        <source>By making certain assumptions in a field it seems that row %1 column %2 could only be %3</source>
        <extracomment>A hint: %1 is a row number, %2 a column number, %3 a symbol.</extracomment>
        <translation>Haciendo ciertas suposiciones en una casilla, parece que la fila %1, columna %2 solo puede ser %3</translation>
    </message>
    <message>
        <source>Do you want to enter this number ?</source>
        <extracomment>The question under a hint.</extracomment>
        <translation>¿Desea introducir este número?</translation>
    </message>
    <message>
        <source>Sorry, but there is no hint available for the current SuDoku.</source>
        <translation>Lo sentimos, no hay ninguna pista disponible para el SuDoku actual.</translation>
    </message>
    <message>
        <source>Attempting to solve - Please wait</source>
        <extracomment>The busy display while the program solves.</extracomment>
        <translation>Intentando resolver - Espere, por favor</translation>
    </message>
    <message>
        <source>Checking Level</source>
        <extracomment>The busy display while the program rates a puzzle&apos;s level.</extracomment>
        <translation>Comprobando el nivel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two or more values</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice between values</comment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Sudoku del día</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>HintGrades</name>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>el bloque %1</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>la fila %1, columna %2</translation>
    </message>
    <message>
        <source>Only one symbol is left for a cell in %1</source>
        <translation>Solo queda un símbolo posible para una casilla de %1</translation>
    </message>
    <message>
        <source>A hidden single in %1 places a symbol</source>
        <translation>Un único oculto en %1 coloca un símbolo</translation>
    </message>
    <message>
        <source>Claiming in %1 removes candidates</source>
        <translation>Una reducción línea-bloque en %1 elimina candidatos</translation>
    </message>
    <message>
        <source>Pointing in %1 removes candidates</source>
        <translation>Un par apuntador en %1 elimina candidatos</translation>
    </message>
    <message>
        <source>A hidden subset in %1 removes candidates</source>
        <translation>Un subconjunto oculto en %1 elimina candidatos</translation>
    </message>
    <message>
        <source>Interchangeable squares in %1 remove candidates</source>
        <translation>Unos cuadrados intercambiables en %1 eliminan candidatos</translation>
    </message>
    <message>
        <source>A naked pair in %1 removes candidates</source>
        <translation>Un par desnudo en %1 elimina candidatos</translation>
    </message>
    <message>
        <source>Trying each candidate in %1 forces a symbol</source>
        <translation>Probar cada candidato en %1 fuerza un símbolo</translation>
    </message>
    <message>
        <source>Look at row %1</source>
        <translation>Mire la fila %1</translation>
    </message>
    <message>
        <source>Look at column %1</source>
        <translation>Mire la columna %1</translation>
    </message>
    <message>
        <source>Look at block %1</source>
        <translation>Mire el bloque %1</translation>
    </message>
    <message>
        <source>Look at row %1 column %2</source>
        <translation>Mire la fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>KeptGameFile</name>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de sus %2 bytes</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>no free name beside it</source>
        <translation>no hay ningún nombre libre a su lado</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>1  (Easy)</source>
        <translation>1  (Fácil)</translation>
    </message>
    <message>
        <source>7  (Difficult)</source>
        <translation>7  (Difícil)</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
No se encuentra la carpeta.
Compruebe que el nombre de la carpeta es correcto.</translation>
    </message>
</context>
<context>
    <name>OverwritePrompt</name>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Do you wish to overwrite this file.</source>
        <translation>El archivo ya existe<byte value="xd"/><byte value="xd"/>¿Desea sobrescribir este archivo?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 was not found</source>
        <translation>no se encuentra %1</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Norvane</source>
        <translation>%1 pertenece a otra versión de Norvane</translation>
    </message>
    <message>
        <source>The picture reader could not be loaded: %1.</source>
        <translation>No se ha podido cargar el lector de imágenes: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is not a picture in a format Norvane reads (PNG, JPEG, BMP, TIFF or WebP).</source>
        <translation>No es una imagen en un formato que Norvane lea (PNG, JPEG, BMP, TIFF o WebP).</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (at most %3 million pixels are read).</source>
        <translation>La imagen es demasiado grande: %1 x %2 píxeles (se leen como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1.</source>
        <translation>No se puede descodificar la imagen: %1.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The file is too large to be a picture Norvane reads.</source>
        <translation>El archivo es demasiado grande para ser una imagen que Norvane lea.</translation>
    </message>
    <message>
        <source>The picture is too small to hold a readable grid: %1 x %2 pixels.</source>
        <translation>La imagen es demasiado pequeña para contener una cuadrícula legible: %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>The picture is too narrow to hold a readable grid: %1 x %2 pixels.</source>
        <translation>La imagen es demasiado estrecha para contener una cuadrícula legible: %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>The grid in the picture is not a 9 x 9 grid.</source>
        <translation>La cuadrícula de la imagen no es de 9 x 9.</translation>
    </message>
    <message>
        <source>No 9 x 9 grid was found in the picture.</source>
        <translation>No se ha encontrado ninguna cuadrícula de 9 x 9 en la imagen.</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>No hay memoria suficiente para leer la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>No se ha podido leer la imagen: %1.</translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>Hidden singles</source>
        <translation>Únicos ocultos</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Reducción línea-bloque</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Pares apuntadores</translation>
    </message>
    <message>
        <source>Hidden subsets</source>
        <translation>Subconjuntos ocultos</translation>
    </message>
    <message>
        <source>Interchangeable squares</source>
        <translation>Cuadrados intercambiables</translation>
    </message>
    <message>
        <source>Naked pairs</source>
        <translation>Pares desnudos</translation>
    </message>
    <message>
        <source>Cell forcing</source>
        <translation>Forzado de casilla</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>No se han podido dibujar las páginas.</translation>
    </message>
    <message>
        <source>No printer is set up, and no file was named to print to.</source>
        <translation>No hay ninguna impresora configurada ni se ha indicado un archivo en el que imprimir.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>There is no permission to write %1.</source>
        <translation>No hay permiso para escribir %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached.</source>
        <translation>No se puede acceder a la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the pages.</source>
        <translation>La impresora &quot;%1&quot; no ha aceptado las páginas.</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 rows of the puzzle</source>
        <translation>el archivo termina tras %1 de las %2 filas del sudoku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de sus %2 bytes</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>the character U+%1</source>
        <translation>el carácter U+%1</translation>
    </message>
    <message>
        <source>It is too long to be a puzzle: %1 characters, more than %2.</source>
        <translation>Es demasiado largo para ser un sudoku: %1 caracteres, más de %2.</translation>
    </message>
    <message>
        <source>It holds %1, which is neither a digit nor a dot.</source>
        <translation>Contiene %1, que no es ni un dígito ni un punto.</translation>
    </message>
    <message>
        <source>It holds no cells.</source>
        <translation>No contiene ninguna casilla.</translation>
    </message>
    <message>
        <source>Its one line holds %1 cells, not %2.</source>
        <translation>Su única línea contiene %1 casillas, no %2.</translation>
    </message>
    <message>
        <source>It holds %1 lines of cells, not 1 or %2.</source>
        <translation>Contiene %1 líneas de casillas, no 1 ni %2.</translation>
    </message>
</context>
<context>
    <name>ReadingVerdict</name>
    <message>
        <source>The digits clash: the same digit twice in a row, column or block.</source>
        <translation>Los dígitos chocan: el mismo dígito dos veces en una fila, columna o bloque.</translation>
    </message>
    <message>
        <source>No solution: the digits as read admit none.</source>
        <translation>Sin solución: los dígitos leídos no admiten ninguna.</translation>
    </message>
    <message>
        <source>Exactly one solution.</source>
        <translation>Exactamente una solución.</translation>
    </message>
    <message>
        <source>Exactly one solution, level %1.</source>
        <extracomment>%1 is the level&apos;s number</extracomment>
        <translation>Exactamente una solución, nivel %1.</translation>
    </message>
    <message>
        <source>Several solutions: the puzzle as read is not unique.</source>
        <translation>Varias soluciones: el sudoku leído no es único.</translation>
    </message>
    <message>
        <source>Could not tell how many solutions there are (the count ran out of steps).</source>
        <translation>No se ha podido saber cuántas soluciones hay (el recuento agotó sus pasos).</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is a link to nothing</source>
        <translation>es un enlace que no apunta a nada</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It was renamed to &quot;%3&quot; and the statistics start afresh.</source>
        <extracomment>%1 and %3 are file paths; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;.</extracomment>
        <translation>El archivo de estadísticas &quot;%1&quot; %2. Se le ha cambiado el nombre a &quot;%3&quot; y las estadísticas empiezan de cero.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; %2. It could not be renamed (%3), so it is left as it is and the statistics of this session will not be saved.</source>
        <extracomment>%1 is a file path; %2 says what is wrong with the file, such as &quot;could not be read: ...&quot; or &quot;is damaged: ...&quot;; %3 is why it could not be renamed.</extracomment>
        <translation>El archivo de estadísticas &quot;%1&quot; %2. No se le ha podido cambiar el nombre (%3), así que se deja como está y las estadísticas de esta sesión no se guardarán.</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;; %1 is the reason.</extracomment>
        <translation>no se ha podido leer: %1</translation>
    </message>
    <message>
        <source>is damaged: it holds no statistics this program can read</source>
        <extracomment>Completes &quot;The statistics file ... %2.&quot;.</extracomment>
        <translation>está dañado: no contiene estadísticas que este programa pueda leer</translation>
    </message>
    <message>
        <source>The statistics could not be saved to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file path, %2 the reason.</extracomment>
        <translation>No se han podido guardar las estadísticas en &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is too large to be a settings file.</source>
        <translation>Es demasiado grande para ser un archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>File/Folder execution error:</source>
        <translation>Error al abrir el archivo o la carpeta:</translation>
    </message>
    <message>
        <source>This file could not be opened, please make sure that the file 
below can be found on your system in the folders shown.

%1</source>
        <extracomment>%1 is the file or link that could not be opened</extracomment>
        <translation>No se ha podido abrir este archivo. Compruebe que el archivo 
siguiente se encuentra en su sistema, en las carpetas indicadas.

%1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Norvane failed to create the file %1</source>
        <translation>Norvane no ha podido crear el archivo %1</translation>
    </message>
    <message>
        <source>This file is required by the program for saving settings and registration information</source>
        <translation>El programa necesita este archivo para guardar la configuración y los datos de registro</translation>
    </message>
    <message>
        <source>Please create an empty text file and save it as SuDoku.ini in the applications folder then restart the program.</source>
        <translation>Cree un archivo de texto vacío, guárdelo como SuDoku.ini en la carpeta del programa y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>StartupHooks</name>
    <message>
        <source>Missing ini file</source>
        <translation>Falta el archivo ini</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle solved %1 in a row now; the longest run: %2.</source>
        <extracomment>%1 and %2 are numbers of days, such as &quot;3 days&quot;</extracomment>
        <translation>Sudoku del día resuelto %1 seguidos; la racha más larga: %2.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>%1 out of %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is taken out of, such as B7</extracomment>
        <translation>%1 quitado de %2</translation>
    </message>
    <message>
        <source>1 Settle</source>
        <translation>1 Fijar</translation>
    </message>
    <message>
        <source>2 Hidden single</source>
        <translation>2 Único oculto</translation>
    </message>
    <message>
        <source>3 Claiming</source>
        <translation>3 Reducción línea-bloque</translation>
    </message>
    <message>
        <source>4 Pointing</source>
        <translation>4 Par apuntador</translation>
    </message>
    <message>
        <source>5 Hidden subset</source>
        <translation>5 Subconjunto oculto</translation>
    </message>
    <message>
        <source>6 Square</source>
        <translation>6 Cuadrado</translation>
    </message>
    <message>
        <source>7 Naked pair</source>
        <translation>7 Par desnudo</translation>
    </message>
    <message>
        <source>8 Cell forcing</source>
        <translation>8 Forzado de casilla</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Suposición</translation>
    </message>
    <message>
        <source>%1 confined from %2</source>
        <extracomment>%1 is a candidate, %2 the cell it is confined from, such as B7</extracomment>
        <translation>%1 confinado desde %2</translation>
    </message>
    <message>
        <source> to </source>
        <extracomment>between the names of two cells, such as &quot;A1 to B2&quot;</extracomment>
        <translation> a </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 are candidates, %2 the cells that hold them, such as &quot;A1, A2&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>guess %1 = %2</source>
        <extracomment>%1 is a cell such as B7, %2 the symbol guessed for it</extracomment>
        <translation>suposición %1 = %2</translation>
    </message>
    <message>
        <source>Solved in %1 steps with guessing, score %2.</source>
        <extracomment>%1 is the number of steps, %2 the score</extracomment>
        <translation>Resuelto en %1 pasos con suposiciones, puntuación %2.</translation>
    </message>
    <message>
        <source>Solved in %1 steps, score %2.</source>
        <translation>Resuelto en %1 pasos, puntuación %2.</translation>
    </message>
    <message>
        <source>Nothing to explain: the grid holds no puzzle to solve.</source>
        <translation>Nada que explicar: la cuadrícula no contiene ningún sudoku que resolver.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: no technique finds a further step, and guessing is off (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>La resolución se detuvo tras el paso %1: ninguna técnica encuentra otro paso y las suposiciones están desactivadas (%2 casillas abiertas).</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: every cell is filled, but the grid breaks the rules: the puzzle has no solution.</source>
        <extracomment>%1 is the number of the last step</extracomment>
        <translation>La resolución se detuvo tras el paso %1: todas las casillas están llenas, pero la cuadrícula incumple las reglas: el sudoku no tiene solución.</translation>
    </message>
    <message>
        <source>The solve stopped after step %1: each guess it can make was tried and none solved the puzzle. The grid went back to where the guessing began (%2 cells open).</source>
        <extracomment>%1 is the number of the last step, %2 the number of cells left open</extracomment>
        <translation>La resolución se detuvo tras el paso %1: se probaron todas las suposiciones posibles y ninguna resolvió el sudoku. La cuadrícula volvió al punto donde empezaron las suposiciones (%2 casillas abiertas).</translation>
    </message>
    <message>
        <source>This puzzle has no solution: the steps show how far the solve gets before it fails.</source>
        <translation>Este sudoku no tiene solución: los pasos muestran hasta dónde llega la resolución antes de fallar.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: the steps show how far the solve gets, and where it ends is at most one of them.</source>
        <translation>Este sudoku tiene más de una solución: los pasos muestran hasta dónde llega la resolución, y donde termina es como mucho una de ellas.</translation>
    </message>
    <message>
        <source>The count of this puzzle&apos;s solutions ran out of steps: whether it has exactly one is not known.</source>
        <translation>El recuento de las soluciones de este sudoku agotó sus pasos: no se sabe si tiene exactamente una.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|Settings</source>
        <translation>Abrir un archivo de sudoku.|Guardar un archivo de sudoku|Crear un sudoku nuevo|Intentar resolver|Mostrar una pista|Restablecer antes de resolver|Borrar la cuadrícula|Copiar imagen al portapapeles.|Exportar a MS Word.|Configuración</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Pegar sudoku</translation>
    </message>
    <message>
        <source>Entry in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Número en %1</translation>
    </message>
    <message>
        <source>Note in %1</source>
        <extracomment>%1 is a cell such as B7</extracomment>
        <translation>Nota en %1</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Rellenar todos los candidatos</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Borrar todas las notas</translation>
    </message>
    <message>
        <source>Explained step</source>
        <translation>Paso explicado</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Practice puzzle</source>
        <translation>Sudoku de práctica</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Sudoku del día</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>No Hint Available</source>
        <translation>No hay pistas disponibles</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>The document could not be written:
%1

%2</source>
        <extracomment>%1 is the document&apos;s path, %2 the reason.</extracomment>
        <translation>No se ha podido escribir el documento:
%1

%2</translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation>MS Word no parece estar instalado en este sistema.</translation>
    </message>
    <message>
        <source>Document creation cancelled</source>
        <translation>Creación del documento cancelada</translation>
    </message>
    <message>
        <source>The document was kept at %1</source>
        <translation>El documento se ha guardado en %1</translation>
    </message>
    <message>
        <source>The application for the document could not be started.
The document was kept at:
%1</source>
        <translation>No se ha podido iniciar la aplicación del documento.
El documento se ha guardado en:
%1</translation>
    </message>
    <message>
        <source>The grid picture could not be stored.</source>
        <translation>No se ha podido guardar la imagen de la cuadrícula.</translation>
    </message>
    <message>
        <source>Creating Word Document - Please Wait</source>
        <translation>Creando documento de Word - Espere, por favor</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>cannot create the archive</source>
        <translation>no se puede crear el archivo comprimido</translation>
    </message>
    <message>
        <source>cannot close the archive</source>
        <translation>no se puede cerrar el archivo comprimido</translation>
    </message>
    <message>
        <source>cannot read the archive</source>
        <translation>no se puede leer el archivo comprimido</translation>
    </message>
</context>
<context>
    <name>norvane::Aboutfrm</name>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source>Free software, given away under the licence shown at the first start.</source>
        <translation>Software libre, distribuido con la licencia que se muestra en el primer inicio.</translation>
    </message>
    <message>
        <source>Copyright (c) the Norvane developers.</source>
        <translation>Copyright (c) los desarrolladores de Norvane.</translation>
    </message>
    <message>
        <source>Write to the makers of Norvane</source>
        <translation>Escriba a los autores de Norvane</translation>
    </message>
    <message>
        <source>and look at the other free programs on their web page:</source>
        <translation>y vea los demás programas gratuitos en su página web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>norvane::BookletDialog</name>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimir sudokus</translation>
    </message>
    <message>
        <source>Solutions on pages of their own</source>
        <translation>Soluciones en páginas aparte</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>Nú&amp;mero de sudokus:</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Sudokus por &amp;página:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPalette</name>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Standard colours</source>
        <translation>Colores estándar</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Colores del sistema</translation>
    </message>
</context>
<context>
    <name>norvane::ColourPicker</name>
    <message>
        <source>Custom colour</source>
        <translation>Color personalizado</translation>
    </message>
</context>
<context>
    <name>norvane::CommandActions</name>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Attempt to Solve</source>
        <translation>Intentar resolver</translation>
    </message>
    <message>
        <source>Show Hint for solving</source>
        <translation>Mostrar una pista</translation>
    </message>
    <message>
        <source>Reset before solving</source>
        <translation>Restablecer antes de resolver</translation>
    </message>
    <message>
        <source>Clear the grid</source>
        <translation>Borrar la cuadrícula</translation>
    </message>
    <message>
        <source>Play this puzzle</source>
        <translation>Jugar este sudoku</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy picture to clipboard.</source>
        <translation>Copiar imagen al portapapeles.</translation>
    </message>
    <message>
        <source>Export to MS Word.</source>
        <translation>Exportar a MS Word.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation>Copiar sudoku</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Pegar sudoku</translation>
    </message>
    <message>
        <source>Fill in all candidates</source>
        <translation>Rellenar todos los candidatos</translation>
    </message>
    <message>
        <source>Clear all notes</source>
        <translation>Borrar todas las notas</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation>Imprimir sudokus...</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Explicar la resolución</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle</source>
        <translation>Sudoku del día</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step Undo would undo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step Redo would redo, such as &quot;Paste puzzle&quot;</extracomment>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>norvane::EULAfrm</name>
    <message>
        <source>Norvane - Licence Agreement</source>
        <translation>Norvane - Contrato de licencia</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Acepto los términos y condiciones de la licencia anterior.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>NO acepto los términos y condiciones de esta licencia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Norvane is free. Please read the licence below; to use the program, accept it and press OK.</source>
        <translation>Norvane es gratuito. Lea la licencia siguiente; para usar el programa, acéptela y pulse Aceptar.</translation>
    </message>
</context>
<context>
    <name>norvane::ExplainPanel</name>
    <message>
        <source>Enter this step</source>
        <translation>Aplicar este paso</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Explain the solve</source>
        <translation>Explicar la resolución</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Where the solve ended.</source>
        <translation>Donde terminó la resolución.</translation>
    </message>
    <message>
        <source>Before step %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step&apos;s explanation</extracomment>
        <translation>Antes del paso %1: %2</translation>
    </message>
</context>
<context>
    <name>norvane::PictureReview</name>
    <message>
        <source>Puzzle read from %1</source>
        <extracomment>%1 is the picture&apos;s file name or &quot;the picture on the clipboard&quot;</extracomment>
        <translation>Sudoku leído de %1</translation>
    </message>
    <message>
        <source>Load puzzle</source>
        <translation>Cargar sudoku</translation>
    </message>
    <message>
        <source>Click a cell (or move with the arrows) and type 1-9 to correct it; 0, Delete or Space empties it.</source>
        <translation>Haga clic en una casilla (o muévase con las flechas) y escriba 1-9 para corregirla; 0, Supr o Espacio la vacían.</translation>
    </message>
    <message>
        <source>The grid as found in the picture</source>
        <translation>La cuadrícula tal como se encontró en la imagen</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source> Check the numbered cells, least certain first: %1.</source>
        <extracomment>follows the verdict; %1 names cells, such as &quot;B7, C1&quot;</extracomment>
        <translation> Compruebe las casillas numeradas, de menos a más segura: %1.</translation>
    </message>
    <message>
        <source>Every cell was read with certainty.</source>
        <translation>Todas las casillas se leyeron con seguridad.</translation>
    </message>
    <message>
        <source>1 cell could not be read with certainty</source>
        <translation>1 casilla no se pudo leer con seguridad</translation>
    </message>
    <message>
        <source>%1 cells could not be read with certainty</source>
        <translation>%1 casillas no se pudieron leer con seguridad</translation>
    </message>
    <message>
        <source>%1; each of them has been typed over.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like</extracomment>
        <translation>%1; todas ellas se han corregido a mano.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 names cells, such as &quot;B7, C1&quot;; %2 is the number of cells not named</extracomment>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 (shaded), least certain first: %2.</source>
        <extracomment>%1 is &quot;3 cells could not be read with certainty&quot; or the like, %2 the cells&apos; names</extracomment>
        <translation>%1 (sombreadas), de menos a más segura: %2.</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewCell</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>, as you typed it</source>
        <translation>, tal como la escribió</translation>
    </message>
    <message>
        <source>, read %1% sure</source>
        <translation>, leída con un %1% de seguridad</translation>
    </message>
    <message>
        <source>, clashes</source>
        <translation>, en conflicto</translation>
    </message>
    <message>
        <source>, uncertain</source>
        <translation>, dudosa</translation>
    </message>
    <message>
        <source>, check number %1</source>
        <translation>, comprobación número %1</translation>
    </message>
</context>
<context>
    <name>norvane::ReviewGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>El sudoku leído</translation>
    </message>
</context>
<context>
    <name>norvane::SettingFrm</name>
    <message>
        <source>Font colour for Sudoku numbers entered: </source>
        <translation>Color de los números introducidos: </translation>
    </message>
    <message>
        <source>Colour for background of Sudoku: </source>
        <translation>Color de fondo del sudoku: </translation>
    </message>
    <message>
        <source>Colour for Sudoku numbers squares: </source>
        <translation>Color de las casillas con número: </translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Turn off Alpha blending when using with VISTA:</source>
        <translation>Desactivar la transparencia alfa con VISTA:</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Idioma: </translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>The language could not be saved to the file:
%1

%2</source>
        <translation>No se ha podido guardar el idioma en el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>Norvane will speak the new language from its next start.</source>
        <translation>Norvane usará el nuevo idioma a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to the file:
%1

%2

The new settings apply until the program ends.</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar la configuración en el archivo:
%1

%2

La nueva configuración se aplica hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsChart</name>
    <message>
        <source>Times of the last games solved</source>
        <translation>Tiempos de las últimas partidas resueltas</translation>
    </message>
    <message>
        <source>No game solved by you yet.</source>
        <translation>Aún no ha resuelto ninguna partida.</translation>
    </message>
    <message>
        <source>The one game solved by you</source>
        <translation>La única partida que ha resuelto</translation>
    </message>
    <message>
        <source>The last %1 games solved by you, oldest on the left</source>
        <translation>Las últimas %1 partidas que ha resuelto, la más antigua a la izquierda</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediana %1</translation>
    </message>
</context>
<context>
    <name>norvane::StatisticsDialog</name>
    <message>
        <source>Started</source>
        <translation>Iniciadas</translation>
    </message>
    <message>
        <source>Solved
by you</source>
        <translation>Resueltas
por usted</translation>
    </message>
    <message>
        <source>Solved by
the program</source>
        <translation>Resueltas por
el programa</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Mejor
tiempo</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Tiempo
mediano</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Hints a
game</source>
        <translation>Pistas por
partida</translation>
    </message>
    <message>
        <source>Statistics by category</source>
        <translation>Estadísticas por categoría</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Times of:</source>
        <translation>&amp;Tiempos de:</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Restablecer estadísticas...</translation>
    </message>
    <message>
        <source>Forget every game counted so far, the times, the hints and the streaks of today&apos;s puzzle? This cannot be undone.</source>
        <translation>¿Olvidar todas las partidas contadas hasta ahora, los tiempos, las pistas y las rachas del sudoku del día? Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Restablecer estadísticas</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>norvane::frmSOLVER</name>
    <message>
        <source>Level : %1</source>
        <extracomment>%1 is the level&apos;s number, or nothing while no level is known</extracomment>
        <translation>Nivel : %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>You must have made an error.<byte value="xd"/>
There are no possible numbers here.</source>
        <translation>Debe de haber cometido un error.<byte value="xd"/>
Aquí no cabe ningún número.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Freshly made puzzles</source>
        <translation>Sudokus recién creados</translation>
    </message>
    <message>
        <source>New puzzles of a level are made afresh instead of taken from the collection</source>
        <translation>Los sudokus nuevos de un nivel se crean de cero en lugar de tomarse de la colección</translation>
    </message>
    <message>
        <source>The choice could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar la elección en el archivo de configuración:
%1

%2</translation>
    </message>
    <message>
        <source>SuDoku</source>
        <translation>SuDoku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Highlight the same symbol</source>
        <translation>Resaltar el mismo símbolo</translation>
    </message>
    <message>
        <source>Highlight row, column and block</source>
        <translation>Resaltar fila, columna y bloque</translation>
    </message>
    <message>
        <source>Show the time</source>
        <translation>Mostrar el tiempo</translation>
    </message>
    <message>
        <source>Protect the givens</source>
        <translation>Proteger las pistas dadas</translation>
    </message>
    <message>
        <source>Graded hints (where, then how, then the step)</source>
        <translation>Pistas graduales (dónde, luego cómo, luego el paso)</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>%1 is the time played, such as 3:07</extracomment>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept in the file:
%1

%2</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar la partida en curso en el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>The game could not be kept: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>No se ha podido guardar la partida: %1</translation>
    </message>
    <message>
        <source>Another window keeps the game: this one&apos;s is not kept.</source>
        <translation>Otra ventana guarda la partida: la de esta no se guarda.</translation>
    </message>
    <message>
        <source>Another Norvane window keeps its game in %1 (%2). The game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 the lock file beside it</extracomment>
        <translation>Otra ventana de Norvane guarda su partida en %1 (%2). La partida jugada en esta ventana no se guarda.</translation>
    </message>
    <message>
        <source>The kept game&apos;s name is taken by a folder or another kind of file: no game is kept.</source>
        <translation>El nombre de la partida guardada lo ocupa una carpeta u otro tipo de archivo: no se guarda ninguna partida.</translation>
    </message>
    <message>
        <source>%1: not a regular file. It is left as it is, and the game played in this window is not kept.</source>
        <extracomment>%1 is the kept game&apos;s file</extracomment>
        <translation>%1: no es un archivo normal. Se deja como está y la partida jugada en esta ventana no se guarda.</translation>
    </message>
    <message>
        <source>it is not a game this program kept</source>
        <translation>no es una partida guardada por este programa</translation>
    </message>
    <message>
        <source>The kept game could not be read: set aside as %1</source>
        <extracomment>%1 is the file&apos;s new name</extracomment>
        <translation>No se ha podido leer la partida guardada: apartada como %1</translation>
    </message>
    <message>
        <source>%1: %2.
It was moved to %3</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 where it went</extracomment>
        <translation>%1: %2.
Se ha movido a %3</translation>
    </message>
    <message>
        <source>The kept game could not be read, nor set aside: not kept.</source>
        <translation>No se ha podido leer ni apartar la partida guardada: no se guarda.</translation>
    </message>
    <message>
        <source>%1: %2.
It could not be moved aside (%3), so this window keeps no game over it.</source>
        <extracomment>%1 is the kept game&apos;s file, %2 why it could not be read, %3 why it could not be moved</extracomment>
        <translation>%1: %2.
No se ha podido apartar (%3), así que esta ventana no guarda ninguna partida encima.</translation>
    </message>
    <message>
        <source>No statistics are kept: the settings folder is not known.</source>
        <translation>No se guardan estadísticas: no se conoce la carpeta de configuración.</translation>
    </message>
    <message>
        <source>The record of games is kept beside SuDoku.ini; this window has none.</source>
        <translation>El registro de partidas se guarda junto a SuDoku.ini; esta ventana no tiene ninguno.</translation>
    </message>
    <message>
        <source>The option could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar la opción en el archivo de configuración:
%1

%2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>The zoom could not be kept in the settings file:
%1

%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>No se ha podido guardar el zoom en el archivo de configuración:
%1

%2</translation>
    </message>
</context>
<context>
    <name>norvane::msgFrm</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
