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
constexpr int kSmallestSize = 22;
constexpr int kLargestSize = 35;
constexpr float kRunSeconds = 5;
/// Around the text, in canvas units: on each side, and above and below it.
constexpr float kPlateSide = 20;
constexpr float kPlateRim = 10;
/// The Latin letters that hang below the line reach this share of the size further down than its box.
constexpr float kDescent = 0.12F;
/// Between two plates, one above the other or one behind the other.
constexpr float kPlateGap = 8;
/// The most rows a line has: a Chinese one and the English one under it.
constexpr int kLargestRows = 2;

/// A plate and the text on it, both from the palette, each pair easy to read over the shop's grass, wood and
/// sky alike.
struct LineColor {
    engine::Color plate;
    engine::Color text;
};

constexpr engine::Color kOutline{0.353F, 0.204F, 0.125F, 1};
constexpr engine::Color kCream{1, 0.957F, 0.863F, 1};
constexpr engine::Color kYolk{1, 0.827F, 0.306F, 1};

constexpr std::array<LineColor, 7> m_colorList{{
    {kOutline, kYolk},
    {{0.898F, 0.282F, 0.231F, 1}, kCream},
    {{0.294F, 0.416F, 0.561F, 1}, kCream},
    {kCream, kOutline},
    {kYolk, kOutline},
    {{0.969F, 0.639F, 0.145F, 1}, kOutline},
    {kOutline, kCream},
}};

/// The height of a plate around a text of that many rows at that size.
float PlateHeight(const engine::TextFormat& format, int rows) {
    const float text = format.size * (format.lineSpacing * static_cast<float>(rows - 1) + 1 + kDescent);
    return text + 2 * kPlateRim;
}

/// From one lane to the next: room for the tallest plate, and a gap.
float LanePitch(const engine::TextFormat& format) {
    engine::TextFormat largest = format;
    largest.size = kLargestSize;
    return PlateHeight(largest, kLargestRows) + kPlateGap;
}

/// Where a line's plate lies now along the run, in the lines' common space.
struct Span {
    float left;
    float right;
};

Span SpanOf(const engine::Text& label) {
    const float x = label.Owner().LocalPosition().x;
    return {x - kPlateSide, x + label.Layout().extent.x + kPlateSide};
}

/// The lane nearest to `y` in which every running line has run clear of the start, so that the new one, which
/// runs as fast, stays clear of it all the way.
float FreeLane(int y, float start, float pitch, const std::vector<TextHandle>& lines,
               const engine::Text& self) {
    float best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < kLineCount; ++lane) {
        const float laneY = static_cast<float>(kHighestY) - static_cast<float>(lane) * pitch;
        const bool isTaken = std::ranges::any_of(lines, [&](const TextHandle& line) {
            return IsShown(line) && &*line != &self &&
                   std::abs(line->Owner().LocalPosition().y - laneY) < pitch / 2 &&
                   SpanOf(*line).right + kPlateGap > start - kPlateSide;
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
    const auto isRunning = [&text](const TextHandle& line) { return IsShown(line) && line->text == text; };
    if (std::ranges::any_of(m_piaoTxtList, isRunning)) {
        return;
    }
    const auto idle = std::ranges::find_if_not(m_piaoTxtList, &IsShown<engine::Text>);
    if (idle == m_piaoTxtList.end()) {
        return;
    }
    engine::Text& label = **idle;
    const engine::ObjectHandle line = &label.Owner();
    line->SetActive(true);

    engine::Random& random = engine::GetRandom();
    const int wantedY = random.Int(kLowestY, kHighestY + 1);
    const LineColor& color = m_colorList.at(random.Int(0, static_cast<int>(m_colorList.size())));
    label.color = color.text;
    label.format.size = static_cast<float>(random.Int(kSmallestSize, kLargestSize + 1));
    label.text = text;

    // A line of more rows than the lanes have room for is set smaller until it fits.
    const float pitch = LanePitch(label.format);
    const auto rows = [&label] { return static_cast<int>(std::ranges::count(label.text, '\n')) + 1; };
    while (PlateHeight(label.format, rows()) + kPlateGap > pitch && label.format.size > 1) {
        label.format.size -= 1;
    }
    const engine::Vec2 extent = label.Layout().extent;

    const float start = m_rigthMarker->Position().x;
    const float y = FreeLane(wantedY, start, pitch, m_piaoTxtList, label);

    // The text stands in the middle of the line's box; the plate is centred on it, a little lower for the
    // letters that hang below it.
    const engine::ObjectHandle plate = line->Find("plate");
    plate->Get<engine::Image>()->color = color.plate;
    engine::Rect& plateRect = *plate->GetRect();
    plateRect.size = {extent.x + 2 * kPlateSide, extent.y + label.format.size * kDescent + 2 * kPlateRim};
    plateRect.offset = {-kPlateSide, -label.format.size * kDescent / 2};

    line->SetLocalPosition({start, y, 0});
    engine::Tween::MoveX(*line, m_leftMarker->Position().x, kRunSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([line] { HitPiaoZi(line); })
        .Play();
}

}  // namespace OrvModel
