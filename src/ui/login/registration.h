#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the login view's systems and the handler that opens it.
void RegisterLoginView(CodeModule& module);

}  // namespace OrvModel
