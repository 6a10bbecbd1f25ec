/*
 * Adds a sprite as one picture, skipping it when its tint is fully transparent or its transformed
 * bounds miss the screen.
 */
#include "engine/draw/draw_list.h"

#include "engine/assets/sprite.h"

namespace engine {

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, Color tint) {
    if (tint.a > 0 && !transform.Bounds(sprite.Bounds()).Intersection({Vec2(0), size}).IsEmpty()) {
        draws.emplace_back(PictureDraw{&sprite, sprite.Bounds(), transform, transform.Stretch(), tint});
    }
}

}  // namespace engine
