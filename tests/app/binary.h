/*
 * Starts the game as a child process and hands its exit code, stdout and stderr back to a test.
 * RunGame sends both streams into files in a scratch folder of its own, waits for the child, then
 * reads them with Slurp before that folder is removed. Files, unlike pipes, cannot fill up and
 * block the child while the parent waits. Tests keep their own ScratchDir alive for as long as
 * they need the files in it.
 */
#pragma once
// Runs the built comboheart (COMBOHEART_BIN) with arguments and collects what it printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_test {

struct Result {
    int code = -1;
    std::string out, err;
    // stderr as lines, without empty ones.
    std::vector<std::string> ErrLines() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(l);
        return lines;
    }
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch folder for one test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "comboheart-app-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, which tells the
        // destructor to remove nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(*this / name, std::ios::binary) << text;
        return *this / name;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// `env`: extra NAME=VALUE variables for the child.
inline Result RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    Result r;
    const char* bin = std::getenv("COMBOHEART_BIN");
    if (!bin) {
        ADD_FAILURE() << "COMBOHEART_BIN is not set";
        return r;
    }
    ScratchDir io;
    const std::string outPath = io / "stdout", errPath = io / "stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(bin)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // No display: a test opens a window only when it asks for one.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // Runs after the unsetenv calls, so a caller can put DISPLAY back through env. putenv
        // keeps the pointer, and the strings outlive it up to execv.
        for (auto& kv : env) putenv(const_cast<char*>(kv.c_str()));
        execv(bin, argv.data());
        // Reached only if execv fails; _exit keeps the forked copy of the test program from
        // running its exit handlers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus its number, so SIGSEGV (11) gives 139 and cannot
    // pass for the expected 0, 1 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Slurp(outPath);
    r.err = Slurp(errPath);
    return r;
}

}  // namespace app_test
