/// Finds a data module's notification handlers by their names, at compile time.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "app/platform/Callback.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {

inline constexpr std::string_view NotifyMethodPrefix = "CS_";

struct Handler {
  std::string_view ntfName;
  int ntfId;
  platform::RecordHandler call;
};

/// Every method of the module's own class whose name is a protocol constant with the handler prefix. Such a
/// method that cannot take a record does not compile.
template <class Module>
std::vector<Handler> handlersOf(Module& module) {
  std::vector<Handler> handlers;
  const auto add = [&]<class Class, class Method>(std::string_view name, int id, Method Class::*method) {
    if constexpr (std::is_same_v<Class, Module> && std::is_function_v<Method>) {
      if (!name.starts_with(NotifyMethodPrefix)) return;
      handlers.push_back({name, id, [&module, method](const Value& record) { (module.*method)(record); }});
    }
  };
#define ZINT_CONSTANT(name, number) \
  if constexpr (requires { &Module::name; }) add(#name, zint::name, &Module::name);
#include "app/zint/zint_macro_auto.inc"
#undef ZINT_CONSTANT
  return handlers;
}

}  // namespace app::data
