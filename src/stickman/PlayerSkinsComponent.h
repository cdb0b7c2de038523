#pragma once
// One body part of the rider as a skin dresses it: swaps the part's sprite and tint.
#include "core/EventParam.h"
#include "core/PlayerComponentID.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Reflect.h"

#include <string>
#include <string_view>

namespace wr {

class PlayerSkinsObjectsAble;
struct SkinsCpn;

class PlayerSkinsComponent : public Component {
  public:
    /// Free skins draw the part black (the plain stickman); bought ones in their own colours.
    static constexpr Color kFreeSkinTint{0, 0, 0, 1};
    static constexpr Color kBoughtSkinTint{1, 1, 1, 1};

    Ref<SpriteRenderer> MySprite;
    PlayerComponentID Cpn = PlayerComponentID::head;

    /// Puts the sprite `Skin` (a resource path under sprites/) on this part.
    void ChangeSkin(std::string_view Skin, bool isFree);
    /// This part's entry in `skin`, or nullptr when the skin leaves the part as it is.
    const SkinsCpn* EntryIn(const PlayerSkinsObjectsAble& skin) const;
    /// The sprite name of a skin entry's resource path ("sprites/a/b" is the sprite "a/b").
    static std::string SpritePathOf(std::string_view resourcePath);

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<PlayerSkinsComponent>& t) {
        t.field("Cpn", &PlayerSkinsComponent::Cpn);
    }

  private:
    void OnChangeSkins(const EventParam& obj);
    void dress(const SkinsCpn& entry, Color tint);
};

} // namespace wr
