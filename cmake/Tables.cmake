# kessal_generate_table(<target> <kind> OUTPUT <path> INPUTS <data file>...): at build time, runs
# cmake/tables/generate.py <kind> on the data files (paths relative to the calling folder) and adds the C++ it
# writes to <build>/gen/<path> to the target. The committed data files are the tables' only source; the
# generated code is never committed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_tables_generator ${CMAKE_CURRENT_LIST_DIR}/tables/generate.py)

function(kessal_generate_table target kind)
  cmake_parse_arguments(arg "" "OUTPUT" "INPUTS" ${ARGN})
  set(output ${PROJECT_BINARY_DIR}/gen/${arg_OUTPUT})
  list(TRANSFORM arg_INPUTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE inputs)
  add_custom_command(OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${_tables_generator} ${kind} ${inputs} ${output}
    DEPENDS ${_tables_generator} ${inputs}
    COMMENT "Generating ${arg_OUTPUT}"
    VERBATIM)
  # A custom command's rule belongs to the folder that declares it; the target of its own makes every
  # target built from the calling folder's area wait for the file.
  string(MAKE_C_IDENTIFIER "${arg_OUTPUT}" name)
  add_custom_target(generate_${name} DEPENDS ${output} SOURCES ${inputs})
  add_dependencies(${target} generate_${name})
  target_sources(${target} PRIVATE ${output})
endfunction()
