#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlRelease>;

/// Throws `std::runtime_error` with what failed and the reason that SDL gives.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Takes over what an SDL function has made; null throws.
template <class T>
Owned<T> Own(T* made, std::string_view what) {
    if (made == nullptr) {
        ThrowSdlError(what);
    }
    return Owned<T>(made);
}

/// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem {
public:
    /// Throws, with `failure` at the head of the text, when it does not start.
    Subsystem(std::uint32_t flag, std::string_view failure);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    std::uint32_t flag_;
};

}  // namespace platform
