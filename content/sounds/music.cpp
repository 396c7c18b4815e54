// The music loops: the stage theme, the boss theme, and the menu theme of the main menu and
// the shops.
#include <string>
#include <vector>

#include "content/sounds/instruments.h"
#include "content/sounds/sound_bank.h"

namespace content::sounds {

namespace {

using synth::Append;
using synth::Melody;
using synth::Note;
using synth::Song;
using synth::Steps;

// Pitches are midi numbers, and AddHarmony moves them by octaves in steps of 12.
struct Chord {
    float root;                // bass note
    std::vector<float> tones;  // the pad's voicing, low to high
};

// One chord per bar: bass, pad and an arpeggio in sixteenths through `order`.
void AddHarmony(Song& song, const std::vector<Chord>& bars, const std::vector<int>& order,
                const std::vector<float>& bassSteps, float arpOctave, float arpVelocity) {
    // Notes from all the bars are gathered into one track per instrument, so Song::Render can
    // reuse equal notes across the whole loop.
    std::vector<Note> bass, pad, arp;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& c = bars[bar];
        double start = 4.0 * double(bar);
        // Steps are half a beat apart, so eight fill a bar. A 2 plays the root an octave up, a 1
        // the root itself, and a 0 the root more softly; 0 is not a rest. With root 45, a 2 gives
        // 57.
        for (size_t i = 0; i < bassSteps.size(); ++i)
            bass.push_back({start + 0.5 * double(i), 0.5, c.root + (bassSteps[i] > 1 ? 12.f : 0.f),
                            bassSteps[i] > 0 ? 0.9f : 0.6f});
        for (float tone : c.tones) pad.push_back({start, 4, tone, 0.5f});
        // `order` repeats until sixteen notes are made, and the second modulo keeps its entries
        // inside the chord. The first note of each beat is accented. For a chord {57, 60, 64} with
        // arpOctave 12, an entry of 2 plays 76.
        for (int i = 0; i < 16; ++i)
            arp.push_back({start + 0.25 * i, 0.25,
                           c.tones[size_t(order[size_t(i) % order.size()]) % c.tones.size()] + arpOctave,
                           arpVelocity * (i % 4 == 0 ? 1.f : 0.7f)});
    }
    song.tracks.push_back({instrument::Bass(), bass, 0.55f});
    song.tracks.push_back({instrument::Pad(), pad, 0.18f});
    song.tracks.push_back({instrument::Pluck(), arp, 0.16f});
}

// Repeats a one-bar drum pattern over bars [from, to).
std::vector<Note> Beat(std::string_view pattern, int from, int to, float midi = 60) {
    std::vector<Note> notes;
    // Sixteen characters fill one bar exactly, since Steps spaces them a quarter beat apart; a
    // longer pattern would overlap the next bar. Bar 8 starts at beat 32.
    for (int bar = from; bar < to; ++bar) Append(notes, Steps(pattern, 4.0 * bar, midi));
    return notes;
}

// One hit on the first beat of each listed bar, counting bars from 0.
std::vector<Note> At(std::initializer_list<int> bars, float velocity = 1) {
    std::vector<Note> notes;
    for (int bar : bars) notes.push_back({4.0 * bar, 1, 60, velocity});
    return notes;
}

// Tempo and bar count are shared by the song and its registration, so the buffer made for the clip
// matches the notes laid out here.
constexpr float kStageBpm = 140;
constexpr int kStageBars = 32;

// A driving A minor loop: groove (8 bars), the tune (8), the tune doubled (8), a bridge (8)
// that turns on E major back to the top.
Song StageTheme() {
    Song song{kStageBpm, kStageBars, {}};
    const Chord am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, c{48, {55, 60, 64}}, g{43, {55, 59, 62}},
        em{40, {55, 59, 64}}, e{40, {56, 59, 64}};
    std::vector<Chord> bars;
    // Six rounds of four chords make 24 bars, and the eight below complete kStageBars. Notes
    // placed past the end would wrap onto the start of the loop.
    for (int i = 0; i < 6; ++i) bars.insert(bars.end(), {am, f, c, g});
    // The closing e chord holds 56, a semitone below the 57 of the am that opens the loop, which
    // pulls the ear back to the top.
    bars.insert(bars.end(), {f, g, em, am, f, g, e, e});
    AddHarmony(song, bars, {0, 1, 2, 1, 0, 2, 1, 2}, {1, 1, 2, 1, 1, 1, 2, 0}, 12, 1);

    // Each line of text is one bar and must add up to four beats, or the notes after it drift off
    // the chords. The eight lines last 32 beats.
    const char* tune =
        "a4:.5 c5:.5 e5:1 d5:.5 c5:.5 e5:1 "
        "f5:1.5 e5:.5 c5:1 a4:1 "
        "g4:.5 c5:.5 e5:1 g5:1 e5:1 "
        "d5:1.5 b4:.5 g4:2 "
        "a4:.5 c5:.5 e5:1 a5:1 g5:.5 e5:.5 "
        "f5:1 a5:1 g5:1 f5:1 "
        "e5:.5 d5:.5 c5:1 e5:.5 g5:1.5 "
        "d5:1 b4:1 d5:1 e5:1";
    // Beat 32 is bar 8, where the groove ends. The copy an octave lower waits for beat 64, the
    // second time through.
    std::vector<Note> lead = Melody(tune, 32), low = Melody(tune, 64, 0.8f, -12);
    Append(lead, Melody(tune, 64));
    // The bridge holds one note per bar from beat 96. The g#4 falls on the first e chord, whose 56
    // is the same note an octave lower.
    Append(lead, Melody("c5:4 d5:4 b4:4 c5:4 a4:4 b4:4 g#4:4 b4:4", 96, 0.8f));
    song.tracks.push_back({instrument::Lead(0.3f), lead, 0.36f});
    // The low copy is a track of its own, so it can be quieter than the tune and take no echo.
    song.tracks.push_back({instrument::Lead(0), low, 0.16f});

    // The drum parts change at bars 8 and 24, in step with the sections of the tune.
    std::vector<Note> kick = Beat("x.......x.x.....", 0, 8), snare = Beat("....x.......x...", 0, 8),
                      hat = Beat("x.o.x.o.x.o.x.o.", 0, 8);
    Append(kick, Beat("x.....x.x.x.....", 8, 24));
    Append(snare, Beat("....x..o....x...", 8, 24));
    Append(hat, Beat("xoxoxoxoxoxoxoxo", 8, 24));
    Append(kick, Beat("x...x...x...x...", 24, 32));
    // Stops a bar early to leave bar 31 free for the fill that leads back to the start.
    Append(snare, Beat("....x.......x...", 24, 31));
    Append(snare, Beat("....x...x.x.xxxx", 31, 32));
    // Open hats take over from the closed ones, whose last pattern ends at bar 24.
    std::vector<Note> open = Beat("..x...x...x...x.", 24, 32);
    song.tracks.push_back({instrument::Kick(), kick, 0.9f});
    song.tracks.push_back({instrument::Snare(), snare, 0.5f});
    song.tracks.push_back({instrument::Hat(false), hat, 0.16f});
    song.tracks.push_back({instrument::Hat(true), open, 0.14f});
    // Marks the start of each eight-bar section.
    song.tracks.push_back({instrument::Crash(), At({0, 8, 16, 24}), 0.16f});
    return song;
}

constexpr float kBossBpm = 132;
constexpr int kBossBars = 24;

// A D minor battle: galloping strings and war drums (8 bars), brass theme (8), the theme
// again with the choir and a higher doubling (8).
Song BossTheme() {
    Song song{kBossBpm, kBossBars, {}};
    const Chord dm{38, {57, 62, 65}}, bb{34, {58, 62, 65}}, c{36, {55, 60, 64}}, gm{43, {55, 58, 62}},
        a{45, {57, 61, 64}};
    std::vector<Chord> bars;
    // Three rounds of eight bars give the 24 of kBossBars. The choir loop below indexes `bars` by
    // that count, so the two must agree.
    for (int i = 0; i < 3; ++i) bars.insert(bars.end(), {dm, bb, c, dm, dm, bb, gm, a});
    AddHarmony(song, bars, {0, 0, 2, 0, 1, 0, 2, 0}, {2, 1, 1, 2, 1, 1, 2, 1}, 0, 0.9f);

    const char* theme =
        "d5:1.5 a4:.5 d5:1 e5:1 "
        "f5:2 e5:1 d5:1 "
        "e5:1.5 c5:.5 g4:1 c5:1 "
        "a4:4 "
        "d5:1.5 e5:.5 f5:1 a5:1 "
        "bb5:2 a5:1 g5:1 "
        "g5:1.5 f5:.5 e5:1 d5:1 "
        "c#5:2 e5:2";
    // The brass plays the theme at beats 32 and 64; the higher copy joins just for the second
    // pass.
    std::vector<Note> brass = Melody(theme, 32), high = Melody(theme, 64, 0.6f, 12);
    Append(brass, Melody(theme, 64));
    song.tracks.push_back({instrument::Brass(), brass, 0.32f});
    song.tracks.push_back({instrument::Lead(0.25f), high, 0.12f});

    // The choir sings the pad's chords from the first bar, at half velocity until bar 16 and then
    // in full.
    std::vector<Note> choir;
    for (int bar = 0; bar < kBossBars; ++bar)
        for (float tone : bars[size_t(bar)].tones) choir.push_back({4.0 * bar, 4, tone, bar < 16 ? 0.5f : 1.f});
    song.tracks.push_back({instrument::Choir(), choir, 0.10f});

    // Toms carry the opening eight bars with a sparse kick, then thin out once the fuller kit
    // enters at bar 8.
    std::vector<Note> toms = Beat("x..x..x.x..x..x.", 0, 8, 40), kick = Beat("x.......x.......", 0, 8);
    Append(toms, Beat("x.......x.......", 8, 15, 40));
    // The last bar of the section is a fill, pitched three semitones higher; bar 23 repeats it
    // before the loop restarts.
    Append(toms, Beat("x.x.x.x.xxxxxxxx", 15, 16, 43));
    Append(toms, Beat("x.......x.......", 16, 23, 40));
    Append(toms, Beat("x.x.x.x.xxxxxxxx", 23, 24, 43));
    Append(kick, Beat("x.x...x.x.x...x.", 8, 24));
    std::vector<Note> snare = Beat("....x.......x...", 8, 24), hat = Beat("x.x.x.x.x.x.x.x.", 8, 24);
    song.tracks.push_back({instrument::Tom(), toms, 0.55f});
    song.tracks.push_back({instrument::Kick(), kick, 0.8f});
    song.tracks.push_back({instrument::Snare(), snare, 0.5f});
    song.tracks.push_back({instrument::Hat(false), hat, 0.12f});
    song.tracks.push_back({instrument::Crash(), At({0, 8, 16}), 0.18f});
    return song;
}

constexpr float kMenuBpm = 104;
constexpr int kMenuBars = 16;

// A bright, easy C major loop for browsing: pad and arpeggio (4 bars), a light beat under a
// whistled tune (8), the tune softer over the groove (4). Few tracks, so it is quick to make.
Song MenuTheme() {
    Song song{kMenuBpm, kMenuBars, {}};
    const Chord c{48, {55, 60, 64}}, am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}};
    std::vector<Chord> bars;
    // Four rounds of four chords fill the 16 bars.
    for (int i = 0; i < 4; ++i) bars.insert(bars.end(), {c, am, f, g});
    // The zeros make every second bass note softer, for a lighter pulse than in the other two
    // themes.
    AddHarmony(song, bars, {0, 1, 2, 1, 2, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 2, 0}, 12, 0.8f);

    const char* tune =
        "e5:1 g5:1 c6:1.5 b5:.5 "
        "a5:2 e5:2 "
        "f5:1 a5:1 c6:1 a5:1 "
        "g5:3 r:1 "
        "e5:1 g5:1 c6:1.5 d6:.5 "
        "e6:2 c6:2 "
        "a5:1 c6:1 b5:1 g5:1 "
        "c6:3 r:1";
    // Beat 16 is bar 4, where the drums below also enter.
    std::vector<Note> lead = Melody(tune, 16, 0.8f);
    Append(lead, Melody(tune, 48, 0.55f));
    song.tracks.push_back({instrument::Lead(0.2f), lead, 0.26f});

    std::vector<Note> kick = Beat("x.......x.......", 4, 16), snare = Beat("....x.......x...", 4, 16),
                      hat = Beat("..x...x...x...x.", 4, 16);
    // Light drums: the loop is levelled by its peaks, and a heavy kick would push the rest down.
    song.tracks.push_back({instrument::Kick(), kick, 0.3f});
    song.tracks.push_back({instrument::Snare(), snare, 0.18f});
    song.tracks.push_back({instrument::Hat(false), hat, 0.1f});
    return song;
}

}  // namespace

// Registering builds no song: the lambdas lay out the notes when the clip is synthesised. The path
// is also what AddSound seeds the Rng with, so renaming a clip changes its noise as well as its
// key.
void RegisterMusic(engine::Engine& engine) {
    AddSound(engine, "Sound/Menu Theme", Song::Seconds(kMenuBpm, kMenuBars), Family::Music,
             [](synth::Buffer& b, int sr, synth::Rng& rng) { MenuTheme().Render(b, sr, rng); });
    AddSound(engine, "Sound/Action Dynamic Track #2 (looped) 1", Song::Seconds(kStageBpm, kStageBars), Family::Music,
             [](synth::Buffer& b, int sr, synth::Rng& rng) { StageTheme().Render(b, sr, rng); });
    // The length comes from the constants BossTheme uses: 24 bars of four beats at 132 bpm, about
    // 43.6 s.
    AddSound(engine, "Sound/Epic Battle #11", Song::Seconds(kBossBpm, kBossBars), Family::Music,
             [](synth::Buffer& b, int sr, synth::Rng& rng) { BossTheme().Render(b, sr, rng); });
}

}  // namespace content::sounds
