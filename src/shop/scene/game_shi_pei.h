#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

/// "Shi pei", fitting: sits on the shop's camera, fits the shop to the width of the screen, and lets the
/// player drag and flick it up and down between two stops.
class GameShiPei final : public engine::Behaviour {
public:
    enum class MoveMode {
        cam = 0,  ///< The camera moves against the finger.
        obj = 1,  ///< The object moves with it.
    };

    /// The world width that fills the screen.
    float vaildWidth = 20;
    float devHeight = 9.6F;
    float devWidth = 6.4F;
    /// The share of the speed that is left after a second of coasting.
    float deceleratioRate = 0.1F;
    MoveMode m_moveMode = MoveMode::cam;

    void Adaptation();
    /// Zooms out, if need be, until the design width fits.
    void TestShiPei();
    /// A screen point as an offset from the camera, in world units.
    engine::Vec2 GetMouseWorldPos(engine::Vec2 screenPoint) const;
    static bool IsPointerOverUI(engine::Vec2 screenPoint);

    void HandleMouseInput();
    void Move(engine::Vec3 speed);

    void Read(const engine::Properties& properties) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SnapToTopStop();

    engine::Handle<engine::Camera> cam;
    engine::Vec2 prevMousePos{0};
    engine::Vec2 startMousePosition{0};
    /// The finger's last movement, in fractions of the screen.
    engine::Vec2 offSet{0};
    engine::Vec3 Speed{0};
    engine::Vec2 fittedScreen_{0};
};

}  // namespace OrvModel
