# Every project target links project_flags PRIVATE; nobody edits CMAKE_CXX_FLAGS.
add_library(project_flags INTERFACE)
target_compile_features(project_flags INTERFACE cxx_std_20)
target_compile_options(project_flags INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic>
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<BOOL:${KESSAL_WERROR}>>:-Werror>
  # clang checks the lock annotations of kessal/util/Mutex.hpp.
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:Clang>>:-Wthread-safety>)
target_include_directories(project_flags INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gen)

if(KESSAL_SANITIZE)
  string(REPLACE ";" "," _kessal_san "${KESSAL_SANITIZE}")
  target_compile_options(project_flags INTERFACE -fsanitize=${_kessal_san} -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  target_link_options(project_flags INTERFACE -fsanitize=${_kessal_san})
endif()

# Coverage for libFuzzer in every project object; only the fuzz targets link the fuzzer's main.
if(KESSAL_FUZZ)
  target_compile_options(project_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Every test binary links the whole library: lld links one in a quarter of the default linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KESSAL_LINKER_LLD)
if(KESSAL_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Generated sources are not ours to warn about.
function(kessal_quiet_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-w")
endfunction()
