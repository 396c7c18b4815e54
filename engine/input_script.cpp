/*
 * Replays input from a text file of frame-stamped events, and records input in the same line
 * format. Load reads the file and passes it to Parse, which stores events and settings only when
 * every line is good. Apply then expects rising frame numbers: it lets go of the previous call's
 * taps, plays the events that are due by moving cursor_ forward, sets the stick and runs the
 * clicks last. InputRecorder writes its settings first and then one line per event, so that Parse
 * can read the result back.
 */
#include "engine/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "engine/ui.h"

namespace engine {
namespace {

// The carriage return counts as blank, so files with Windows line ends parse the same way.
constexpr std::string_view kBlank = " \t\r";

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(kBlank);
    // Without this exit, substr would get npos as its start and throw.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlank) - b + 1);
}

// Splits off the first blank-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // When no blank follows, the search gives npos and min turns that into the whole remainder.
    const auto end = std::min(rest.find_first_of(kBlank), rest.size());
    // The word is a view into the caller's text, not a copy. ParseLine relies on this when it
    // measures where the frame number ended.
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

// A trailing " # comment" on a line whose argument is a name.
std::string_view StripComment(std::string_view s) {
    // A '#' opens a comment only at the start or after a blank, so "Stage#2" stays whole while
    // "Stage 1 # boss" becomes "Stage 1".
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return Trim(s.substr(0, i));
    return Trim(s);
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    // from_chars does not accept a leading plus, so it is stepped over here.
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
    // The end check refuses "0.5x", and the finite check refuses "inf" and "nan", which from_chars
    // would accept.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Decides which tapped keys also type a character: "j" does, while names such as "space" or "up"
// do not.
bool IsPrintableKey(std::string_view key) {
    return key.size() == 1 && std::isprint(static_cast<unsigned char>(key[0])) && key[0] != ' ';
}

// A word from the file, quoted for an error line.
std::string Quoted(std::string_view word) { return "\"" + Printable(word) + "\""; }

std::string FormatFloat(float v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // a replayed stick value equals the recorded one.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// Selects how ParseLine treats the rest of the line. Name, Axis and None drop a trailing comment,
// while Text keeps it as typed.
enum class ArgKind { None, Name, Text, Axis };
struct Verb {
    std::string_view name;
    ArgKind arg;
};
constexpr Verb kVerbs[] = {
    {"key", ArgKind::Name},    {"keydown", ArgKind::Name}, {"keyup", ArgKind::Name}, {"text", ArgKind::Text},
    {"axis", ArgKind::Axis},   {"button", ArgKind::Name},  {"click", ArgKind::Name}, {"back", ArgKind::None},
};

// Parses one line (already known not to be blank or a comment) into `ev`; returns the problem.
std::string ParseLine(std::string_view line, InputEvent& ev) {
    std::string_view rest = line;
    const std::string_view frameWord = NextWord(rest);
    uint64_t frame = 0;
    auto [p, ec] = std::from_chars(frameWord.data(), frameWord.data() + frameWord.size(), frame);
    const bool digits = !frameWord.empty() && p == frameWord.data() + frameWord.size();
    // On overflow from_chars leaves frame at 0, which would be reported as a frame below 1.
    // Setting it just past the limit leads to the "too late" message instead.
    if (ec == std::errc::result_out_of_range && digits) frame = kMaxInputFrame + 1;
    else if (ec != std::errc() || !digits)
        return "bad frame number " + Quoted(frameWord) + " (a line starts with the frame: \"120 key j\")";
    if (frame == 0) return "frames count from 1";
    if (frame > kMaxInputFrame)
        return "frame " + Printable(frameWord) + " is too late (the last frame an input file may name is " +
               std::to_string(kMaxInputFrame) + ", 7 game days)";
    ev.frame = frame;

    // The verb ends at the first blank; the text verb keeps everything after one separator.
    std::string_view afterFrame = line.substr(static_cast<size_t>(frameWord.data() + frameWord.size() - line.data()));
    // With nothing after the frame number, as in "120", min keeps the prefix length in range and
    // the verb comes out empty.
    afterFrame.remove_prefix(std::min(afterFrame.find_first_not_of(kBlank), afterFrame.size()));
    const auto verbEnd = std::min(afterFrame.find_first_of(kBlank), afterFrame.size());
    const std::string_view verbWord = afterFrame.substr(0, verbEnd);
    std::string_view args = afterFrame.substr(verbEnd);
    if (verbWord.empty()) return "missing verb after the frame number";
    const Verb* verb = nullptr;
    for (const auto& v : kVerbs)
        if (v.name == verbWord) verb = &v;
    if (!verb) return "unknown verb " + Quoted(verbWord) + " (key, keydown, keyup, text, axis, button, click, back)";
    ev.verb = std::string(verbWord);

    switch (verb->arg) {
        case ArgKind::None:
            if (!StripComment(args).empty()) return ev.verb + " takes no argument";
            break;
        case ArgKind::Name:
            ev.arg = std::string(StripComment(args));
            if (ev.arg.empty()) return "missing argument: " + ev.verb + " needs a name";
            if (ev.verb == "button" && !IsButtonName(ev.arg))
                return "unknown button " + Quoted(ev.arg) + " (buttons: " + kButtonNamesHint + ")";
            // Click is left out of the name checks because its argument names a scene object,
            // which can only be looked up when the event plays.
            if (ev.verb != "button" && ev.verb != "click" && !IsKeyName(ev.arg))
                return "unknown key " + Quoted(ev.arg) + " (keys: " + kKeyNamesHint + ")";
            break;
        // args still begins with the blank that ended the verb, and only that one is removed: "5
        // text" followed by two spaces and "hi" types " hi".
        case ArgKind::Text: {
            // Typed text is taken as it is, '#' and inner blanks included.
            if (!args.empty()) args.remove_prefix(1);
            while (!args.empty() && args.back() == '\r') args.remove_suffix(1);
            if (args.empty()) return "missing argument: text needs the typed text";
            ev.arg = std::string(args);
            break;
        }
        case ArgKind::Axis: {
            std::string_view a = StripComment(args);
            // The two declarators run left to right, so the first word is H and the second V.
            // Whatever is then left in a is surplus.
            const std::string_view hs = NextWord(a), vs = NextWord(a);
            if (vs.empty()) return "missing argument: axis needs two numbers (axis H V)";
            if (!a.empty()) return "axis takes two numbers, got more";
            if (!ParseFloat(hs, ev.h)) return "bad number " + Quoted(hs);
            if (!ParseFloat(vs, ev.v)) return "bad number " + Quoted(vs);
            if (std::fabs(ev.h) > 1 || std::fabs(ev.v) > 1) return "axis values go from -1 to 1";
            break;
        }
    }
    return {};
}

// A whole number that fits in 64 bits, digits only.
bool ParseUnsigned(std::string_view s, uint64_t& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A digit string too large for 64 bits, such as 18446744073709551616, fails here through ec.
    return ec == std::errc() && p == s.data() + s.size();
}

// A setting line ("seed 42", "scene Stage 1", "dev-keys off"): returns the problem, or "" when
// it was one; `isSetting` is false for a line that names no setting.
std::string ParseSetting(std::string_view line, InputSettings& settings, bool& isSetting) {
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    const std::string_view value = StripComment(rest);
    isSetting = true;
    if (word == "seed") {
        uint64_t seed = 0;
        if (!ParseUnsigned(value, seed)) return "seed takes a whole number from 0 to 18446744073709551615, not " + Quoted(value);
        settings.seed = seed;
    } else if (word == "scene") {
        if (value.empty()) return "missing argument: scene needs a scene name";
        // The whole remainder is the name, so a scene name may contain blanks.
        settings.scene = std::string(value);
    } else if (word == "dev-keys") {
        if (value != "on" && value != "off") return "dev-keys takes on or off, not " + Quoted(value);
        settings.developerKeys = value == "on";
    } else {
        isSetting = false;
    }
    return {};
}

}  // namespace

// Clears the old script and playback state first, so a failed parse leaves an empty script rather
// than the previous one. Results collect in locals and are moved in only at the end.
bool InputScript::Parse(const std::string& text, std::string& error, const std::string& source) {
    events_.clear();
    cursor_ = 0;
    releaseNext_.clear();
    buttonsRelease_.clear();
    axisH_ = axisV_ = 0;
    settings_ = {};
    InputSettings settings;
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string line;
    size_t number = 0;
    uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        InputEvent ev;
        bool isSetting = false;
        std::string problem = ParseSetting(trimmed, settings, isSetting);
        // An event already parsed makes any later setting an error, even if the setting itself is
        // well formed.
        if (isSetting && problem.empty() && !events.empty()) problem = "settings belong before the first event";
        if (isSetting && problem.empty()) continue;
        // ParseLine gets the untrimmed line, because blanks at the end of a text event belong to
        // the typed text.
        if (!isSetting) problem = ParseLine(line, ev);
        // Equal frames are allowed, and such events keep their file order. Apply depends on the
        // ascending order, since its cursor only moves forward.
        if (problem.empty() && ev.frame < lastFrame) problem = "frames must ascend (" + std::to_string(ev.frame) + " after " + std::to_string(lastFrame) + ")";
        if (!problem.empty()) {
            error = (source.empty() ? "line " : Printable(source) + ":") + std::to_string(number) + ": " + problem;
            return false;
        }
        lastFrame = ev.frame;
        events.push_back(std::move(ev));
    }
    events_ = std::move(events);
    settings_ = std::move(settings);
    return true;
}

bool InputScript::Load(const std::string& path, std::string& error) {
    // A folder opens as a stream that reads nothing, which would run as an empty script.
    std::error_code ec;
    // The error_code overload does not throw. A missing path gives false and is reported by the
    // failed open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = Printable(path) + ": is a folder, not an input file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = Printable(path) + ": cannot read the input file (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Only the file stream is tested: an empty file sets the fail state on the string stream
    // instead, and then parses as a script with no events.
    if (file.bad()) {
        error = Printable(path) + ": cannot read the input file";
        return false;
    }
    std::string content = text.str();
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);  // a byte-order mark from an editor
    return Parse(content, error, path);
}

