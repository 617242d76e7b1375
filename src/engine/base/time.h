#pragma once

#include <cstdint>

namespace bw {

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31

  auto operator<=>(const Date&) const = default;
};

// The clocks, in seconds. Game time runs at Scale() times real time and stands still at 0.
class Time {
 public:
  // Game time, which the rules and most effects follow, or real time, which runs on while game time stands
  // still.
  enum Clock { Game, Real };

  static double Now() { return _now; }
  static double Now(Clock clock) { return clock == Game ? _now : _unscaledNow; }
  // Game seconds since an earlier Now().
  static float Since(double start) { return static_cast<float>(_now - start); }
  // The length of this frame in game time.
  static float Delta() { return _delta; }
  static double UnscaledNow() { return _unscaledNow; }
  static std::int64_t Frame() { return _frame; }

  static float Scale() { return _scale; }
  static void SetScale(float scale) { _scale = scale; }

  // The local date at start-up, unless the engine was given another.
  static Date Today() { return _today; }

  // For the engine: starts the clocks again, and begins the next frame.
  static void Reset(Date today);
  static void Advance(float realSeconds);

 private:
  static inline double _now = 0;
  static inline double _unscaledNow = 0;
  static inline float _delta = 0;
  static inline float _scale = 1;
  static inline std::int64_t _frame = 0;
  static inline Date _today;
};

}  // namespace bw
