/*
 * Finds a window by its title with xdotool, then reads its pixels through Xlib and turns them into
 * a Texture.
 */
#include "PictureOfWindow.h"

#include <cstdio>

// Its names would meet the platform's own (Screen, Window, Time) in the global namespace.
namespace X {
#include <X11/Xlib.h>
#include <X11/Xutil.h>
}

Texture PictureOfWindow(const std::string& title) {
    // The anchors keep out windows whose titles merely contain this one. If several match, the
    // first id printed is used.
    const std::string command = fmt::format("xdotool search --name '^{}$'", title);
    const std::unique_ptr<FILE, int (*)(FILE*)> search(popen(command.c_str(), "r"), pclose);
    X::Window window = 0;
    if (!search || std::fscanf(search.get(), "%lu", &window) != 1) {
        throw std::runtime_error("There is no window called " + title);
    }
    const std::unique_ptr<X::Display, int (*)(X::Display*)> display(X::XOpenDisplay(nullptr), X::XCloseDisplay);
    X::XWindowAttributes size{};
    X::XGetWindowAttributes(display.get(), window, &size);
    const auto destroy = [](X::XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<X::XImage, decltype(destroy)> image(
        X::XGetImage(display.get(), window, 0, 0, size.width, size.height, AllPlanes, ZPixmap), destroy);
    std::vector<Pixel> pixels;
    // X counts rows from the top and the texture from the bottom, so the last row goes in first.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            // Red sits in the third byte: 0xF4D9B0 gives F4, D9 and B0. This fits a display of
            // 24-bit colour.
            const unsigned long rgb = XGetPixel(image.get(), x, y);
            pixels.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
        }
    }
    Texture picture(size.width, size.height);
    picture.SetPixels(pixels);
    return picture;
}
