#pragma once

namespace OrvModel {

/// The values of `Xinshou::NextId` that end a chain, by what a tap on that line does.
enum class StepCode {
    Close = 0,
    OpenSignIn = -1,
    PointAtNest = -2,
    MoveCamera = -4,
    ReleaseOrder = -5,
    EndTutorial = -7,
    CallRichCustomer = -8,
    OpenStaffPanel = -9,
};

}  // namespace OrvModel
