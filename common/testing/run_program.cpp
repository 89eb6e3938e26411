/*
 * Starts a program without a shell, polls it until it ends or the deadline passes, kills its
 * process group and only then collects its exit status and output. The separate process group is
 * what lets helpers be stopped together with the program. Output goes through a file in the given
 * home folder, so a talkative program cannot block on a full pipe.
 */
#include "common/testing/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testing_support {
namespace {

// The environment of this process with HOME replaced.
std::vector<std::string> EnvironmentWithHome(const std::filesystem::path& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // A match at position 0 drops only HOME itself; an entry such as "OLDHOME=/x" is kept.
    if (std::string_view(*entry).rfind("HOME=", 0) != 0) variables.emplace_back(*entry);
  }
  variables.push_back("HOME=" + home.string());
  return variables;
}

// The pointers lead into the given strings, which must stay alive and unchanged while the result
// is used. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Whether the child has ended; it stays unreaped, so its id still names its group.
bool HasEnded(pid_t child) {
  // With WNOHANG, waitid also returns 0 when no child has ended; the zeroed si_pid then differs
  // from the child's id.
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child;
}

// Waits for the child until the deadline, then ends what is left of its group (helpers it
// started, or everything when the deadline passed) and reaps it.
ProgramRun Await(pid_t child, std::chrono::seconds deadline) {
  ProgramRun run;
  const auto end = std::chrono::steady_clock::now() + deadline;
  // The child is checked before the clock, so one that ends during the last sleep still counts as
  // finished, and a zero deadline still gets one check.
  while (!(run.finished = HasEnded(child)) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(-child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that exits between the last check and the kill stays unfinished, with exit code -1.
  if (run.finished && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace

std::optional<std::filesystem::path> FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // An unset PATH is read as empty text, so no folder is searched.
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    // Directories need their own test because execute permission on them means they can be
    // searched, which access also accepts.
    if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                      std::chrono::seconds deadline) {
  // The home folder must exist and be writable, or the output file cannot be opened and the start
  // fails.
  const std::filesystem::path outputFile = home / "program-output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added, so standard output is already the file when it is
  // duplicated. Sharing one file offset keeps the two streams from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Zero makes the child's own id the group id, which Await relies on when it signals the negative
  // id.
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<std::string> argumentTexts = arguments;
  std::vector<std::string> environment = EnvironmentWithHome(home);
  std::vector<char*> argv = Pointers(argumentTexts);
  std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  const int failure =
      ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // A program that cannot be started gives the default result: unfinished, exit code -1 and no
  // output.
  if (failure != 0) return ProgramRun{};

  ProgramRun run = Await(child, deadline);
  run.output = ReadAll(outputFile);
  return run;
}

}  // namespace testing_support
