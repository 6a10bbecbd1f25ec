#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the systems of scene change and resource loading.
void RegisterResources(CodeModule& module);

}  // namespace OrvModel
