/*
 * Checks the box a screen is drawn in, the parsing of a screen size given as text, and the choice
 * of language from the environment.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/desktop_device.h"
#include "platform/screen_size.h"

namespace platform {
namespace {

using engine::Box;
using engine::Vec2;

TEST(ScreenSizeTest, LetterboxesOnlyOutsideTheShapesOfPhones) {
    EXPECT_EQ(Letterbox({720, 1280}), (Box{{0, 0}, {720, 1280}}));
    EXPECT_EQ(Letterbox({720, 1500}), (Box{{0, 0}, {720, 1500}}));
    // A box is given by two corners, not by a corner and a size: 1880 - 1680 leaves 200, so 100
    // above and 100 below.
    EXPECT_EQ(Letterbox({720, 1880}), (Box{{0, 100}, {720, 1780}}));
    // Too wide a screen gets bars at the sides: 540 of 1000 are used, 230 being left on each.
    EXPECT_EQ(Letterbox({1000, 960}), (Box{{230, 0}, {770, 960}}));
    EXPECT_FALSE(Letterbox({0, 0}).IsEmpty());
}

TEST(ScreenSizeTest, ReadsOnlyWholeSensibleSizes) {
    EXPECT_EQ(ParseScreenSize("540x960"), Vec2(540, 960));
    for (const char* text : {"", "540", "540x", "x960", "540x960x2", "-540x960", "5x9", "540x99999999999"}) {
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
    }
}

TEST(DesktopDeviceTest, SpeaksTheSystemsLanguage) {
    const struct {
        const char* language;
        const char* all;
        const char* lang;
        const char* wanted;
    } cases[] = {
        {"", "", "zh_CN.UTF-8", "zh"},  {"", "tr_TR", "zh_CN", "tr"}, {"pl:en", "", "zh_CN", "pl"},
        {"", "C.UTF-8", "zh_CN", "en"}, {"", "", "", "en"},
    };
    // Unset so that a value from outside cannot decide a case. Among the rest, LANGUAGE goes
    // before LC_ALL and that before LANG.
    unsetenv("LC_MESSAGES");
    for (const auto& [language, all, lang, wanted] : cases) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopDevice().LocaleLanguage(), wanted);
    }
}

}  // namespace
}  // namespace platform
