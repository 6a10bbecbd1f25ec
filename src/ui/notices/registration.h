#pragma once

namespace OrvModel {

class CodeModule;

/// Lists the systems and the handler of the scrolling lines and the toast.
void RegisterNoticeViews(CodeModule& module);

}  // namespace OrvModel
