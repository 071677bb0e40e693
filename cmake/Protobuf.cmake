# kessal_proto: every record schema, compiled once. protoc runs with -I kessal/protobuf/proto, so the
# descriptor names are the bare file names; the code lands in <build>/gen/kessal/protobuf/ and is included
# as "kessal/protobuf/<Record>.pb.h", from .cpp files only.

# The protobuf runtime headers every record's header includes: the precompiled header of the targets whose
# sources nearly all read records.
set(kessal_protobuf_runtime <google/protobuf/message.h> <google/protobuf/generated_message_reflection.h>)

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
  # The target holds generated code only: no warnings, and one compiler run per batch of records, so the
  # protobuf headers every record includes, and the headers of the records it imports, are parsed once per batch
  # instead of once per record. Batches of 64 (three for today's schemas) cost about two thirds of batches of 16
  # in compiler time; one batch for all saves little more and runs alone on one core. Each record's
  # code names two file-level tables alike; they are renamed per record inside a batch. The header that
  # declares a structure member of the same name is read before any renaming.
  target_compile_options(${target} PRIVATE -w -include google/protobuf/generated_message_reflection.h)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 64
    UNITY_BUILD_UNIQUE_ID KESSAL_PROTO_UNIT
    UNITY_BUILD_CODE_BEFORE_INCLUDE "#define KESSAL_PROTO_PASTE2(a, b) a##b
#define KESSAL_PROTO_PASTE(a, b) KESSAL_PROTO_PASTE2(a, b)
#define schemas KESSAL_PROTO_PASTE(schemas_, KESSAL_PROTO_UNIT)
#define file_default_instances KESSAL_PROTO_PASTE(file_default_instances_, KESSAL_PROTO_UNIT)"
    UNITY_BUILD_CODE_AFTER_INCLUDE "#undef schemas
#undef file_default_instances")
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/gen)
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
