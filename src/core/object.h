#pragma once

namespace OrvModel {

/// The framework's root class. A reader that fills an object brackets its work with the two steps.
class Object {
public:
    virtual ~Object() = default;

    virtual void BeginInit() {}
    virtual void EndInit() {}

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

}  // namespace OrvModel
