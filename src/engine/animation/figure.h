#pragma once

#include <span>

#include "engine/animation/animator.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

// One sprite of a figure.
struct FigurePiece {
  const Sprite* sprite = nullptr;
  Color color;
  bool visible = true;
  bool mirrored = false;  // about the middle of the figure's box
  float cropTop = 0;      // how much of the top of the box is left out
};

// A drawing made of pieces on a skeleton, with keyframed animation states. Skeleton, pieces and states come
// from assets/data/figures/<name>.toml. It is centred on its object, and sorted as one graphic.
class Figure : public Graphic {
 public:
  explicit Figure(std::string_view name);

  const std::string& Name() const { return _rig.name; }

  // Back to front, as listed in the file.
  std::span<FigurePiece> Pieces() { return _pieces; }
  std::span<const FigurePiece> Pieces() const { return _pieces; }
  // Null when the file lists no piece of that name.
  FigurePiece* FindPiece(std::string_view name);

  // A state marked `While` plays as long as its bool is set; one marked `On` plays once for its trigger.
  // Otherwise the figure is "Idle". States blend into one another, and loops start at a random point.
  bool GetBool(std::string_view name) const { return _animator.GetBool(name); }
  void SetBool(std::string_view name, bool value) { _animator.SetBool(name, value); }
  void SetTrigger(std::string_view name) { _animator.SetTrigger(name); }
  void Play(std::string_view state) { _animator.Play(state); }
  const std::string& State() const { return _animator.State().name; }
  // Holds the present pose for good.
  void Freeze() { _animator.Freeze(); }

  void Draw(Painter& painter) const override;

 private:
  const Rig& _rig;
  Animator _animator;
  std::vector<FigurePiece> _pieces;
};

}  // namespace bw
