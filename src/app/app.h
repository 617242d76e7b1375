#pragma once

#include "engine/engine.h"

namespace bw {

class SceneObject;

// The engine's options for this game, to which a test or a tool adds its own.
EngineOptions DefaultEngineOptions();

// Registers the two scenes with a new engine, makes what outlives them, and asks for the menu.
void StartApp(bool simulateMobile = false);

// Starts the platform of the store that this build is for; a desktop that plays at being a phone gets
// Android's.
void StartStore();

// What the scenes are made of.
void BuildMenuScene(SceneObject& root);
void BuildGameScene(SceneObject& root);

}  // namespace bw
