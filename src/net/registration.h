#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the outer protocol's messages and the systems of the network layer's components.
void RegisterNet(CodeModule& module);

}  // namespace OrvModel
