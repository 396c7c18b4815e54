#pragma once
// Input files: one event a line, `FRAME VERB ARGS`, `#` starts a comment, frames ascending
// (frames count from 1). Verbs:
//   key NAME      down this frame and up the next (a printable key also types its character)
//   keydown NAME  / keyup NAME
//   text STRING   typed text (rest of the line)
//   axis H V      virtual stick raw values, held until changed
//   button NAME   virtual button pressed this frame
//   click NAME    the UI button of that scene object is clicked
//   back          the back key
// A name argument ends at a " #" comment; text keeps the rest of the line as it is.
// --record writes the same format, so a recorded session replays with --headless --input.
// Before the first event a file may say how its run starts, one setting a line, no frame:
//   seed N          the seed the run used (0 … 18446744073709551615)
//   scene NAME      the scene it started in
//   dev-keys on|off whether the developer keys acted
// A recording writes all three, so a replay starts as the recorded run did.
// Key names and button names are those of engine/input.h; anything else is an error. Frame
// numbers go up to kMaxInputFrame.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The last frame an input file may name: seven game days at 60 frames a second. A run is a game
// of days, not of ages, and the bound keeps every frame count (the run's length is the last
// frame plus a little) far from wrapping.
constexpr uint64_t kMaxInputFrame = 7ull * 24 * 60 * 60 * 60;

struct InputSettings {
    std::optional<uint64_t> seed;
    std::optional<std::string> scene;
    std::optional<bool> developerKeys;
};

struct InputEvent {
    uint64_t frame = 0;
    std::string verb;
    std::string arg;   // key, button, object name or text
    float h = 0, v = 0;
};

class InputScript {
public:
    // Parses text; on failure returns false and `error` names the line and the problem in one
    // printable line ("input.txt:7: frames must ascend"; "line 7: ..." without a source name).
    bool Parse(const std::string& text, std::string& error, const std::string& source = "");
    bool Load(const std::string& path, std::string& error);
    // Applies this frame's events to the engine's input (call after InputState::BeginFrame).
    // Clicks are applied after the input is set, before the frame runs.
    void Apply(Engine& engine, uint64_t frame);
    uint64_t LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    const std::vector<InputEvent>& events() const { return events_; }
    const InputSettings& settings() const { return settings_; }

private:
    std::vector<InputEvent> events_;
    InputSettings settings_;
    size_t cursor_ = 0;
    std::vector<std::string> releaseNext_;
    std::vector<std::string> buttonsRelease_;
    float axisH_ = 0, axisV_ = 0;
};

// Clicks the UI button of the first active object of that name, as a `click` line does: a warning
// when there is none, a debug line when it is not interactable. `frame` names the input frame.
bool ClickByName(Engine& engine, const std::string& name, uint64_t frame);

// Writes input events in the script format as the platform produces them. `frame` is the number
// of the frame the input goes into, counting from 1 (the engine's frameCount + 1 before Frame()),
// so that a recording replays on the same frames headless.
class InputRecorder {
public:
    // Writes the file's header with the run's settings (those that are set).
    bool Open(const std::string& path, std::string& error, const InputSettings& settings = {});
    void KeyDown(uint64_t frame, const std::string& key);
    void KeyUp(uint64_t frame, const std::string& key);
    void Text(uint64_t frame, const std::string& text);
    void Axis(uint64_t frame, float h, float v);  // written only when it changes
    void Button(uint64_t frame, const std::string& name);
    void Click(uint64_t frame, const std::string& objectName);
    void Back(uint64_t frame);
    void Close();

private:
    void Line(uint64_t frame, std::string_view verb, std::string_view arg);
    std::ofstream out_;
    float lastH_ = 0, lastV_ = 0;
};

}  // namespace engine
