// One call that puts every process-wide static of the practice modes back to its fresh-process
// value (tests).
#pragma once

namespace ModesState {
void ResetStatics();
}
