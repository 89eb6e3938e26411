// Kills a program with SIGKILL at random moments while it saves over an existing file, and
// checks after each kill that the file is the complete old or the complete new one, and
// after the next complete save that no temporary file remains.
//
//   kill_during_save ITERATIONS FOLDER TARGET KEYS_A KEYS_B -- PROGRAM [ARGUMENT...]
//
// The program runs in FOLDER on a pseudo terminal of 80 x 25. KEYS_A and KEYS_B are two key
// files that make it save two different versions of TARGET; each holds the keys up to the
// save, a line "--save--", and the keys that start the save and end the program (a program
// that takes no keys has two empty files). The kill falls uniformly within the time a
// complete save takes from those last keys (from its start for a program that takes no
// keys) to the program's end. A "%V" in an argument
// stands for the version saved ("a" or "b"), for a program that takes no keys and saves
// what another input file gives (a converter: `%V.txt OUT.TXT`).
//
//   kill_during_save ITERATIONS FOLDER TARGET --growing -- PROGRAM [ARGUMENT...]
//
// The same for a program that takes no keys and saves over TARGET what it makes of TARGET
// (korvath --raise): each run's new file is the one a complete run makes from a copy of
// the folder, so after each kill TARGET must be the old file or that new one.

#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Keys {
  std::string beforeSave;
  std::string save;
};

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

Keys ReadKeys(const fs::path& path) {
  const std::string all = ReadWhole(path);
  const std::string marker = "--save--\n";
  const std::size_t at = all.find(marker);
  if (at == std::string::npos) return {"", all};
  return {all.substr(0, at), all.substr(at + marker.size())};
}

