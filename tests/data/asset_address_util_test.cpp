/*
 * Checks loading by address through a cache. Only successful loads are kept, each usable as its
 * own type, and failures log the address.
 */
#include "data/asset_address_util.h"

#include "common/component_extension.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace data {
namespace {

using namespace AssetAddressUtil;
using engine::SpriteRenderer;

class Addresses : public test::EngineTest {
 protected:
  static void Add(const std::string& key) {
    AddTemplate<SpriteRenderer>(key, [](engine::Node& node) { node.Add<SpriteRenderer>(); });
  }
};

TEST_F(Addresses, OnlyALoadThatWorkedIsRememberedAndOnlyAsItsOwnType) {
  // This failure must not be remembered, or the load after Add would fail too.
  EXPECT_EQ(LoadTemplate<SpriteRenderer>("Cat"), nullptr);
  EXPECT_TRUE(TakeError("Path : Cat") && TakeError("no template"));
  Add("Cat");
  const auto* cat = LoadTemplate<SpriteRenderer>("Cat");
  ASSERT_NE(cat, nullptr);
  // Load wants a sprite, but the cache holds a template here, so the result is null. After the
  // unload the request reaches the loader, as its "no sprite" error shows.
  EXPECT_EQ(Load("Cat"), nullptr);

  UnloadAsset(cat);
  EXPECT_EQ(Load("Cat"), nullptr);
  EXPECT_TRUE(TakeError("Path : Cat") && TakeError("no sprite"));
}

TEST_F(Addresses, TemplatesAreEvolvedAndInstantiatedByAddress) {
  Add("CatEvol.v2Evol.template");
  // Each part before the ending gets "Evol" added: Cat becomes CatEvol and v2 becomes v2Evol. An
  // address that already has it stays as it is.
  const auto* evolved = LoadEvolTemplate<SpriteRenderer>("Cat.v2.template");
  EXPECT_NE(evolved, nullptr);
  EXPECT_EQ(LoadEvolTemplate<SpriteRenderer>("CatEvol.v2Evol.template"), evolved);

  auto* cat = Instantiate<SpriteRenderer>("CatEvol.v2Evol.template");
  ASSERT_TRUE(cat && cat->IsLive());
  EXPECT_FALSE(common::ComponentExtension::SetActive(*cat, false).IsLive());
  EXPECT_EQ(Instantiate<SpriteRenderer>("Dog"), nullptr);
  EXPECT_TRUE(TakeError("no template 'Dog'"));
}

}  // namespace
}  // namespace data
