# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the source that holds the shipped example fields, each table as the
# file has it: cmake -DSALIDA=... -DCARPETA=... -DNOMBRES=a,b,c -P Ejemplos.cmake
string(REPLACE "," ";" NOMBRES "${NOMBRES}")
set(filas "")
foreach(nombre ${NOMBRES})
  file(READ "${CARPETA}/${nombre}.csv" tabla)
  # The description is the file's first line, a comment.
  string(REGEX MATCH "^# ([^\n]*)" _ "${tabla}")
  set(descripcion "${CMAKE_MATCH_1}")
  string(REPLACE "\"" "\\\"" descripcion "${descripcion}")
  string(APPEND filas "    {\"${nombre}\", \"${descripcion}\", R\"velmora(${tabla})velmora\"},\n")
endforeach()
file(WRITE "${SALIDA}.nuevo" "// Made at build time from data/ejemplos/*.csv.\n#include \"Ejemplos.h\"\n\nnamespace {\nconst Ejemplo kEjemplos[] = {\n${filas}};\n} // namespace\n\nstd::span<const Ejemplo> ejemplos()\n{\n    return kEjemplos;\n}\n")
file(COPY_FILE "${SALIDA}.nuevo" "${SALIDA}" ONLY_IF_DIFFERENT)
