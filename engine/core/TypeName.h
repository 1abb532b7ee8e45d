// TypeName.h — the simple class name of a type ("ScenesLoader", without namespaces).
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
std::string SimpleTypeName() {
    std::string full = Demangle(typeid(T).name());
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
