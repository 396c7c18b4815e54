#include "content/sounds/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace content::synth {

namespace {
// "c#5" → 73; returns false for a rest or a word that is no note.
bool ParsePitch(std::string_view name, float& midi) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.empty()) return false;
    char letter = char(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') return false;
    int semitone = kSemitone[letter - 'a'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#') {
        ++semitone;
        ++at;
    } else if (at + 1 < name.size() && name[at] == 'b' && std::isdigit(static_cast<unsigned char>(name[at + 1]))) {
        --semitone;
        ++at;
    }
    if (at >= name.size()) return false;
    int octave = std::atoi(std::string(name.substr(at)).c_str());
    midi = float(12 * (octave + 1) + semitone);
    return true;
}
}  // namespace

std::vector<Note> Melody(std::string_view text, double startBeat, float velocity, float transpose) {
    std::vector<Note> notes;
    double beat = startBeat;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(at, end - at);
        at = end;
        if (token.empty()) continue;
        size_t colon = token.find(':');
        double beats = colon == std::string_view::npos ? 1.0 : std::atof(std::string(token.substr(colon + 1)).c_str());
        float midi = 0;
        if (ParsePitch(token.substr(0, colon), midi)) notes.push_back({beat, beats, midi + transpose, velocity});
        beat += beats;
    }
    return notes;
}

std::vector<Note> Steps(std::string_view pattern, double startBeat, float midi) {
    std::vector<Note> notes;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'x' || pattern[i] == 'o')
            notes.push_back({startBeat + 0.25 * double(i), 0.25, midi, pattern[i] == 'x' ? 1.f : 0.5f});
    }
    return notes;
}

void Append(std::vector<Note>& to, const std::vector<Note>& more) { to.insert(to.end(), more.begin(), more.end()); }

void Song::Render(Buffer& loop, int sampleRate, Rng& rng) const {
    float secondsPerBeat = 60 / bpm;
    for (const auto& track : tracks) {
        // A loop repeats itself: each distinct note of a track is rendered once and reused,
        // as a drum machine replays its samples. This keeps first use of a song cheap.
        std::map<std::tuple<float, double, float>, Buffer> rendered;
        for (const auto& n : track.notes) {
            auto [at, fresh] = rendered.try_emplace({n.midi, n.beats, n.velocity});
            Buffer& note = at->second;
            if (fresh) {
                track.instrument(note, n, secondsPerBeat, sampleRate, rng);
                // Whatever an instrument leaves at its end, the note never stops on a click.
                size_t fade = std::min(note.size(), size_t(Samples(0.004f, sampleRate)));
                for (size_t i = 0; i < fade; ++i) note[note.size() - 1 - i] *= float(i) / float(fade);
            }
            AddWrapped(loop, note, std::lround(n.beat * secondsPerBeat * sampleRate), track.gain);
        }
    }
}

}  // namespace content::synth
