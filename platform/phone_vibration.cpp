#include "platform/phone_vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

void VibratePhone(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // Browsers without the API (iOS Safari, desktops) simply stay still.
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds < 0 ? 0 : milliseconds);
#else
    (void)milliseconds;
#endif
}

}  // namespace platform
