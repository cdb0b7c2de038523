#pragma once
// Materials: a named colour shared by every renderer that uses it. Changing a material's
// colour recolours all of its users at once (e.g. the water of a level).
// A material may be described by resources/materials/<name>.json: {"color": "#RRGGBBAA"}.
#include "platform/runtime/Math.h"

#include <memory>
#include <string>

namespace wr {

class Material {
  public:
    explicit Material(std::string name, Color c = {}) : color(c), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    Color color; ///< multiplied into every user's vertex colours

    /// The shared material called `name`: made on first use from its file when there is one
    /// (an error naming the file and field when it is malformed), else plain white.
    static std::shared_ptr<Material> shared(const std::string& name);
    /// Forgets every shared material (tests; a new session).
    static void clearAll();

  private:
    std::string name_;
};

} // namespace wr
