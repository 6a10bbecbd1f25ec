#pragma once

namespace engine {
class Engine;
}

namespace OrvModel {

/// Puts the game into a new engine: it starts up in the engine's first frame.
void Launch(engine::Engine& engine);

}  // namespace OrvModel
