#pragma once
// Builds object trees from scene and template JSON, validating every object, component and
// field; nothing is created when a file has an error.
#include "platform/runtime/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace wr {

class Engine;
class GameObject;

class SceneLoader {
  public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    /// Builds the roots of a scene document {"objects": [...]}; errors go to `errors`.
    bool buildScene(const Json& doc, const std::string& file,
                    std::vector<std::unique_ptr<GameObject>>& roots,
                    std::vector<std::string>& errors);
    /// Builds one object tree from a template document (an object).
    std::unique_ptr<GameObject> buildTemplate(const Json& doc, const std::string& file,
                                              std::vector<std::string>& errors);
    /// Builds a copy of a live object tree.
    std::unique_ptr<GameObject> buildCopy(const GameObject& original,
                                          std::vector<std::string>& errors);
    /// Writes a live object tree as a template document.
    static Json save(const GameObject& root, std::vector<GameObject*>& outside);

  private:
    std::unique_ptr<GameObject> buildObject(const Json& j, LoadContext& ctx,
                                            const std::string& path, int depth);
    /// Adds the component `j` describes to `obj`; with `overTemplate`, a type the template's
    /// root already has exactly once sets that component's fields instead of adding another.
    void readComponent(GameObject& obj, const Json& j, LoadContext& ctx, bool overTemplate);
    void applyObjectKeys(GameObject& obj, const Json& j, LoadContext& ctx, bool fromTemplate);
    bool finish(LoadContext& ctx, std::vector<std::string>& errors);

    Engine& engine_;
    int nesting_ = 0; ///< objects being built inside one another right now
};

/// Marks a built tree as ready: its moments may run from now on.
void endLoading(GameObject& root);

} // namespace wr
