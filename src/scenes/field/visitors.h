/*
 * Builders for two field visitors; each returns a reference, which the caller keeps as a pointer.
 */
#pragma once

#include "engine/scene/node.h"

namespace game {
class GhostDelivery;
class GraveRat;
}  // namespace game

namespace scenes {

struct Dialogs;

game::GraveRat& BuildGraveRat(engine::Node& field);
game::GhostDelivery& BuildDeliveryCat(engine::Node& field, const Dialogs& dialogs);

}  // namespace scenes
