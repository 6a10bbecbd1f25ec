#pragma once

#include <string>
#include <utility>

namespace OrvModel {

/// A text that travels like any other but shows as a mask in dumps and JSON, and so in every log.
class Secret {
public:
    Secret() = default;
    Secret(std::string text) : text_(std::move(text)) {}
    Secret(const char* text) : text_(text) {}

    const std::string& Reveal() const { return text_; }
    std::string& Reveal() { return text_; }

    std::string ToString() const { return "***"; }

    template <class Json>
    friend void to_json(Json& json, const Secret& secret) {
        json = secret.ToString();
    }

private:
    std::string text_;
};

}  // namespace OrvModel
