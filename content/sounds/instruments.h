#pragma once
// The band for the music loops. Each renders one note (length from the note, pitch from its
// midi number, loudness from its velocity) with its own tail.
#include "content/sounds/sequencer.h"

namespace content::sounds::instrument {

synth::Instrument Kick();
synth::Instrument Snare();
synth::Instrument Hat(bool open);
synth::Instrument Crash();
synth::Instrument Tom();             // a deep drum for the boss
synth::Instrument Bass();            // saw with a sub, filter plucked on each note
synth::Instrument Pad();             // detuned saws, slow and soft
synth::Instrument Pluck();           // short bright arpeggio notes
synth::Instrument Lead(float echo);  // the tune: square and saw, late vibrato, echoes
synth::Instrument Brass();           // a swelling section
synth::Instrument Choir();           // a sung "ah"

}  // namespace content::sounds::instrument
