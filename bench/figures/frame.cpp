// A whole frame of the built shop in a real window, beside SDL alone drawing the same quads, and what a
// steady frame rasterises. It needs a display; without one it says so and measures nothing.

#include <SDL.h>

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "harness/figure.h"
#include "harness/shop.h"
#include "harness/window.h"

namespace {

constexpr std::size_t kFullField = 130;
/// Long enough for every sprite and glyph that the shop shows to have been drawn once.
constexpr double kWarmUpSeconds = 30;
/// Of the warm-up's frames, one in so many is drawn.
constexpr std::uint64_t kWarmUpStride = 4;

/// One batch as the game handed it to SDL, with the clipping that held then.
struct RecordedCall {
    SDL_Texture* texture;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// The built shop, open for business, in a window. Made once, for all the figures.
struct Scene {
    std::shared_ptr<engine::Engine*> engine = std::make_shared<engine::Engine*>(nullptr);
    std::shared_ptr<platform::Font> font = std::make_shared<platform::Font>();
    bench::Window window{font};
    playtest::Driver driver{bench::BuiltShop(kFullField, engine)};
    int actors = 0;
    int customers = 0;

    Scene() {
        std::uint64_t frame = 0;
        driver.WatchFrames([this, frame]() mutable {
            if (frame++ % kWarmUpStride == 0) {
                window.Show(**engine);
            }
        });
        bench::OpenForBusiness(driver);
        driver.Wait(kWarmUpSeconds);
        driver.WatchFrames({});
        actors = bench::CountActors(driver);
        customers = bench::CountCustomers(driver);
    }

    void Frame() {
        driver.Wait(playtest::Driver::kFrameSeconds);
        window.Show(**engine);
    }

    std::uint64_t Rasterised() {
        const platform::RenderCounters counters = window.Renderer().Counters();
        return counters.spritesRasterised + counters.glyphsRasterised;
    }

    /// The quads of the next frame.
    std::vector<RecordedCall> Record() {
        std::vector<RecordedCall> calls;
        window.Renderer().SetTap([&](const platform::QuadCall& call) {
            SDL_Rect clip{};
            SDL_RenderGetClipRect(&window.Target(), &clip);
            calls.push_back({call.texture,
                             SDL_RenderIsClipEnabled(&window.Target()) ? std::optional(clip) : std::nullopt,
                             {call.vertices.begin(), call.vertices.end()},
                             {call.indices.begin(), call.indices.end()}});
        });
        Frame();
        window.Renderer().SetTap({});
        return calls;
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void RunGameFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    const std::uint64_t before = scene.Rasterised();
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["rasterisations"] = {static_cast<double>(scene.Rasterised() - before),
                                        benchmark::Counter::kAvgIterations};
}

/// The quads of one frame of the game, drawn again and again by SDL alone.
std::vector<RecordedCall>& Recording() {
    static std::vector<RecordedCall> calls = TheScene().Record();
    return calls;
}

std::size_t CountQuads(const std::vector<RecordedCall>& calls) {
    std::size_t quads = 0;
    for (const RecordedCall& call : calls) {
        quads += call.vertices.size() / 4;
    }
    return quads;
}

void RunBareSdl(benchmark::State& state) {
    const std::vector<RecordedCall>& calls = Recording();
    if (calls.empty()) {
        state.SkipWithError("the game drew nothing");
        return;
    }
    SDL_Renderer* target = &TheScene().window.Target();
    for (auto _ : state) {
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(target);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        for (const RecordedCall& call : calls) {
            SDL_RenderSetClipRect(target, call.clip ? &*call.clip : nullptr);
            SDL_RenderGeometry(target, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
        }
        SDL_RenderPresent(target);
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    if (const std::optional<std::string> reason = bench::NoDisplay()) {
        fmt::print("A frame in the real window\n  skipped: {}\n\n", *reason);
        return 0;
    }
    Scene& scene = TheScene();
    fmt::print(
        "The built shop: {} actors, {} customers; {} quads in {} batches, drawn by SDL's {} renderer\n\n",
        scene.actors, scene.customers, CountQuads(Recording()), Recording().size(),
        scene.window.DriverName());
    return bench::Compare(argc, argv,
                          {{.title = "A whole frame of the built shop in a real window",
                            .ours = {"the game: logic, painting and drawing", RunGameFrame, {}, true},
                            .peer = bench::Subject{"SDL alone drawing the same quads", RunBareSdl, {}, true},
                            .target = 1.25},
                           {.title = "Sprites and glyphs rasterised in a steady frame",
                            .ours = {"the built shop", RunGameFrame, "rasterisations"},
                            .target = 0}});
}
