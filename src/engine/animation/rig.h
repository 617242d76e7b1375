#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/render/sprite.h"

namespace bw {

// What a track moves: the first five belong to a bone, the last to a piece.
BW_ENUM(Channel, X, Y, Rotation, ScaleX, ScaleY, Alpha)

// The value of every channel of every bone and piece at one moment.
class Pose {
 public:
  static constexpr int kMaxParts = 48;

  // The figure as it was drawn.
  Pose() { _values.fill({0, 0, 0, 1, 1, 1}); }

  float& At(int part, Channel channel) { return _values[part][ToInt(channel)]; }
  float At(int part, Channel channel) const { return _values[part][ToInt(channel)]; }
  void BlendTowards(const Pose& other, float share);

 private:
  std::array<std::array<float, kEnumCount<Channel>>, kMaxParts> _values;
};

// One named animation of a rig.
struct AnimationState {
  struct Track {
    int part = 0;
    Channel channel = Channel::X;
    std::vector<Vec2> keys;  // seconds and value
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::string whileBool;
  std::string onTrigger;
  std::vector<Track> tracks;

  Pose PoseAt(float seconds) const;
};

// The skeleton, pieces and states that all figures of a kind share: assets/data/figures/<name>.toml.
// Its measures are those of the drawings: y grows downwards, and angles turn clockwise.
struct Rig {
  static constexpr int kNoBone = -1;

  struct Bone {
    std::string name;
    int parent = kNoBone;
    Vec2 pivot{0};
  };

  struct Piece {
    std::string name;
    int bone = kNoBone;
    const Sprite* sprite = nullptr;
  };

  std::string name;
  float box = kArtUnitsPerWorldUnit;
  std::vector<Bone> bones;  // parents first
  std::vector<Piece> pieces;
  std::vector<AnimationState> states;  // always with an "Idle"

  // Throws when there is no such file, or something is wrong with it.
  static const Rig& Get(std::string_view name);

  const AnimationState* FindState(std::string_view stateName) const;
};

}  // namespace bw
