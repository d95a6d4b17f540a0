/*
 * A control has focus when it is its form's active control.
 */
#include "platform/WinControl.h"

#include "platform/Form.h"

bool TWinControl::Focused() const { return Form().ActiveControl() == this; }

void TWinControl::SetFocus() { Form().SetActiveControl(this); }
