#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

/// What every view does with its widgets.
namespace OrvModel {

using ButtonHandle = engine::Handle<engine::Button>;
using ImageHandle = engine::Handle<engine::Image>;
using SliderHandle = engine::Handle<engine::Slider>;
using TextHandle = engine::Handle<engine::Text>;

/// Adds a listener to the button at `path` below `panel`, and returns the button.
ButtonHandle BindButton(const engine::ObjectHandle& panel, std::string_view path,
                        std::function<void()> action);

/// Shows or hides the object that a widget is on.
template <std::derived_from<engine::Behaviour> Widget>
void SetShown(const engine::Handle<Widget>& widget, bool shown) {
    widget->Owner().SetActive(shown);
}

/// Whether the object that a widget is on is active itself, whatever its ancestors are.
template <std::derived_from<engine::Behaviour> Widget>
bool IsShown(const engine::Handle<Widget>& widget) {
    return widget->Owner().IsActive();
}

/// Gives the image the sprite at a whole resource path.
void SetPicture(const ImageHandle& image, std::string_view path);

/// An active copy of a row template, as the last child of `list`.
engine::ObjectHandle AddRow(const engine::ObjectHandle& rowTemplate, const engine::ObjectHandle& list);

}  // namespace OrvModel
