#pragma once

namespace OrvModel {
class CodeModule;
}

namespace support {

/// Handlers that answer `C2R_Ping` with `R2C_Ping`, and `C2M_TestRequest` with an `M2C_TestResponse` that
/// carries the same text.
void RegisterEchoHandlers(OrvModel::CodeModule& module);

}  // namespace support
