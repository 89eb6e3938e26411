#pragma once
// Where a command writes the output file the user named on its command line (`--out FILE`,
// a converter's <outfile>). Before writing, a command refuses an output that is one of its
// inputs with files::IsSameFile (common/files/file_identity.h).

#include <string>
#include <string_view>

namespace files {

// The name that stands for standard output after `--out`.
constexpr std::string_view kStandardOutputName = "-";

// True when `path` is "-" or reaches what standard output is (/dev/stdout, the terminal, the
// pipe or the file it was sent to): a command then writes no summary after its output.
bool IsStandardOutput(const std::string& path);

// Writes the whole content where `path` leads: "-" to standard output; into a character
// device or a pipe that is there (or a link to one), never replacing it; through the atomic
// write of the file's folder for a new or a regular file (a link to a file is followed, so
// the link stays). A folder, a block device or a socket is refused, as is a pipe no program
// reads (never waited for). Returns an empty text on success, else the reason.
std::string WriteOutputFile(const std::string& path, const std::string& content);

}  // namespace files
