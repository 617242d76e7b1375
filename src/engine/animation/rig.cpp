/*
 * Loads rigs from their data files and samples their keyframes into poses. Rig::Get reads a rig at
 * the first request and keeps it. Reading goes from bones to pieces to states, because each step
 * resolves names to indices in the lists before it. At run time PoseAt fills a pose from a state's
 * tracks by way of ValueAt, and BlendTowards mixes two such poses.
 */
#include "engine/animation/rig.h"

#include "engine/storage/data.h"

namespace bw {
namespace {

// The callers use the index at once, so they count on Fail not returning.
template <typename Part>
int IndexOf(const std::vector<Part>& parts, std::string_view name, const Data& source) {
  const auto found = std::ranges::find(parts, name, &Part::name);
  if (found == parts.end()) source.Fail(fmt::format("unknown name \"{}\"", name));
  return static_cast<int>(found - parts.begin());
}

// A missing key means no bone. While bones are being read only the earlier ones can be found, so a
// parent has to be listed before its children.
int ReadBoneIndex(const Rig& rig, const Data& data, std::string_view key) {
  return data.Has(key) ? IndexOf(rig.bones, data.Get<std::string>(key), data) : Rig::kNoBone;
}

AnimationState::Track ReadTrack(const Rig& rig, const Data& data) {
  const std::string_view key = data.Key();
  // The last dot splits the key, so a part's name may itself contain dots: "Arm.Left.Rotation" is
  // the channel Rotation of "Arm.Left".
  const std::size_t dot = key.rfind('.');
  const std::optional<Channel> channel = ParseEnum<Channel>(key.substr(dot + 1));
  if (!channel) data.Fail("unknown channel");
  const std::string_view part = key.substr(0, dot);
  AnimationState::Track track{
      .part = channel == Channel::Alpha ? IndexOf(rig.pieces, part, data) : IndexOf(rig.bones, part, data),
      .channel = *channel,
      .keys = data.As<std::vector<Vec2>>()};
  // In each key x is the time and y the value. Two keys may share a time, which makes the value
  // jump there.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, [](Vec2 frame) { return frame.x; })) {
    data.Fail("a track needs keys, in the order of time");
  }
  return track;
}

AnimationState ReadState(const Rig& rig, const Data& data) {
  AnimationState state{.name = data.Key(), .length = data.Get<float>("Length")};
  // The animator takes the time modulo this length when a state loops.
  if (state.length <= 0) data.Fail("Length must be positive");
  data.Read("Loop", state.loop);
  data.Read("While", state.whileBool);
  data.Read("On", state.onTrigger);
  if (data.Has("Tracks")) {
    for (const Data& track : data["Tracks"].Items()) state.tracks.push_back(ReadTrack(rig, track));
  }
  return state;
}

Rig ReadRig(std::string_view name) {
  const Data data = Data::Load(fmt::format("data/figures/{}.toml", name));
  Rig rig{.name = std::string(name)};
  data.Read("Box", rig.box);
  for (const Data& bone : data["Bones"].Items()) {
    rig.bones.push_back(
        {bone.Get<std::string>("Name"), ReadBoneIndex(rig, bone, "Parent"), bone.Get<Vec2>("Pivot")});
  }
  for (const Data& piece : data["Pieces"].Items()) {
    rig.pieces.push_back({piece.Get<std::string>("Name"), ReadBoneIndex(rig, piece, "Bone"),
                          piece.Get<const Sprite*>("Sprite", nullptr)});
  }
  // A pose has room for kMaxParts entries, and both bones and pieces index into it.
  if (std::max(rig.bones.size(), rig.pieces.size()) > Pose::kMaxParts) data.Fail("too many bones or pieces");
  for (const Data& state : data["States"].Items()) rig.states.push_back(ReadState(rig, state));
  // The animator falls back on "Idle" without checking that it exists, so every rig must have one.
  // Without tracks it shows the default pose.
  if (!rig.FindState("Idle")) rig.states.push_back({.name = "Idle", .loop = true});
  return rig;
}

// Before the first key and after the last the nearest value holds. Between keys at 0.2 and 0.6,
// the time 0.3 gives a share of 0.25. The divisor cannot be zero, since `next` lies strictly after
// `seconds` and `last` does not. ReadTrack has made sure that there is a key.
float ValueAt(const std::vector<Vec2>& keys, float seconds) {
  const auto next = std::ranges::find_if(keys, [seconds](Vec2 key) { return key.x > seconds; });
  if (next == keys.begin()) return next->y;
  const Vec2 last = *std::prev(next);
  if (next == keys.end()) return last.y;
  return SmoothStep(last.y, next->y, (seconds - last.x) / (next->x - last.x));
}

}  // namespace

void Pose::BlendTowards(const Pose& other, float share) {
  for (int part = 0; part < kMaxParts; ++part) {
    for (const Channel channel : kEnumValues<Channel>) {
      float step = other.At(part, channel) - At(part, channel);
      // A state that ends on a whole turn must not unwind it.
      if (channel == Channel::Rotation) step = std::remainder(step, 360.F);
      At(part, channel) += step * share;
    }
  }
}

Pose AnimationState::PoseAt(float seconds) const {
  Pose pose;
  // Channels without a track keep the value a new Pose gives them.
  for (const Track& track : tracks) pose.At(track.part, track.channel) = ValueAt(track.keys, seconds);
  return pose;
}

const Rig& Rig::Get(std::string_view name) {
  // Figures and animators keep references to these rigs. A std::map does not move its entries when
  // others are added, so those references stay valid.
  static std::map<std::string, Rig, std::less<>> rigs;
  if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
  return rigs.emplace(name, ReadRig(name)).first->second;
}

const AnimationState* Rig::FindState(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &AnimationState::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace bw
