#pragma once

#include <cstddef>

namespace vyr {

class SceneObject;
struct Template;

/// A pool of inactive copies per object template, in the current scene: `Clone` reuses a
/// copy that `Destroy` put back instead of building a new one. Templates are identified by
/// address and must outlive their pools. Copies destroyed with their scene simply drop out.
/// Main thread only.
class TemplateHelper {
public:
    /// Makes the template's pool, with `initNumber` inactive copies built in advance at the
    /// scene root. A missing template only logs.
    static void SetUpPool(const Template* recipe, int initNumber = 0);
    /// An inactive copy from the template's pool (or a new one), moved under `parent` (null:
    /// the scene root) keeping its local placement, and switched on. Callers place it. Null,
    /// with an error log, for a missing template or when there is no scene.
    static SceneObject* Clone(const Template* recipe, SceneObject* parent = nullptr);
    /// Switches a copy made by `Clone` off and returns it to its pool; any other object is
    /// destroyed as usual. Null, or a copy already returned, is ignored.
    static void Destroy(SceneObject* object);
    /// Inactive copies waiting in the template's pool.
    static std::size_t PooledCount(const Template* recipe);
    /// Forgets every pool (the copies stay in the scene as they are).
    static void Clear();
};

}  // namespace vyr
