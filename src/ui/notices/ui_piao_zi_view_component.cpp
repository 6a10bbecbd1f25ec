#include "ui/notices/ui_piao_zi_view_component.h"

#include <algorithm>
#include <array>

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace OrvModel {
namespace {

constexpr int kLineCount = 6;
constexpr int kLowestY = -300;
constexpr int kHighestY = 0;
constexpr int kSmallestSize = 22;
constexpr int kLargestSize = 35;
constexpr float kRunSeconds = 5;

/// No one outline sets off both blue and yellow, so each colour brings its own.
struct LineColor {
    engine::Color fill;
    engine::Color outline;
};

constexpr engine::Color kLight{1, 1, 1, 1};
constexpr engine::Color kDark{0.23F, 0.13F, 0.08F, 1};

constexpr std::array<LineColor, 7> m_colorList{{
    {{0, 0, 1, 1}, kLight},
    {{0, 1, 1, 1}, kDark},
    {{0, 1, 0, 1}, kDark},
    {{1, 0, 1, 1}, kLight},
    {{1, 0, 0, 1}, kLight},
    {{1, 0.92156863F, 0.015686275F, 1}, kDark},
    {{1, 1, 1, 1}, kDark},
}};

}  // namespace

void UIPiaoZiViewComponent::Awake() {
    minKuang = Part("minKuang");
    maxKuang = Part("maxKuang");
    for (int index = 0; index < kLineCount; ++index) {
        m_piaoTxtList.push_back(minKuang->Find<engine::Text>("piaoZi/" + std::to_string(index)));
    }
    m_rigthMarker = minKuang->Find("piaoZi/RigthPos");
    m_leftMarker = minKuang->Find("piaoZi/LeftPos");
}

void UIPiaoZiViewComponent::PiaoZiEvent(const std::string& text) {
    const auto idle = std::ranges::find_if_not(m_piaoTxtList, &IsShown<engine::Text>);
    if (idle == m_piaoTxtList.end()) {
        return;
    }
    engine::Text& label = **idle;
    const engine::ObjectHandle line = &label.Owner();
    line->SetActive(true);

    engine::Random& random = engine::GetRandom();
    const int y = random.Int(kLowestY, kHighestY + 1);
    const LineColor& color = m_colorList.at(random.Int(0, static_cast<int>(m_colorList.size())));
    label.color = color.fill;
    label.outlineColor = color.outline;
    label.format.size = static_cast<float>(random.Int(kSmallestSize, kLargestSize + 1));
    label.text = text;

    line->SetLocalPosition({m_rigthMarker->Position().x, y, 0});
    engine::Tween::MoveX(*line, m_leftMarker->Position().x, kRunSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([line] { HitPiaoZi(line); })
        .Play();
}

}  // namespace OrvModel
