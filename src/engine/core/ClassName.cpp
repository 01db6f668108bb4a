/*
 * Demangles a type's name and joins its parts with dots; the short form is cut from the full one.
 */
#include "engine/core/ClassName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string FullClassName(const std::type_info& type) {
    if (type == typeid(std::string)) return "std.string";

    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string SimpleClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    // The search starts at the first "<", so dots inside template arguments do not count:
    // "A.Box<B.C>" gives "Box<B.C>". Without a "<" it starts at the end.
    const size_t lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}  // namespace Engine
