/*
 * Registers the behaviour by name during static initialisation, through registered's initialiser.
 */
#include "modes/FreeKickSMB.h"

void FreeKickSMB::Register() { host::StateBehaviourRegistry::Register<FreeKickSMB>("FreeKickSMB"); }

namespace {
const bool registered = (FreeKickSMB::Register(), true);
}
