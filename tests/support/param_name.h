#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace support {

/// Names each case of a parameterised test after how its parameter prints (its `PrintTo`), with every run of
/// other characters than letters and digits made one underscore, so that the test's name says what it tries.
struct PrintedName {
    template <class Parameter>
    std::string operator()(const testing::TestParamInfo<Parameter>& info) const {
        std::string name;
        for (const char c : testing::PrintToString(info.param)) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                name += c;
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
        while (!name.empty() && name.back() == '_') {
            name.pop_back();
        }
        return name.empty() ? std::to_string(info.index) : name;
    }
};

}  // namespace support
