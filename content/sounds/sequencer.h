#pragma once
// A tiny sequencer for the music loops: notes on a beat grid, instruments that render one
// note each, and a song that mixes its tracks into one seamless loop.
#include <functional>
#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

namespace content::synth {

struct Note {
    double beat = 0;   // start, in beats from the loop's start
    double beats = 1;  // length
    float midi = 60;
    float velocity = 1;
};

// "a4:1 c#5:.5 bb4:.5 r:2": a name with its octave ('#' sharp, 'b' flat), then ':' and the
// length in beats; "r" rests. Notes follow each other from `startBeat`.
std::vector<Note> Melody(std::string_view text, double startBeat = 0, float velocity = 1, float transpose = 0);
// Sixteenths: 'x' a full hit, 'o' a soft one, anything else a rest.
std::vector<Note> Steps(std::string_view pattern, double startBeat, float midi = 60);
void Append(std::vector<Note>& to, const std::vector<Note>& more);

// Renders one note into `out` (given empty; the instrument sizes it, tail included).
using Instrument = std::function<void(Buffer& out, const Note& note, float secondsPerBeat, int sampleRate, Rng& rng)>;

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
};

struct Song {
    float bpm = 120;
    int bars = 16;  // of four beats
    std::vector<Track> tracks;

    static float Seconds(float bpm, int bars) { return float(bars) * 4 * 60 / bpm; }
    float Seconds() const { return Seconds(bpm, bars); }
    // Mixes every track into `loop` (sized to the song). Tails that run past the end wrap to
    // the start, so the last sample leads straight into the first. Equal notes of a track
    // (pitch, length, velocity) sound the same: each is rendered once.
    void Render(Buffer& loop, int sampleRate, Rng& rng) const;
};

}  // namespace content::synth
