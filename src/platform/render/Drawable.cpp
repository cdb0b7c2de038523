/*
 * Keeps one list of live drawables, which each object joins in its constructor and leaves in its
 * destructor.
 */
#include "platform/render/Drawable.h"

#include <algorithm>

namespace wr {
namespace {
std::vector<Drawable*>& registry() {
    static std::vector<Drawable*> r;
    return r;
}
} // namespace

Drawable::Drawable() {
    registry().push_back(this);
}
Drawable::~Drawable() {
    std::erase(registry(), this);
}
const std::vector<Drawable*>& Drawable::all() {
    return registry();
}

} // namespace wr
