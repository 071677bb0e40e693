# kessal_proto: every record schema, compiled once. protoc runs with -I kessal/protobuf/proto, so the
# descriptor names are the bare file names; the code lands in <build>/gen/kessal/protobuf/ and is included
# as "kessal/protobuf/<Record>.pb.h", from .cpp files only.
function(kessal_add_proto_library target proto_dir)
  file(GLOB protos CONFIGURE_DEPENDS ${proto_dir}/*.proto)
  set(out_dir ${PROJECT_BINARY_DIR}/gen/kessal/protobuf)
  file(MAKE_DIRECTORY ${out_dir})
  if(NOT protos)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_BINARY_DIR}/gen)
    target_link_libraries(${target} INTERFACE protobuf::libprotobuf)
    return()
  endif()
  add_library(${target} STATIC ${protos})
  protobuf_generate(TARGET ${target} LANGUAGE cpp APPEND_PATH
    IMPORT_DIRS ${proto_dir}
    PROTOC_OUT_DIR ${out_dir})
  get_target_property(generated ${target} SOURCES)
  list(FILTER generated INCLUDE REGEX "\\.pb\\.cc$")
  kessal_quiet_sources(${generated})
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/gen)
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
