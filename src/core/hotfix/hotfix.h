#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/helpers/byte_helper.h"
#include "core/hotfix/static_method.h"
#include "core/object.h"

namespace OrvModel {

/// A loaded body of hot-update code.
struct HotfixAssembly {
    /// The platform's loader. It always throws `NotSupportedError`: the game never runs downloaded code.
    static HotfixAssembly Load(ByteView image, ByteView symbols);

    std::vector<HostedClass> Classes;
};

/// Where hot-update code would hook into the frame loop: `Game::Hotfix()`. The game itself starts none.
class Hotfix : public Object {
public:
    /// Hands the code image and its debug symbols to the platform and looks up the entry point.
    void LoadHotfixAssembly(ByteView image, ByteView symbols);

    /// Runs the entry point. Throws when nothing has been loaded.
    void GotoHotfix();

    const std::vector<HostedClass>& GetHotfixTypes() const { return hotfixTypes; }

    /// `Init` calls those that are set: every frame, after every frame, and at quit.
    std::function<void()> Update;
    std::function<void()> LateUpdate;
    std::function<void()> OnApplicationQuit;

private:
    HotfixAssembly assembly;
    std::unique_ptr<IStaticMethod> start;
    std::vector<HostedClass> hotfixTypes;
};

}  // namespace OrvModel
