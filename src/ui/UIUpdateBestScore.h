#pragma once
// The level's best score under the score counter.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIUpdateBestScore : public Component {
  public:
    Ref<UIText> MyScore;     ///< the text on this object
    std::string Score = "0"; ///< the best score shown

    /// Shows the current level's stored best score (nothing on a free-trial run).
    void onStart() override;
};

} // namespace wr
