// The portrait of a boss for the interface: its body in its look, standing idle, turned a little
// towards the viewer — a model picture (engine/render/model_picture.h) that the window renders
// once and then shows like an image.
#pragma once

#include <memory>

#include "engine/render/model_picture.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

std::shared_ptr<const ModelPicture> MakeBossPortrait(const SoldierLook& look);

}  // namespace legion
