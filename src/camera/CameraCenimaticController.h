#pragma once
// The cinematic preview of a level, played once per map and skippable.
#include "platform/runtime/Reflect.h"

namespace wr {

class CameraCenimaticController : public Component {
  public:
    bool GetSkip() const { return isSkip_; }
    /// Marks the preview skipped.
    virtual void setSkip(bool skip) { isSkip_ = skip; }

  private:
    bool isSkip_ = false;
};

} // namespace wr
