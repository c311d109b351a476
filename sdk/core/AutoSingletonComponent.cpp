#include "sdk/core/AutoSingletonComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace veko::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full =
        (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());

    // Drop the qualifiers of the outermost name only; template arguments keep theirs.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace veko::detail
