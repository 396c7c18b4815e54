// Input files: parsing with errors that name the line, applying a frame's events to the input
// state, and the recorder writing what the parser reads back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/engine.h"
#include "engine/input_script.h"
#include "engine/ui.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

// Each line is parsed by a fresh script, behind a comment line and an empty one. The single event
// expected therefore also shows that neither of those produces an event.
TEST(InputScriptParse, ReadsEveryVerb) {
    struct Case {
        const char* line;
        uint64_t frame;
        const char* verb;
        const char* arg;
        // Only the axis cases fill these in. For the other verbs the zeros are checked too, so a
        // verb that left something in h or v would fail.
        float h = 0, v = 0;
    };
    // For most verbs the blanks around the argument are trimmed and a '#' starts a comment. Text
    // is the exception: one blank after the verb is the separator and the rest is kept, so "7 text
    // two spaces " yields " two spaces " with a blank at each end. An axis line puts its numbers
    // in h and v and leaves arg empty.
    const Case cases[] = {
        {"1 key j", 1, "key", "j"},
        {"  12\tkey   left  ", 12, "key", "left"},
        {"3 key joystick button 0  # jump pad", 3, "key", "joystick button 0"},
        {"4 keydown right", 4, "keydown", "right"},
        {"5 keyup right", 5, "keyup", "right"},
        {"6 text 안녕 # 하세요", 6, "text", "안녕 # 하세요"},  // typed text keeps '#'
        {"7 text  two spaces ", 7, "text", " two spaces "},
        {"8 axis -1 0.5", 8, "axis", "", -1, 0.5f},
        {"9 axis +0.25 -0", 9, "axis", "", 0.25f, 0},
        {"10 button Punch", 10, "button", "Punch"},
        {"11 click Button Start", 11, "click", "Button Start"},
        {"12 back", 12, "back", ""},
        {"12 back # same frame is fine", 12, "back", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(std::string("# header comment\n\n") + c.line + "\n", error)) << error;
        ASSERT_EQ(script.events().size(), 1u);
        const InputEvent& ev = script.events()[0];
        EXPECT_EQ(ev.frame, c.frame);
        EXPECT_EQ(ev.verb, c.verb);
        EXPECT_EQ(ev.arg, c.arg);
        // Exact comparison works here because -1, 0.5 and 0.25 have exact float forms, and the
        // "-0" case gives a negative zero, which compares equal to 0.
        EXPECT_EQ(ev.h, c.h);
        EXPECT_EQ(ev.v, c.v);
    }
}

TEST(InputScriptParse, NamesTheLineAndTheProblem) {
    struct Case {
        const char* line;
        const char* error;  // expected after "line 3: "
    };
    // Number tokens must be used up whole, so "1e" is refused rather than read as 1. "nan" must
    // fail as a number because it compares false against both ends of a range. The last case does
    // not fit in 64 bits, yet it must still be called too late and not a bad number.
    const Case cases[] = {
        {"5 key j", "frames must ascend"},
        {"x key j", "bad frame number \"x\""},
        {"-3 key j", "bad frame number"},
        {"0 key j", "frames count from 1"},
        {"20", "missing verb"},
        {"20 jump", "unknown verb \"jump\""},
        {"20 key", "missing argument"},
        {"20 key # only a comment", "missing argument"},
        {"20 click", "missing argument"},
        {"20 text", "missing argument"},
        {"20 axis 1", "missing argument"},
        {"20 axis 1 2 3", "axis takes two numbers"},
        {"20 axis one 0", "bad number \"one\""},
        {"20 axis 0 1e", "bad number \"1e\""},
        {"20 axis nan 0", "bad number"},
        {"20 axis 1.5 0", "from -1 to 1"},
        {"20 back now", "back takes no argument"},
        {"20 key banana", "unknown key \"banana\" (keys: a-z, 0-9"},
        {"20 keydown J", "unknown key \"J\""},
        {"20 keyup joystick button 10", "unknown key"},
        {"20 button Punchy", "unknown button \"Punchy\" (buttons: Punch, Kick"},
        // Frames past seven game days: they used to wrap the run's length or run for ever.
        {"36288001 key j", "frame 36288001 is too late (the last frame an input file may name is 36288000"},
        {"1000000000000000 key j", "is too late"},
        {"18446744073709551615 key j", "is too late"},
        {"99999999999999999999999 key j", "is too late"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("10 key j\n# comment\n") + c.line + "\n", error));
        // rfind with position 0 can match only at the start, so this is a prefix test. The next
        // check looks for the case's fragment anywhere, which lets the table quote just part of a
        // long message.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(script.events().empty());
    }
}

