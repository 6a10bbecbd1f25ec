#include "core/hotfix/hotfix.h"

#include "core/errors.h"
#include "core/log/log.h"

namespace OrvModel {

HotfixAssembly HotfixAssembly::Load(ByteView /*image*/, ByteView /*symbols*/) {
    throw NotSupportedError("This platform does not load hot-update code.");
}

void Hotfix::LoadHotfixAssembly(ByteView image, ByteView symbols) {
    Log::Info("Hot-update code is loaded directly, not interpreted.");
    assembly = HotfixAssembly::Load(image, symbols);
    start = std::make_unique<ReflectedStaticMethod>(FindClass(assembly.Classes, "OrvHotfix.Init"), "Start");
    hotfixTypes = assembly.Classes;
}

void Hotfix::GotoHotfix() {
    if (!start) {
        throw InvalidOperationError("No hot-update code has been loaded.");
    }
    start->Run();
}

}  // namespace OrvModel
