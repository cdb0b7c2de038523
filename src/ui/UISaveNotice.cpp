#include "ui/UISaveNotice.h"

#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"

namespace wr {

std::string UISaveNotice::textFor(const std::string& problem) {
    if (problem.empty()) return {};
    return "PROGRESS IS NOT SAVED: " + problem;
}

void UISaveNotice::onStart() {
    if (!Strip) logError(gameObject().path() + ": UISaveNotice.Strip: not set");
    refresh();
}

void UISaveNotice::onUpdate() {
    refresh();
}

void UISaveNotice::refresh() {
    std::string problem = SettingsStore::current().savingProblem();
    if (checked_ && problem == shown_) return;
    checked_ = true;
    shown_ = std::move(problem);
    if (Label) Label->text = textFor(shown_);
    if (Strip) Strip->setActive(!shown_.empty());
}

WR_REGISTER_COMPONENT(UISaveNotice);

} // namespace wr
