# Fails when a source file of the lower layers includes a header of the windows.
#
#   cmake -DROOT=<source folder> -DFOLDERS=<folder;folder...> -P check_layers.cmake
#
# Every file under ROOT/<folder> is read; a line "#include "ui/..."" (or <ui/...>, or
# "../ui/...") is reported with its file and line number, and the script ends with an error.
if(NOT ROOT OR NOT FOLDERS)
  message(FATAL_ERROR "usage: cmake -DROOT=... -DFOLDERS=... -P check_layers.cmake")
endif()

set(offences)
set(checked 0)
foreach(folder IN LISTS FOLDERS)
  if(NOT IS_DIRECTORY ${ROOT}/${folder})
    message(FATAL_ERROR "no folder ${ROOT}/${folder}: the list of layers is out of date")
  endif()
  file(GLOB_RECURSE sources LIST_DIRECTORIES false ${ROOT}/${folder}/*)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\./)*ui/")
        file(RELATIVE_PATH shown ${ROOT} ${source})
        list(APPEND offences "${shown}:${number}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no files found under ${FOLDERS} in ${ROOT}")
endif()
if(offences)
  list(JOIN offences "\n  " shown)
  message(FATAL_ERROR "a lower layer includes the windows' headers:\n  ${shown}")
endif()
message(STATUS "${checked} files of ${FOLDERS}: no include from ui/")
