// A module for the Weston compositor the window tests run in on Wayland.
// Weston's headless backend has no input devices and so no seat; every
// desktop has one, and Qt needs it for the clipboard and for its input
// method support. The module gives the compositor a seat with a keyboard
// and a pointer; the tests still send their own key and mouse events to the
// widgets.

#include <libweston/libweston.h>

// Exported by libweston 10 for its backends, which declare them in a header
// of their own that is not installed.
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* seat_name);
int weston_seat_init_pointer(weston_seat* seat);
int weston_seat_init_keyboard(weston_seat* seat, xkb_keymap* keymap);
void weston_seat_release(weston_seat* seat);
}

namespace {

struct TSeat {
    weston_seat seat;
    wl_listener compositorDestroyed;
};

void Release(wl_listener* listener, void* /*data*/)
{
    TSeat* owner = wl_container_of(listener, owner, compositorDestroyed);
    weston_seat_release(&owner->seat);
    delete owner;
}

}  // namespace

// Called by Weston when it loads the module (--modules=PATH).
extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[])
{
    auto* owner = new TSeat{};
    weston_seat_init(&owner->seat, compositor, "default");
    if (weston_seat_init_keyboard(&owner->seat, nullptr) < 0 || weston_seat_init_pointer(&owner->seat) < 0) {
        weston_seat_release(&owner->seat);
        delete owner;
        return -1;
    }
    owner->compositorDestroyed.notify = Release;
    wl_signal_add(&compositor->destroy_signal, &owner->compositorDestroyed);
    return 0;
}
