/// Turns a sheet into C++.
#pragma once

#include <string>

#include "tools/sheet_export/Sheet.h"

namespace sheet_export {

struct Module {
  std::string header;
  std::string source;
};

/// The module app/`folder`/`name`, in the namespace app::`folder`.
Module writeModule(const Sheet& sheet, const std::string& folder, const std::string& name);

}  // namespace sheet_export
