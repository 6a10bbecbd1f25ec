#include "core/type_name.h"

#include <boost/core/demangle.hpp>

#include <string_view>

namespace OrvModel {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Removes every template argument that is the standard allocator, with the comma before it: no one spells
/// it.
void DropAllocators(std::string& text) {
    constexpr std::string_view kAllocator = ", std::allocator<";
    for (std::size_t at = text.find(kAllocator); at != std::string::npos; at = text.find(kAllocator, at)) {
        std::size_t end = at + kAllocator.size();
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            depth += text[end] == '<' ? 1 : text[end] == '>' ? -1 : 0;
        }
        text.erase(at, end - at);
    }
}

}  // namespace

std::string FullTypeName(std::type_index type) {
    // The compiler's names spell out the library's inner namespace and every default argument; a reader
    // wants the names as the code writes them.
    std::string name = boost::core::demangle(type.name());
    ReplaceAll(name, "std::__cxx11::", "std::");
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(name, "std::basic_string_view<char, std::char_traits<char> >", "std::string_view");
    DropAllocators(name);
    ReplaceAll(name, ", (glm::qualifier)0", "");
    ReplaceAll(name, "decltype(nullptr)", "std::nullptr_t");
    ReplaceAll(name, " >", ">");
    return name;
}

std::string TypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // A template's arguments have namespaces of their own.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace OrvModel
