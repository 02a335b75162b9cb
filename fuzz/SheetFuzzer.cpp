/// Any bytes as a sheet: it is exported, or refused with a SheetError.
#include <cstdint>

#include "tools/sheet_export/Module.h"
#include "tools/sheet_export/SheetError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace sheet_export;
  try {
    const Sheet sheet =
        readSheet({reinterpret_cast<const char*>(bytes), size}, {{"CAMPAIGN_HOST", "example.com"}});
    writeModule(sheet, "exported_data", "Table");
  } catch (const SheetError&) {
  }
  return 0;
}
