#pragma once

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace bw {

// An engine with a temporary data folder, and a scene that holds only a camera: a world unit is 100 canvas
// units.
class Stage : public testing::Test {
 protected:
  explicit Stage(VideoMode video = VideoMode::Headless) : _video(video) { Restart(); }

  ~Stage() override {
    _engine.reset();
    std::filesystem::remove_all(_folder);
  }

  void Restart() {
    _engine.reset();
    _engine.emplace(EngineOptions{.video = _video, .seed = 1, .dataFolder = _folder});
    Put<Camera>({0, 0}, 3.6F, kMagenta);
  }

  void Wait(float seconds) {
    for (int frames = RoundToInt(seconds / Engine::kFrameTime); frames > 0; --frames) _engine->Frame();
  }

  template <typename T, typename... Args>
  static T& Put(Vec2 position, Args&&... args) {
    SceneObject& object = Scene::Root().AddChild("Prop");
    object.SetPosition(position);
    return object.Add<T>(std::forward<Args>(args)...);
  }

 private:
  static std::filesystem::path MakeFolder() {
    std::string name = testing::TempDir() + "brindlewick-XXXXXX";
    return mkdtemp(name.data());
  }

  VideoMode _video;
  std::filesystem::path _folder = MakeFolder();
  std::optional<Engine> _engine;
};

}  // namespace bw
