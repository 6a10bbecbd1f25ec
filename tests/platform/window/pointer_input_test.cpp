/*
 * Sends SDL mouse and finger events through PointerInput and checks the engine's Pointer. Window
 * points are doubled into screen pixels, moved past the left bar, and counted from the bottom.
 */
#include "platform/window/pointer_input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/screen_size.h"

namespace platform {
namespace {

using engine::Vec2;

/// A square window on a screen of double density: the picture is 900 by 1600 pixels, 350 from the left.
class PointerInputTest : public testing::Test {
protected:
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Deliver({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void Finger(Uint32 type, SDL_FingerID finger, float y) {
        Deliver({.tfinger = {.type = type, .fingerId = finger, .x = 0.5F, .y = y}});
    }
    // Starts a frame after each event, so WasPressed and WasReleased tell of the latest event
    // only.
    void Deliver(const SDL_Event& event) {
        input.Handle(event, {Vec2(800), Vec2(1600), Letterbox(Vec2(1600))}, pointer);
        pointer.BeginFrame();
    }

    PointerInput input;
    engine::Pointer pointer;
};

TEST_F(PointerInputTest, TheMouseIsInPixelsOfThePictureFromItsBottomLeft) {
    // (200, 700) is pixel (400, 1400), hence x = 400 - 350 = 50 and y = 1600 - 1400 = 200.
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 700);
    EXPECT_TRUE(pointer.WasPressed());
    EXPECT_EQ(pointer.Position(), Vec2(50, 200));

    Mouse(SDL_MOUSEBUTTONUP, 10, 700);
    EXPECT_TRUE(pointer.WasReleased()) << "a drag may end on a bar";
}

TEST_F(PointerInputTest, BarsAndOtherButtonsPressNothing) {
    // Pixel 200 lies on the left bar, which ends at 350. The next press is inside the picture, so
    // only its button rules it out.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 400);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(pointer.IsHeld());
}

TEST_F(PointerInputTest, ASecondFingerTakesOverOnlyWithMultiTouch) {
    // Both rounds share one pointer, so the first must end with nothing held.
    for (const bool multiTouch : {false, true}) {
        pointer.multiTouchEnabled = multiTouch;
        Finger(SDL_FINGERDOWN, 1, 0.25F);
        Finger(SDL_FINGERDOWN, 2, 0.5F);
        Finger(SDL_FINGERMOTION, 2, 0.75F);
        EXPECT_EQ(pointer.Position(), Vec2(450, multiTouch ? 400 : 1200));

        Finger(SDL_FINGERUP, 1, 0.25F);
        EXPECT_EQ(pointer.IsHeld(), multiTouch);
        Finger(SDL_FINGERUP, 2, 0.75F);
        EXPECT_FALSE(pointer.IsHeld());
    }
}

}  // namespace
}  // namespace platform
