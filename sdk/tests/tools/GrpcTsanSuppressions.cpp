// ThreadSanitizer sees the Debian gRPC, Abseil, protobuf and OpenSSL libraries without their own
// instrumentation, so their internal locking looks like races; reports whose stacks run through them are
// not this code's.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libgrpc\n"
           "race:libgpr\n"
           "race:libabsl\n"
           "race:libprotobuf\n"
           "race:libcrypto\n"
           "race:libssl\n"
           "deadlock:libgrpc\n"
           "deadlock:libabsl\n";
}
