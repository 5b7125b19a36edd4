#pragma once

#include <functional>
#include <string>

namespace vyr {

class SceneObject;

/// A recipe for an object tree, what an editor would save as a prefab: `build` fills the root
/// (components, children) that `Scene::Instantiate` made with the template's name. While a
/// template builds, no Awake runs; the whole tree wakes once it is complete, so a component may
/// look up its siblings and children in Awake.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

}  // namespace vyr
