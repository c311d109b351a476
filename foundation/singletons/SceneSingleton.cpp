#include "foundation/singletons/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Helper::Patterns::Singleton::detail {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full =
        status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());

    // Cut at the last "::" outside template arguments, so "a::B<c::D>" gives "B<c::D>".
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace Helper::Patterns::Singleton::detail
