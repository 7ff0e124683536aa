// The program's modal boxes: every message a window or a run shows goes
// through here, so every box of the program looks the same.
#pragma once

#include "host/hostservices.h"

class QWidget;

namespace vantrel
{

// Shows a modal box for a message and returns its answer code (answerYes or
// answerNo; an OK box gives answerYes).
int showMessage(QWidget *parent, const Message &message);

} // namespace vantrel
