#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the systems and the handler of the choice dialogue, the talk and the card guess.
void RegisterSpecialEventViews(CodeModule& module);

}  // namespace OrvModel
