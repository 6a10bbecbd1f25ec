#include "shop/scene/game_shi_pei.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/device/pointer.h"
#include "engine/engine.h"
#include "shop/controller/game_mode_component.h"

namespace OrvModel {
namespace {

/// World units for a drag across the whole screen.
constexpr float kDragScale = 20;
constexpr float kSlowestCoast = 1;

// Heights of the camera. Beyond a limit it moves no further that way, and it comes to rest at the stop.
constexpr float kTopLimit = -4;
constexpr float kTopStop = -3.5F;
constexpr float kBottomLimit = -29.8F;
constexpr float kBottomStop = -30;
/// Pulled above this, it springs back when the finger lets go.
constexpr float kSnapHeight = -3;

float AspectRatio() {
    const engine::Vec2 screen = engine::ScreenSize();
    return screen.x / screen.y;
}

void MoveOverlays() {
    Game::EventSystem().Run(EventIdType::UpdateJiWoPosEvent);
}

}  // namespace

void GameShiPei::Read(const engine::Properties& properties) {
    properties.Read("vaildWidth", vaildWidth);
    properties.Read("devHeight", devHeight);
    properties.Read("devWidth", devWidth);
    properties.Read("deceleratioRate", deceleratioRate);
    properties.ReadChoice("moveMode", m_moveMode, {{"cam", MoveMode::cam}, {"obj", MoveMode::obj}});
}

void GameShiPei::OnCreate() {
    cam = Owner().Get<engine::Camera>();
    Adaptation();
}

void GameShiPei::Adaptation() {
    fittedScreen_ = engine::ScreenSize();
    cam->size = vaildWidth / AspectRatio() / 2;
}

void GameShiPei::TestShiPei() {
    const float cameraWidth = 2 * cam->size * AspectRatio();
    if (cameraWidth < devWidth) {
        cam->size = devWidth / (2 * AspectRatio());
    }
    Log::Debug("screenHeight = {}, cameraWidth = {}, size = {}", engine::ScreenSize().y, cameraWidth,
               cam->size);
}

engine::Vec2 GameShiPei::GetMouseWorldPos(engine::Vec2 screenPoint) const {
    const engine::Vec2 screen = engine::ScreenSize();
    const engine::Vec2 centre{std::floor(screen.x / 2), std::floor(screen.y / 2)};
    return (screenPoint - centre) / (screen.y / cam->size / 2);
}

bool GameShiPei::IsPointerOverUI(engine::Vec2 screenPoint) {
    return GameModeComponent::IsPointerOverUI(screenPoint);
}

void GameShiPei::OnUpdate() {
    if (engine::ScreenSize() != fittedScreen_) {
        Adaptation();
        if (FindShop()) {
            MoveOverlays();
        }
    }

    const engine::Pointer& pointer = engine::GetPointer();
    const bool isAtRest = !pointer.IsHeld() && !pointer.WasReleased() && Speed.y == 0;
    if (isAtRest) {
        return;
    }
    if (!IsPointerOverUI(pointer.Position())) {
        HandleMouseInput();
        return;
    }
    // What the finger does over a widget must not make the camera jump when it comes off again.
    prevMousePos = pointer.Position();
    Speed = engine::Vec3(0);
    if (pointer.WasReleased()) {
        SnapToTopStop();
    }
}

void GameShiPei::HandleMouseInput() {
    const engine::Pointer& pointer = engine::GetPointer();
    if (pointer.WasPressed()) {
        prevMousePos = startMousePosition = pointer.Position();
    }
    if (pointer.IsHeld()) {
        offSet = cam->ScreenToViewport(pointer.Position()) - cam->ScreenToViewport(prevMousePos);
        prevMousePos = pointer.Position();
        Speed = {0, offSet.y / engine::FrameTime() * kDragScale, 0};
    } else {
        Speed *= std::pow(deceleratioRate, engine::FrameTime());
        if (std::abs(Speed.y) < kSlowestCoast) {
            Speed = engine::Vec3(0);
        }
    }
    Move(Speed);
    if (pointer.WasReleased()) {
        SnapToTopStop();
    }
}

void GameShiPei::Move(engine::Vec3 speed) {
    const float height = Owner().Position().y;
    const bool isBlocked = (height < kBottomLimit && offSet.y > 0) || (height > kTopLimit && offSet.y < 0);
    if (speed == engine::Vec3(0) || isBlocked) {
        return;
    }
    engine::Vec3 step = speed * engine::FrameTime();
    if (m_moveMode == MoveMode::obj) {
        Owner().SetLocalPosition(Owner().LocalPosition() + step);
        return;
    }

    // One frame of a flick can be many units long. Only a finger may pull past a stop, and only at the top,
    // where its release brings the camera back.
    step.y = std::min(step.y, std::max(height - kBottomStop, 0.0F));
    if (!engine::GetPointer().IsHeld()) {
        step.y = std::max(step.y, std::min(height - kTopStop, 0.0F));
    }
    Owner().SetLocalPosition(Owner().LocalPosition() - step);
    MoveOverlays();
}

void GameShiPei::SnapToTopStop() {
    const engine::Vec3 position = Owner().Position();
    if (position.y > kSnapHeight) {
        Owner().SetPosition({0, kTopStop, position.z});
        MoveOverlays();
    }
}

}  // namespace OrvModel
