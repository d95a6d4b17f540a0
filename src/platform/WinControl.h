#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "platform/Control.h"

// A control that lies above every graphic control and can hold the keyboard focus.
// Key routing of the form (written once, in TForm): the focused control first, then
// accelerators of every control, then the default control for Enter.
class TWinControl : public TControl {
 public:
  using TControl::TControl;

  bool IsWindowed() const override { return true; }

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop) { tabStop_ = stop; }

  bool CanFocus() const { return Visible() && Enabled(); }
  bool Focused() const;
  void SetFocus();

  // A key for the focused control; true when it used it.
  virtual bool HandleKey(Key /*key*/, KeyModifiers /*modifiers*/) { return false; }
  // True when `letter` (lower case) is this control's accelerator.
  virtual bool IsAccelerator(char /*letter*/) const { return false; }
  // True for the control that Enter presses when the focused control does not use it.
  virtual bool IsDefault() const { return false; }

 private:
  int tabOrder_ = 0;
  bool tabStop_ = true;
};
