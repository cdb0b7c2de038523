// The stickmen's cries: twelve voices of pain and fright, from short grunts to long screams.
#include "Sounds.h"
#include "Voice.h"

namespace soundgen {
namespace {

// Settings shared by all the cries: the loudness rises in 0.03 s, sags to 0.85 and dies away over
// the last 0.12 s. The length must stay above 0.15 s to keep the curve's points in order; at 0.3 s
// they fall at 0, 0.03, 0.18 and 0.3.
VoiceParams base(double seconds, uint64_t seed) {
    VoiceParams s;
    s.duration = seconds;
    s.seed = seed;
    s.level = Curve{{0, 0}, {0.03, 1}, {seconds - 0.12, 0.85}, {seconds, 0}};
    return s;
}

// Normalizing comes last, so the peak of 0.92 holds after the offset and the edges have been
// changed.
Clip finish(Mono m) {
    removeDc(m);
    fadeEdges(m, 0.002, 0.02);
    normalize(m, 0.92);
    return {std::move(m), {}};
}

// A long cry with vibrato and more breath at both ends than in the middle. It returns a finished
// clip, while shout() returns only settings, which a caller can still adjust before the voice is
// rendered.
Clip scream(double seconds, std::vector<std::pair<double, char>> vowels, Curve pitch, double growl,
            double effort, double tract, uint64_t seed) {
    VoiceParams s = base(seconds, seed);
    s.vowels = std::move(vowels);
    s.pitch = std::move(pitch);
    s.breath = Curve{{0, 0.3}, {0.2, 0.12}, {seconds, 0.3}};
    s.growl = growl;
    s.effort = effort;
    s.tract = tract;
    s.jitter = 0.025;
    s.vibratoHz = 6;
    s.vibratoSemis = 0.4;
    return finish(voice(s));
}

/// A short cry: vowels gliding under a falling pitch.
VoiceParams shout(double seconds, std::vector<std::pair<double, char>> vowels, Curve pitch,
                  double growl, double effort, uint64_t seed) {
    VoiceParams s = base(seconds, seed);
    s.vowels = std::move(vowels);
    s.pitch = std::move(pitch);
    s.growl = growl;
    s.effort = effort;
    s.breath = Curve{{0, 0.25}, {0.1, 0.12}, {seconds, 0.25}};
    return s;
}

} // namespace

// Each voice has a fixed seed of its own, 2000 plus its index, and second layers use seeds from
// 2105 up, so no two share their random numbers. An index outside 0 to 10 gets the last cry.
Clip cry(int index) {
    switch (index) {
    case 0: // "AAAAH!"
        return scream(1.35, {{0, 'A'}, {0.3, 'a'}},
                      Curve{{0, 380}, {0.15, 520}, {0.8, 480}, {1.2, 360}, {1.35, 300}}, 0.25, 0.9,
                      1.05, 2000);
    case 1: // "uh-AAAH-oh", rising then falling
        return scream(1.1, {{0, 'U'}, {0.2, 'a'}, {0.8, 'a'}, {1.1, 'o'}},
                      Curve{{0, 300}, {0.25, 600}, {0.6, 560}, {1.1, 280}}, 0.35, 0.95, 1.0, 2001);
    case 2: // "aiEEEE!"
        return scream(1.0, {{0, 'a'}, {0.25, 'e'}, {0.45, 'i'}},
                      Curve{{0, 450}, {0.3, 650}, {0.9, 700}, {1.0, 600}}, 0.15, 0.85, 1.1, 2002);
    case 3: // "ow!"
        return finish(voice(shout(0.5, {{0, 'a'}, {0.15, 'o'}, {0.4, 'u'}},
                                  Curve{{0, 300}, {0.08, 340}, {0.45, 200}}, 0.1, 0.6, 2003)));
    case 4: { // "argh!"
        VoiceParams s = shout(0.65, {{0, 'a'}, {0.3, 'a'}, {0.5, 'r'}},
                              Curve{{0, 210}, {0.1, 240}, {0.5, 190}, {0.65, 150}}, 0.7, 0.8, 2004);
        // These replace the breath curve and jitter set before, so they must come ahead of the
        // call to voice().
        s.breath = Curve{{0, 0.35}};
        s.jitter = 0.04;
        return finish(voice(s));
    }
    case 5: { // "ouch!": the vowel, a short closure, then the "ch"
        Mono m = voice(shout(0.36, {{0, 'a'}, {0.12, 'o'}, {0.3, 'u'}},
                             Curve{{0, 320}, {0.1, 350}, {0.35, 240}}, 0.15, 0.7, 2005));
        // The vowel ends at 0.36 s and the noise starts at 0.4, which leaves 0.04 s of silence as
        // the closure.
        mixInto(m, fricative(2105, 0.14, 3200, 1.4, 0.004), 0.4, 0.3);
        return finish(m);
    }
    case 6: { // "ugh": a breathy grunt
        VoiceParams s = shout(0.34, {{0, 'U'}}, Curve{{0, 170}, {0.3, 120}}, 0.5, 0.4, 2006);
        // The level stays at 0 for the first 0.04 s and is full at 0.06, replacing the faster rise
        // from base().
        s.level = Curve{{0, 0}, {0.04, 0}, {0.06, 1}, {0.25, 0.5}, {0.34, 0}};
        s.breath = Curve{{0, 0.9}, {0.06, 0.4}, {0.34, 0.3}};
        return finish(voice(s));
    }
    case 7: { // "oof": breath, a short "u", then the lips' "f"
        VoiceParams s = shout(0.3, {{0, 'u'}}, Curve{{0, 190}, {0.3, 140}}, 0.2, 0.4, 2007);
        s.level = Curve{{0, 0}, {0.05, 0}, {0.07, 1}, {0.24, 0.6}, {0.3, 0}};
        s.breath = Curve{{0, 1.0}, {0.06, 0.2}};
        Mono m = voice(s);
        // The noise starts at 0.27 s, before the vowel ends at 0.3, so the two run into each other
        // with no gap, unlike in "ouch!".
        mixInto(m, fricative(2107, 0.13, 5000, 0.6, 0.01), 0.27, 0.25);
        return finish(m);
    }
    case 8: // "aah!"
        return finish(
            voice(shout(0.75, {{0, 'a'}}, Curve{{0, 320}, {0.15, 400}, {0.6, 330}, {0.75, 260}},
                        0.3, 0.75, 2008)));
    case 9: { // "ow-ow!"
        Mono m = voice(shout(0.33, {{0, 'a'}, {0.12, 'o'}, {0.28, 'u'}},
                             Curve{{0, 330}, {0.3, 260}}, 0.15, 0.65, 2009));
        // The second "ow" starts at 0.4 s, 0.07 s after the first ends. Both are mixed before
        // finish(), so one normalization keeps their relative loudness.
        mixInto(m,
                voice(shout(0.38, {{0, 'a'}, {0.14, 'o'}, {0.32, 'u'}},
                            Curve{{0, 360}, {0.06, 380}, {0.35, 220}}, 0.2, 0.7, 2109)),
                0.4, 1.0);
        return finish(m);
    }
    case 10: // "whoa!"
        return finish(
            voice(shout(0.7, {{0, 'u'}, {0.1, 'o'}, {0.3, 'a'}},
                        Curve{{0, 220}, {0.25, 320}, {0.6, 260}, {0.7, 220}}, 0.1, 0.6, 2010)));
    default: // "eee-YAH!"
        return finish(
            voice(shout(0.8, {{0, 'i'}, {0.15, 'e'}, {0.3, 'a'}},
                        Curve{{0, 380}, {0.3, 480}, {0.7, 360}, {0.8, 320}}, 0.2, 0.8, 2011)));
    }
}

} // namespace soundgen
