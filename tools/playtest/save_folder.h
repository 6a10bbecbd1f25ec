#pragma once

#include <string>

namespace playtest {

/// The folder of a played run's save: the given one, which stays, or else a new one that is removed with this
/// object. Owned by the driver.
class SaveFolder {
public:
    explicit SaveFolder(std::string given);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool isTemporary_;
};

}  // namespace playtest
