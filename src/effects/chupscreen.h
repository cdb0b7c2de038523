#pragma once
// A screenshot recorder: fixes the capture frame rate and saves a picture every few seconds
// into a folder of the user's data directory, for as long as the game runs.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <filesystem>
#include <string>

namespace wr {

class chupscreen : public Component {
  public:
    std::string folder = "ScreenshotFolder"; ///< inside the user's data directory
    int frameRate = 1;      ///< each frame then advances game time by 1 / frameRate seconds
    float timechup = 5;     ///< seconds between pictures
    float countimechup = 0; ///< seconds since the last picture

    /// "{frame:D04} shot.png": the frame count padded with zeros to four digits at least.
    static std::string shotFileName(long frame);
    /// The folder the pictures go to (inside the data directory), fixed before the first frame.
    const std::filesystem::path& shotFolder() const { return folderPath_; }

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<chupscreen>& t) {
        t.field("folder", &chupscreen::folder)
            .field("frameRate", &chupscreen::frameRate)
            .field("timechup", &chupscreen::timechup)
            .field("countimechup", &chupscreen::countimechup);
    }

  private:
    std::filesystem::path folderPath_;
};

} // namespace wr