// How a run starts, written before the first event by a recording.
TEST(InputScriptParse, ReadsTheRunsSettingsBeforeTheEvents) {
    // The same script object is parsed repeatedly in this test, so whatever one Parse leaves
    // behind would show up in the next.
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# recorded\nseed 42\nscene Stage 1  # where it began\ndev-keys off\n5 key j\n", error)) << error;
    EXPECT_EQ(script.settings().seed, 42u);
    EXPECT_EQ(script.settings().scene, "Stage 1");
    EXPECT_EQ(script.settings().developerKeys, false);
    ASSERT_EQ(script.events().size(), 1u);

    // This text has no settings lines, so the seed, scene and dev-keys read above must be cleared
    // and not carried over into this run.
    ASSERT_TRUE(script.Parse("5 key j\n", error)) << error;
    EXPECT_FALSE(script.settings().seed || script.settings().scene || script.settings().developerKeys);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"seed -1\n", "line 1: seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        {"seed 18446744073709551616\n", "line 1: seed takes a whole number"},
        {"seed\n", "line 1: seed takes a whole number"},
        {"scene\n", "line 1: missing argument: scene needs a scene name"},
        {"dev-keys maybe\n", "line 1: dev-keys takes on or off, not \"maybe\""},
        {"5 key j\nseed 3\n", "line 2: settings belong before the first event"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(script.Parse(c.text, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// 7 days x 86,400 seconds x 60 frames is 36,288,000. Together with the refusal of 36288001 above,
// this pins the limit from both sides.
TEST(InputScriptParse, TheLastFrameAllowedIsSevenGameDays) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("36288000 key j\n", error)) << error;
    EXPECT_EQ(script.LastFrame(), kMaxInputFrame);
}

// A refused line is echoed with its non-printable bytes escaped: the error stays one line and
// a crafted file can send the terminal no escape sequence. UTF-8 text shows as it is.
TEST(InputScriptParse, ErrorLinesEscapeNonPrintableBytes) {
    struct Case {
        // A std::string and not a char pointer, because the last case holds a zero byte in the
        // middle; its explicit length of 10 keeps the "b" after it.
        std::string line;
        const char* shown;
    };
    // Being well-formed UTF-8 is not enough to be shown as is: \xc2\x9b encodes a control
    // character and must be escaped, while the Korean text passes through. That literal is split
    // before "31m" because a hex escape takes in all the hex digits that follow it.
    const Case cases[] = {
        {"20 \x1b[2J\x1b]0;owned\x07 key j", "unknown verb \"\\x1b[2J\\x1b]0;owned\\x07\""},
        {"12\x0b key j", "bad frame number \"12\\x0b\""},
        {"\xff\xfe key j", "bad frame number \"\\xff\\xfe\""},
        {"20 axis \x7f 0", "bad number \"\\x7f\""},
        {"20 key \xc2\x9b" "31m", "unknown key \"\\xc2\\x9b31m\""},  // the one-character CSI
        {"20 key \xe0\x80\xaf", "unknown key \"\\xe0\\x80\\xaf\""},   // an overlong '/'
        {"20 key 안녕", "unknown key \"안녕\""},
        {std::string("20 key a\0b", 10), "unknown key \"a\\x00b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.line + "\n", error, "in\x1b.txt"));
        EXPECT_NE(error.find(c.shown), std::string::npos) << error;
        EXPECT_EQ(error.rfind("in\\x1b.txt:1: ", 0), 0u) << error;
        // The loop variable is unsigned because plain char may be signed; the bytes of the Korean
        // case would then be negative and fail the 0x20 test.
        for (unsigned char ch : error) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << error;
    }
}

TEST(InputScriptLoad, PrefixesTheFileNameOrSaysItCannotBeRead) {
    const std::string path = (std::filesystem::temp_directory_path() / "comboheart-input-test.txt").string();
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Only the seventh line is out of order, frame 3 after frame 6, which gives the ":7:" and the
    // "(3 after 6)" expected below.
    std::fputs("1 key j\n2 key k\n3 key l\n4 key h\n5 key j\n6 key j\n3 key k\n", f);
    std::fclose(f);
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Load(path, error));
    EXPECT_EQ(error, path + ":7: frames must ascend (3 after 6)");
    // With the file gone, the same path now exercises the failure to open, whose message must
    // still name the path.
    std::remove(path.c_str());
    EXPECT_FALSE(script.Load(path, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("cannot read"), std::string::npos);

    // A folder reads as nothing at all: refused rather than run as an empty script.
    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_FALSE(script.Load(folder, error));
    EXPECT_EQ(error, folder + ": is a folder, not an input file");
}

// Applies frames 1..n of a script to a bare engine, as the runners do.
struct Player {
    World w{World::Options{.content = false}};
    InputScript script;
    // A failed parse is reported with EXPECT because the fatal ASSERT macros return from the
    // function and cannot be used in a constructor.
    explicit Player(const std::string& text) {
        std::string error;
        EXPECT_TRUE(script.Parse(text, error)) << error;
    }
    // BeginFrame comes first so that the events applied next belong to this frame, and the
    // engine's frame then runs with them in place. Tests read the returned state after that, so
    // one-frame answers such as GetKeyDown have to last until the next call. Call it for each
    // frame in turn.
    InputState& Frame(uint64_t frame) {
        w->input().BeginFrame();
        script.Apply(w.engine(), frame);
        w->Frame();
        return w->input();
    }
};

TEST(InputScriptApply, KeysGoDownThenUpAndPrintableKeysType) {
    Player p("1 key j\n1 key joystick button 0\n2 keydown right\n4 keyup right\n5 back\n");
    // This refers to the engine's own input state, so the later Frame calls update it without
    // assigning it again.
    InputState& in = p.Frame(1);
    EXPECT_TRUE(in.GetKeyDown("j"));
    EXPECT_TRUE(in.GetKeyDown("joystick button 0"));
    EXPECT_EQ(in.inputString(), "j");  // a named key types nothing
    // The script has no release for j: "key" presses on its own frame and lets go on the next one.
    // "keydown" at frame 2, by contrast, holds until the "keyup" at frame 4.
    p.Frame(2);
    EXPECT_TRUE(in.GetKeyUp("j"));
    EXPECT_FALSE(in.GetKey("j"));
    EXPECT_TRUE(in.GetKeyDown("right"));
    EXPECT_EQ(in.inputString(), "");
    p.Frame(3);
    EXPECT_TRUE(in.GetKey("right"));
    EXPECT_FALSE(in.GetKeyDown("right"));
    p.Frame(4);
    EXPECT_TRUE(in.GetKeyUp("right"));
    p.Frame(5);
    EXPECT_TRUE(in.backPressed());
    // Nothing is scripted for frame 6; it shows that "back" does not leave escape held down.
    p.Frame(6);
    EXPECT_FALSE(in.GetKey("escape"));
}

TEST(InputScriptApply, TheStickHoldsAndButtonsLastOneFrame) {
    Player p("2 axis 1 -0.5\n2 button Punch\n2 text 가\n5 axis 0 0\n");
    InputState& in = p.Frame(1);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0);
    p.Frame(2);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1);
    EXPECT_EQ(in.GetAxisRaw("MVertical"), -0.5f);
    EXPECT_TRUE(in.GetButtonDown("Punch"));
    EXPECT_EQ(in.inputString(), "가");
    // Frames 3 and 4 have no events. The stick must keep its value from frame 2 until the axis
    // line at frame 5, while the button and the typed text must be gone.
    p.Frame(3);
    p.Frame(4);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1);
    EXPECT_FALSE(in.GetButton("Punch"));
    EXPECT_EQ(in.inputString(), "");
    p.Frame(5);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0);
}

