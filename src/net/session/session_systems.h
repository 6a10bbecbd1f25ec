#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the systems of the network components and sessions.
void RegisterSessionSystems(CodeModule& module);

}  // namespace OrvModel
