#pragma once

#include "engine/base/log.h"
#include "engine/stage.h"
#include "store/platform.h"

namespace bw {

using Lines = std::vector<std::string>;

// An engine without the game, whose log is kept.
class StoreTest : public Stage, public Trackable {
 protected:
  StoreTest() {
    Log::Written.Subscribe(this,
                           [this](LogLevel /*level*/, const std::string& line) { _log.push_back(line); });
  }

  bool Logged(std::string_view line) const { return std::ranges::find(_log, line) != _log.end(); }
  void Frame() { Wait(Engine::kFrameTime); }

 private:
  Lines _log;
};

// Notes the calls that a platform makes to its service.
class CallRecorder {
 public:
  // Those since the last time of asking.
  Lines Calls() { return std::exchange(_calls, {}); }

 protected:
  template <typename... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    _calls.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  Lines _calls;
};

}  // namespace bw
