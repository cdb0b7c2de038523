#pragma once
// The cinematic preview of a level: the first time a map is opened the camera tours the level
// (the cinematic sequence on the main camera) after a short wait, with the driving controls
// hidden and a skip button shown; the screen is handed back when the tour ends or is skipped.
// The map's seen flag is stored when the wait starts, so leaving during the tour counts;
// free-trial runs never store it and play the tour every time.
#include "core/EventParam.h"
#include "platform/camera/CameraCinematic.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class CameraCenimaticController : public Component {
  public:
    Ref<CameraCinematic> ProCamCine; ///< taken before the first frame from the main camera
    float timeCine = 2;              ///< seconds of scaled time before the tour starts
    float countime = 0;
    bool stopchecktime = true; ///< the wait is over or not wanted
    bool checktiming = false;  ///< the tour was started and is being watched
    bool isNeverPlay = false;  ///< the tour has been seen playing
    bool isCheck = false;      ///< the end of the tour was handled
    bool isCheckCameraCenimatic = false;
    bool isSkip = false;
    bool issKiped = false;

    /// True once a skip was asked for.
    bool GetSkip() const { return isSkip; }
    /// True from the start of the first-time wait until the tour ends or is skipped.
    bool inProgress() const { return !issKiped && !isCheck && (!stopchecktime || checktiming); }
    /// Asks for (or withdraws) a skip; it is carried out in the next frame's work.
    virtual void setSkip(bool skip) { isSkip = skip; }
    /// The preview-seen flag of the active scene's map.
    bool GetisSkiped() const;

    void onCreate() override;
    void onDestroy() override;
    /// Reads the seen flag and sets the screen up for the run or for the tour.
    void onStart() override;
    /// The wait, the watch of the tour, then a skip asked for.
    void onUpdate() override;

    static void reflect(TypeBuilder<CameraCenimaticController>& t) {
        t.field("timeCine", &CameraCenimaticController::timeCine);
    }

  private:
    void OnSkipPreview(const EventParam&);
    void restoreViewSize() const;
    void keepScreenForRun();
    void clearScreenForTour();
    void waitStep();
    bool watchStep();
    void skipStep();
    void RestoreScreen();
};

} // namespace wr
