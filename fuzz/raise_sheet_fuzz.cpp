// korvath --raise on any bytes as a saved character file, with the shipped data set: it
// raises or names why not, never crashes; a raised file reads back as a sheet and keeps the
// bytes after the old sheet as they were.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "korvath/commands/raise/raised_sheet.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/sheet/sheet_file_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const batch::DataSet kData = batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR)).data;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  random_source::RandomSource random(size);
  const raising::RaiseResult result =
      raising::RaiseSheet(bytes, "FUZZ.MK", kData,
                          {static_cast<std::int32_t>(size % 100000), true, size % 2 == 0}, random);
  const auto* raised = std::get_if<raising::RaisedSheet>(&result);
  if (!raised) return 0;
  const std::optional<sheet::SheetFileForm> before = sheet::SheetFileFormOf(bytes);
  const std::optional<sheet::SheetFileForm> after = sheet::SheetFileFormOf(raised->fileBytes);
  if (!before || !after) __builtin_trap();
  if (raised->fileBytes.substr(after->playerLinesStart) != bytes.substr(before->playerLinesStart)) {
    __builtin_trap();
  }
  return 0;
}
