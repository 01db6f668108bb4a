#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name with its namespaces, joined by dots: "Events.GlobalEventManager".
std::string FullClassName(const std::type_info& type);

/// A class's name without its namespaces: "GlobalEventManager".
std::string SimpleClassName(const std::type_info& type);

}  // namespace Engine
