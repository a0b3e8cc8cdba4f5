// XClient: Xlib for geometry, pixels and window manager requests; xdotool for finding windows and for input.
#include "XClient.h"

#include "ChildProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <sstream>

namespace display {
namespace {

// xdotool matches titles as regular expressions; an exact title has its special characters escaped.
std::string ExactTitlePattern(const std::string& title)
{
    std::string pattern = "^";
    for (const char c : title) {
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "$";
}

std::uint32_t Channel(unsigned long value, unsigned long mask)
{
    if (!mask) {
        return 0;
    }
    const unsigned long raw = (value & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    return static_cast<std::uint32_t>(bits >= 8 ? raw >> (bits - 8) : raw << (8 - bits));
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XClient::XClient(std::string displayName)
    : m_name(std::move(displayName))
    , m_display(XOpenDisplay(m_name.c_str()))
{
    // A window that goes while a test looks at it is an answer, not a reason to end the test program.
    XSetErrorHandler(IgnoreErrors);
}

XClient::~XClient()
{
    if (m_display) {
        XCloseDisplay(m_display);
    }
}

std::pair<int, std::string> XClient::Xdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess::Run(command, {"DISPLAY=" + m_name});
}

std::optional<XClient::WindowId> XClient::WaitForWindow(const std::string& title,
                                                        std::chrono::milliseconds timeout) const
{
    std::optional<WindowId> found;
    Eventually(
        [&] {
            const auto [code, output] = Xdotool({"search", "--onlyvisible", "--name", ExactTitlePattern(title)});
            std::istringstream ids(output);
            WindowId id = 0;
            if (code == 0 && ids >> id) {
                found = id;
            }
            return found.has_value();
        },
        timeout);
    return found;
}

bool XClient::WaitForNoWindow(const std::string& title, std::chrono::milliseconds timeout) const
{
    return Eventually(
        [&] {
            const auto [code, output] = Xdotool({"search", "--onlyvisible", "--name", ExactTitlePattern(title)});
            return output.find_first_not_of(" \n") == std::string::npos;
        },
        timeout);
}

std::optional<Box> XClient::Geometry(WindowId window) const
{
    if (!m_display) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes)) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return Box{x, y, attributes.width, attributes.height};
}

std::optional<XClient::WindowId> XClient::FocusedWindow() const
{
    const auto [code, output] = Xdotool({"getwindowfocus"});
    std::istringstream id(output);
    WindowId window = 0;
    if (code != 0 || !(id >> window)) {
        return std::nullopt;
    }
    return window;
}

ScreenImage XClient::Screenshot() const
{
    if (!m_display) {
        return ScreenImage();
    }
    const Window root = DefaultRootWindow(m_display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, root, &attributes);
    XImage* image = XGetImage(m_display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return ScreenImage();
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image->width) * image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            pixels[static_cast<std::size_t>(y) * image->width + x] = Rgb(
                Channel(value, image->red_mask), Channel(value, image->green_mask), Channel(value, image->blue_mask));
        }
    }
    ScreenImage screen(image->width, image->height, std::move(pixels));
    XDestroyImage(image);
    return screen;
}