// A program started on a pseudo terminal, its output drained as it comes.
class Run {
 public:
  Run(const fs::path& folder, const std::vector<std::string>& command) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0) std::_Exit(126);
      ::setenv("TERM", "xterm", 1);
      std::vector<char*> argv;
      for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      std::_Exit(127);
    }
  }
  ~Run() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  // Reads what the program writes until it has been quiet for `quiet`.
  void Settle(std::chrono::milliseconds quiet) {
    auto last = Clock::now();
    while (Clock::now() - last < quiet) {
      if (Drain()) last = Clock::now();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Sends keys; after an Esc followed by a key that starts no cursor key it waits past the
  // terminal's escape delay, so that the Esc stands alone. A last Esc stands alone anyway,
  // and waiting after it would put every kill after the save it starts.
  void Send(const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (::write(master_, &keys[i], 1) != 1) return;
      const bool isLast = i + 1 == keys.size();
      const bool startsCursorKey = !isLast && (keys[i + 1] == '[' || keys[i + 1] == 'O');
      if (keys[i] == '\x1b' && !isLast && !startsCursorKey) {
        Settle(std::chrono::milliseconds(80));
      }
    }
    Drain();
  }
  // Waits for the end, draining output; false when it did not end within the bound.
  bool WaitForEnd(std::chrono::seconds bound) {
    const auto until = Clock::now() + bound;
    while (Clock::now() < until) {
      Drain();
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    reaped_ = true;
  }

 private:
  bool Drain() {
    bool read = false;
    char buffer[4096];
    for (;;) {
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(master_, &fds);
      timeval none{0, 0};
      if (::select(master_ + 1, &fds, nullptr, nullptr, &none) <= 0) return read;
      if (::read(master_, buffer, sizeof buffer) <= 0) return read;
      read = true;
    }
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

// Files of the folder other than the ones that were there at the start.
std::vector<std::string> NewFiles(const fs::path& folder, const std::vector<std::string>& known) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    bool isKnown = false;
    for (const std::string& k : known) isKnown = isKnown || k == name;
    if (!isKnown) found.push_back(name);
  }
  return found;
}

// The command of one version: every "%V" replaced by "a" or "b".
std::vector<std::string> CommandOf(std::vector<std::string> command, int version) {
  for (std::string& word : command) {
    for (std::size_t at = word.find("%V"); at != std::string::npos; at = word.find("%V", at)) {
      word.replace(at, 2, version == 0 ? "a" : "b");
    }
  }
  return command;
}

// Plays the keys up to the save and sends the save keys; returns the moment the save
// starts. A program that takes no keys saves from its start.
Clock::time_point StartSave(Run& run, const Keys& keys) {
  if (keys.beforeSave.empty() && keys.save.empty()) return Clock::now();
  run.Settle(std::chrono::milliseconds(150));
  run.Send(keys.beforeSave);
  run.Settle(std::chrono::milliseconds(150));
  const auto start = Clock::now();
  run.Send(keys.save);
  return start;
}

// One save up to the end; returns the time from the start of the save to the end.
double CompleteSave(const fs::path& folder, const std::vector<std::string>& command,
                    const Keys& keys) {
  Run run(folder, command);
  const auto start = StartSave(run, keys);
  if (!run.WaitForEnd(std::chrono::seconds(20))) {
    std::cerr << "the program did not end after a complete save\n";
    std::exit(2);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The target as a complete run makes it from the folder as it stands, run on a copy.
std::string CompleteSaveOfCopy(const fs::path& folder, const std::vector<std::string>& command,
                               const std::string& target, double& took) {
  const fs::path copy = folder.string() + ".copy";
  fs::remove_all(copy);
  fs::copy(folder, copy, fs::copy_options::recursive);
  took = CompleteSave(copy, command, {});
  const std::string made = ReadWhole(copy / target);
  fs::remove_all(copy);
  return made;
}

// The kills of a program whose new file grows out of the old one.
int KillGrowing(int iterations, const fs::path& folder, const std::string& target,
                const std::vector<std::string>& command) {
  std::vector<std::string> known;
  for (const auto& entry : fs::directory_iterator(folder)) {
    known.push_back(entry.path().filename().string());
  }
  double window = 0;
  if (CompleteSaveOfCopy(folder, command, target, window) == ReadWhole(folder / target)) {
    std::cerr << "a complete run leaves " << target << " as it was\n";
    return 2;
  }
  std::mt19937_64 random(std::random_device{}());
  std::uniform_real_distribution<double> moment(0.0, window);
  int keptOld = 0, gotNew = 0, lost = 0, temporaryAfterKill = 0, leftAfterSave = 0;
  for (int i = 0; i < iterations; ++i) {
    const std::string old = ReadWhole(folder / target);
    double took = 0;
    const std::string made = CompleteSaveOfCopy(folder, command, target, took);
    {
      Run run(folder, command);
      const auto start = StartSave(run, {});
      std::this_thread::sleep_until(start + std::chrono::duration<double>(moment(random)));
      run.Kill();
    }
    const std::string now = ReadWhole(folder / target);
    if (now == old) {
      ++keptOld;
    } else if (now == made) {
      ++gotNew;
    } else {
      ++lost;
      std::cerr << "iteration " << i << ": " << target << " is neither the old file nor the new ("
                << now.size() << " bytes)\n";
    }
    if (!NewFiles(folder, known).empty()) ++temporaryAfterKill;
    const std::string next = CompleteSaveOfCopy(folder, command, target, took);
    CompleteSave(folder, command, {});
    for (const std::string& name : NewFiles(folder, known)) {
      ++leftAfterSave;
      std::cerr << "iteration " << i << ": " << name << " remains after the next save\n";
    }
    if (ReadWhole(folder / target) != next) ++lost;
  }
  std::printf(
      "%d kills within %.1f ms of the save: old file kept %d, new file %d, files lost or "
      "half-written %d, temporary files left by the kill %d, left after the next save %d\n",
      iterations, window * 1000, keptOld, gotNew, lost, temporaryAfterKill, leftAfterSave);
  return lost == 0 && leftAfterSave == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 7 && std::string(argv[4]) == "--growing" && std::string(argv[5]) == "--") {
    std::vector<std::string> command(argv + 6, argv + argc);
    command[0] = fs::absolute(command[0]).string();
    return KillGrowing(std::atoi(argv[1]), fs::absolute(argv[2]), argv[3], command);
  }
  if (argc < 8 || std::string(argv[6]) != "--") {
    std::cerr << "usage: kill_during_save ITERATIONS FOLDER TARGET KEYS_A KEYS_B -- PROGRAM "
                 "[ARGUMENT...]\n"
                 "       kill_during_save ITERATIONS FOLDER TARGET --growing -- PROGRAM "
                 "[ARGUMENT...]\n";
    return 2;
  }
  const int iterations = std::atoi(argv[1]);
  const fs::path folder = fs::absolute(argv[2]);
  const std::string target = argv[3];
  const Keys keys[2] = {ReadKeys(argv[4]), ReadKeys(argv[5])};
  std::vector<std::string> commandOfAll(argv + 7, argv + argc);
  commandOfAll[0] = fs::absolute(commandOfAll[0]).string();
  const std::vector<std::string> command[2] = {CommandOf(commandOfAll, 0),
                                               CommandOf(commandOfAll, 1)};

  std::vector<std::string> known;
  for (const auto& entry : fs::directory_iterator(folder)) {
    known.push_back(entry.path().filename().string());
  }
  if (!fs::exists(folder / target)) known.push_back(target);
  // Both versions, and the time a complete save takes.
  std::string version[2];
  double window = 0;
  for (int v = 0; v < 2; ++v) {
    window = std::max(window, CompleteSave(folder, command[v], keys[v]));
    version[v] = ReadWhole(folder / target);
  }
  if (version[0] == version[1]) {
    std::cerr << "the two key files save the same file\n";
    return 2;
  }
  std::mt19937_64 random(std::random_device{}());
  std::uniform_real_distribution<double> moment(0.0, window);
  int current = 1, keptOld = 0, gotNew = 0, lost = 0, temporaryAfterKill = 0, leftAfterSave = 0;
  for (int i = 0; i < iterations; ++i) {
    const int next = 1 - current;
    {
      Run run(folder, command[next]);
      const auto start = StartSave(run, keys[next]);
      std::this_thread::sleep_until(start + std::chrono::duration<double>(moment(random)));
      run.Kill();
    }
    const std::string now = ReadWhole(folder / target);
    if (now == version[current]) {
      ++keptOld;
    } else if (now == version[next]) {
      ++gotNew;
    } else {
      ++lost;
      std::cerr << "iteration " << i << ": " << target << " is neither version (" << now.size()
                << " bytes)\n";
    }
    if (!NewFiles(folder, known).empty()) ++temporaryAfterKill;
    CompleteSave(folder, command[next], keys[next]);
    for (const std::string& name : NewFiles(folder, known)) {
      ++leftAfterSave;
      std::cerr << "iteration " << i << ": " << name << " remains after the next save\n";
    }
    if (ReadWhole(folder / target) != version[next]) ++lost;
    current = next;
  }
  std::printf(
      "%d kills within %.1f ms of the save: old file kept %d, new file %d, files lost or "
      "half-written %d, temporary files left by the kill %d, left after the next save %d\n",
      iterations, window * 1000, keptOld, gotNew, lost, temporaryAfterKill, leftAfterSave);
  return lost == 0 && leftAfterSave == 0 ? 0 : 1;
}
