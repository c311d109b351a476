#pragma once

// The diagnostic text of a protocol message, for log lines only; nothing reads it back.
//
//   DiagnosticJson(message)  {"freeDiskpace":"-1","attStatus":"3"}
//
// It is the protobuf library's proto3 JSON with its default settings: lower camel case keys, fields
// at their defaults left out, 64-bit integers quoted, enumerations by name, no white space.

#include <google/protobuf/message.h>

#include <string>

namespace protocol {

// Never fails: should the printer refuse a message, the library's one-line text form is given instead.
// Bytes of a string field that are not UTF-8 are left out of the text (the library logs an error).
std::string DiagnosticJson(const google::protobuf::Message& message);

}  // namespace protocol
