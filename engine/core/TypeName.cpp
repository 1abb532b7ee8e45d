/*
 * Demangles type names through the C++ ABI, returning the input unchanged on failure.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    if (status != 0 || !out) return mangled;
    std::string s = out;
    // The buffer comes from malloc.
    std::free(out);
    return s;
}

}  // namespace engine
