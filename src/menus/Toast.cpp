/*
 * Removes short-lived objects by exposed method names; DestroyEffects schedules its own removal in
 * Start, through Invoke.
 */
#include "menus/Toast.h"

#include "host/engine.h"

Toast::Toast() { exposeMethod("destroyMe", [this] { destroyMe(); }); }
void Toast::destroyMe() { host::Destroy(&gameObject()); }

DestroyEffects::DestroyEffects() { exposeMethod("DestroyMe", [this] { DestroyMe(); }); }
void DestroyEffects::Start() { Invoke("DestroyMe", kLifetime); }
void DestroyEffects::DestroyMe() { host::Destroy(&gameObject()); }
