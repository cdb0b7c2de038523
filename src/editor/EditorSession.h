#pragma once
// The level being edited, kept across scene loads: the editor's scene opens on it, a test ride
// leaves it untouched, and coming back from the ride (T) opens the editor on it again exactly
// as it was. It ends when the editor is left for the menu.
#include "core/PersistentSingleton.h"
#include "editor/EditorState.h"
#include "platform/render/Drawable.h"

#include <filesystem>
#include <string>

namespace wr {

class EditorSession : public PersistentSingleton<EditorSession>, public Drawable {
  public:
    /// The key that starts a test ride in the editor and ends it during the ride.
    static constexpr const char* kRideKey = "T";

    EditorState state;
    /// The scene of the test ride under way ("" while editing).
    std::string rideScene;
    /// Test rides started in this session.
    int rides = 0;

    /// The session, made with a new level when there is none.
    static EditorSession& current();
    /// The session if one is open.
    static EditorSession* ifOpen() { return _instance.get(); }
    /// Opens `file` for editing in a new session; a file that does not exist yet is a new
    /// level that will be saved under its name. False with `error` (naming the file and the
    /// field) when the file exists and cannot be read as a level.
    static bool open(const std::filesystem::path& file, std::string& error);
    /// Ends the session (the editor was left).
    static void close();

    /// Loads `scene`, a custom level's scene of the editor's document, as a test ride.
    void startRide(const std::string& scene);
    /// Ends a test ride: the editor opens again.
    void endRide();
    bool riding() const { return !rideScene.empty(); }

    /// During a test ride, the ride key goes back to the editor.
    void onUpdate() override;
    /// During a test ride, a line at the top of the screen says how to go back.
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override;
};

} // namespace wr
