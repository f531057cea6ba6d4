# The target `eric`: ERiC's declarations, and on Windows the import library that goes with them.

add_library(eric INTERFACE)
target_include_directories(eric INTERFACE ${PROJECT_SOURCE_DIR}/worker)

if(NOT WIN32)
  target_compile_definitions(eric INTERFACE ERIC_AUFRUF=)
  return()
endif()

# ERiC's calling convention, stated here and nowhere else.
set(ERIC_AUFRUF __stdcall)
target_compile_definitions(eric INTERFACE ERIC_AUFRUF=${ERIC_AUFRUF})

# The linker knows a __stdcall function as name@bytes. Each of ERiC's parameters takes four bytes.
set(ERICAPI_DEF ${PROJECT_BINARY_DIR}/ericapi.def)
block()
  set(header ${PROJECT_SOURCE_DIR}/worker/ericapi.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  string(REGEX MATCHALL "ERIC_AUFRUF Eric[A-Za-z]+\\([^)]*\\)" declarations "${text}")
  set(rows "")
  foreach(declaration IN LISTS declarations)
    string(REGEX MATCH "Eric[A-Za-z]+" symbol "${declaration}")
    if(ERIC_AUFRUF STREQUAL "__stdcall")
      string(REGEX MATCHALL "[^(][,)]" parameters "${declaration}")
      list(LENGTH parameters count)
      math(EXPR bytes "4 * ${count}")
      string(APPEND symbol "@${bytes}")
    endif()
    string(APPEND rows "${symbol}\n")
  endforeach()
  file(GENERATE OUTPUT ${ERICAPI_DEF} CONTENT "LIBRARY ericapi.dll\nEXPORTS\n${rows}")
endblock()

add_library(eric_import INTERFACE)
if(KORVEX_ERIC_IMPORTLIB)
  target_link_libraries(eric_import INTERFACE ${KORVEX_ERIC_IMPORTLIB})
else()
  # -k drops the @bytes from the names that are looked up in the DLL.
  add_custom_command(OUTPUT ericapi.a DEPENDS ${ERICAPI_DEF}
                     COMMAND ${CMAKE_DLLTOOL} -k -d ${ERICAPI_DEF} -l ericapi.a VERBATIM)
  add_custom_target(eric_importlib DEPENDS ericapi.a)
  add_dependencies(eric_import eric_importlib)
  target_link_libraries(eric_import INTERFACE ${PROJECT_BINARY_DIR}/ericapi.a)
endif()
