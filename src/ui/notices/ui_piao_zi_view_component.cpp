#include "ui/notices/ui_piao_zi_view_component.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace OrvModel {
namespace {

constexpr int kLineCount = 6;
constexpr int kLowestY = -300;
constexpr int kHighestY = 0;
/// The lines keep to lanes this far apart, one line to a lane, so that no two ever cross.
constexpr int kLaneSpacing = (kHighestY - kLowestY) / (kLineCount - 1);
constexpr int kSmallestSize = 22;
constexpr int kLargestSize = 35;
constexpr float kRunSeconds = 5;
/// Around the text, in canvas units: on each side, and above and below together.
constexpr float kPlateSide = 20;
constexpr float kPlateHeight = 20;

/// A plate and the text on it, both from the palette.
struct LineColor {
    engine::Color plate;
    engine::Color text;
};

constexpr engine::Color kOutline{0.353F, 0.204F, 0.125F, 1};
constexpr engine::Color kCream{1, 0.957F, 0.863F, 1};

constexpr std::array<LineColor, 7> m_colorList{{
    {kOutline, {1, 0.827F, 0.306F, 1}},
    {{0.898F, 0.282F, 0.231F, 1}, kCream},
    {{0.294F, 0.416F, 0.561F, 1}, kCream},
    {kCream, kOutline},
    {{1, 0.827F, 0.306F, 1}, kOutline},
    {{0.969F, 0.639F, 0.145F, 1}, kOutline},
    {{0.525F, 0.757F, 0.322F, 1}, kOutline},
}};

/// The lane nearest to `y` that no running line holds.
float FreeLane(int y, const std::vector<TextHandle>& lines) {
    float best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < kLineCount; ++lane) {
        const float laneY = static_cast<float>(kHighestY - lane * kLaneSpacing);
        const bool isTaken = std::ranges::any_of(lines, [&](const TextHandle& line) {
            return IsShown(line) && line->Owner().LocalPosition().y == laneY;
        });
        const float distance = std::abs(laneY - static_cast<float>(y));
        if (!isTaken && distance < bestDistance) {
            best = laneY;
            bestDistance = distance;
        }
    }
    return best;
}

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
    const float y = FreeLane(random.Int(kLowestY, kHighestY + 1), m_piaoTxtList);
    const LineColor& color = m_colorList.at(random.Int(0, static_cast<int>(m_colorList.size())));
    label.color = color.text;
    label.format.size = static_cast<float>(random.Int(kSmallestSize, kLargestSize + 1));
    label.text = text;

    const engine::ObjectHandle plate = line->Find("plate");
    plate->Get<engine::Image>()->color = color.plate;
    plate->GetRect()->size = {label.Layout().extent.x + 2 * kPlateSide, label.format.size + kPlateHeight};

    line->SetLocalPosition({m_rigthMarker->Position().x, y, 0});
    engine::Tween::MoveX(*line, m_leftMarker->Position().x, kRunSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([line] { HitPiaoZi(line); })
        .Play();
}

}  // namespace OrvModel
