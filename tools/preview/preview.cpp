/*
 * Draws assets offscreen, either fitted one by one into the cells of a contact sheet or together
 * as one scene. Both ways create a `Stage` first, place templates on it, step its clock to the
 * requested times and join the bitmaps with `Tiled`. The sheet keeps just the picture draws and
 * moves them into a cell, while the scene renders the whole draw list as the camera sees it. The
 * helpers reach the scene and the assets through global accessors rather than through the stage.
 */
#include "preview/preview.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <ranges>

#include "app/registration.h"
#include "core/components/entity.h"
#include "data/config/config_component.h"
#include "engine/assets/assets.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/rig/rig.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "platform/draw/offscreen.h"
#include "services/language/language_component.h"

namespace preview {
namespace {

using namespace engine;
using Pictures = std::vector<PictureDraw>;

constexpr double kFrameSeconds = 1.0 / 60;
// World units across the screen's width. A screen 720 pixels wide thus has 36 pixels to a unit.
constexpr float kShopWidth = 20;
constexpr Color kBackground{0.62F, 0.75F, 0.6F};
constexpr float kLabelSize = 14;
constexpr float kCellMargin = 6;
/// Large enough for nothing to be left out for being off the screen.
constexpr Vec2 kSheetStageSize{8000};

/// Starts as much of the game as a `Label` needs.
void LoadCaptions() {
    using namespace OrvModel;
    Game::EventSystem().Add(DLLType::Model, ProgramModule());
    Game::Scene().AddComponent<LanguageComponent>();
    Game::Scene().AddComponent<ConfigComponent>();
}

/// An engine that knows the game's behaviours and has a camera, but does not run the game.
class Stage {
public:
    Stage(const Request& request, Vec2 size, float cameraY, float pixelsPerUnit)
        : engine_({.assetFolder = request.assetFolder, .screenSize = size, .font = font}) {
        OrvModel::RegisterProgramBehaviours(GetBehaviourRegistry());
        LoadCaptions();
        const Handle<Camera> camera = GetScene().Create("Camera")->Add<Camera>();
        camera->isMain = true;
        camera->background = kBackground;
        // Half the visible height in world units: 1280 pixels at 36 to a unit give about 17.8.
        camera->size = size.y / pixelsPerUnit / 2;
        camera->Owner().SetPosition({0, cameraY, 0});
    }
    ~Stage() { engine_.Quit(); }

    ObjectHandle Place(const std::string& path, const std::string& clip) {
        const ObjectHandle object = GetScene().Instantiate(GetAssets().Require<Template>(path)->Root());
        // Covers the rigs of the whole scene, so templates placed earlier are told to play the
        // clip again with each new one. `start_` moves along with it, and times count from the
        // last placement.
        for (const Handle<Rig>& rig : GetScene().FindAll<Rig>()) {
            if (rig->HasAnimation(clip)) {
                rig->Play(clip);
            }
        }
        start_ = TimeSinceStart();
        return object;
    }

    /// The picture so many seconds after the last `Place`.
    DrawList PaintAt(double seconds) {
        // Steps at least once, even for time 0, so a new object has had a step before it is
        // painted. Longer waits go in frames with a shorter last one: 0.04 seconds take two of
        // 1/60 and a rest of about 0.007. Calls must come with rising times, as the clock cannot
        // go back.
        do {
            engine_.Step(std::min(start_ + seconds - TimeSinceStart(), kFrameSeconds));
        } while (TimeSinceStart() < start_ + seconds);
        DrawList list;
        engine_.Paint(list);
        return list;
    }

