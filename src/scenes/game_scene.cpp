/*
 * Builds the playing scene in six steps that can be run one at a time. One Builder is shared by
 * all of them and carries in its members what has been made so far: the canvases, the HUD, the
 * pop-ups and the field's EntityManager. Later steps pass these on to their own parts or fill in
 * pointers that could not be set earlier. The order is therefore fixed, since a step run too soon
 * would dereference a null member. GameManager comes at the very end, wired to the results of
 * every stage.
 */
#include "scenes/game_scene.h"

#include "common/event_manager.h"
#include "data/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "game/debug/cheats.h"
#include "game/field/deco/deco_manager.h"
#include "game/field/entity_manager.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/input/tap_manager.h"
#include "game/field/tomb/tomb.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/game_manager.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/debug_panel.h"
#include "scenes/field/cats.h"
#include "scenes/field/fever.h"
#include "scenes/field/scenery.h"
#include "scenes/field/tomb.h"
#include "scenes/field/visitors.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/services.h"
#include "scenes/tutorial.h"
#include "scenes/ui/dialogs.h"
#include "scenes/ui/goals.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/map.h"
#include "scenes/ui/upgrade_pop_ups.h"
#include "scenes/view.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// More than any camera sees, in pixels.
constexpr Vec2 kEverything{2400, 2400};

// Each public step is one frame of the load, and uses what the steps before it have made.
class Builder {
 public:
  void BuildStage(Node& root) {
    root.AddChild("EventManager").Add<common::EventManager>();
    _canvas = BuildView(root).canvas;

    _fieldCanvas = &root.AddChild("FieldCanvas");
    // Children of this canvas are measured in pixels, though it lies in the field's world; the
    // scale makes kPixelsPerUnit of them one unit.
    _fieldCanvas->scale = Vec2{1 / kPixelsPerUnit};
    _fieldCanvas->Add<Canvas>(sorting::kFieldHud);
    _fieldCanvas->Add<GraphicRaycaster>();

    _hud = BuildHud(*_canvas, *_fieldCanvas);
  }

  void BuildPopUps(Node& /*root*/) {
    _popUps = BuildUpgradePopUps(*_canvas, _hud);
    _dialogs = BuildDialogs(*_canvas, _hud);
  }

  void BuildProgress(Node& /*root*/) {
    _tasks = &BuildGoals(*_canvas, _hud, _dialogs, _popUps);
    _map = &BuildMap(*_canvas, _hud);
    // The tasks are built from the HUD, so the HUD's manager can only be told of them afterwards.
    _hud.uiManager->taskManager = _tasks;
  }

  void BuildField(Node& root) {
    Node& field = root.AddChild("Field");
    _field = &field.Add<EntityManager>();
    _field->decoManager = &BuildDecorations(field, _hud, _popUps);
    _field->tombManager = &BuildTomb(field, _popUps);
    // Takes the tomb manager by reference, so the tomb must be built and assigned first.
    _field->comboFeverManager = &BuildFever(field, *_field->tombManager, _hud, _dialogs);
    _field->quickView = _popUps.quickView;
    _field->popUpOffline = _dialogs.offline;
    _field->popUpMap = _map;
    field.Add<TapManager>().touchVfx = EffectTemplate("touch");
  }

  void BuildCreatures(Node& /*root*/) {
    Node& field = _field->GetNode();
    _field->ghostManager =
        &BuildCats(field, *_fieldCanvas, *_field->tombManager->tomb, _hud, _dialogs, _popUps);
    _field->graveRat = &BuildGraveRat(field);
    _field->ghostDelivery = &BuildDeliveryCat(field, _dialogs);
    // BuildDimmer copies the ghostManager pointer into its listener, so this has to come after the
    // cats are built and assigned.
    _hud.uiManager->dimmed = &BuildDimmer();
  }

  void BuildDirectors(Node& root) {
    // The braces fill TutorialCast in the order of its fields. The cast is gone after the call, so
    // the tutorial has to keep pointers to the parts and not to the cast.
    BuildTutorial(root, *_canvas,
                  {_hud, _dialogs, _popUps, *_tasks, *_map, *_field->ghostManager,
                   _field->tombManager->tomb->GetNode()});
    // Both callbacks look GameManager up when they are called, not now, because it is added only
    // at the end of this step.
    BuildServices(
        root, [] { GameManager::Instance()->QuitLogging(); },
        [] { return GameManager::Instance()->LastQuitTime(); });
    // Outside a template the unused branch is still checked by the compiler, so the debug headers
    // must be included in builds without the tools too.
    if constexpr (MEWSOLEUM_DEBUG_TOOLS) BuildDebugPanel(root, *_canvas);

    Node& effects = AddGroup(root, "Effects", sorting::kOverlay);
    effects.layer = "UIfx";
    auto& data = effects.Add<data::DataManager>();
    data.levelUpFx = EffectTemplate("level_up");
    data.levelUpFxPos = _hud.quickSlot;

    // Last, so that everything else has been created when it starts the game.
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    game.uiManager = _hud.uiManager;
    game.currencyManager = _hud.currencyManager;
    game.entityManager = _field;
    game.taskManager = _tasks;
    game.particleContainer = &effects;
    game.popUpSetting = _dialogs.setting;
    if constexpr (MEWSOLEUM_DEBUG_TOOLS) game.presetAfterClear = &Cheats::SaveLevelPreset;
  }

 private:
  // Darkens the field behind a new cat spirit. Its unseen shield lies over all the buttons, and
  // takes a tap as the wish to skip.
  Image& BuildDimmer() {
    Image& dimmer =
        AddImage(*_fieldCanvas, "ButtonAtlas[white]", {.size = kEverything}, palette::kNight);
    // kDim lies over the heart bubbles of kFieldHud but under kTop, so the arriving spirit stays
    // bright.
    dimmer.GetNode().Add<Canvas>(sorting::kDim);

    Node& shield = AddBox(dimmer.GetNode(), "Shield", Inset());
    shield.layer = "UI";
    // The shield needs a canvas of its own: the dimmer's layer belongs to the field's camera,
    // while kShield is one of the interface's and lies over kInterface and kPopUp.
    shield.Add<Canvas>(sorting::kShield);
    shield.Add<GraphicRaycaster>();
    shield.Add<Button>().AddListener([cats = _field->ghostManager] { cats->CancelSpawnProcess(); });
    return dimmer;
  }

  // These pointers own nothing, as the nodes belong to the scene. Each is null until its step has
  // run.
  Node* _canvas = nullptr;
  Node* _fieldCanvas = nullptr;
  Hud _hud;
  UpgradePopUps _popUps;
  Dialogs _dialogs;
  TaskManager* _tasks = nullptr;
  PopUpMap* _map = nullptr;
  EntityManager* _field = nullptr;
};

}  // namespace

// Each step holds its own shared pointer to the Builder, so it lives until the last step is
// dropped. Calling the first step with a root runs BuildStage(root) on it. The list needs member
// pointers of one type, which is why each step takes the root even if it has no use for it.
SceneSteps GameScene() {
  const auto builder = std::make_shared<Builder>();
  SceneSteps steps;
  for (const auto step :
       {&Builder::BuildStage, &Builder::BuildPopUps, &Builder::BuildProgress, &Builder::BuildField,
        &Builder::BuildCreatures, &Builder::BuildDirectors}) {
    steps.push_back(std::bind_front(step, builder));
  }
  return steps;
}

}  // namespace scenes
