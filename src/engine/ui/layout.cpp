/*
 * Measures an object's active children, then writes the offsets of their rectangles. Both Arrange
 * methods work in two passes: the first adds up what the children need, MakeRoom turns that into a
 * box inside the padding, and the second sets out the children from the top left of that box.
 * MakeRoom may resize the owner's rectangle, so the owner's box is read again between the passes;
 * child sizes and anchor points can depend on it.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/alignment.h"

namespace engine {
namespace {

/// Children follow one another to the right and downwards.
constexpr Vec2 kFlow{1, -1};
constexpr Vec2 kTopLeft{0, 1};

// Both passes of an Arrange go through this filter, so they count and place the same children.
auto Items(const SceneObject& parent) {
    return parent.Children() | std::views::filter([](const SceneObject& child) {
               return child.IsActive() && child.GetRect() != nullptr;
           });
}

Vec2 SizeOf(const SceneObject& item, const Box& parentBox) {
    return item.GetRect()->LocalBox(parentBox).Size();
}

// The offset counts from the anchor point to the child's origin, so the anchor point and the
// centre of the child's own box are both taken off.
void CenterAt(SceneObject& item, const Box& parentBox, Vec2 center) {
    Rect& rect = *item.GetRect();
    rect.offset = center - rect.LocalBox(parentBox).Center() - rect.AnchorPoint(parentBox);
}

}  // namespace

void Layout::Read(const Properties& properties) {
    properties.ReadChoice("direction", vertical, {{"vertical", true}, {"horizontal", false}});
    // The default for a row is the middle of the left edge. It has to be set before the alignment
    // is read, or it would overwrite what the properties say.
    if (!vertical) {
        align = {0, 0.5F};
    }
    ReadAlignment(properties, align);
    properties.Read("spacing", spacing);
    properties.Read("fit", fits);
    if (std::vector<float> padding; properties.Read("padding", padding)) {
        constexpr std::size_t kSides = 4;
        if (padding.size() == 1) {
            padding.resize(kSides, padding[0]);
        }
        if (padding.size() != kSides) {
            properties.Fail("padding", "must hold one number or four");
        }
        // Four numbers run left, top, right, bottom: 1, 2, 3, 4 gives a minimum of (1, 4) and a
        // maximum of (3, 2).
        paddingMin = {padding[0], padding[3]};
        paddingMax = {padding[2], padding[1]};
    }
}

Box Layout::Interior() const {
    const Box box = Owner().LocalBox();
    return {box.min + paddingMin, box.max - paddingMax};
}

Box Layout::MakeRoom(Vec2 contents) {
    if (Rect* rect = Owner().GetRect(); fits && rect != nullptr) {
        const int axis = MainAxis();
        const ObjectHandle parent = Owner().Parent();
        const Vec2 span =
            (parent ? parent->LocalBox().Size() : Vec2(0)) * (rect->anchorMax - rect->anchorMin);
        // The size adds to the span between the anchors, so that span is taken off. Contents of
        // 300 with 20 of padding, anchored over the whole of a parent 400 high, give 320 - 400 =
        // -80.
        rect->size[axis] = (contents + paddingMin + paddingMax - span)[axis];
    }
    const Box interior = Interior();
    // Contents larger than the interior make the difference negative; with an alignment of 1 they
    // then stick out at the bottom or the left.
    const Vec2 corner = interior.min + (interior.Size() - contents) * align;
    return {corner, corner + contents};
}

void ListLayout::Arrange() {
    const int axis = MainAxis();
    const Box boxBefore = Owner().LocalBox();
    Vec2 contents(0);
    float gap = 0;
    for (const SceneObject& item : Items(Owner())) {
        contents[axis] += gap + SizeOf(item, boxBefore)[axis];
        gap = spacing[axis];
    }

    // Across the list the contents are a line without width, against which each child is aligned.
    Vec2 cursor = MakeRoom(contents).At(kTopLeft);
    const Box box = Owner().LocalBox();
    for (SceneObject& item : Items(Owner())) {
        const Vec2 size = SizeOf(item, box);
        // Alignment 0 puts the child's left or bottom edge on the line, 0.5 its middle, 1 its
        // right or top edge.
        Vec2 center = cursor + size * (0.5F - align);
        center[axis] = cursor[axis] + kFlow[axis] * size[axis] / 2;
        CenterAt(item, box, center);
        cursor[axis] += kFlow[axis] * (size[axis] + spacing[axis]);
    }
}

void GridLayout::Arrange() {
    const Box boxBefore = Owner().LocalBox();
    int count = 0;
    Vec2 largest(0);
    for (const SceneObject& item : Items(Owner())) {
        largest = glm::max(largest, SizeOf(item, boxBefore));
        ++count;
    }
    const Vec2 cellSize(cell.x > 0 ? cell.x : largest.x, cell.y > 0 ? cell.y : largest.y);
    const Vec2 pitch = cellSize + spacing;

    const int across = 1 - MainAxis();
    int inLine = perLine;
    if (inLine <= 0) {
        // Keeps rounding from dropping a cell that fits exactly.
        constexpr float kSlack = 0.01F;
        constexpr float kLongestLine = 10000;
        // A line of n cells has n - 1 gaps, so one more gap is added before dividing by the pitch:
        // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3.
        const float room = Interior().Size()[across] + spacing[across] + kSlack;
        inLine = static_cast<int>(std::clamp(room / std::max(pitch[across], 1.0F), 1.0F, kLongestLine));
    }
    const auto onAxes = [this](int alongLine, int line) {
        return vertical ? Vec2(alongLine, line) : Vec2(line, alongLine);
    };

    // A line that is not full takes the room of a full one, so that cells stay put as others come and go.
    const Vec2 cells = onAxes(inLine, (count + inLine - 1) / inLine);
    // Without children there are no lines, and taking off the spacing would leave a negative size.
    const Vec2 corner = MakeRoom(glm::max(cells * pitch - spacing, 0.0F)).At(kTopLeft);
    const Box box = Owner().LocalBox();
    int index = 0;
    for (SceneObject& item : Items(Owner())) {
        CenterAt(item, box,
                 corner + kFlow * (onAxes(index % inLine, index / inLine) * pitch + cellSize * 0.5F));
        ++index;
    }
}

void GridLayout::Read(const Properties& properties) {
    // Goes first, because `vertical` decides which key holds the length of a line.
    Layout::Read(properties);
    properties.Read("cell", cell);
    properties.Read(vertical ? "columns" : "rows", perLine);
}

}  // namespace engine