    // Must stay declared before `engine_`, whose construction uses it. The offscreen renderers
    // share it too.
    const std::shared_ptr<platform::Font> font = std::make_shared<platform::Font>();

private:
    Engine engine_;
    double start_ = 0;
};

// Follows the path from each root in turn and switches the first object that it leads to, then
// stops. A piece that names the current object stays there, so a path may begin with the root's
// own name; other pieces are searched for from that object, and a failed search leaves the rest of
// the path empty.
void SetActive(const std::string& path, bool active) {
    for (SceneObject& root : GetScene().Roots()) {
        ObjectHandle object = &root;
        for (const auto piece : std::views::split(path, '/')) {
            const std::string_view name(piece.begin(), piece.end());
            object = !object || object->Name() == name ? object : object->FindNearest(name);
        }
        if (object) {
            object->SetActive(active);
            return;
        }
    }
    throw MissingError(fmt::format("there is no object '{}'", path));
}

/// What one asset looks like at each of the times.
std::vector<Pictures> Shoot(Stage& stage, const std::string& path, const Request& request) {
    // A sprite needs no stage and does not change, so it gives one shot however many times were
    // asked for. Anything else is placed as a template and gives a shot for each time.
    if (const auto sprite = GetAssets().Load<Sprite>(path)) {
        return {{PictureDraw{sprite.get(), sprite->Bounds()}}};
    }
    const ObjectHandle object = stage.Place(path, request.clip);
    std::vector<Pictures> shots;
    for (const double time : request.times) {
        Pictures& pictures = shots.emplace_back();
        for (const Draw& draw : stage.PaintAt(time).draws) {
            // Draws of other kinds, such as glyphs, are left out of the sheet.
            if (const auto* picture = std::get_if<PictureDraw>(&draw)) {
                pictures.push_back(*picture);
            }
        }
    }
    // Clears the stage, or this object would show up in the shots of the next asset.
    object->Destroy();
    return shots;
}

/// One map for all the shots, so that movement shows as movement.
Affine FitInto(const std::vector<Pictures>& shots, const Box& room) {
    // Starts inside out, so that the first picture sets both corners. If nothing was drawn it
    // stays that way, and the check below returns before dividing by its size.
    Box bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const PictureDraw& picture : shots | std::views::join) {
        const Box box = picture.transform.Bounds(picture.source);
        bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
    if (bounds.IsEmpty()) {
        return {};
    }
    // The smaller scale keeps the proportions: a room of 228 by 208 and bounds of 4 by 2 give 57
    // and 104, so 57 is used. The product applies from right to left: centre to origin, scale,
    // then move to the room's centre.
    const Vec2 scales = room.Size() / bounds.Size();
    return Affine::Translation(room.Center()) * Affine::Scaling(Vec2(std::min(scales.x, scales.y))) *
           Affine::Translation(-bounds.Center());
}

void AddLabel(DrawList& list, std::string_view text) {
    Vec2 pen(kCellMargin, list.size.y - kCellMargin);
    for (const unsigned char character : text) {
        list.draws.emplace_back(
            GlyphDraw{character, Affine::Translation(pen) * Affine::Scaling(Vec2(kLabelSize)), 0, {0, 0, 0}});
        // The advance is for a glyph of size 1, hence the factor.
        pen.x += GetFontMetrics().Advance(character) * kLabelSize;
    }
}

// Needs at least one cell, and takes the first one's size for all of them.
platform::Bitmap Tiled(const std::vector<platform::Bitmap>& cells, int mostColumns) {
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(count, mostColumns);
    const int width = cells.front().Width();
    const int height = cells.front().Height();
    // Rows are rounded up: 8 cells in 6 columns give 13 / 6 = 2 rows, and the last cell lands in
    // column 1 of row 1, counted from 0. Fewer cells than columns make a narrower sheet.
    platform::Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
    for (int index = 0; const platform::Bitmap& cell : cells) {
        sheet.Paste(cell, index % columns * width, index / columns * height);
        ++index;
    }
    return sheet;
}

}  // namespace

platform::Bitmap DrawSheet(const Request& request) {
    Stage stage(request, kSheetStageSize, 0, kDesignSize.x / kShopWidth);
    const Vec2 cellSize(static_cast<float>(request.cell));
    // Leaves a strip for the label at the bottom: a cell of 240 has room from (6, 6) to (234,
    // 214).
    const Box room{Vec2(kCellMargin), cellSize - Vec2(kCellMargin, 2 * kCellMargin + kLabelSize)};
    platform::Offscreen screen(cellSize, stage.font);

    std::vector<platform::Bitmap> cells;
    for (const std::string& path : request.paths) {
        const std::vector<Pictures> shots = Shoot(stage, path, request);
        // Fitted per asset, so sizes can be compared between the shots of one asset but not
        // between assets.
        const Affine fit = FitInto(shots, room);
        const std::string name = path.substr(path.rfind('/') + 1);
        for (std::size_t index = 0; index < shots.size(); ++index) {
            DrawList list{cellSize, kBackground};
            for (PictureDraw picture : shots[index]) {
                picture.transform = fit * picture.transform;
                picture.density *= fit.Stretch();
                list.draws.emplace_back(picture);
            }
            // Shots are in the order of the times, so the index serves for both. A single shot
            // carries the bare name, as a sprite has no time to show.
            AddLabel(list, shots.size() == 1 ? name : fmt::format("{} {}s", name, request.times[index]));
            cells.push_back(screen.Draw(list));
        }
    }
    return Tiled(cells, request.columns);
}

platform::Bitmap DrawScene(const Request& request) {
    Stage stage(request, request.size, request.cameraY, request.size.x / kShopWidth);
    for (const std::string& path : request.paths) {
        stage.Place(path, request.clip);
    }
    // Runs after all templates are placed, so that a path can reach into any of them. Hiding comes
    // first: an object in both lists ends up switched on.
    for (const std::string& path : request.hide) {
        SetActive(path, false);
    }
    for (const std::string& path : request.show) {
        SetActive(path, true);
    }

    platform::Offscreen screen(request.size, stage.font);
    std::vector<platform::Bitmap> pictures;
    // The stage runs on from one picture to the next instead of starting over.
    for (const double time : request.times) {
        pictures.push_back(screen.Draw(stage.PaintAt(time)));
    }
    return Tiled(pictures, request.columns);
}

}  // namespace preview
