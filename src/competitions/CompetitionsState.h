// Puts the process-wide statics of the mode select and the competition screens back to their
// fresh-process values (tests).
#pragma once

namespace CompetitionsState {
void ResetStatics();
}
