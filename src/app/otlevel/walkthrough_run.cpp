#include "walkthrough_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/platform/json.h"

namespace fs = std::filesystem;

namespace {

struct Needs {
  std::string refused;  // a value that is not a plain name, with its line
  std::string player = "otgame";
  std::string after;     // a script to play first
  std::string progress;  // a progress JSON to start from
};

// A script names programs and files only by plain names inside the tools' and the scripts'
// folders, never by a path that leads elsewhere.
bool plainName(const std::string& v, bool allowFolders) {
  static const std::regex kName(R"([\w.-]+)"), kPath(R"([\w.-]+(/[\w.-]+)*)");
  return v.find("..") == std::string::npos && std::regex_match(v, allowFolders ? kPath : kName);
}

// The `# player|after|progress VALUE` lines of the script's opening comments.
Needs readNeeds(const fs::path& script) {
  Needs needs;
  auto text = engine::readTextFile(script.string());
  if (!text) {
    needs.refused = text.error();
    return needs;
  }
  std::istringstream in(text.value());
  static const std::regex kNeed(R"(^#\s*(player|after|progress)\s+(\S+)\s*$)");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] != '#') break;
    std::smatch m;
    if (!std::regex_match(line, m, kNeed)) continue;
    if (!plainName(m[2], m[1] == "progress")) {
      needs.refused = "\"" + line + "\": name a file inside the walkthroughs' folder, or the player by its name";
      break;
    }
    if (m[1] == "player") needs.player = m[2];
    else if (m[1] == "after") needs.after = m[2];
    else needs.progress = m[2];
  }
  return needs;
}

struct Exit {
  int status = -1;  // exit status; -1 when it could not run or died of a signal
  std::string output;
};

// Runs the program without a shell, in `cwd`, stdin from `input` (empty: /dev/null), output
// (stdout and stderr) into `log`.
Exit run(const std::vector<std::string>& argv, const fs::path& cwd, const fs::path& log, const fs::path& input = {}) {
  Exit e;
  // The child's freopen would write what the parent has buffered a second time.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) return e;
  if (pid == 0) {
    std::string in = input.empty() ? "/dev/null" : input.string();
    if (!freopen(in.c_str(), "r", stdin) || !freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0 ||
        chdir(cwd.c_str()) != 0)
      _exit(127);
    // A headless player opens no devices; these keep SDL from looking for any.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) e.status = WEXITSTATUS(status);
  std::ifstream out(log);
  std::stringstream ss;
  ss << out.rdbuf();
  e.output = ss.str();
  return e;
}

// "script failed: FILE:LINE: command: reason" -> "LINE: command: reason"; otherwise the last
// line the player wrote, so that a start-up failure is named too.
std::string failureOf(const Exit& e, const fs::path& script) {
  static const std::regex kFailed(R"(script failed: (.*))");
  std::string last;
  std::istringstream lines(e.output);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, kFailed)) {
      std::string what = m[1];
      std::string prefix = script.string() + ":";
      return what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
    }
    // The last error says why the player stopped; info lines come after it at exit.
    if (line.rfind("[error] ", 0) == 0) last = line.substr(8);
    else if (last.empty() && !line.empty() && line[0] != '[') last = line;
  }
  if (e.status == 127) return "the player could not be started";
  if (e.status < 0) return "the player crashed" + (last.empty() ? "" : " after: " + last);
  return last.empty() ? "the player exited with " + std::to_string(e.status) : last;
}

long framesOf(const std::string& output) {
  static const std::regex kFrames(R"(script: (\d+) frames)");
  std::smatch m;
  return std::regex_search(output, m, kFrames) ? std::stol(m[1]) : 0;
}

}  // namespace

fs::path programFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

std::optional<fs::path> findTool(const fs::path& tools, const std::string& name) {
  std::error_code ec;
  for (const fs::path& p : {tools / name, tools / ".." / name / name})
    if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
  // otgame-samples is built with otgame.
  if (name == "otgame-samples")
    if (auto p = tools / ".." / "otgame" / name; fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
  return std::nullopt;
}

WalkthroughRun runWalkthrough(const WalkthroughSetup& setup, const fs::path& script, const fs::path& work) {
  auto started = std::chrono::steady_clock::now();
  WalkthroughRun r;
  auto finish = [&](WalkthroughRun& run) -> WalkthroughRun {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return run;
  };
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work / "data", ec);
  fs::create_directories(work / "shots", ec);
  if (ec) {
    r.failure = "cannot make the work folder " + work.string() + ": " + ec.message();
    return finish(r);
  }
  Needs needs = readNeeds(script);
  if (!needs.refused.empty()) {
    r.failure = needs.refused;
    return finish(r);
  }
  auto player = findTool(setup.tools, needs.player);
  if (!player) {
    r.failure = "no " + needs.player + " next to otlevel (" + setup.tools.string() + ")";
    return finish(r);
  }
  fs::path absScript = fs::absolute(script);
  auto play = [&](const fs::path& s, const std::string& log) {
    return run({player->string(), "--headless", "--script", s.string(), "--data-dir", (work / "data").string(),
                "--resources", fs::absolute(setup.assets).string()},
               work, work / log);
  };
  if (!needs.progress.empty()) {
    auto otsave = findTool(setup.tools, "otsave");
    if (!otsave) {
      r.failure = "no otsave next to otlevel, needed for the progress " + needs.progress;
      return finish(r);
    }
    Exit e = run({otsave->string(), "encode", (work / "data" / "UserData.oltra").string()}, work,
                 work / "otsave.log", setup.scripts / needs.progress);
    if (e.status != 0) {
      r.failure = "progress " + needs.progress + ": " + failureOf(e, {});
      return finish(r);
    }
  }
  if (!needs.after.empty()) {
    fs::path first = setup.scripts / (needs.after + ".script");
    Exit e = play(fs::absolute(first), "after.log");
    if (e.status != 0) {
      r.failure = "after " + needs.after + ": " + failureOf(e, fs::absolute(first));
      return finish(r);
    }
  }
  Exit e = play(absScript, "player.log");
  r.passed = e.status == 0;
  r.frames = framesOf(e.output);
  if (!r.passed) r.failure = failureOf(e, absScript);
  return finish(r);
}
