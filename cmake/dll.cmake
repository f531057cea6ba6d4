# The C++ runtime is linked in; ASLR and DEP are on.
add_link_options(-static LINKER:--dynamicbase,--nxcompat)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The export table of both DLLs, made from the Ordinaltabelle in the public header.
set(ORDINALTABELLE_DEF ${PROJECT_BINARY_DIR}/ordinaltabelle.def)
block()
  set(header ${PROJECT_SOURCE_DIR}/include/elster.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} rows REGEX "^ *ELSTER_ORDINAL_")
  list(TRANSFORM rows REPLACE "^ *ELSTER_ORDINAL_([A-Za-z]+) = ([0-9]+).*" "\\1 @\\2")
  list(JOIN rows "\n" rows)
  file(GENERATE OUTPUT ${ORDINALTABELLE_DEF} CONTENT "EXPORTS\n${rows}\n")
endblock()
