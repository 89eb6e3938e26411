/*
 * Turns saved character sheets into one roster file, as a page or as CSV. RosterCommand parses the
 * arguments and hands over to RunRoster, which loads the data set, refuses an output that is one
 * of the sheets, reads the sheets one by one and writes the result once at the end. Nothing is
 * written before all the sheets have been read, and a sheet that fails is reported and skipped.
 */
#include "korvath/commands/roster/roster_command.h"

#include <optional>
#include <variant>

#include "common/files/file_identity.h"
#include "common/files/output_file.h"
#include "korvath/commands/roster/roster_csv.h"
#include "korvath/commands/roster/roster_page.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/commands/shared/sheet_file.h"

namespace roster {
namespace {

// The character of one sheet, or none after naming the sheet and the reason on `err`.
std::optional<character::Character> ReadCharacter(const std::string& path,
                                                  const batch::DataSet& data, std::ostream& err) {
  const batch::SheetFileRead read = batch::ReadSheetFile(path);
  if (!read.bytes) {
    err << "korvath: " << read.error << ", left out\n";
    return std::nullopt;
  }
  commands::SheetCharacter made = commands::CharacterOfSheet(*read.bytes, path, data);
  // The result holds either a problem text or a character; once the text is ruled out, the get
  // below cannot throw.
  if (const std::string* problem = std::get_if<std::string>(&made)) {
    err << "korvath: " << *problem << ", left out\n";
    return std::nullopt;
  }
  return std::get<character::Character>(std::move(made));
}

// The sheet that is the output file itself (the same device and inode); none.
std::optional<std::string> SheetThatIsOut(const RosterOptions& options) {
  if (files::IsStandardOutput(options.out)) return std::nullopt;
  for (const std::string& sheet : options.sheets) {
    // A sheet without an identity is passed over here; ReadCharacter reports it if it cannot be
    // read.
    const std::optional<files::FileIdentity> identity = files::IdentityOf(sheet);
    // Compares the files and not the path texts, so a symbolic link to a sheet is caught too.
    if (identity && files::IsSameFile(options.out, *identity)) return sheet;
  }
  return std::nullopt;
}

}  // namespace

int RunRoster(const RosterOptions& options, const files::FileRoot& data, std::ostream& out,
              std::ostream& err) {
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data, batch::DataUse::kSavedSheet);
  if (!loaded.error.empty()) {
    err << "korvath: " << loaded.error << "\n";
    return 2;
  }
  // Has to come before the write, which would replace the sheet with the roster.
  if (const std::optional<std::string> sheet = SheetThatIsOut(options)) {
    err << "korvath: --out " << options.out << " is the sheet " << *sheet << "; nothing written\n";
    return 1;
  }
  std::vector<character::Character> party;
  for (const std::string& path : options.sheets) {
    // The party keeps the order of the sheets given.
    if (auto c = ReadCharacter(path, loaded.data, err)) party.push_back(std::move(*c));
  }
  if (party.empty()) {
    err << "korvath: no sheet could be read; " << options.out << " not written\n";
    return 1;
  }
  const std::string failure =
      files::WriteOutputFile(options.out, options.csv ? RosterCsv(party) : RosterPage(party));
  if (!failure.empty()) {
    err << "korvath: cannot write " << options.out << ": " << failure << "\n";
    return 1;
  }
  // When the roster itself goes to standard output, no summary line is added.
  if (!files::IsStandardOutput(options.out)) {
    out << "written: " << options.out << " (" << party.size()
        << (party.size() == 1 ? " character)" : " characters)") << "\n";
  }
  // With 3 sheets and 1 left out, the roster of 2 is written and the code is still 1.
  return party.size() == options.sheets.size() ? 0 : 1;
}

int RosterCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const RosterOptions options = ParseRosterOptions(arguments);
  if (!options.error.empty()) return commands::UsageError(io, options.error);
  return RunRoster(options, files::FileRoot(io.folder), io.out, io.err);
}

}  // namespace roster
