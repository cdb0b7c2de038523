#include "ui/shop/UIBtnSkinDetails.h"

#include "ui/shop/ShopSound.h"

namespace wr {

void UIBtnSkinDetails::onStart() {
    // It starts disabled, unless a selection came before the first frame.
    if (IconSkillSpecial && !shown_) IconSkillSpecial->setEnabled(false);
}

void UIBtnSkinDetails::showExtras(const PlayerSkinsObjectsAble& skin) {
    if (!IconSkillSpecial) return;
    shown_ = true;
    bool has = skin.isHaveSpeciAllSkill && !skin.ImgSpecialSkill.empty();
    IconSkillSpecial->setEnabled(has);
    if (has) IconSkillSpecial->sprite = shop::uiSprite(skin.ImgSpecialSkill);
}

WR_REGISTER_COMPONENT(UIBtnSkinDetails);

} // namespace wr
