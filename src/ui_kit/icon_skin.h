/*
 * Maps each icon type to a sprite looked up by its path, or to null for no picture.
 */
#pragma once

#include "engine/render/sprite.h"

namespace bw {

enum class IconType { None, MessageBasic, Heart, FlipCard, CheckMark, Male, Female };

// The stock pictures of messages.
class IconSkin {
 public:
  static const Sprite* GetIcon(IconType type) {
    switch (type) {
      case IconType::MessageBasic: return Sprites::Get("icons/message");
      case IconType::Heart: return Sprites::Get("icons/heart");
      case IconType::FlipCard: return Sprites::Get("icons/flip_card");
      case IconType::CheckMark: return Sprites::Get("icons/check");
      case IconType::Male: return Sprites::Get("icons/male");
      case IconType::Female: return Sprites::Get("icons/female");
      // None falls through to the null below. Without a default label, a compiler that checks enum
      // switches can warn when a new type is not handled.
      case IconType::None: break;
    }
    return nullptr;
  }
};

}  // namespace bw
