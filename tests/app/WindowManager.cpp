#include "app/WindowManager.h"

#include "engine/core/Error.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <memory>

namespace ringpath {
namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

/// A window can go between the listing of the tree and a question about it, as a program that starts or ends
/// destroys its own. Xlib's own handler would end the test's process on the error that follows; here the question
/// fails instead, and such a window counts as gone. Any other error is told as well.
int OnError(Display*, XErrorEvent* error)
{
    if (error->error_code != BadWindow)
        fmt::print(stderr, "X error {} in request {}\n", error->error_code, error->request_code);
    return 0;
}

/// None while the display cannot be reached.
Connection Open(const std::string& display)
{
    XSetErrorHandler(&OnError);
    return Connection(XOpenDisplay(display.c_str()), &XCloseDisplay);
}

Connection Connect(const std::string& display)
{
    Connection connection = Open(display);
    Require(connection != nullptr, "the display cannot be reached");
    return connection;
}

/// The bytes of a text property, of whatever type it was stored with.
std::string Property(Display* connection, Window window, Atom name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* bytes = nullptr;
    if (XGetWindowProperty(connection, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count, &left,
                           &bytes) != Success ||
        !bytes)
        return "";
    const std::string text(reinterpret_cast<const char*>(bytes), format == 8 ? count : 0);
    XFree(bytes);
    return text;
}

} // namespace

std::vector<unsigned long> WindowManager::Shown(const std::string& display, const std::string& inTitle)
{
    const Connection connection = Open(display);
    if (!connection)
        return {};
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<unsigned long> shown;
    if (!XQueryTree(connection.get(), DefaultRootWindow(connection.get()), &root, &parent, &children, &count))
        return shown;
    const Atom utf8Title = XInternAtom(connection.get(), "_NET_WM_NAME", False);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(connection.get(), children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::string title = Property(connection.get(), children[i], utf8Title) + "\n" +
                                  Property(connection.get(), children[i], XA_WM_NAME);
        if (title.find(inTitle) != std::string::npos)
            shown.push_back(children[i]);
    }
    XFree(children);
    return shown;
}

void WindowManager::AskToClose(const std::string& display, unsigned long window)
{
    const Connection connection = Connect(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(connection.get(), window, False, NoEventMask, &event);
    XFlush(connection.get());
}

} // namespace ringpath
