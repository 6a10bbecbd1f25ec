#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the tutorial's system and the handler of the requests for its lines.
void RegisterTutorialView(CodeModule& module);

}  // namespace OrvModel
