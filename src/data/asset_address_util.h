#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/atlas.h"
#include "engine/core/errors.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"

// Sprites and templates by address. Both last as long as the run.
namespace data::AssetAddressUtil {
namespace detail {

void AddTemplate(std::string key, std::any objectTemplate);
// Throws std::runtime_error if there is none.
const std::any& TemplateAt(std::string_view key);
const void* Cached(std::string_view key, const std::type_info& type,
                   const std::function<const void*()>& fetch);
std::string EvolKey(std::string_view key);

template <class T>
const T& Fetch(std::string_view key) {
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    return engine::LoadSprite(key);
  } else {
    return std::any_cast<const T&>(TemplateAt(key));
  }
}

}  // namespace detail

// Gives a template an address that is still free. Sprites have theirs, such as
// "IconAtlas[icon_fish]", from the atlas.
template <class T>
void AddTemplate(std::string key, engine::Template<T> objectTemplate) {
  detail::AddTemplate(std::move(key), std::move(objectTemplate));
}

// T is engine::Sprite or an engine::Template. A load that fails is logged, gives null and is tried
// again the next time; an address that was loaded as another type gives null without a word.
template <class T>
const T* LoadAsset(std::string_view key) {
  const auto fetch = [key] { return &detail::Fetch<T>(key); };
  return static_cast<const T*>(detail::Cached(key, typeid(T), fetch));
}

template <class T = engine::Sprite>
const T* Load(std::string_view key) {
  return LoadAsset<T>(key);
}

template <class T>
const engine::Template<T>* LoadTemplate(std::string_view key) {
  return LoadAsset<engine::Template<T>>(key);
}

// The evolved form: "Cat.template" stands for "CatEvol.template".
template <class T>
const engine::Template<T>* LoadEvolTemplate(std::string_view key) {
  return LoadTemplate<T>(detail::EvolKey(key));
}

// A new instance at the top of the scene. A failure is logged and gives null.
template <class T>
T* Instantiate(std::string_view key) {
  T* instance = nullptr;
  engine::Guarded([&] {
    instance =
        &detail::Fetch<engine::Template<T>>(key).Instantiate(engine::Stage::Current().Scene());
  });
  return instance;
}

// The next request for its address loads it afresh. Pointers to it stay good.
void UnloadAsset(const void* asset);

// "/Art\Cats.svg" becomes "art/cats": lower case, forward slashes, no extension.
std::string ConvertKeyToLower(std::string key);

}  // namespace data::AssetAddressUtil
