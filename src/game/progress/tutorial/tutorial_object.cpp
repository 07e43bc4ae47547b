/*
 * Keeps one name-to-object map per run, through which tutorials reach widgets they hold no pointer
 * to. Objects enter it at creation if they carry a name, or later through Attach and Register.
 * Find, Get and SetActive all read the same map.
 */
#include "game/progress/tutorial/tutorial_object.h"

#include <map>
#include <stdexcept>

#include "audio/audio_object.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "game/layers.h"
#include "game/ui/buttons/default_button.h"

namespace game {
namespace {

using namespace engine;

// The transparent comparator lets find take a string_view without building a std::string.
auto& Registry() { return RunLocal<std::map<std::string, Ref<TutorialObject>, std::less<>>>(); }

}  // namespace

TutorialObject& TutorialObject::Attach(Node& node, std::string name) {
  TutorialObject* object = node.Get<TutorialObject>();
  if (!object) object = &node.Add<TutorialObject>();
  object->Register(std::move(name));
  return *object;
}

void TutorialObject::Register(std::string name) {
  nameRef = std::move(name);
  Registry()[nameRef] = this;
}

TutorialObject* TutorialObject::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second.Get();
}

TutorialObject& TutorialObject::Get(std::string_view name) {
  TutorialObject* object = Find(name);
  if (!object) throw std::out_of_range(fmt::format("no tutorial widget is named '{}'", name));
  return *object;
}

void TutorialObject::SetActive(std::string_view name, bool isActive) {
  Get(name).SetActive(isActive);
}

// A node without a DefaultButton counts as unavailable. Visibility is not looked at here.
bool TutorialObject::IsAvailable() const {
  const DefaultButton* button = GetNode().Get<DefaultButton>();
  return button && button->Interactable();
}

void TutorialObject::OnVfx() const {
  if (vfx) vfx->Play();
}

void TutorialObject::OnSfx() const {
  if (sfx) sfx->Play();
}

void TutorialObject::OnHighLight() {
  // Clears an earlier highlight first, so that repeated calls do not stack a second canvas and
  // raycaster on the node.
  OffHighLight();
  _canvas = GetNode().Add<Canvas>(kHighlightSortingLayer);
  _raycaster = GetNode().Add<GraphicRaycaster>();
}

void TutorialObject::OffHighLight() {
  // Each part is checked, so this may be called when nothing is highlighted. Removal runs in the
  // reverse of the order in which OnHighLight adds the parts.
  if (_raycaster) _raycaster->Remove();
  if (_canvas) _canvas->Remove();
}

void TutorialObject::OnCreate() {
  if (nameRef.empty()) return;
  const TutorialObject* holder = Find(nameRef);
  // Unlike Register, creation never takes a name over: the current holder keeps it, and this
  // object stays out of the map although its nameRef is still set. An entry whose Ref yields null
  // counts as free.
  if (holder && holder != this) return log::Info("이미 등록된 오브젝트 {}", nameRef);
  Registry()[nameRef] = this;
}

}  // namespace game
