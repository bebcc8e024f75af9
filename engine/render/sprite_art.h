#pragma once
// Sprite art authored as PNG files under the asset root's Sprites/ folder.

#include <string_view>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

// The picture `<asset root>/Sprites/<name>.png` as a new sprite named `name`
// that covers the whole picture; an empty Ref when there is no such file. A
// file that is there but can't be read logs a warning naming it and the reason
// and also gives an empty Ref: the caller shows its placeholder instead, so a
// broken picture never stops the game. The pixels are inflated on first
// read; compressed data that turns out damaged behind sound checksums logs a
// warning naming the file then and reads as transparent.
Ref<Sprite> LoadSpriteArt(std::string_view name);

}  // namespace engine
