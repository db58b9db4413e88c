// The UI toolkit: retained widgets as components on objects.
#pragma once

#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/pointer.h"
#include "host/ui/rect_transform.h"
#include "host/ui/screens.h"
#include "host/ui/scroll_view.h"
#include "host/ui/slider.h"
#include "host/ui/stick.h"
#include "host/ui/text.h"
#include "host/ui/toggle.h"
#include "host/ui/ui_event.h"
