# C++ from .proto schema files, generated into the build tree by protoc and the gRPC plugin.
#
# proto_generate_library(<target> IMPORT_ROOT <dir> PROTOS <files...> [GRPC_PROTOS <files...>])
#   PROTOS are paths relative to IMPORT_ROOT, exactly as the schemas import each other; the generated
#   files keep that tree under ${CMAKE_BINARY_DIR}/generated/<target> (several schemas share a base
#   name). GRPC_PROTOS, a subset of PROTOS, also get the gRPC service classes; the other files keep
#   their service declarations in the descriptors only. The library is compiled without the project's
#   warnings, and its include directory is a system one so that our code including it stays clean.
include_guard(GLOBAL)

find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)

function(proto_generate_library target)
  cmake_parse_arguments(ARG "" "IMPORT_ROOT" "PROTOS;GRPC_PROTOS" ${ARGN})
  if(NOT ARG_IMPORT_ROOT OR NOT ARG_PROTOS)
    message(FATAL_ERROR "proto_generate_library(${target}): IMPORT_ROOT and PROTOS are required")
  endif()
  foreach(proto IN LISTS ARG_GRPC_PROTOS)
    if(NOT proto IN_LIST ARG_PROTOS)
      message(FATAL_ERROR "proto_generate_library(${target}): ${proto} is in GRPC_PROTOS but not in PROTOS")
    endif()
  endforeach()

  set(out_dir ${CMAKE_BINARY_DIR}/generated/${target})
  # An import's change can change the importer's output, so every file depends on the whole group.
  list(TRANSFORM ARG_PROTOS PREPEND ${ARG_IMPORT_ROOT}/ OUTPUT_VARIABLE schema_files)

  set(sources)
  foreach(proto IN LISTS ARG_PROTOS)
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    set(outputs ${out_dir}/${stem}.pb.h ${out_dir}/${stem}.pb.cc)
    set(plugin_args)
    if(proto IN_LIST ARG_GRPC_PROTOS)
      list(APPEND outputs ${out_dir}/${stem}.grpc.pb.h ${out_dir}/${stem}.grpc.pb.cc)
      set(plugin_args --grpc_out=${out_dir} --plugin=protoc-gen-grpc=$<TARGET_FILE:gRPC::grpc_cpp_plugin>)
    endif()
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND protobuf::protoc --proto_path=${ARG_IMPORT_ROOT} --cpp_out=${out_dir} ${plugin_args} ${proto}
      DEPENDS ${schema_files} protobuf::protoc gRPC::grpc_cpp_plugin
      WORKING_DIRECTORY ${ARG_IMPORT_ROOT}
      COMMENT "Generating C++ from ${proto}"
      VERBATIM)
    list(APPEND sources ${outputs})
  endforeach()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} SYSTEM PUBLIC ${out_dir})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
  if(ARG_GRPC_PROTOS)
    target_link_libraries(${target} PUBLIC gRPC::grpc++)
  endif()
endfunction()
