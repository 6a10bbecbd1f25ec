#pragma once

namespace OrvModel {

class EventSystem;
class Hotfix;
class ObjectPool;
class Scene;

/// The roots of the framework. Each is made on first use and lasts until `Close` or the end of the run.
/// Including core/components/entity.h brings the scene and the event system along.
namespace Game {

OrvModel::EventSystem& EventSystem();
OrvModel::Scene& Scene();
OrvModel::ObjectPool& ObjectPool();
OrvModel::Hotfix& Hotfix();

/// Disposes the scene and the pool and drops all four. Not to be called from a system or a handler.
void Close();

}  // namespace Game
}  // namespace OrvModel
