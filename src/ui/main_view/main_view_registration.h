#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the main view's systems, and the handlers through which the shop and the other views reach it.
void RegisterMainView(CodeModule& module);

}  // namespace OrvModel
