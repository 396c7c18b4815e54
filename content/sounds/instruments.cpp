/*
 * Synthesizes the instruments of the music, one note at a time. Each function returns a closure
 * that sizes the output buffer itself, then computes it sample by sample from oscillators or
 * noise, filters, an envelope and the note's velocity. The drums and the pluck have a fixed
 * length, while the sustained instruments last for the note's beats times the seconds per beat,
 * plus a release. Oscillators and filters are created inside the closure, so one note leaves no
 * state behind for the next.
 */
#include "content/sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace content::sounds::instrument {

using synth::Buffer;
using synth::Note;
using synth::Osc;
using synth::Rng;

namespace {
// Filters that follow an envelope retune every 16 samples: smooth to the ear, far cheaper.
void Size(Buffer& out, float seconds, int sr) { out.assign(size_t(std::max(1, synth::Samples(seconds, sr))), 0.f); }

// Adds decaying copies of the note behind it, inside its own buffer (so loops stay seamless).
void Echo(Buffer& out, int sr, float delaySeconds, float feedback, int repeats) {
    size_t delay = size_t(synth::Samples(delaySeconds, sr));
    size_t dry = out.size();
    // `dry` is read before the buffer grows, so it stays the note's own length. The last write
    // lands at dry - 1 + delay * repeats, which is exactly the final sample.
    out.resize(dry + delay * size_t(repeats), 0.f);
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (size_t i = 0; i < dry; ++i) out[i + delay * size_t(r)] += out[i] * gain;
    }
}

// Detuned saws through a lowpass; the shared core of pad, brass and lead.
void Saws(Buffer& out, int sr, float hz, std::initializer_list<float> cents, float gain) {
    // The start phases are spread out, 0.13, 0.50 and 0.87 for three voices, so the saws don't all
    // jump at the same moment when the note begins.
    float phase = 0.13f;
    for (float c : cents) {
        Osc saw(Osc::Shape::Saw, phase);
        phase = std::fmod(phase + 0.37f, 1.f);
        // 1200 cents make an octave, so +8 cents multiplies the pitch by about 1.0046: 440 Hz
        // becomes 442. The slow beating between the voices gives the width.
        float f = hz * std::pow(2.f, c / 1200.f);
        // Adds to what is there, so the buffer must already be sized and zeroed by Size. Three
        // voices at a gain of 0.33 sum to about 1 at most.
        for (float& s : out) s += gain * saw.Next(f, sr);
    }
}
}  // namespace

// A falling sine, pushed through tanh for a fuller body, with a very short burst of high noise as
// the beater's click. The note's pitch and length are ignored.
synth::Instrument Kick() {
    return [](Buffer& out, const Note& n, float, int sr, Rng& rng) {
        Size(out, 0.4f, sr);
        Osc sine;
        synth::Biquad click;
        click.Highpass(3000, 0.7f, sr);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // The pitch drops from 158 Hz towards 48: after 0.03 seconds it is about 88. That fast
            // fall is heard as the punch.
            float hz = 48 + 110 * std::exp(-t / 0.03f);
            out[i] = n.velocity * synth::Ramp(t, 0.0005f) *
                     (synth::Decay(t, 0.13f) * std::tanh(1.8f * sine.Next(hz, sr)) +
                      0.3f * synth::Decay(t, 0.003f) * click.Process(rng.Noise()));
        }
    };
}

// Noise kept between about 1200 and 9000 Hz makes the rattle, and two tones at 185 and 330 Hz make
// the drum head. The tones decay twice as fast, so the noise forms the tail.
synth::Instrument Snare() {
    return [](Buffer& out, const Note& n, float, int sr, Rng& rng) {
        Size(out, 0.35f, sr);
        Osc body, body2;
        synth::Biquad hp, lp;
        hp.Highpass(1200, 0.7f, sr);
        lp.Lowpass(9000, 0.7f, sr);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            float noise = lp.Process(hp.Process(rng.Noise())) * synth::Decay(t, 0.08f);
            float tone = (body.Next(185, sr) + 0.5f * body2.Next(330, sr)) * synth::Decay(t, 0.04f);
            out[i] = n.velocity * synth::Ramp(t, 0.0007f) * (0.8f * noise + 0.6f * tone);
        }
    };
}

