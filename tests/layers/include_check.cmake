# Runs the rows of TABLE (target|found or hidden|header|include folders…):
# compiles a file holding only the include of the header with the target's
# include folders, and checks that the header is found, or that the compiler
# stops because it is not. Every wrong row is reported.
file(STRINGS ${TABLE} rows)
file(MAKE_DIRECTORY ${WORK})
set(wrong 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(POP_FRONT fields target expect header)
  list(TRANSFORM fields PREPEND "-I")
  string(MAKE_C_IDENTIFIER "${target}_${header}" name)
  set(probe ${WORK}/${name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${fields} ${probe}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  # The compiler's words for a header it cannot find: g++'s, then clang's.
  string(FIND "${errors}" "${header}: No such file or directory" missing)
  if(missing EQUAL -1)
    string(FIND "${errors}" "'${header}' file not found" missing)
  endif()
  if(expect STREQUAL "found" AND NOT result EQUAL 0)
    message(SEND_ERROR "${target} should see ${header}:\n${errors}")
    math(EXPR wrong "${wrong} + 1")
  elseif(expect STREQUAL "hidden" AND (result EQUAL 0 OR missing EQUAL -1))
    message(SEND_ERROR "${target} should not see ${header}:\n${errors}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()
list(LENGTH rows count)
message(STATUS "${count} includes checked, ${wrong} wrong")
