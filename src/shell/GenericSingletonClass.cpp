/*
 * Turns a runtime type name into the bare class name by demangling it and cutting off template
 * arguments and qualifiers.
 */
#include "shell/GenericSingletonClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace singleton_detail {

std::string typeName(const std::type_info& t) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free releases it; on failure the raw name
  // is used.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && d ? d.get() : t.name();
  // Drop namespaces and template arguments: the bare class name.
  if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  // Template arguments go first because they may hold "::" themselves: "a::Foo<b::Bar>" becomes
  // "a::Foo", then "Foo". In the other order "Bar>" would be left.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace singleton_detail
