#pragma once

// What a program that hosts the suite's controls includes, beside each control's own header
// ("propertylist/control/ZAVeravuvuDudu.h" ...): windows and the message loop; automation
// (variants and conversions such as ole::CStr, late binding, event sinks, errors, layout files);
// the form runtime (forms, extenders and forms::InnerAs, control libraries, App, message boxes);
// the X11 display; and the test API that runs a program headless (pump, injected input).

#include "platform/display/x11/X11Backend.h"
#include "platform/forms/Forms.h"
#include "platform/forms/app/App.h"
#include "platform/forms/description/FormDescription.h"
#include "platform/forms/description/FormLoader.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/forms/library/ControlLibraries.h"
#include "platform/forms/menu/Menu.h"
#include "platform/ole/Ole.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"