TEST(InputScriptApply, ClicksTheNamedButtonOrWarns) {
    Player p("1 click Button Start\n2 click Hidden\n3 click Nothing Here\n4 click Button Start\n");
    // Both buttons count into this one variable, so a click that wrongly reached the hidden button
    // would show as well.
    int clicks = 0;
    auto* start = p.w.Create("Button Start");
    start->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    auto* hidden = p.w.Create("Hidden");
    hidden->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    hidden->SetActive(false);
    // Drops whatever the setup logged, so that the empty log expected after frame 1 speaks for
    // that click alone.
    p.w.TakeLog();

    p.Frame(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(p.w.TakeLog().empty());
    // Frame 2 names an inactive button and frame 3 a name that no object has. Each must log
    // exactly one line and click nothing.
    for (uint64_t f : {2, 3}) {
        p.Frame(f);
        auto log = p.w.TakeLog();
        ASSERT_EQ(log.size(), 1u) << "frame " << f;
        EXPECT_NE(log[0].find("click"), std::string::npos);
    }
    EXPECT_EQ(clicks, 1);
    // The button is still active and findable here, but not interactable, so the click at frame 4
    // must not run its handler.
    start->GetComponent<Button>()->interactable = false;
    p.Frame(4);
    EXPECT_EQ(clicks, 1);
}

TEST(InputRecorder, WritesWhatTheParserReadsBack) {
    const std::string path = (std::filesystem::temp_directory_path() / "comboheart-record-test.txt").string();
    {
        InputRecorder rec;
        std::string error;
        // The seed is the largest 64-bit value, which would lose digits if it passed through a
        // signed integer or a double on the way.
        ASSERT_TRUE(rec.Open(path, error, {18446744073709551615ull, "Stage 7", false})) << error;
        rec.KeyDown(1, "j");
        rec.Text(1, "j");
        rec.KeyUp(2, "j");
        rec.Axis(3, 0, 0);  // unchanged from the start: not written
        // Neither 0.1 nor 0.7 has an exact float form, so the file must carry enough digits to
        // read back the very same floats. The identical call at frame 4 is not written.
        rec.Axis(3, 0.1f, -0.7f);
        rec.Axis(4, 0.1f, -0.7f);
        rec.Axis(5, 0, 0);
        rec.KeyDown(6, "joystick button 3");
        // The outer blanks and the '#' would be lost if text were trimmed or cut at a comment like
        // other arguments.
        rec.Text(7, " 안녕 #1 ");
        rec.Button(8, "Special");
        rec.Click(9, "Button Shop Combo");
        rec.Back(10);
        rec.Close();
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Load(path, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(script.settings().seed, 18446744073709551615ull);
    EXPECT_EQ(script.settings().scene, "Stage 7");
    EXPECT_EQ(script.settings().developerKeys, false);
    struct Want {
        uint64_t frame;
        const char* verb;
        const char* arg;
        float h, v;
    };
    // Ten events from twelve calls: the axis calls that changed nothing, the first at frame 3 and
    // the one at frame 4, are absent.
    const Want want[] = {
        {1, "keydown", "j", 0, 0},          {1, "text", "j", 0, 0},    {2, "keyup", "j", 0, 0},
        {3, "axis", "", 0.1f, -0.7f},       {5, "axis", "", 0, 0},     {6, "keydown", "joystick button 3", 0, 0},
        {7, "text", " 안녕 #1 ", 0, 0},     {8, "button", "Special", 0, 0},
        {9, "click", "Button Shop Combo", 0, 0}, {10, "back", "", 0, 0},
    };
    // Fatal on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(script.events().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const InputEvent& ev = script.events()[i];
        EXPECT_EQ(ev.frame, want[i].frame);
        EXPECT_EQ(ev.verb, want[i].verb);
        EXPECT_EQ(ev.arg, want[i].arg);
        EXPECT_EQ(ev.h, want[i].h);  // exact: a replay must see the same stick
        EXPECT_EQ(ev.v, want[i].v);
    }
}

}  // namespace
