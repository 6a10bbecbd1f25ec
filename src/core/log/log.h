#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The framework's way into the engine's log. Formats take "{0}", "{1}" or plain "{}".
/// `Log::Msg`, which dumps an object, is in dumper.h.
namespace OrvModel::Log {

void Trace(std::string_view message);
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Goes nowhere.
inline void Fatal(std::string_view) {}

/// Writes to the exception log, with the failures nested in this one.
void Error(const std::exception& error);
void Error(const std::exception_ptr& error);

template <class First, class... Rest>
void Trace(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Trace(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Debug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Debug(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Fatal(fmt::format_string<First, Rest...>, First&&, Rest&&...) {}

}  // namespace OrvModel::Log
