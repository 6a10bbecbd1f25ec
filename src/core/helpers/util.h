#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/ui/button.h"

namespace OrvModel::Util {

std::string PrefsGetString(std::string_view key, std::string defaultStr = {});
/// The value is on the device when this returns, so it survives an abrupt end.
void PrefsSetString(std::string_view key, std::string value);

/// Keeps empty parts, but an empty text gives an empty list.
std::vector<std::string> StrToStrList(std::string_view str, char separator);
/// A part that is not an int gives 0.
std::vector<int> StrToIntList(std::string_view str, char separator);

/// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    engine::Random random(engine::GetRandom().Bits());
    std::vector<T> shuffled;
    for (const T& element : list) {
        shuffled.insert(shuffled.begin() + random.Int(0, static_cast<int>(shuffled.size()) + 1), element);
    }
    return shuffled;
}

/// Each click calls `callBack(parameter)`.
template <class Callback, class Parameter>
void ButtonAddListening(engine::Button& button, Callback callBack, Parameter parameter) {
    button.onClick.Add([callBack, parameter] { callBack(parameter); });
}

/// Each pointer event of the entry calls `callBack(parameter)`, whatever data the event carries.
template <class Callback, class Parameter, class... EventData>
void PointerDownAddListening(engine::Signal<EventData...>& entry, Callback callBack, Parameter parameter) {
    entry.Add([callBack, parameter](const EventData&...) { callBack(parameter); });
}

}  // namespace OrvModel::Util
