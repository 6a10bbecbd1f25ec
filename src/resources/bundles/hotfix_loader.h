#pragma once

namespace OrvModel::HotfixLoader {

/// Takes the code image and its debug symbols from the code bundle and hands them to `Game::Hotfix()`. The
/// platform refuses them, so this always throws; the bundle is unloaded whatever happens.
void LoadHotfixAssembly();

}  // namespace OrvModel::HotfixLoader
