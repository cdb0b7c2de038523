/*
 * Mixes playing voices into interleaved stereo. play() adds a voice to voices_, the setters change
 * it by id, and render() walks the voices, sums their samples and limits the total. mutex_ guards
 * voices_, the bus gains and the pause flag, because render() may run on a device thread. Stopping
 * or running out only marks a voice as ended; the next play() that gets past its clip check erases
 * it.
 */
#include "platform/audio/Mixer.h"

#include "platform/runtime/ProcessState.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace wr {
namespace {

// Ids start at 1 because play() returns 0 for "no voice". The counter is atomic since play() draws
// an id before taking the lock.
struct VoiceIdSlot {
    std::atomic<VoiceId> next{1};
};

// A gain in [0, 1]; NaN (a broken setting) is silence.
float clampGain(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

} // namespace

float Mixer::clampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

// Samples up to the knee pass unchanged; louder ones bend towards the ceiling. With range R above
// the knee, an excess of R gives over = 1 and comes out as knee + R/2, and an excess of 3R gives
// knee + 3R/4.
float Mixer::softLimit(float sample) {
    if (std::isnan(sample)) return 0.0f;
    float level = std::abs(sample);
    if (level <= kLimiterKnee) return sample;
    constexpr float range = kLimiterCeiling - kLimiterKnee;
    float over = (level - kLimiterKnee) / range;
    float bent = kLimiterKnee + range * over / (1.0f + over);
    return std::copysign(bent, sample);
}

// The caller must hold mutex_ and drop the pointer before releasing it, as play() may erase or
// move voices.
Mixer::Voice* Mixer::findLocked(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id && !v.ended) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::findLocked(VoiceId id) const {
    return const_cast<Mixer*>(this)->findLocked(id);
}

// The step is how many clip frames pass per output frame. A clip at half of kSampleRate and pitch
// 1 steps 0.5, so each of its frames spans two output frames. Call this after every pitch change.
void Mixer::updateStep(Voice& v) {
    v.step = double(clampPitch(v.params.pitch)) * v.clip->sampleRate / kSampleRate;
}

VoiceId Mixer::play(AudioClipRef clip, VoiceParams params) {
    // walkVoice() relies on this check: without frames it would read past the samples, and a zero
    // rate would never reach the end.
    if (!clip || clip->frames() == 0 || clip->sampleRate <= 0) return 0;
    Voice v;
    v.id = ProcessState::of<VoiceIdSlot>().next++;
    v.clip = std::move(clip);
    params.volume = clampGain(params.volume);
    params.pitch = clampPitch(params.pitch);
    v.params = params;
    double delay = std::isnan(params.delay) ? 0.0 : std::max(0.0, double(params.delay));
    // The delay counts output frames, so pitch does not alter it: 0.25 s is a quarter of
    // kSampleRate.
    v.delayLeft = int64_t(std::llround(delay * kSampleRate));
    updateStep(v);
    std::lock_guard lock(mutex_);
    if (voices_.capacity() < size_t(kMaxVoices)) voices_.reserve(kMaxVoices);
    // Ended voices go first so that they cannot push out a live one below.
    std::erase_if(voices_, [](const Voice& x) { return x.ended; });
    if (voices_.size() >= size_t(kMaxVoices)) {
        // New voices are appended, so the first match is the oldest. Music is sacrificed only when
        // every voice is music.
        auto victim = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& x) { return x.params.bus != AudioBus::Music; });
        voices_.erase(victim == voices_.end() ? voices_.begin() : victim);
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->ended = true;
}

void Mixer::stopBus(AudioBus bus) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.params.bus == bus) v.ended = true;
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        v.ended = true;
}

void Mixer::setVoicePaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->paused = paused;
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->params.volume = clampGain(volume);
}

void Mixer::setClipVolume(std::string_view clipName, float volume) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id != 0 && v.clip && v.clip->name == clipName) v.params.volume = clampGain(volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) {
        v->params.pitch = clampPitch(pitch);
        updateStep(*v);
    }
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->params.loop = loop;
}

void Mixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void Mixer::setBusGain(AudioBus bus, float gain) {
    std::lock_guard lock(mutex_);
    busGain_[size_t(bus)] = clampGain(gain);
}

float Mixer::busGain(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return busGain_[size_t(bus)];
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return findLocked(id) != nullptr;
}

double Mixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = findLocked(id);
    // This is time within the clip, not time since the start: at pitch 0.5 it grows by half a
    // second per second, and a loop wraps it.
    return v ? v->position / v->clip->sampleRate : 0.0;
}

size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return size_t(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

// Advances a voice by one block and calls `emit` for each output frame that sounds. With delayLeft
// 300 and 256 frames, nothing is emitted and 44 remain, so the next block starts sounding at frame
// 44.
template <class Emit> void Mixer::walkVoice(Voice& v, int frames, Emit emit) {
    const size_t n = v.clip->frames();
    int i = int(std::min<int64_t>(v.delayLeft, frames));
    v.delayLeft -= i;
    for (; i < frames; ++i) {
        size_t i0 = size_t(v.position);
        emit(i, i0, float(v.position - double(i0)));
        v.position += v.step;
        if (v.position >= double(n)) {
            if (!v.params.loop) {
                v.ended = true;
                return;
            }
            // Keeping the fraction avoids a timing slip at the seam: with n = 100, position 99.5
            // and step 1 wraps to 0.5. fmod also copes with a step longer than the clip.
            v.position = std::fmod(v.position, double(n));
        }
    }
}

void Mixer::mixVoice(Voice& v, float* out, int frames, float gain) {
    const AudioClip& c = *v.clip;
    const float* s = c.samples.data();
    const size_t n = c.frames();
    const size_t right = size_t(c.channels - 1); // mono clips feed both sides
    const bool loop = v.params.loop;
    walkVoice(v, frames, [&](int i, size_t i0, float frac) {
        // The last frame blends into the first when looping, else into silence, for which n serves
        // as the marker.
        size_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : n);
        const float* a = s + i0 * c.channels;
        float l1 = i1 < n ? s[i1 * c.channels] : 0.0f;
        float r1 = i1 < n ? s[i1 * c.channels + right] : 0.0f;
        out[2 * i] += gain * (a[0] + (l1 - a[0]) * frac);
        out[2 * i + 1] += gain * (a[right] + (r1 - a[right]) * frac);
    });
}

void Mixer::render(float* out, int frames) {
    // Clearing comes before the pause check, so a paused mixer still hands out silence rather than
    // old buffer contents.
    std::fill(out, out + size_t(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    // Returning here moves no position or delay, so every voice resumes exactly where it was.
    if (paused_) return;
    bool sounded = false;
    for (auto& v : voices_) {
        if (v.ended || v.paused) continue;
        float gain = v.params.volume * busGain_[size_t(v.params.bus)];
        if (gain > 0.0f) {
            mixVoice(v, out, frames, gain);
            sounded = true;
        } else { // muted: keep its timing, skip its samples
            walkVoice(v, frames, [](int, size_t, float) {});
        }
    }
    if (!sounded) return; // silence stays silence through the limiter
    // The limiter works on the sum of all voices, so it must run after the loop and not per voice.
    for (int i = 0; i < frames * kChannels; ++i)
        out[i] = softLimit(out[i] * kHeadroom);
}

} // namespace wr
