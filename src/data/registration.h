#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the tables and the systems of `ConfigComponent`.
void RegisterData(CodeModule& module);

}  // namespace OrvModel
