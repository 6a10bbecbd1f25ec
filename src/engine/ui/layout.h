#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Base of the widgets that place their object's active children, in sibling order from the top left. They
/// set the children's positions only; a child without a rectangle is left alone.
class Layout : public Widget {
public:
    /// Whether the layout grows downwards or to the right.
    bool vertical = true;
    /// Kept free inside the rectangle: at the left and the bottom, and at the right and the top.
    Vec2 paddingMin{0};
    Vec2 paddingMax{0};
    Vec2 spacing{0};
    /// Where the children sit in the room that is left over, as fractions from the bottom left.
    Vec2 align{0.5F, 1};
    /// Whether the rectangle takes the length of its contents, in the direction in which they grow.
    bool fits = false;

    void Read(const Properties& properties) override;

protected:
    /// The index of the axis along which the layout grows.
    int MainAxis() const { return vertical ? 1 : 0; }
    /// The rectangle without the padding.
    Box Interior() const;
    /// Fits the rectangle to contents of this size, if it should, and returns the box that they take in it.
    Box MakeRoom(Vec2 contents);

private:
    void OnCreate() final { LayOut(Owner()); }
    void OnChildInstantiated() final { Arrange(); }
};

/// One column or one row of children, each of its own size.
class ListLayout final : public Layout {
public:
    void Arrange() override;
};

/// Equal cells in lines: rows when it grows downwards, columns when it grows to the right. Each child is
/// centred in its cell.
class GridLayout final : public Layout {
public:
    /// An axis that is 0 takes the size of the largest child.
    Vec2 cell{0};
    /// The cells in a line; 0 is as many as fit.
    int perLine = 0;

    void Arrange() override;
    void Read(const Properties& properties) override;
};

}  // namespace engine
