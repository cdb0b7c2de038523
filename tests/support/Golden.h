#pragma once
// Golden values of the tests (end-state hashes of scripted runs and physics scenes), kept in
// tests/goldens.json. A mismatch fails with the new value; scripts/rehash-goldens re-records
// them all (WR_RECORD_GOLDENS=1) and shows what changed. A commit that changes one says why.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>

namespace wr::test {

inline std::string goldensFile() {
    return std::string(WR_SOURCE_DIR) + "/tests/goldens.json";
}

inline nlohmann::json readGoldens() {
    std::ifstream in(goldensFile());
    auto doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

/// Expects `actual` to be the golden value `name`; records it instead when WR_RECORD_GOLDENS=1.
inline void expectGolden(const std::string& name, const std::string& actual,
                         const std::string& context = "") {
    const char* record = std::getenv("WR_RECORD_GOLDENS");
    nlohmann::json goldens = readGoldens();
    if (record && std::string(record) == "1") {
        goldens[name] = actual;
        std::ofstream(goldensFile()) << goldens.dump(2) << "\n";
        return;
    }
    ASSERT_TRUE(goldens.contains(name)) << "no golden value \"" << name << "\" in " << goldensFile()
                                        << " (got " << actual << "; run scripts/rehash-goldens)";
    EXPECT_EQ(goldens[name].get<std::string>(), actual)
        << "golden \"" << name << "\" changed; if that is meant, run scripts/rehash-goldens and "
        << "say why in the commit\n"
        << context;
}

} // namespace wr::test
