/*
 * Reads the physics settings document into a Settings value that starts out with the defaults.
 * Each reader handles its own fields, logs what it rejects through Reader and leaves the rest as
 * it was, so loading goes on after an error. Layer names are the exception to the returned value:
 * they go straight into the global Layers table.
 */
#include "platform/physics/detail/Settings.h"

#include "platform/runtime/Layers.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Resources.h"

#include <nlohmann/json.hpp>

namespace wr::physics_detail {
namespace {

using Json = nlohmann::json;

/// A hundred times Earth's gravity: more only comes from a typing error.
constexpr double kMaxGravity = 1000;
constexpr long long kMaxIterations = 1000;

// Reporting neither throws nor stops anything; the calling reader decides what to keep.
struct Reader {
    std::string file;
    void fail(const std::string& field, const std::string& what) const {
        logError(file + ": " + field + ": " + what);
    }
};

// A list of the wrong length is refused whole, but a bad item costs only its own name.
void readLayers(const Json& doc, const Reader& r) {
    if (!doc.contains("layers")) return;
    const Json& l = doc["layers"];
    if (!l.is_array() || l.size() != 32) {
        r.fail("layers", "expected a list of 32 layer names");
        return;
    }
    for (int i = 0; i < 32; ++i) {
        if (!l[i].is_string()) {
            r.fail("layers", "item " + std::to_string(i) + ": expected a string");
            continue;
        }
        Layers::setName(i, l[i].get<std::string>());
    }
}

void readMatrix(const Json& doc, const Reader& r, LayerMatrix& m) {
    if (!doc.contains("collisionMatrix")) return;
    const Json& rows = doc["collisionMatrix"];
    if (!rows.is_array() || rows.size() != 32) {
        r.fail("collisionMatrix", "expected 32 rows");
        return;
    }
    // Filled separately and assigned at the end, so a malformed row leaves the existing matrix
    // untouched.
    LayerMatrix read;
    for (int i = 0; i < 32; ++i) {
        const Json& row = rows[i];
        std::string s = row.is_string() ? row.get<std::string>() : std::string();
        if (s.size() != 32 || s.find_first_not_of("01") != std::string::npos) {
            r.fail("collisionMatrix",
                   "row " + std::to_string(i) + ": expected 32 characters of 0 and 1");
            return;
        }
    }
    for (int i = 0; i < 32; ++i) {
        std::string s = rows[i].get<std::string>();
        // Starting at i visits each pair once, the diagonal included. If row 3 has '1' at 5 but
        // row 5 has '0' at 3, the pair is reported and set to not collide.
        for (int j = i; j < 32; ++j) {
            bool ij = s[j] == '1';
            bool ji = rows[j].get<std::string>()[i] == '1';
            if (ij != ji)
                r.fail("collisionMatrix", "layers " + std::to_string(i) + " and " +
                                              std::to_string(j) + " disagree; they are kept apart");
            read.set(i, j, ij && ji);
        }
    }
    m = read;
}

void readNumbers(const Json& doc, const Reader& r, Settings& s) {
    if (doc.contains("gravity")) {
        // Read into a temporary so that a failed read keeps the default gravity.
        float g[2] = {0, 0};
        if (auto e = readVec(doc["gravity"], g, 2, 2, kMaxGravity); e.empty())
            s.gravity = {g[0], g[1]};
        else
            r.fail("gravity", "expected [x, y]: " + e);
    }
    auto iterations = [&](const char* key, int& out) {
        if (!doc.contains(key)) return;
        long long n = 0;
        if (auto e = readWhole(doc[key], n, 1, kMaxIterations); e.empty())
            out = static_cast<int>(n);
        else
            r.fail(key, "expected a whole number above 0: " + e);
    };
    iterations("velocityIterations", s.velocityIterations);
    iterations("positionIterations", s.positionIterations);
}

} // namespace

// Writes both halves to keep the matrix symmetric, since collides looks at one row only. For
// layers 3 and 5, bit 5 (32) changes in row 3 and bit 3 (8) in row 5. Layer numbers wrap at 32.
void LayerMatrix::set(int a, int b, bool collide) {
    uint32_t ba = 1u << (b & 31), bb = 1u << (a & 31);
    if (collide) {
        rows_[a & 31] |= ba;
        rows_[b & 31] |= bb;
    } else {
        rows_[a & 31] &= ~ba;
        rows_[b & 31] &= ~bb;
    }
}

// Returns usable settings even when the document is absent or not an object. An absent field is
// skipped silently; a bad one is logged.
Settings loadSettings(Resources& resources) {
    Settings s;
    std::string err;
    const Json* doc = resources.json(kSettingsResource, &err);
    Reader r{resources.pathOf(kSettingsResource).string()};
    if (!doc) {
        logError("physics settings not loaded, using defaults: " + err);
        return s;
    }
    if (!doc->is_object()) {
        r.fail("(root)", "expected an object");
        return s;
    }
    readLayers(*doc, r);
    readMatrix(*doc, r, s.matrix);
    readNumbers(*doc, r, s);
    return s;
}

} // namespace wr::physics_detail
