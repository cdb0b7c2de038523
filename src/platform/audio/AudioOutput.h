#pragma once
// Where the mixer's samples go: a sound device that pulls them on its own thread, or a
// silent output that the game moves on by its real frame time.
namespace wr {

class Mixer;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    /// Connects the output to `mixer`, which must outlive it. False when it cannot start.
    virtual bool open(Mixer& mixer) = 0;
    /// Called once per game frame with the real seconds of that frame.
    virtual void advance(double /*realSeconds*/) {}
    /// True when nothing is heard.
    virtual bool silent() const = 0;
    /// Short name for logs and the report ("sdl", "silent").
    virtual const char* name() const = 0;
};

} // namespace wr
