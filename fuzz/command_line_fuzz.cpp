// The command line on arbitrary arguments (the input split at NUL bytes): it never crashes,
// a refused line gets exit code 2 and one printable line, and accepted options hold only
// values a run can use.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/input_script.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::FILE* sink = std::tmpfile();
    std::vector<std::string> args{"comboheart"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::rewind(sink);
    app::Options options;
    int exitCode = -1;
    const bool run = app::ParseCommandLine(static_cast<int>(args.size()), argv.data(), options, exitCode, sink);
    if (!run) {
        Check(exitCode == 0 || exitCode == app::kUsageError);
        if (exitCode == app::kUsageError) {
            // Exactly one line, every byte of it printable.
            const long written = std::ftell(sink);
            Check(written > 0);
            std::string line(static_cast<size_t>(written), '\0');
            std::rewind(sink);
            Check(std::fread(line.data(), 1, line.size(), sink) == line.size());
            Check(line.back() == '\n');
            line.pop_back();
            for (unsigned char c : line) Check(c >= 0x20 && c != 0x7f);
        }
        return 0;
    }
    Check(!options.scene.empty());
    Check(options.traceEvery >= 1);
    if (options.frames) Check(*options.frames >= 1 && static_cast<uint64_t>(*options.frames) <= engine::kMaxInputFrame);
    return 0;
}
