#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace playtest {

/// The object at a path. Its first name is looked for among the roots, then among the views, then anywhere;
/// each further name is the nearest descendant of that name, a shown one before an equally near hidden one.
/// `name[k]` is the k-th shown one in tree order. Throws `Failure` for a malformed path.
engine::ObjectHandle FindObject(std::string_view path);

/// The active objects of a layer, in tree order.
std::vector<engine::ObjectHandle> ObjectsOnLayer(int layer);

/// An indented list of the object and all below it, with their behaviours and texts.
std::string DescribeTree(const engine::SceneObject& object);

}  // namespace playtest
