// A coin figure that counts from 0 up to endingValue, one step per frame; the coin panel and the
// match-end screen attach it to their coin labels.
#pragma once

#include "presentation/CountingLabelScript.h"

class UICountingLabel : public CountingLabelScript {};
