// X11Image: filling the image from a surface and putting it, through MIT-SHM or the plain protocol.
#include "backend/x11/X11Image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace thinwin {
namespace {

// Images grow in steps, so that a window growing pixel by pixel under the mouse does not make a new one each time.
constexpr int kSizeStep = 64;

int RoundUp(int value)
{
    return (value + kSizeStep - 1) / kSizeStep * kSizeStep;
}

} // namespace

X11Image::X11Image(std::shared_ptr<X11Display> display)
    : m_display(std::move(display))
{
}

X11Image::~X11Image()
{
    Release();
}

void X11Image::Put(Drawable target, GC gc, const Surface& surface, POINT origin, const RECT& device,
                   const X11Scale& scale)
{
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    if (width <= 0 || height <= 0 || !Fit(width, height)) {
        return;
    }
    Display* display = m_display->Handle();
    if (m_inFlight) {
        XSync(display, False);
        m_inFlight = false;
    }
    Fill(surface, origin, device, scale);
    if (m_shared) {
        XShmPutImage(display, target, gc, m_image, 0, 0, device.left, device.top, static_cast<unsigned>(width),
                     static_cast<unsigned>(height), False);
        m_inFlight = true;
    } else {
        XPutImage(display, target, gc, m_image, 0, 0, device.left, device.top, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    }
}

bool X11Image::Fit(int width, int height)
{
    if (m_image && m_image->width >= width && m_image->height >= height) {
        return true;
    }
    const int newWidth = RoundUp(std::max(width, m_image ? m_image->width : 0));
    const int newHeight = RoundUp(std::max(height, m_image ? m_image->height : 0));
    Release();
    if (m_display->SharedMemoryUsable() && CreateShared(newWidth, newHeight)) {
        return true;
    }
    return CreatePlain(newWidth, newHeight);
}

bool X11Image::CreateShared(int width, int height)
{
    Display* display = m_display->Handle();
    XImage* image =
        XShmCreateImage(display, m_display->TrueColorVisual(), static_cast<unsigned>(m_display->Depth()), ZPixmap,
                        nullptr, &m_segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) {
        return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
    m_segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_segment.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    void* address = shmat(m_segment.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(m_segment.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return false;
    }
    m_segment.shmaddr = image->data = static_cast<char*>(address);
    m_segment.readOnly = False;
    // A server on another machine, or one that may not read our memory, refuses the segment.
    const int error = m_display->Trapped([&] { XShmAttach(display, &m_segment); });
    // Marked for removal at once, so the segment goes with the last process that holds it, even after a crash.
    shmctl(m_segment.shmid, IPC_RMID, nullptr);
    if (error) {
        shmdt(m_segment.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        m_segment = XShmSegmentInfo{};
        m_display->GiveUpSharedMemory();
        return false;
    }
    m_image = image;
    m_shared = true;
    return true;
}

bool X11Image::CreatePlain(int width, int height)
{
    const int bitmapPad = m_display->Depth() > 16 ? 32 : m_display->Depth() > 8 ? 16 : 8;
    m_image =
        XCreateImage(m_display->Handle(), m_display->TrueColorVisual(), static_cast<unsigned>(m_display->Depth()),
                     ZPixmap, 0, nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), bitmapPad, 0);
    if (!m_image) {
        return false;
    }
    // XDestroyImage frees the data with free(), so it is taken with malloc().
    m_image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(m_image->bytes_per_line) * height));
    if (!m_image->data) {
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    m_shared = false;
    return true;
}

void X11Image::Release()
{
    if (!m_image) {
        return;
    }
    Display* display = m_display->Handle();
    if (m_shared) {
        XShmDetach(display, &m_segment);
        // The server lets go of the segment when it handles the detach; only then may it leave our memory.
        XSync(display, False);
        // The pixels are the segment's, not the heap's.
        m_image->data = nullptr;
        XDestroyImage(m_image);
        shmdt(m_segment.shmaddr);
        m_segment = XShmSegmentInfo{};
    } else {
        XDestroyImage(m_image);
    }
    m_image = nullptr;
    m_shared = false;
    m_inFlight = false;
}

void X11Image::Fill(const Surface& surface, POINT origin, const RECT& device, const X11Scale& scale)
{
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    const bool direct = m_display->PixelsMatchImages() && m_image->bits_per_pixel == 32;
    if (scale.IsIdentity()) {
        for (int row = 0; row < height; ++row) {
            const Pixel* source = surface.Row(origin.y + device.top + row) + origin.x + device.left;
            char* line = m_image->data + static_cast<std::ptrdiff_t>(row) * m_image->bytes_per_line;
            if (direct) {
                std::memcpy(line, source, static_cast<std::size_t>(width) * sizeof(Pixel));
                continue;
            }
            for (int column = 0; column < width; ++column) {
                XPutPixel(m_image, column, row, m_display->XPixelOf(source[column]));
            }
        }
        return;
    }
    m_columns.resize(static_cast<std::size_t>(width));
    for (int column = 0; column < width; ++column) {
        m_columns[static_cast<std::size_t>(column)] = origin.x + scale.ToLogical(device.left + column);
    }
    int previousSourceRow = -1;
    for (int row = 0; row < height; ++row) {
        const int sourceRow = origin.y + scale.ToLogical(device.top + row);
        char* line = m_image->data + static_cast<std::ptrdiff_t>(row) * m_image->bytes_per_line;
        // The rows that show one logical row are alike: the first is made, the others copied from it.
        if (sourceRow == previousSourceRow) {
            std::memcpy(line, line - m_image->bytes_per_line, static_cast<std::size_t>(m_image->bytes_per_line));
            continue;
        }
        previousSourceRow = sourceRow;
        const Pixel* source = surface.Row(sourceRow);
        if (direct) {
            auto* pixels = reinterpret_cast<Pixel*>(line);
            for (int column = 0; column < width; ++column) {
                pixels[column] = source[m_columns[static_cast<std::size_t>(column)]];
            }
            continue;
        }
        for (int column = 0; column < width; ++column) {
            XPutPixel(m_image, column, row, m_display->XPixelOf(source[m_columns[static_cast<std::size_t>(column)]]));
        }
    }
}

} // namespace thinwin
