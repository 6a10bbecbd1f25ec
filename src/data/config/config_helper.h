#pragma once

#include <string>
#include <string_view>

#include "core/serialization/json_helper.h"

namespace OrvModel::ConfigHelper {

/// The text that the "Config" template lists under `key`; empty when it lists none.
std::string GetText(const std::string& key);

/// The text that the "KV" template lists as "GlobalProto".
std::string GetGlobal();

/// Keys that name no field are ignored; a number in quotes is an error.
template <class T>
T ToObject(std::string_view str) {
    return JsonHelper::FromJson<T>(str);
}

}  // namespace OrvModel::ConfigHelper
