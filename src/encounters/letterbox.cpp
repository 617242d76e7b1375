/*
 * Builds the layered stage of an encounter and moves characters about on it. Callers speak of
 * feet, which Place turns into the middle of the drawing and PlaceOf turns back. Run keeps one
 * DoRun routine for a character in _runners, where StopRun and StopAllRuns find it. WorldPlacement
 * has to be taken before Admit, which changes the parent, scale and facing that Restore puts back.
 */
#include "encounters/letterbox.h"

#include "characters/character.h"
#include "engine/base/time.h"
#include "engine/render/particle_system.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

// How far below the middle of its drawing a character's feet are, in cells.
constexpr float kFootDrop = 0.38F;
constexpr float kEffectTime = 2;

// The offset grows with the scale: at scale 200 the middle is 76 units above the feet.
Vec2 FeetToMiddle(const Character& character) { return {0, kFootDrop * character.Object().Scale().y}; }

void AddEdge(Widget& stage, Anchor side) {
  const Sprite* plank = Sprites::Get("ui/letterbox_edge");
  Widget& edge = kit::Row(stage, At(side, {kFill, plank->size.y}), 0);
  for (int i = 0; i < RoundToInt(Letterbox::kSize.x / plank->size.x); ++i) edge.Add<Image>("Edge", plank);
}

}  // namespace

void Letterbox::Admit(Character& character, Vec2 feet, bool facingLeft) {
  character.Object().SetParent(*_cast);
  // The scale is set before Place, which reads it to find the feet.
  character.Object().SetScale(character.EventScale().x * kUnit);
  Place(character, feet);
  character.SetFacingLeft(facingLeft);
  character.Object().SetActive(true);
}

void Letterbox::Place(Character& character, Vec2 feet) {
  character.Object().SetLocalPosition(feet + FeetToMiddle(character));
}

Vec2 Letterbox::PlaceOf(const Character& character) {
  return character.Object().LocalPosition() - FeetToMiddle(character);
}

void Letterbox::PlayEffect(std::string_view path, const Character& character) {
  SceneObject& effect = SpawnEffect(path, *_cast).Object();
  effect.SetLocalPosition(character.Object().LocalPosition());
  effect.SetScale(character.Object().Scale());
  effect.DestroyAfter(kEffectTime);
}

RoutineHandle Letterbox::Run(Character& character, Vec2 to, float speed) {
  StopRun(character);
  _runners.push_back({&character, StartRoutine(DoRun(&character, to, speed))});
  return _runners.back().run;
}

void Letterbox::StopRun(Character& character) {
  const auto runner =
      std::ranges::find(_runners, &character, [](const Runner& r) { return r.character.Get(); });
  if (runner == _runners.end()) return;
  runner->run.Stop();
  character.SetMoving(false);
  _runners.erase(runner);
}

void Letterbox::StopAllRuns() {
  // The list is emptied before the runs are stopped. A character may be gone by now, hence the
  // test on its Ref.
  for (const Runner& runner : std::exchange(_runners, {})) {
    runner.run.Stop();
    if (runner.character) runner.character->SetMoving(false);
  }
}

bool Letterbox::AnyoneRunning() const {
  // A run that ended by itself stays in the list, so the handles are asked.
  return std::ranges::any_of(_runners, [](const Runner& runner) { return runner.run.IsRunning(); });
}

void Letterbox::OnCreate() {
  SetClipsChildren(true);
  _backdrop = &Add<Image>("Background");
  _props = &Add("Props");
  _cast = &Object().AddChild("Cast");
  AddEdge(*this, Anchor::Top);
  AddEdge(*this, Anchor::Bottom);
  _foreground = &Add("Foreground");
}

Routine Letterbox::DoRun(Ref<Character> character, Vec2 to, float speed) {
  Vec2 feet = PlaceOf(*character);
  character->SetMoving(true);
  character->SetFacingLeft(to.x < feet.x);
  while (true) {
    // Speed 8 makes 8 * 128 = 1024 canvas units a second.
    feet = MoveTowards(feet, to, speed * kUnit * Time::Delta());
    Place(*character, feet);
    if (feet == to) break;
    co_await NextFrame();
    // The character may have been destroyed during the wait.
    if (!character) co_return;
  }
  character->SetMoving(false);
}

WorldPlacement::WorldPlacement(const Character& character)
    : _parent(character.Object().Parent()),
      _position(character.Position()),
      _facingLeft(character.FacingLeft()) {}

// The parent comes first, so that scale and position are set under it. The scale is not saved but
// reset to 1.
void WorldPlacement::Restore(Character& character) const {
  character.Object().SetParent(*_parent);
  character.Object().SetScale(1);
  character.Object().SetPosition(_position);
  character.SetFacingLeft(_facingLeft);
}

}  // namespace bw
