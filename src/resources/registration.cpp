/*
 * Binds the awake and update methods of scene change, bundle loading and downloading to a
 * `CodeModule`, each under a system name of its own. A type may need both kinds:
 * `AssetsLoaderAsync` is entered once for awake and once for update.
 */
#include "resources/registration.h"

#include "core/events/code_module.h"
#include "resources/bundles/async_loaders.h"
#include "resources/bundles/resources_component.h"
#include "resources/download/bundle_downloader_component.h"
#include "resources/download/global_config_component.h"
#include "resources/scene_change_component.h"

namespace OrvModel {

void RegisterResources(CodeModule& module) {
    // The update entry is what polls the load: without it a task from `ChangeSceneAsync` would
    // stay open until someone called `Finish`.
    module.AddUpdate<SceneChangeComponent>("SceneChangeComponentUpdateSystem", &SceneChangeComponent::Update);

    module.AddAwake<ABInfo>("ABInfoAwakeSystem", &ABInfo::Awake);
    module.AddUpdate<AssetsBundleLoaderAsync>("AssetsBundleLoaderAsyncSystem",
                                              &AssetsBundleLoaderAsync::Update);
    module.AddAwake<AssetsLoaderAsync>("AssetsLoaderAsyncAwakeSystem", &AssetsLoaderAsync::Awake);
    module.AddUpdate<AssetsLoaderAsync>("AssetsLoaderAsyncUpdateSystem", &AssetsLoaderAsync::Update);

    module.AddAwake<GlobalConfigComponent>("GlobalConfigComponentAwakeSystem", &GlobalConfigComponent::Awake);
    module.AddUpdate<WebRequestAsync>("WebRequestUpdateSystem", &WebRequestAsync::Update);
    module.AddAwake<BundleDownloaderComponent>("UiBundleDownloaderComponentAwakeSystem",
                                               &BundleDownloaderComponent::Awake);
}

}  // namespace OrvModel
