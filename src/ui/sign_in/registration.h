#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the sign-in view's system.
void RegisterSignInView(CodeModule& module);

}  // namespace OrvModel
