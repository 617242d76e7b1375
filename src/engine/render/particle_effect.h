#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

// One kind of particle within an effect. assets/data/effects.toml explains the fields; each Vec2 that is no
// point is a range, from which every particle draws its own value.
struct ParticleEmitter {
  const Sprite* sprite = nullptr;
  std::vector<Color> colors;
  float opacity = 1;
  bool additive = false;

  int count = 1;
  bool loop = false;
  Vec2 delay{0};
  Vec2 life{1};

  Vec2 x{0};
  Vec2 y{0};
  Vec2 direction{0, 360};
  Vec2 speed{0};
  float drag = 0;
  float lift = 0;

  Vec2 size{1};
  Vec2 growth{1};
  float flatten = 1;
  Vec2 rotation{0};
  Vec2 spin{0};
  Vec2 fade{0.1F, 0.4F};
};

// A table of assets/data/effects.toml.
struct ParticleEffect {
  SortingLayer layer = SortingLayer::Top;
  int order = 0;
  std::vector<ParticleEmitter> emitters;  // back to front

  // Throws when there is no such effect.
  static const ParticleEffect& Get(std::string_view path);
};

}  // namespace bw
