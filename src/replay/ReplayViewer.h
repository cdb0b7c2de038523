#pragma once
// The instant replay: plays a recorded run again inside the running game, against an
// in-memory copy of its settings and in a sandbox (nothing it does reaches the player's gold,
// progress or files), with pause, frame step, 0.25x / 0.5x / 1x and a scrub bar.
// Seeking re-simulates from the level load without drawing. Keyboard (Space, '.', 1 2 3,
// Left/Right, Home/End, I/O marks, Backspace clears them, Esc), gamepad (a pause, b leave,
// shoulders seek, x step, stick clicks mark) and mouse (the bar, the IN and OUT buttons) drive
// it; the game itself only sees the recorded inputs, and recorded inputs that lead out of the
// run's level end the playback. Leaving goes to the scene it was asked to, or restarts the level
// live. The scrub bar shows the in and out marks as ticks with the marked stretch highlighted.
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Math.h"
#include "replay/CrashClip.h"
#include "replay/Replay.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

namespace wr {

class AnimatedWebpWriter;
class Engine;
class GameObject;
class MapsInfoScriptObjectAble;
class NullSettingsStore;
class PlaybackSandbox;
class SettingsStore;
struct InputEvent;

class ReplayViewer : public EngineSystem {
  public:
    static constexpr float kSpeeds[] = {0.25f, 0.5f, 1.0f};
    static constexpr long kSeekFrames = 60;
    static constexpr const char* kTemplate = "UI/ReplayViewer";

    /// `headless`: the clock that takes over after leaving is the fixed step, not the system.
    ReplayViewer(Engine& engine, bool headless);
    ~ReplayViewer() override;

    /// The viewer of the running game, if any.
    static ReplayViewer* current();

    /// Plays `replay` from its start (its level loads at the end of this frame) in a sandbox:
    /// nothing the replayed run does reaches the player's files. Leaving goes to
    /// `returnScene`, or the replay's level afresh when empty. False (with an error line, and
    /// nothing changed) when its level is not a level of the build list.
    bool play(Replay replay, std::string returnScene = {});
    /// Back to the live game: the player's settings and clock, then the return scene.
    void leave();
    bool active() const { return replay_.has_value(); }

    void togglePause() { paused_ = !paused_; }
    bool paused() const { return paused_; }
    /// While paused: runs exactly one frame of the run.
    void step() { stepRequested_ = true; }
    void setSpeed(float speed);
    float speed() const { return speed_; }
    /// Goes to `frame` of the run (re-simulating from the start when it lies behind).
    void seek(long frame);
    /// Free camera: pans by `pixels` of the screen (drag), zooms by `factor` (< 1 closer), or
    /// goes back to the game's follow camera. It only moves the picture, never the run.
    void panCamera(Vec2 pixels);
    void zoomCamera(float factor);
    void followCamera();
    bool freeCamera() const { return freeCam_; }
    /// Marks where a clip starts ('i') or ends ('o'): the moment shown now. Marking again at
    /// the frame already marked clears that mark; a mark on the wrong side of the other one
    /// clears the other, so set marks always enclose a stretch.
    void markIn();
    void markOut();
    /// Clears both marks.
    void clearMarks();
    /// The marks as frames of the run (-1: not set).
    long markInFrame() const { return markIn_; }
    long markOutFrame() const { return markOut_; }
    /// Where a frame sits along the scrub bar's track, 0 (start) .. 1 (end).
    float barFraction(long frame) const;
    /// The stretch SAVE CLIP writes now (see saveClip).
    CrashClip::Window clipWindow() const;
    /// Plays the clip's stretch at 1x and writes it to `file` (the marks when both are set,
    /// else the seconds around the hardest hit, else the last seconds); the frames are encoded
    /// off the frame thread and the HUD shows the progress. False when nothing is playing or
    /// `file` is empty.
    bool saveClip(const std::filesystem::path& file);
    /// True while a clip is captured or encoded.
    bool savingClip() const { return capturing_ || finishing_.valid(); }
    /// The outcome of the last clip: "" while none finished, else "saved FILE" or the error.
    const std::string& clipResult() const { return clipResult_; }
    /// The frame of the run last simulated (-1 before the first).
    long frame() const;
    long frames() const { return replay_ ? static_cast<long>(replay_->frames()) : 0; }

    void sceneUnloaded() override;
    void sceneLoaded() override;
    void inputSnapshot() override;
    void heldFrame() override;
    void presentation() override;
    void render() override;
    void shutdown() override;

    /// A live input while the viewer plays: its keys, pad buttons, pointer drags and wheel.
    void control(const InputEvent& e);
    /// The free camera's zoom (1: the recorded view size).
    float freeZoom() const { return freeZoom_; }

  private:
    bool holdThisFrame();
    void key(const std::string& name);
    void pointer(const InputEvent& e);
    void applySeek(bool inHeldFrame);
    void restartRun();
    void settingsSwapped();
    void showState();
    std::vector<InputEvent> due();
    double secondsAt(long frame) const;
    long frameAt(double seconds) const;
    void captureClipFrames();
    void showMarks();
    bool markButton(const std::string& objectPath);
    bool markButtonAt(Vec2 screen);
    void pollClip();
    std::string clipStatus() const;
    void applyFreeCamera();
    void restoreRigCamera();

    Engine& engine_;
    bool headless_;
    std::optional<Replay> replay_;
    std::string returnScene_;
    std::unique_ptr<NullSettingsStore> store_;
    std::unique_ptr<PlaybackSandbox> sandbox_;
    SettingsStore* playerStore_ = nullptr;
    /// The live game's run state in memory while a replay plays, given back on leaving.
    struct PlayerRun {
        const MapsInfoScriptObjectAble* map = nullptr;
        int32_t score = 0;
    } playerRun_;
    GameObject* hud_ = nullptr;
    bool paused_ = false;
    bool stepRequested_ = false;
    float speed_ = 1;
    long tick_ = 0;
    size_t nextInput_ = 0;
    std::optional<long> seekTo_;
    bool restartPending_ = false;
    bool dragging_ = false;
    long markIn_ = -1, markOut_ = -1;
    bool freeCam_ = false, panning_ = false;
    Vec2 freeOffset_, lastPointer_;
    float freeZoom_ = 1;
    struct RigPose {
        Vec3 position;
        float size = 0;
        bool saved = false;
    } rigPose_;
    bool capturing_ = false;
    CrashClip::Window clip_;
    int clipNext_ = 0;
    std::filesystem::path clipFile_;
    std::shared_ptr<AnimatedWebpWriter> writer_;
    std::future<std::string> finishing_;
    std::string clipResult_;
    std::chrono::steady_clock::time_point clipShownUntil_;
};

} // namespace wr
