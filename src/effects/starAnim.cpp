/*
 * Runs once at start: fills in whichever references are unset, enables both components and sets
 * the clip's rate if the animator is ready and has a clip.
 */
#include "effects/starAnim.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace wr {

void starAnim::onStart() {
    if (!Anim) Anim.reset(gameObject().getComponent<Animator>());
    if (!img) img.reset(gameObject().getComponent<UIImage>());
    // Done before the animator check, so the image shows even without one.
    if (img) img->setEnabled(true);
    if (!Anim) {
        logWarning("starAnim " + gameObject().path() + ": no Animator on the object");
        return;
    }
    Anim->setEnabled(true);
    if (!Anim->ready()) return;
    if (auto clip = Anim->currentClip())
        clip->setFrameRate(Random::range(kMinFrameRate, kMaxFrameRate));
}

WR_REGISTER_COMPONENT(starAnim);

} // namespace wr
