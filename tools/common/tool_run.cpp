/*
 * Takes a converter from its arguments to an exit code. ToolMain supplies the real streams and the
 * working folder, while RunTool takes them as parameters and answers whatever needs no file.
 * Convert then reads, compares identities, decodes, converts, encodes and writes, in that order.
 * The write comes last, so an unreadable input or a refusal leaves the output file as it was.
 */
#include "tools/common/tool_run.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "common/files/file_identity.h"
#include "common/files/output_file.h"
#include "tools/common/input_file.h"
#include "tools/common/kept_encoding.h"
#include "tools/common/tool_command_line.h"

namespace tools {
namespace {

constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kDefaultColour = "\x1b[39m";

void ShowUsage(const Tool& tool, std::ostream& out) {
  for (std::string_view line : tool.usage) out << line << "\n";
}

void ShowHelp(const Tool& tool, std::ostream& out) {
  ShowUsage(tool, out);
  out << "\n"
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n";
}

// A refusal in red on a terminal, the colour set back after it.
void ShowRefusal(const Console& console, std::string_view message) {
  // The escape codes are left out without colour, so redirected output holds the bare message.
  if (console.colour) {
    console.out << kRed << message << kDefaultColour << "\n";
  } else {
    console.out << message << "\n";
  }
}

int ReportFileFailure(const Tool& tool, const Console& console, const std::string& name,
                      const std::string& reason) {
  console.err << tool.name << ": " << name << ": " << reason << "\n";
  return 1;
}

int Convert(const Tool& tool, const std::string& inputName, const std::string& outputName,
            const Console& console, const files::FileRoot& folder) {
  const InputFile input = ReadInputFile(folder.PathOf(inputName));
  if (!input.failure.empty()) return ReportFileFailure(tool, console, inputName, input.failure);
  // Needs the identity from the read, and catches links and other spellings of a path that the
  // comparison of names in RunTool lets through.
  if (files::IsSameFile(folder.PathOf(outputName), input.identity)) {
    ShowRefusal(console, kSameFile);
    return 0;
  }
  const DecodedInput decoded = DecodeInput(input.content);
  const Conversion conversion = tool.convert(decoded.text);
  if (!conversion.refusal.empty()) {
    ShowRefusal(console, conversion.refusal);
    return 0;
  }
  // A copy, because EncodeOutput appends the characters lost in encoding to the converter's own
  // notes.
  std::vector<text::Diagnostic> notes = conversion.notes;
  const std::string output = EncodeOutput(conversion.output, decoded, notes);
  // The two sources of notes are each added in one go, so sorting mixes them by input line; being
  // stable, it keeps the order of notes on the same line.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const auto& a, const auto& b) { return a.line < b.line; });
  for (const text::Diagnostic& finding : notes) {
    console.err << tool.name << ": " << inputName << ":" << finding.line << ": " << finding.message
                << "\n";
  }
  const std::string failure = files::WriteOutputFile(folder.PathOf(outputName).string(), output);
  return failure.empty() ? 0 : ReportFileFailure(tool, console, outputName, failure);
}

}  // namespace

int RunTool(const Tool& tool, const std::vector<std::string>& arguments, const Console& console,
            const files::FileRoot& folder) {
  const ToolCommandLine line = ParseToolCommandLine(arguments);
  // Tested first, so a reported option error wins over --help and --version.
  if (!line.error.empty()) {
    console.err << tool.name << ": " << line.error << "\n";
    ShowHelp(tool, console.err);
    return 2;
  }
  if (line.help) {
    ShowHelp(tool, console.out);
    return 0;
  }
  if (line.version) {
    console.out << tool.name << " " << KORVATH_VERSION << "\n";
    return 0;
  }
  if (line.names.size() < 2) {
    ShowUsage(tool, console.out);
    return 0;
  }
  // Compares the texts alone, before any file is looked at, so equal names are refused even when
  // no such file exists.
  if (line.names[0] == line.names[1]) {
    ShowRefusal(console, kSameFile);
    return 0;
  }
  return Convert(tool, line.names[0], line.names[1], console, folder);
}

int ToolMain(const Tool& tool, int argc, char** argv) {
  // Colour depends on standard output alone, where refusals go; redirecting standard error does
  // not change it.
  const Console console{std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1};
  const files::FileRoot folder(std::filesystem::current_path());
  return RunTool(tool, std::vector<std::string>(argv + 1, argv + argc), console, folder);
}

}  // namespace tools
