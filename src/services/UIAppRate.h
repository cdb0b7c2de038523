#pragma once
// The rating panel's "rate": opens the store page, marks the game rated (no more prompts) and
// pays the rating gift, once.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

class UIAppRate : public Component {
  public:
    static constexpr int32_t kRatingGift = 5000;

    std::string url; ///< the store page, built before the first frame

    /// Builds `url` from the store page link template and the app id (settings).
    void onStart() override;
    /// Opens the store page and closes the panel; the first rating pays the gift.
    void Open();

    static void reflect(TypeBuilder<UIAppRate>& t) { t.op("Open", &UIAppRate::Open); }
};

} // namespace wr
