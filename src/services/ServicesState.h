// One call that puts every process-wide static of the ad, reward and analytics services back to
// its fresh-process value (tests).
#pragma once

namespace ServicesState {
void ResetStatics();
}
