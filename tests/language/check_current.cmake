# Copies the .ts files, brings the copies up to date with the sources (lupdate) and checks them.
#
#   cmake -DTS_FILES=<a.ts|b.ts> -DCOPIES=<copy of a|copy of b> -DLUPDATE=<lupdate>
#         -DINCLUDE=<source folder> -DSOURCES=<list file> -DCHECK=<check_translations.py>
#         -P check_current.cmake
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
string(REPLACE "|" ";" COPIES "${COPIES}")
list(LENGTH TS_FILES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET TS_FILES ${i} ts)
  list(GET COPIES ${i} copy)
  get_filename_component(folder ${copy} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${INCLUDE}
                          @${SOURCES} -ts ${copy}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${copy}")
  endif()
endforeach()
execute_process(COMMAND python3 ${CHECK} ${COPIES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "texts without a finished translation (bring the .ts files up to date with "
                      "the update_translations target and translate them)")
endif()
