#include "ui/UISaveNotice.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Tr.h"

namespace wr {

std::string UISaveNotice::textFor(const std::string& problem) {
    if (problem.empty()) return {};
    return tr("PROGRESS IS NOT SAVED: {1}", {problem});
}

std::string UISaveNotice::noticeText(const std::string& notice) {
    if (notice.empty()) return {};
    return tr("SAVED DATA WAS DAMAGED: {1}", {notice});
}

void UISaveNotice::onStart() {
    if (!Strip) logError(gameObject().path() + ": UISaveNotice.Strip: not set");
    // Taken by the first strip that starts: the player is told once, not in every scene.
    notice_ = SettingsStore::current().takeNotice();
    noticeLeft_ = notice_.empty() ? 0 : kNoticeSeconds;
    refresh();
}

void UISaveNotice::onUpdate() {
    if (noticeLeft_ > 0) {
        noticeLeft_ -= engine().time().unscaledDeltaTime;
        if (noticeLeft_ <= 0) notice_.clear();
    }
    refresh();
}

void UISaveNotice::refresh() {
    // A save that fails outweighs the notice: it goes on losing progress while it lasts.
    std::string problem = textFor(SettingsStore::current().savingProblem());
    if (problem.empty()) problem = noticeText(notice_);
    if (checked_ && problem == shown_) return;
    checked_ = true;
    shown_ = std::move(problem);
    if (Label) Label->text = shown_;
    if (Strip) Strip->setActive(!shown_.empty());
}

WR_REGISTER_COMPONENT(UISaveNotice);

} // namespace wr
