#include "platform/runtime/Launch.h"

#include <algorithm>
#include <vector>

namespace wr {
namespace {

struct InstallerEntry {
    int priority;
    std::string name;
    Installers::Fn fn;
};

std::vector<InstallerEntry>& installers() {
    static std::vector<InstallerEntry> v;
    return v;
}

std::vector<std::pair<std::string, ReportSections::Fn>>& sections() {
    static std::vector<std::pair<std::string, ReportSections::Fn>> v;
    return v;
}

} // namespace

bool Installers::add(int priority, const char* name, Fn fn) {
    installers().push_back({priority, name, std::move(fn)});
    return true;
}

void Installers::installAll(Engine& engine, const LaunchOptions& options) {
    auto list = installers();
    std::stable_sort(list.begin(), list.end(),
                     [](auto& a, auto& b) { return a.priority < b.priority; });
    for (auto& i : list)
        i.fn(engine, options);
}

bool ReportSections::add(const char* name, Fn fn) {
    sections().emplace_back(name, std::move(fn));
    return true;
}

void ReportSections::fill(nlohmann::json& report) {
    for (auto& [name, fn] : sections())
        fn(report);
}

} // namespace wr
