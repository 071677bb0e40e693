# embed_files(<target> NAMESPACE <ns> ROOT <folder> FILES <path>...): a static library holding the files'
# bytes in read-only data (one assembler `.incbin` per file, never a C array) and a generated index of them.
# Each path is relative to ROOT and is also the file's path inside the index. The library defines
# cmrc::<ns>::get_filesystem() and the access functions <ns>::get_embedded_file() and
# <ns>::iterate_embedded_directory(), declared in the generated header "embed/<ns>.hpp".
set(_embed_module_dir ${CMAKE_CURRENT_LIST_DIR})

function(embed_files target)
  cmake_parse_arguments(arg "" "NAMESPACE;ROOT" "FILES" ${ARGN})
  set(out_dir ${PROJECT_BINARY_DIR}/gen/embed)
  file(MAKE_DIRECTORY ${out_dir})
  set(asm "")
  set(decls "")
  set(files "")
  set(dirs "")
  set(count 0)
  list(SORT arg_FILES)
  foreach(path IN LISTS arg_FILES)
    set(source ${arg_ROOT}/${path})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "embed_files: ${source} does not exist")
    endif()
    set(symbol "${arg_NAMESPACE}_file_${count}")
    string(APPEND asm "    .global ${symbol}_begin\n    .global ${symbol}_end\n    .balign 16\n"
      "${symbol}_begin:\n    .incbin \"${source}\"\n${symbol}_end:\n")
    string(APPEND decls "extern const char ${symbol}_begin[];\nextern const char ${symbol}_end[];\n")
    string(APPEND files "    {\"${path}\", ${symbol}_begin, ${symbol}_end},\n")
    # Every folder on the way to the file, parents first.
    get_filename_component(dir ${path} DIRECTORY)
    set(chain "")
    while(dir)
      list(PREPEND chain ${dir})
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    list(APPEND dirs ${chain})
    math(EXPR count "${count} + 1")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(dir_rows "")
  foreach(dir IN LISTS dirs)
    string(APPEND dir_rows "    \"${dir}\",\n")
  endforeach()

  set(asm_file ${out_dir}/${target}.S)
  file(GENERATE OUTPUT ${asm_file} CONTENT
    "    .section .rodata.${target}, \"a\"\n${asm}    .section .note.GNU-stack, \"\", @progbits\n")
  set(NS ${arg_NAMESPACE})
  set(DECLS "${decls}")
  set(FILES "${files}")
  set(DIRS "${dir_rows}")
  configure_file(${_embed_module_dir}/embed/Index.cpp.in ${out_dir}/${target}_index.cpp @ONLY)
  configure_file(${_embed_module_dir}/embed/Access.hpp.in ${out_dir}/${arg_NAMESPACE}.hpp @ONLY)
  list(TRANSFORM arg_FILES PREPEND ${arg_ROOT}/ OUTPUT_VARIABLE sources)
  set_source_files_properties(${asm_file} PROPERTIES OBJECT_DEPENDS "${sources}")

  add_library(${target} STATIC ${asm_file} ${out_dir}/${target}_index.cpp
    ${_embed_module_dir}/embed/Filesystem.cpp ${_embed_module_dir}/embed/Filesystem.hpp)
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/gen ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE project_flags)
endfunction()
