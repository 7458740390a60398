# cmake -DOUTPUT=FILE -DFILES="a|b|c" -P join_parts.cmake: writes the files'
# contents one after another into FILE, with the harnesses' part separator
# (the byte 0x1D) between them.
string(REPLACE "|" ";" files "${FILES}")
string(ASCII 29 separator)
set(joined "")
set(first TRUE)
foreach(file ${files})
  file(READ ${file} content)
  if(NOT first)
    string(APPEND joined "${separator}")
  endif()
  string(APPEND joined "${content}")
  set(first FALSE)
endforeach()
file(WRITE ${OUTPUT} "${joined}")
