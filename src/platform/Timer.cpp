/*
 * Registers each timer with its owning form's application for its whole life, and moves the
 * deadline on whenever a period restarts.
 */
#include "platform/Timer.h"

#include "platform/Application.h"
#include "platform/Form.h"

TTimer::TTimer(TComponent& owner)
    : TComponent(&owner), application_(dynamic_cast<TForm&>(owner).Application()) {
  application_.AddTimer(*this);
}

TTimer::~TTimer() { application_.RemoveTimer(*this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Restart();
}

void TTimer::SetInterval(Milliseconds interval) {
  if (interval == interval_) return;
  interval_ = interval;
  if (enabled_) Restart();
}

void TTimer::Tick() {
  Restart();
  if (onTimer) onTimer(*this);
}

void TTimer::Restart() { deadline_ = application_.Now() + interval_; }
