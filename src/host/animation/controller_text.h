// The text form of animator controllers and clip sets. One statement per line; "#" starts a
// comment; names with spaces go in double quotes. Clip lines own the event and root lines that
// follow them, state lines own the behaviour, child and transition lines that follow them.
//
//   controller Footballer
//   layer "Base Layer"              (optional; the default)
//   ik                              (optional: the IK pass is on)
//   default idle                    (optional; else the first state)
//   param bool action               kinds: bool, float, int, trigger; an optional default
//   param float BlendVal 0
//   clip kick length 1.2 loop       "loop" is optional
//     event 0.4 _eventShoot         at normalised time 0.4
//     root 0 0 1.5                  displacement over one pass (right, up, forward)
//   state idle clip idle tag Idle speed 1 speedparam SpeedM
//     behaviour IdleSMB             a registered state behaviour type
//     to kick if action & BlendVal > 0.5 exit 0.9
//   state move blend BlendVal       a 1-D blend by the nearest threshold
//     child walk 0
//     child run 1
//   any kick if fiction self        from any state; "self" allows re-entering kick
//
// Conditions: name (set), !name (clear), name > v, name < v, name == v, name != v.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animator_controller.h"

namespace host {

// A finalized controller, or nullptr with error set ("line N: ..." or the finalize problems).
std::shared_ptr<AnimatorController> parseAnimatorController(std::string_view text, std::string& error);
// Clip lines only (for legacy clip playback); an empty list with error set on a problem.
std::vector<AnimationClip> parseAnimationClips(std::string_view text, std::string& error);

}  // namespace host
