// A stand-in for libFuzzer where the compiler has none: feeds every seed file, then random
// mutations of them, to LLVMFuzzerTestOneInput until the time or run limit. No coverage
// feedback, so it finds less, but it takes the same command line as the targets' CI run:
//   fuzz_NAME [-max_total_time=S] [-runs=N] [-close_fd_mask=1] [-other_flags_ignored] DIR...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

void Mutate(Bytes& b, const std::vector<Bytes>& seeds, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (rng() % 6) {
            case 0: if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            case 1: if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>(rng()); break;
            case 2: b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), static_cast<uint8_t>(rng())); break;
            case 3: if (!b.empty()) b.erase(b.begin() + static_cast<long>(pick(b.size()))); break;
            case 4: {  // a piece of another seed
                const Bytes& other = seeds[pick(seeds.size())];
                if (other.empty()) break;
                const size_t from = pick(other.size()), len = 1 + pick(std::min<size_t>(other.size() - from, 64));
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), other.begin() + static_cast<long>(from),
                         other.begin() + static_cast<long>(from + len));
                break;
            }
            case 5: {  // an interesting number
                static const char* kNumbers[] = {"0", "-1", "18446744073709551615", "18446744073709551616",
                                                 "4294967296", "2147483648", "1e308", "nan", "99999999999999999999"};
                const std::string n = kNumbers[pick(std::size(kNumbers))];
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), n.begin(), n.end());
                break;
            }
        }
    }
    if (b.size() > 4096) b.resize(4096);
}

}  // namespace

int main(int argc, char** argv) {
    double maxSeconds = 60;
    uint64_t maxRuns = 0;  // 0: until the time is up
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-max_total_time=", 0) == 0) maxSeconds = std::atof(a.c_str() + 16);
        else if (a.rfind("-runs=", 0) == 0) maxRuns = std::strtoull(a.c_str() + 6, nullptr, 10);
        else if (a == "-close_fd_mask=1" || a == "-close_fd_mask=3") std::freopen("/dev/null", "w", stdout);
        else if (a.rfind("-", 0) == 0) continue;
        else if (std::filesystem::is_directory(a)) {
            for (const auto& f : std::filesystem::directory_iterator(a)) {
                std::ifstream in(f.path(), std::ios::binary);
                seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    if (seeds.empty()) seeds.emplace_back();

    uint64_t runs = 0;
    for (const Bytes& s : seeds) {
        LLVMFuzzerTestOneInput(s.data(), s.size());
        ++runs;
    }
    std::mt19937_64 rng(std::random_device{}());
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (elapsed() < maxSeconds && (maxRuns == 0 || runs < maxRuns)) {
        Bytes b = seeds[rng() % seeds.size()];
        Mutate(b, seeds, rng);
        LLVMFuzzerTestOneInput(b.data(), b.size());
        ++runs;
    }
    // The same closing line as libFuzzer's, so the CI log reads alike.
    std::fprintf(stderr, "Done %llu runs in %.0f second(s) (random driver, no coverage feedback)\n",
                 static_cast<unsigned long long>(runs), elapsed());
    return 0;
}
