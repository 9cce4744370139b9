# Fails when a folder of the sources includes a header of a layer above its own, or of another
# folder on its own level.
#
#   cmake -DROOT=<source folder> "-DLAYERS=<level;level;...>" -P check_layers.cmake
#
# LAYERS names the levels from the top down; a level is one folder, or several joined with "+"
# (e.g. "app;ui;export+files;creation;engine"). A folder may include its own headers and those of
# every level below its own. Every file under ROOT/<folder> is read; a line
# "#include "<folder>/..."" (or <folder/...>, or "../<folder>/...") naming a folder it may not
# include is reported with its file and line number, and the script ends with an error. Every
# folder of ROOT must be named in LAYERS, so that a new folder is not left unchecked.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=... -DLAYERS=... -P check_layers.cmake")
endif()

# Every folder named, and the folders not below each level (its own level and those above).
set(named)
set(above)
set(level_number 0)
foreach(level IN LISTS LAYERS)
  string(REPLACE "+" ";" folders "${level}")
  set(not_below_${level_number} ${above} ${folders})
  list(APPEND above ${folders})
  list(APPEND named ${folders})
  math(EXPR level_number "${level_number} + 1")
endforeach()

file(GLOB present LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
foreach(folder IN LISTS present)
  if(IS_DIRECTORY ${ROOT}/${folder} AND NOT folder IN_LIST named)
    message(FATAL_ERROR "${ROOT}/${folder} is in no layer: the list of layers is out of date")
  endif()
endforeach()

set(offences)
set(checked 0)
set(level_number 0)
foreach(level IN LISTS LAYERS)
  string(REPLACE "+" ";" folders "${level}")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY ${ROOT}/${folder})
      message(FATAL_ERROR "no folder ${ROOT}/${folder}: the list of layers is out of date")
    endif()
    set(forbidden ${not_below_${level_number}})
    list(REMOVE_ITEM forbidden ${folder})
    if(NOT forbidden)
      continue()  # the top: it may include anything
    endif()
    list(JOIN forbidden "|" alternatives)
    set(upward "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\./)*(${alternatives})/")
    file(GLOB_RECURSE sources LIST_DIRECTORIES false ${ROOT}/${folder}/*)
    foreach(source IN LISTS sources)
      math(EXPR checked "${checked} + 1")
      file(STRINGS ${source} lines ENCODING UTF-8)
      set(number 0)
      foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "${upward}")
          file(RELATIVE_PATH shown ${ROOT} ${source})
          list(APPEND offences "${shown}:${number}: ${line}  (${folder} may not include ${CMAKE_MATCH_2})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  math(EXPR level_number "${level_number} + 1")
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no files found under ${LAYERS} in ${ROOT}")
endif()
if(offences)
  list(JOIN offences "\n  " shown)
  message(FATAL_ERROR "a layer includes a header of a layer above it or beside it:\n  ${shown}")
endif()
message(STATUS "${checked} files of ${LAYERS}: every include points down")
