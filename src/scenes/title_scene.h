/*
 * Offers the title scene as a list of build steps.
 */
#pragma once

#include "engine/scene/stage.h"

namespace scenes {

engine::SceneSteps TitleScene();

}  // namespace scenes