synth::Instrument Hat(bool open) {
    return [open](Buffer& out, const Note& n, float, int sr, Rng& rng) {
        float decay = open ? 0.09f : 0.018f;
        // The length follows the decay, 0.63 seconds open and 0.126 closed, so the sound has died
        // down before the buffer ends.
        Size(out, decay * 7, sr);
        synth::Biquad hp, bp;
        hp.Highpass(7000, 0.7f, sr);
        bp.Bandpass(10000, 1.0f, sr);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // One noise sample feeds both filters, so the band around 10 kHz reinforces the same
            // hiss instead of adding a second one.
            float x = rng.Noise();
            out[i] =
                n.velocity * synth::Ramp(t, 0.0005f) * synth::Decay(t, decay) * (hp.Process(x) + 0.5f * bp.Process(x));
        }
    };
}

synth::Instrument Crash() {
    return [](Buffer& out, const Note& n, float, int sr, Rng& rng) {
        Size(out, 2.0f, sr);
        synth::Biquad hp;
        hp.Highpass(4500, 0.6f, sr);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // The last factor fades from 1 at 1.7 seconds to 0 at 2.0, the end of the buffer.
            // Without it the long tail would be cut off, which can click.
            out[i] = n.velocity * synth::Ramp(t, 0.002f) * synth::Decay(t, 0.45f) * hp.Process(rng.Noise()) *
                     (1 - synth::Ramp(t - 1.7f, 0.3f));
        }
    };
}

synth::Instrument Tom() {
    return [](Buffer& out, const Note& n, float, int sr, Rng& rng) {
        Size(out, 0.8f, sr);
        Osc sine;
        synth::Biquad lp;
        lp.Lowpass(900, 0.7f, sr);
        float base = synth::MidiToHz(n.midi);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // Starts at 1.6 times the note's pitch and settles on it: a 100 Hz tom begins at 160
            // and is near 122 after 0.04 seconds.
            float hz = base * (1 + 0.6f * std::exp(-t / 0.04f));
            out[i] =
                n.velocity * synth::Ramp(t, 0.001f) *
                (synth::Decay(t, 0.22f) * sine.Next(hz, sr) + 0.4f * synth::Decay(t, 0.03f) * lp.Process(rng.Noise()));
        }
    };
}

synth::Instrument Bass() {
    return [](Buffer& out, const Note& n, float spb, int sr, Rng&) {
        // Holding 90% of the note leaves a gap between repeated notes. One beat of 0.5 seconds
        // holds for 0.45 and releases for 0.04, ending at 0.49, just before the next beat.
        float hold = float(n.beats) * spb * 0.9f;
        synth::Adsr env{0.003f, 0.12f, 0.75f, 0.04f};
        Size(out, hold + env.release, sr);
        Osc saw(Osc::Shape::Saw), sub;
        synth::Biquad lp;
        float hz = synth::MidiToHz(n.midi);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // The test also passes at i = 0, so the filter is tuned before its first sample.
            // Velocity scales the sweep: a full note opens near 1650 Hz, one at half velocity near
            // 950, so soft notes are duller as well as quieter.
            if (i % 16 == 0) lp.Lowpass(250 + 1400 * synth::Decay(t, 0.07f) * n.velocity, 1.4f, sr);
            // The second oscillator skips the filter, which keeps the low end steady as the cutoff
            // falls.
            out[i] = n.velocity * env.At(t, hold) * (0.7f * lp.Process(saw.Next(hz, sr)) + 0.6f * sub.Next(hz, sr));
        }
    };
}

synth::Instrument Pad() {
    return [](Buffer& out, const Note& n, float spb, int sr, Rng&) {
        // Holds the full length and releases for 0.5 seconds beyond it, so consecutive chords
        // overlap instead of leaving a gap.
        float hold = float(n.beats) * spb;
        synth::Adsr env{0.25f, 0.4f, 0.8f, 0.5f};
        Size(out, hold + env.release, sr);
        // Must come after Size, which clears the buffer. The loop below then filters and shapes
        // these saws in place.
        Saws(out, sr, synth::MidiToHz(n.midi), {-9, 0, 8}, 0.33f);
        synth::Biquad lp;
        lp.Lowpass(1500, 0.7f, sr);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = n.velocity * env.At(float(i) / float(sr), hold) * lp.Process(out[i]);
    };
}

