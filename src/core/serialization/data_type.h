#pragma once

#include <any>

#include "core/serialization/document.h"

namespace OrvModel {

/// Tells an object that has just been read so, if it offers `EndInit`.
template <class T>
void EndInitIfOffered(T& value) {
    if constexpr (requires { value.EndInit(); }) {
        value.EndInit();
    } else if constexpr (requires { value->EndInit(); }) {
        if (value) {
            value->EndInit();
        }
    }
}

/// A readable type as a value, for code that chooses the type at run time. The result comes in a `std::any`.
struct DataType {
    template <class T>
    static DataType Of() {
        return {
            [](const Documents::Document& document) -> std::any { return Documents::ReadNew<T>(document); },
            [](std::any& value) { EndInitIfOffered(std::any_cast<T&>(value)); }};
    }

    std::any (*Read)(const Documents::Document& document);
    void (*EndInit)(std::any& value);
};

}  // namespace OrvModel
