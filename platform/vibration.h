#pragma once
// The phone's vibration: the browser build's seam for rumble. On the desktop there is nothing
// to vibrate (gamepads rumble through SDL instead), so it does nothing there.
namespace platform {

void Vibrate(int milliseconds);

}  // namespace platform