// Call it after InputState::BeginFrame, which would otherwise wipe the edges set here. Releases
// come before presses so that a key tapped on frames 10 and 11 goes up and down again on 11; were
// it still held, PressKey would record no new down edge.
void InputScript::Apply(Engine& engine, uint64_t frame) {
    InputState& in = engine.input();
    // A `key` or `button` from last frame comes up now.
    for (auto& k : releaseNext_) in.ReleaseKey(k);
    releaseNext_.clear();
    for (auto& b : buttonsRelease_) in.ReleaseButton(b);
    buttonsRelease_.clear();

    // Clicks wait until keys and stick are set, so their handlers see the full input of this
    // frame. The pointers go into events_, which must not change until the clicks have run.
    std::vector<const InputEvent*> clicks;
    // Comparing with <= also plays events whose frame was skipped, instead of blocking the cursor
    // on them.
    for (; cursor_ < events_.size() && events_[cursor_].frame <= frame; ++cursor_) {
        const InputEvent& ev = events_[cursor_];
        if (ev.verb == "key" || ev.verb == "back") {
            const std::string key = ev.verb == "back" ? "escape" : ev.arg;
            in.PressKey(key);
            if (IsPrintableKey(key)) in.TypeText(key);
            releaseNext_.push_back(key);
        } else if (ev.verb == "keydown") {
            in.PressKey(ev.arg);
        } else if (ev.verb == "keyup") {
            in.ReleaseKey(ev.arg);
            // Drops the pending release too. Otherwise key, keyup and keydown of one key in the
            // same frame would end with the key let go on the next call.
            std::erase(releaseNext_, ev.arg);
        } else if (ev.verb == "text") {
            in.TypeText(ev.arg);
        } else if (ev.verb == "axis") {
            axisH_ = ev.h;
            axisV_ = ev.v;
        } else if (ev.verb == "button") {
            in.PressButton(ev.arg);
            buttonsRelease_.push_back(ev.arg);
        } else if (ev.verb == "click") {
            clicks.push_back(&ev);
        }
    }
    // The stick is held until changed, and a replay owns it outright.
    in.SetAxis("MHorizontal", axisH_);
    in.SetAxis("MVertical", axisV_);

    // The result is ignored, so a click that fails is logged and the replay goes on.
    for (const InputEvent* ev : clicks) ClickByName(engine, ev->arg, ev->frame);
}

