/*
 * Holds the table of modes, builds the usage text from it and hands a command line to one entry's
 * run function. RunCommandLine answers --help and --version itself, then looks for the first
 * argument that names a mode and falls back to the first entry. Since usage and dispatch read the
 * same table, a mode added there appears in both.
 */
#include "korvath/commands/command_table.h"

#include <algorithm>
#include <array>

#include "korvath/commands/check/check_command.h"
#include "korvath/commands/html/html_command.h"
#include "korvath/commands/init/init_command.h"
#include "korvath/commands/json/json_command.h"
#include "korvath/commands/play/play_command.h"
#include "korvath/commands/raise/raise_command.h"
#include "korvath/commands/random/random_command.h"
#include "korvath/commands/roster/roster_command.h"

namespace commands {
namespace {

// The order matters twice: the usage text lists the modes in this order, and the first entry is
// the default that NamedCommand leaves out of its search. A line break inside a synopsis starts a
// continuation line, which SynopsisLines indents, while help texts are printed as they stand and
// so carry their own indentation and final line end.
constexpr std::array kCommands{
    Command{"", "[--seed N] [NOINI]",
            "  NOINI           ignore the settings file korvath.ini\n"
            "  --seed N        seed the dice with N, for a run that can be repeated\n",
            play::PlayCommand},
    Command{"--check", "--check [FOLDER]",
            "  --check [DIR]   check the data files of DIR (the working folder by default)\n"
            "                  and list every finding as file:line: message\n",
            data_check::CheckCommand},
    Command{"--init", "--init",
            "  --init          copy the default data set into the working folder, keeping\n"
            "                  every file that is already there\n",
            setup::InitCommand},
    Command{"--html", "--html SHEET [--out FILE]",
            "  --html SHEET    write the printable HTML page of the saved character file\n"
            "                  SHEET (either form) to SHEET.html, or to FILE with --out\n",
            html_command::HtmlCommand},
    Command{"--json", "--json SHEET [--out FILE]",
            "  --json SHEET    write the JSON document of the saved character file SHEET\n"
            "                  (either form) to SHEET.json, or to FILE with --out\n",
            json_command::JsonCommand},
    Command{"--random",
            "--random [--count N] [--mode player|dm] [--world CODE]\n"
            "[--race NAME] [--class NAME[/NAME...]] [--level N | --xp N]\n"
            "[--method N] [--seed N] [--short] [--json] [--html] [--out FOLDER]",
            "  --random        make N characters without the screen, choosing at random\n"
            "                  wherever a user would choose, and write each sheet under\n"
            "                  its default file name (with --json also NAME.json, with\n"
            "                  --html also the printable page NAME.html) into FOLDER\n",
            batch::RandomCommand},
    Command{"--raise",
            "--raise SHEET... (--xp N | --add-xp N) [--seed N] [--short]\n"
            "[--html] [--json]",
            "  --raise         raise every saved character file SHEET by the rules of\n"
            "                  Raise level to N experience (--xp) or by N more (--add-xp),\n"
            "                  spend what the new levels bring as --random does, and save\n"
            "                  each over itself (with --html and --json also its page and\n"
            "                  document)\n",
            raising::RaiseCommand},
    Command{"--roster", "--roster SHEET... [--out FILE]",
            "  --roster        write the party's roster, one row per saved character file\n"
            "                  SHEET, to FILE: a printable page (.html, roster.html by\n"
            "                  default) or CSV (.csv)\n",
            roster::RosterCommand},
};
static_assert(kCommands.front().name.empty(), "the interactive program is the first entry");

// The usage lines of one entry: "Usage: korvath" before the first line of the whole text,
// its width of blanks before every other.
std::string SynopsisLines(std::string_view synopsis, bool first) {
  // Both leads are 15 characters wide, so the synopses line up in one column.
  const std::string lead = first ? "Usage: korvath " : "       korvath ";
  std::string lines = lead;
  for (const char c : synopsis) {
    lines += c;
    // A continuation line gets 15 blanks and no program name, so the three-line synopsis of
    // --random still reads as one command.
    if (c == '\n') lines += std::string(lead.size(), ' ');
  }
  return lines + "\n";
}

// Finds the mode an argument selects, or null when it names none. The search starts at the second
// entry because the first has an empty name: an empty argument would otherwise select the
// interactive program and hide a mode named later on the line.
const Command* NamedCommand(const std::string& argument) {
  const auto entry = std::find_if(kCommands.begin() + 1, kCommands.end(),
                                  [&argument](const Command& c) { return c.name == argument; });
  // The pointer leads into the constant table, so it stays valid for the whole run.
  return entry == kCommands.end() ? nullptr : &*entry;
}

}  // namespace

std::span<const Command> CommandTable() {
  return kCommands;
}

std::string UsageText() {
  std::string text;
  // The text is still empty only while the first entry's argument is worked out, so just that
  // entry gets the "Usage:" lead.
  for (const Command& command : kCommands) text += SynopsisLines(command.synopsis, text.empty());
  text +=
      "Makes player characters on an 80x25 terminal from the data files of the\n"
      "working folder, and writes them as printable character sheets.\n"
      "\n";
  for (const Command& command : kCommands) text += command.help;
  return text +
         "  --help          show this text and exit\n"
         "  --version       show the version and exit\n";
}

int RunCommandLine(const std::vector<std::string>& arguments, CommandIo io) {
  const std::string usage = UsageText();
  // io is this function's own copy, so the caller's stays as it was; the modes get the usage text
  // through it.
  io.usage = usage;
  const auto holds = [&arguments](const char* option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  // Looked for before any mode is chosen, so "--random --help" prints the help and makes no
  // character. With both options on the line, --help wins.
  if (holds("--help")) {
    io.out << usage;
    return 0;
  }
  if (holds("--version")) {
    io.out << "korvath " << KORVATH_VERSION << "\n";
    return 0;
  }
  // The first mode named is the one that runs; it refuses whatever it does not own, other
  // modes' names included (--random has an --html of its own).
  for (const std::string& argument : arguments) {
    // The mode gets the whole line, with what stood before its name. For "NOINI --check" the first
    // argument names no mode, --check runs, and it is --check that refuses NOINI.
    if (const Command* named = NamedCommand(argument)) return named->run(arguments, io);
  }
  // Reached by an empty line and by one that names no mode, so an unknown option such as --colour
  // is refused by the interactive program's own parser.
  return kCommands.front().run(arguments, io);
}

}  // namespace commands