std::vector<long> XClient::Values(WindowId window, const std::string& property, long most) const
{
    std::vector<long> values;
    if (!m_display) {
        return values;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property.c_str(), False), 0, most, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        format == 32) {
        // Xlib hands 32-bit values over as longs.
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

std::vector<std::string> XClient::AtomNames(WindowId window, const std::string& property) const
{
    std::vector<std::string> names;
    for (const long atom : Values(window, property)) {
        char* name = XGetAtomName(m_display, static_cast<Atom>(atom));
        names.emplace_back(name ? name : "");
        if (name) {
            XFree(name);
        }
    }
    return names;
}

std::optional<XClient::WindowId> XClient::TransientFor(WindowId window) const
{
    Window owner = None;
    if (!m_display || !XGetTransientForHint(m_display, window, &owner)) {
        return std::nullopt;
    }
    return owner;
}

void XClient::SetResources(const std::string& resources) const
{
    if (!m_display) {
        return;
    }
    XChangeProperty(m_display, DefaultRootWindow(m_display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(m_display, False);
}

bool XClient::WaitForWindowManager(std::chrono::milliseconds timeout) const
{
    if (!m_display) {
        return false;
    }
    const Window probe = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 50, 50, 0, 0,
                                             WhitePixel(m_display, DefaultScreen(m_display)));
    XMapWindow(m_display, probe);
    XSync(m_display, False);
    const bool managed = Eventually([&] { return ManagerState(probe).has_value(); }, timeout);
    XDestroyWindow(m_display, probe);
    XSync(m_display, False);
    return managed;
}

bool XClient::Minimize(WindowId window, std::chrono::milliseconds timeout) const
{
    if (!m_display) {
        return false;
    }
    // This client's own interest in the window, beside the program's: it hears the window manager unmap it.
    XSelectInput(m_display, window, StructureNotifyMask);
    XIconifyWindow(m_display, window, DefaultScreen(m_display));
    XSync(m_display, False);
    XEvent event;
    const bool unmapped = Eventually(
        [&] {
            XSync(m_display, False);
            return XCheckTypedWindowEvent(m_display, window, UnmapNotify, &event) == True;
        },
        timeout);
    XSelectInput(m_display, window, NoEventMask);
    XSync(m_display, False);
    return unmapped;
}

void XClient::SetMaximized(WindowId window, bool maximized) const
{
    if (!m_display) {
        return;
    }
    constexpr long kRemove = 0;
    constexpr long kAdd = 1;
    constexpr long kFromPager = 2;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(m_display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = maximized ? kAdd : kRemove;
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] = static_cast<long>(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    request.xclient.data.l[3] = kFromPager;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
    XSync(m_display, False);
}

bool XClient::Activate(WindowId window) const
{
    return Xdotool({"windowactivate", std::to_string(window)}).first == 0;
}

bool XClient::Viewable(WindowId window) const
{
    XWindowAttributes attributes{};
    return m_display && XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<long> XClient::ManagerState(WindowId window) const
{
    const std::vector<long> state = Values(window, "WM_STATE");
    if (state.empty()) {
        return std::nullopt;
    }
    return state[0];
}

void XClient::RequestClose(WindowId window) const
{
    if (!m_display) {
        return;
    }
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &message);
    XSync(m_display, False);
}

void XClient::MoveResize(WindowId window, const Box& box) const
{
    if (!m_display) {
        return;
    }
    XMoveResizeWindow(m_display, window, box.x, box.y, static_cast<unsigned>(box.width),
                      static_cast<unsigned>(box.height));
    XSync(m_display, False);
}

XClient::WindowId XClient::Cover(const Box& box) const
{
    if (!m_display) {
        return 0;
    }
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(m_display, DefaultScreen(m_display));
    const Window cover =
        XCreateWindow(m_display, DefaultRootWindow(m_display), box.x, box.y, static_cast<unsigned>(box.width),
                      static_cast<unsigned>(box.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XSelectInput(m_display, cover, ButtonPressMask | ButtonReleaseMask);
    XMapRaised(m_display, cover);
    XSync(m_display, False);
    return cover;
}

bool XClient::ButtonReleasedOver(WindowId cover) const
{
    if (!m_display) {
        return false;
    }
    XSync(m_display, False);
    bool released = false;
    XEvent event;
    while (XCheckWindowEvent(m_display, cover, ButtonPressMask | ButtonReleaseMask, &event)) {
        released = released || event.type == ButtonRelease;
    }
    return released;
}

std::vector<XClient::WindowId> XClient::BareWindows() const
{
    std::vector<WindowId> bare;
    if (!m_display) {
        return bare;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return bare;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable) {
            bare.push_back(children[i]);
        }
    }
    if (children) {
        XFree(children);
    }
    return bare;
}

void XClient::Uncover(WindowId cover) const
{
    if (!m_display) {
        return;
    }
    XDestroyWindow(m_display, cover);
    XSync(m_display, False);
}

XClient::WindowId XClient::TakeFocusAway() const
{
    if (!m_display) {
        return 0;
    }
    const Window other = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 50, 50, 0, 0,
                                             WhitePixel(m_display, DefaultScreen(m_display)));
    XMapRaised(m_display, other);
    XSync(m_display, False);
    GiveFocus(other);
    return other;
}

void XClient::GiveFocus(WindowId window) const
{
    if (!m_display) {
        return;
    }
    XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    XSync(m_display, False);
}

bool XClient::KeyDown(const std::string& key) const
{
    return Xdotool({"keydown", key}).first == 0;
}

bool XClient::KeyUp(const std::string& key) const
{
    return Xdotool({"keyup", key}).first == 0;
}

bool XClient::Click(int x, int y) const
{
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"}).first == 0;
}

bool XClient::MoveMouse(int x, int y) const
{
    // xdotool's --sync waits for the pointer to leave where it was, which it never does when it is there already.
    if (m_display) {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned buttons = 0;
        if (XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY,
                          &buttons) &&
            rootX == x && rootY == y) {
            return true;
        }
    }
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}).first == 0;
}

bool XClient::MouseDown() const
{
    return Xdotool({"mousedown", "1"}).first == 0;
}

bool XClient::MouseUp() const
{
    return Xdotool({"mouseup", "1"}).first == 0;
}

bool XClient::ClickButton(int button) const
{
    return Xdotool({"click", std::to_string(button)}).first == 0;
}

bool XClient::Keys(const std::vector<std::string>& keys) const
{
    std::vector<std::string> arguments{"key", "--delay", "50"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Xdotool(arguments).first == 0;
}

} // namespace display