// Presses the button directly, without moving the mouse. A missing object or button logs a warning
// and a refused click only a debug line; both return false.
bool ClickByName(Engine& engine, const std::string& name, uint64_t frame) {
    GameObject* target = engine.Find(name);
    Button* button = target ? target->GetComponent<Button>() : nullptr;
    if (!button) {
        Log::Warning("input frame " + std::to_string(frame) + ": click \"" + name + "\": no active object of that name has a button");
        return false;
    }
    if (!button->Click()) {
        Log::Debug("input frame " + std::to_string(frame) + ": click \"" + name + "\" ignored (not interactable)");
        return false;
    }
    return true;
}

// InputRecorder ---------------------------------------------------------------------------

bool InputRecorder::Open(const std::string& path, std::string& error, const InputSettings& settings) {
    // Truncates, so an earlier record at this path is lost.
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the record file (" + std::strerror(errno) + ")";
        return false;
    }
    out_ << "# Comboheart input: FRAME VERB ARGS, one event a line\n";
    // Settings go first because Parse refuses them after an event. Unset ones are left out, but a
    // seed of 0 that was set is still written.
    if (settings.seed) out_ << "seed " << *settings.seed << '\n';
    if (settings.scene) out_ << "scene " << *settings.scene << '\n';
    if (settings.developerKeys) out_ << "dev-keys " << (*settings.developerKeys ? "on" : "off") << '\n';
    out_.flush();
    // Matches the centred stick Parse starts with, so a stick at rest needs no first line.
    lastH_ = lastV_ = 0;
    return true;
}

