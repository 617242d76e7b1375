#pragma once

#include <vector>

#include "world/world_area.h"

namespace bw {

// A map made of areas: the generated world of a game, or the hand-made one of the tutorial. Its object stands
// at the origin.
class WorldBase : public Component {
 public:
  // Adds an area, made from a table that AreaTemplate reads, on an object of its own.
  template <typename Area = WorldArea>
  Area& AddArea(const Data& table) {
    auto& area = Object().AddChild(table.Get<std::string>("Name")).template Add<Area>(*this, table);
    Register(area);
    return area;
  }
  // An area's index here is the one that saves and quests use.
  const std::vector<WorldArea*>& WorldAreas() const { return _worldAreas; }
  // -1 for null, and for an area of another world.
  int GetWorldAreaIndex(const WorldArea* area) const;
  // The first of that kind, or null.
  WorldArea* FindArea(AreaKind kind) const;

  // Null, and false, between and around the areas.
  WorldArea* GetArea(Vec2 position) const;
  Node* GetNode(Vec2 position) const;
  bool IsOpen(Vec2 position) const;
  template <typename T>
  T* FindNode() const {
    for (const WorldArea* area : _worldAreas) {
      if (T* node = area->FindNode<T>()) return node;
    }
    return nullptr;
  }

  // Fills every area, the first time it is called.
  virtual void Generate();
  void TurnStarted();
  // MoveCharactersComplete follows, perhaps before this returns.
  void MoveCharacters();
  void CloseAll();
  void OnNewGenerationStarted();

  // Shows or hides the wisps that drift over the fog.
  void SetCloudParticlesOn(bool on);

  // A world that is never loaded writes nothing.
  virtual void SaveObjects(BinaryWriter& /*writer*/) const {}
  virtual void LoadObjects(BinaryReader& /*reader*/, int /*saveFileVersion*/) {}
  virtual void SaveConnections(BinaryWriter& /*writer*/) const {}
  virtual void LoadConnections(BinaryReader& /*reader*/, int /*saveFileVersion*/) {}

  Event<> MoveCharactersComplete;

 protected:
  void OnCreate() override;

 private:
  void Register(WorldArea& area);
  void OnMoveCharactersComplete();

  std::vector<WorldArea*> _worldAreas;
  SceneObject* _cloudParticles = nullptr;
  int _pendingMoves = 0;
  bool _generated = false;
};

}  // namespace bw
