/*
 * Checks which language a label's caption appears in for the code that the device reports, with
 * the prefix and suffix around it.
 */
#include "services/language/label.h"

#include "engine/ui/text.h"
#include "services/services_test.h"

namespace OrvModel {
namespace {

class LabelTest : public ServicesTest {
protected:
    std::string Caption(int id) {
        const engine::ObjectHandle object = engine::GetScene().Create("caption");
        const auto text = object->Add<engine::Text>();
        const auto label = object->Add<Label>();
        label->id = id;
        label->preStr = "<";
        label->afterStr = ">";
        // The label fills in the text during a frame, so its fields must be set before this.
        RunFrames();
        return text->text;
    }
};

TEST_F(LabelTest, ItFollowsTheDevicesLanguageAndFallsBackToEnglish) {
    constexpr int kCancel = 2;
    // The code zh is enough by itself, but ko needs its region and otherwise falls back to
    // English.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"zh", "<取消>"},           {"de_AT_EURO", "<Abbrechen>"},
        {"ko_KR", "<취소>"},        {"ko", "<Cancel>"},
        {"d", "<Cancel>"},          {"", "<Cancel>"},
        {std::nullopt, "<Cancel>"},
    };
    for (const auto& [language, caption] : cases) {
        device->language = language;
        EXPECT_EQ(Caption(kCancel), caption) << language.value_or("no bridge");
    }
    // The region outweighs the script here: Hans means simplified characters, yet the caption is
    // traditional.
    device->language = "zh-Hans-TW";
    EXPECT_EQ(Caption(1), "<確定>");
    // An id without a caption leaves just the prefix and suffix.
    EXPECT_EQ(Caption(-1), "<>");
}

}  // namespace
}  // namespace OrvModel