void InputRecorder::Line(uint64_t frame, std::string_view verb, std::string_view arg) {
    // Makes recording calls do nothing before Open or after Close.
    if (!out_.is_open()) return;
    out_ << frame << ' ' << verb;
    if (!arg.empty()) out_ << ' ' << arg;
    out_ << '\n';
    // Flushed per line so a crash keeps the record up to the crash.
    out_.flush();
}

// On replay keydown types no character, unlike key, so typed text comes back only through its own
// text lines.
void InputRecorder::KeyDown(uint64_t frame, const std::string& key) { Line(frame, "keydown", key); }
void InputRecorder::KeyUp(uint64_t frame, const std::string& key) { Line(frame, "keyup", key); }
void InputRecorder::Text(uint64_t frame, const std::string& text) {
    // One line per event: a typed newline cannot be kept inside a line.
    std::string clean = text;
    std::erase_if(clean, [](char c) { return c == '\n' || c == '\r'; });
    // Text made up only of line breaks is skipped, since Parse would refuse a text event with no
    // argument.
    if (!clean.empty()) Line(frame, "text", clean);
}
void InputRecorder::Axis(uint64_t frame, float h, float v) {
    h = std::clamp(h, -1.f, 1.f);
    v = std::clamp(v, -1.f, 1.f);
    // Apply holds the stick between axis events, so only changes are written. The comparison
    // follows the clamp: 1.2 and then 1.5 both become 1 and give one line.
    if (h == lastH_ && v == lastV_) return;
    lastH_ = h;
    lastV_ = v;
    Line(frame, "axis", FormatFloat(h) + " " + FormatFloat(v));
}
// Only the press is recorded; on replay Apply releases the button on its next call.
void InputRecorder::Button(uint64_t frame, const std::string& name) { Line(frame, "button", name); }
void InputRecorder::Click(uint64_t frame, const std::string& objectName) { Line(frame, "click", objectName); }
void InputRecorder::Back(uint64_t frame) { Line(frame, "back", {}); }
void InputRecorder::Close() {
    if (out_.is_open()) out_.close();
}

}  // namespace engine
