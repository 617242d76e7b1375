#pragma once

#include "engine/scene/component.h"

namespace bw {

class MusicSource;

// Plays the menu's tune, fading it in when the scene starts.
class MusicManager : public Component {
 public:
  // For the options' slider: ends the fade.
  void SetVolume(float volume);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  MusicSource* _source = nullptr;
};

}  // namespace bw
