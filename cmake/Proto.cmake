# dravel_outer_proto: protoc's own classes for docs/outer.proto, generated at build time. The tests hold our
# encoding against them, and the benchmark measures a bare client and server that use them.

set(DRAVEL_OUTER_PROTO ${PROJECT_SOURCE_DIR}/docs/outer.proto)
set(DRAVEL_OUTER_PROTO_DIR ${PROJECT_BINARY_DIR}/generated/outer_proto)

add_custom_command(
    OUTPUT ${DRAVEL_OUTER_PROTO_DIR}/outer.pb.cc ${DRAVEL_OUTER_PROTO_DIR}/outer.pb.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DRAVEL_OUTER_PROTO_DIR}
    COMMAND protobuf::protoc --cpp_out=${DRAVEL_OUTER_PROTO_DIR} --proto_path=${PROJECT_SOURCE_DIR}/docs
            ${DRAVEL_OUTER_PROTO}
    DEPENDS ${DRAVEL_OUTER_PROTO} protobuf::protoc
    COMMENT "Generating the outer protocol's classes"
    VERBATIM)

add_library(dravel_outer_proto STATIC ${DRAVEL_OUTER_PROTO_DIR}/outer.pb.cc)
# The generated code is not ours to keep free of warnings.
target_include_directories(dravel_outer_proto SYSTEM PUBLIC ${DRAVEL_OUTER_PROTO_DIR})
target_compile_options(dravel_outer_proto PRIVATE -w)
target_link_libraries(dravel_outer_proto PUBLIC protobuf::libprotobuf)
