// Asks a window to close the way a window manager does: a WM_DELETE_WINDOW
// client message (destroying the window would be something else entirely).
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) return 1;
    const Window okno = std::strtoul(argv[1], nullptr, 0);
    XEvent zprava{};
    zprava.xclient.type = ClientMessage;
    zprava.xclient.window = okno;
    zprava.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    zprava.xclient.format = 32;
    zprava.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    zprava.xclient.data.l[1] = CurrentTime;
    const Status ok = XSendEvent(x, okno, False, NoEventMask, &zprava);
    XCloseDisplay(x);
    return ok != 0 ? 0 : 1;
}
