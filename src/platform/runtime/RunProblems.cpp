/*
 * Keeps one process-wide list of messages that grows with each note, so a reference taken earlier
 * also shows later ones.
 */
#include "platform/runtime/RunProblems.h"

namespace wr {
namespace {

std::vector<std::string>& problems() {
    static std::vector<std::string> p;
    return p;
}

} // namespace

void RunProblems::note(std::string what) {
    problems().push_back(std::move(what));
}

const std::vector<std::string>& RunProblems::list() {
    return problems();
}

void RunProblems::reset() {
    problems().clear();
}

} // namespace wr
