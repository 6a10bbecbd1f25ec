#pragma once

#include <string>
#include <utility>

namespace engine {

/// Base of everything that is loaded by path. Assets are shared, and the loader keeps each for the whole run.
class Asset {
public:
    explicit Asset(std::string path) : path_(std::move(path)), name_(path_.substr(path_.rfind('/') + 1)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Path() const { return path_; }
    /// At first the last piece of the path.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string path_;
    std::string name_;
};

/// A file's bytes as they stand.
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::string text) : Asset(std::move(path)), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
