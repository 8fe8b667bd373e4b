# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's tests that need no toolkit: plain C++ programs that print
# "N passed, M failed", built wherever the engine is (another processor, a
# machine without Qt).
add_executable(nucleo_bits ${CMAKE_CURRENT_LIST_DIR}/nucleo_bits.cpp)
target_link_libraries(nucleo_bits PRIVATE velmora_lanes velmora_model)
target_include_directories(nucleo_bits PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_executable(motor_bits ${CMAKE_CURRENT_LIST_DIR}/motor_bits.cpp)
target_link_libraries(motor_bits PRIVATE velmora_analysis velmora_navigation)
foreach(prueba nucleo_bits motor_bits)
  if(EMSCRIPTEN)
    # One file (Node's own fetch cannot load a WebAssembly beside it), a
    # heap that may grow; CTest runs it with Node.
    target_link_options(${prueba} PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
  endif()
  add_test(NAME ${prueba} COMMAND ${prueba})
  if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    # qemu's arm64 has SVE vectors of 512 bits by default; the instruction
    # sets made for 128- and 256-bit SVE run with those lengths.
    foreach(bits 128 256)
      add_test(NAME ${prueba}_sve${bits} COMMAND ${prueba})
      set_tests_properties(${prueba}_sve${bits} PROPERTIES ENVIRONMENT "QEMU_CPU=max,sve${bits}=on")
    endforeach()
  endif()
endforeach()

# The page's session run natively: the browser's tests set the page against it.
if(NOT EMSCRIPTEN)
  add_executable(sesion_web ${CMAKE_CURRENT_LIST_DIR}/sesion_web.cpp ${PROJECT_SOURCE_DIR}/web/motor/Sesion.cpp)
  target_link_libraries(sesion_web PRIVATE velmora_analysis velmora_inspection velmora_navigation)
  target_include_directories(sesion_web PRIVATE ${PROJECT_SOURCE_DIR}/web/motor)
endif()
