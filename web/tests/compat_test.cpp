// The compatibility headers against what the standard library gives on the desktop: built with
// emscripten and run in node by scripts/web --test. Prints "N passed, N failed".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Compares standard library calls on fixed inputs with results written out by hand. Each group of
// checks hands a condition and a description to Check, which counts it in one of two file-wide
// counters and prints only the failures. A failed check does not stop the run, so main goes
// through the four groups, prints the totals and turns the failure count into the exit status.
int passed = 0, failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

// to_chars writes no terminating zero, so the string is built from the start and end pointers. A
// failed conversion gives "error", which matches no expected number and so fails the caller's
// check.
template <class T>
std::string Write(T v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : "error";
}

void ReadsFloats() {
    struct Case {
        const char* text;
        bool ok;
        float value;
        size_t used;  // characters read
    };
    const Case cases[] = {
        {"1.5", true, 1.5f, 3},    {"-0.25", true, -0.25f, 5}, {"3", true, 3.f, 1},       {"1e3", true, 1000.f, 3},
        {"0.1x", true, 0.1f, 3},   {"+1", false, 0, 0},        {" 1", false, 0, 0},       {"0x10", false, 0, 0},
        {"-0x1", false, 0, 0},     {"", false, 0, 0},          {"abc", false, 0, 0},      {"--1", false, 0, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so finding it afterwards shows that a refused text left the value
        // untouched.
        float v = -99.f;
        const std::string s = c.text;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        const bool ok = ec == std::errc();
        Check(ok == c.ok, "from_chars(\"" + s + "\") accepted " + (ok ? "yes" : "no"));
        // Exact equality holds because the literal and the parsed text round to the same float.
        // The length shows where reading stopped: "0.1x" uses 3 characters and leaves the x.
        if (ok && c.ok) Check(v == c.value && static_cast<size_t>(p - s.data()) == c.used, "from_chars(\"" + s + "\") value and length");
        if (!ok) Check(v == -99.f && p == s.data(), "from_chars(\"" + s + "\") leaves the value and points at the start");
    }
    float big = 0;
    const std::string huge = "1e99";
    // The largest float is about 3.4e38; the same text would fit a double.
    Check(std::from_chars(huge.data(), huge.data() + huge.size(), big).ec == std::errc::result_out_of_range, "1e99 is out of range for a float");
    double d = 0;
    const std::string decimal = "0.228866";
    Check(std::from_chars(decimal.data(), decimal.data() + decimal.size(), d).ec == std::errc() && d == 0.228866, "double from_chars");
}

// The shorter of fixed and scientific notation wins, and a tie goes to fixed: 0.0001 takes 6
// characters against 5 for 1e-04, while 0.001 and 1e-03 both take 5.
void WritesShortest() {
    const std::pair<float, const char*> floats[] = {{0.1f, "0.1"}, {1.5f, "1.5"}, {-2.f, "-2"}, {0.f, "0"}, {100.f, "100"}, {1e20f, "1e+20"},
                                                   {123456.f, "123456"}, {1e6f, "1e+06"}, {0.0001f, "1e-04"}, {0.001f, "0.001"}, {1e-5f, "1e-05"}};
    for (auto [v, want] : floats) Check(Write(v) == want, "to_chars(float) " + Write(v) + " wants " + want);
    // Every float written reads back to itself.
    for (float v : {0.3f, 1.f / 3.f, 123456.789f, 3.4e38f, 1.17549435e-38f, -7.25e-5f}) {
        const std::string s = Write(v);
        float back = 0;
        std::from_chars(s.data(), s.data() + s.size(), back);
        Check(back == v, "float round trip " + s);
    }
    Check(Write(0.1) == "0.1" && Write(2.5) == "2.5", "to_chars(double) shortest");
    char buf[32];
    // In the general format the precision counts significant digits, not decimals, so 3 gives
    // 3.14.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, 3.14159, std::chars_format::general, 3);
    Check(ec == std::errc() && std::string(buf, p) == "3.14", "to_chars with a precision");
    char tiny[2];
    // "123.5" needs five characters and the buffer holds two.
    Check(std::to_chars(tiny, tiny + sizeof tiny, 123.5f).ec == std::errc::value_too_large, "to_chars into too small a buffer");
}

void RangeAlgorithms() {
    const std::vector<int> v{5, 3, 8, 1};
    Check(std::ranges::find_if(v, [](int n) { return n > 6; }) == v.begin() + 2, "ranges::find_if");
    Check(std::ranges::find(v, 42) == v.end(), "ranges::find, absent");
    Check(std::ranges::count_if(v, [](int n) { return n % 2; }) == 3, "ranges::count_if");
    Check(std::ranges::any_of(v, [](int n) { return n == 1; }) && !std::ranges::all_of(v, [](int n) { return n > 1; }), "ranges::any_of, all_of");
    std::vector<int> s = v;
    std::ranges::sort(s);
    Check(s == std::vector<int>{1, 3, 5, 8}, "ranges::sort");
}

// The handle has no owner that frees it: whoever receives a Counter must destroy it.
struct Counter {
    struct promise_type {
        int value = 0;
        Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() can still be asked and destroy()
        // is left to the caller.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int v) { value = v; return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Counter CountTo(int n) {
    for (int i = 1; i <= n; ++i) co_yield i;
}

void Coroutines() {
    Counter c = CountTo(3);
    std::vector<int> seen;
    // The body has not started when CountTo returns, so a resume comes before the first read. The
    // fourth resume runs off the end of the loop, done() turns true and nothing more is stored.
    for (c.handle.resume(); !c.handle.done(); c.handle.resume()) seen.push_back(c.handle.promise().value);
    c.handle.destroy();
    Check(seen == std::vector<int>{1, 2, 3}, "a coroutine suspends and resumes");
}

}  // namespace

int main() {
    ReadsFloats();
    WritesShortest();
    RangeAlgorithms();
    Coroutines();
    std::printf("compat: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
