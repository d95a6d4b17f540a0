#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

class TApplication;

// Ticks at a fixed interval through the application's event loop, between other events and
// never inside a handler.
//
//   change                        | effect
//   ------------------------------+-----------------------------------------------------------
//   Enabled false -> true         | a fresh period starts: the first tick comes one interval later
//   Enabled true -> false         | no more ticks, at once
//   Interval changed while enabled| the period restarts: the next tick comes one new interval later
//   Interval changed while disabled| only stored
//   a value it already has        | nothing; the period goes on
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent& owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  Milliseconds Interval() const { return interval_; }
  void SetInterval(Milliseconds interval);

  std::function<void(TComponent& sender)> onTimer;

  // When the next tick is due, if the timer is enabled.
  Milliseconds Deadline() const { return deadline_; }

 private:
  // Only the application's loop ticks a timer.
  friend class TApplication;

  // Called by the loop when the deadline has passed: starts the next period, then ticks.
  void Tick();
  void Restart();

  TApplication& application_;
  bool enabled_ = false;
  Milliseconds interval_{1000};
  Milliseconds deadline_{0};
};
