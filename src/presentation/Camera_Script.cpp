#include "presentation/Camera_Script.h"

#include "host/camera.h"

void Camera_Script::Awake() { myCam = GetComponent<host::Camera>(); }

void Camera_Script::Start() { normalOffset = kNormalOffset; }