synth::Instrument Pluck() {
    return [](Buffer& out, const Note& n, float, int sr, Rng&) {
        Size(out, 0.35f, sr);
        Osc saw(Osc::Shape::Saw), square(Osc::Shape::Square);
        synth::Biquad lp;
        float hz = synth::MidiToHz(n.midi);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            if (i % 16 == 0) lp.Lowpass(500 + 4500 * synth::Decay(t, 0.06f), 1.2f, sr);
            // The square is 0.2% sharp, under 1 Hz at 440, for a gentle movement between the two
            // waves.
            float x = 0.6f * saw.Next(hz, sr) + 0.4f * square.Next(hz * 1.002f, sr);
            out[i] = n.velocity * synth::Ramp(t, 0.002f) * synth::Decay(t, 0.09f) * lp.Process(x);
        }
    };
}

synth::Instrument Lead(float echo) {
    return [echo](Buffer& out, const Note& n, float spb, int sr, Rng&) {
        float hold = float(n.beats) * spb * 0.92f;
        synth::Adsr env{0.008f, 0.2f, 0.7f, 0.12f};
        Size(out, hold + env.release, sr);
        Osc square(Osc::Shape::Square), saw(Osc::Shape::Saw, 0.5f);
        synth::Biquad lp;
        lp.Lowpass(3200, 0.9f, sr);
        float hz = synth::MidiToHz(n.midi);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // Vibrato comes in only on held notes, as a player would.
            float vib = 1 + 0.006f * synth::Ramp(t - 0.2f, 0.25f) * std::sin(synth::kTwoPi * 5.5f * t);
            // Both waves share the vibrato, so their small detune keeps its ratio while the pitch
            // moves.
            float x = 0.5f * square.Next(hz * vib, sr) + 0.5f * saw.Next(hz * vib * 1.003f, sr);
            out[i] = n.velocity * env.At(t, hold) * lp.Process(x);
        }
        // Runs after the loop, because the loop assigns its samples and Echo lengthens the buffer.
        // The delay is three quarters of a beat, 0.375 seconds at 0.5 per beat, and two repeats
        // add 0.75 seconds. An echo of 0 leaves the note dry.
        if (echo > 0) Echo(out, sr, spb * 0.75f, echo, 2);
    };
}

synth::Instrument Brass() {
    return [](Buffer& out, const Note& n, float spb, int sr, Rng&) {
        float hold = float(n.beats) * spb * 0.95f;
        synth::Adsr env{0.05f, 0.3f, 0.85f, 0.2f};
        Size(out, hold + env.release, sr);
        float hz = synth::MidiToHz(n.midi);
        Saws(out, sr, hz, {-7, 0, 6}, 0.33f);
        synth::Biquad lp;
        // The cutoff starts at 1.5 times the note's pitch, so high notes aren't muffled. For 220
        // Hz it begins at 330, rises within 0.08 seconds, then sinks towards 330 + 2200 * 0.6 =
        // 1650.
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // The bite of brass: the filter opens as the player blows in.
            if (i % 16 == 0)
                lp.Lowpass(hz * 1.5f + 2200 * synth::Ramp(t, 0.08f) * (0.6f + 0.4f * synth::Decay(t, 0.3f)), 0.8f, sr);
            out[i] = n.velocity * env.At(t, hold) * lp.Process(out[i]);
        }
    };
}

// A voice source sent through vowel resonances. The slow attack and the 0.6 second release, which
// runs past the note's end, blend successive notes together.
synth::Instrument Choir() {
    return [](Buffer& out, const Note& n, float spb, int sr, Rng& rng) {
        float hold = float(n.beats) * spb;
        synth::Adsr env{0.3f, 0.3f, 0.85f, 0.6f};
        Size(out, hold + env.release, sr);
        synth::Glottis voice;
        synth::Formant formant;
        // The vowel, a blend of A and O, is tuned once before the loop and stays fixed for the
        // whole note.
        formant.Tune(synth::Mix(synth::vowel::A, synth::vowel::O, 0.4f), sr, 6);
        float hz = synth::MidiToHz(n.midi);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = float(i) / float(sr);
            // Unlike the lead's, this vibrato runs from the first sample: 0.8% either way, about
            // 3.5 Hz at 440, five times a second.
            float vib = 1 + 0.008f * std::sin(synth::kTwoPi * 5.0f * t);
            float y = formant.Filter(voice.Next(hz * vib, sr, rng));
            out[i] = n.velocity * env.At(t, hold) * y;
        }
    };
}

}  // namespace content::sounds::instrument
