// ScreenImage: pixels the X server showed, as 0xRRGGBB, with the questions the display tests ask of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace display {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class ScreenImage {
public:
    ScreenImage() = default;
    ScreenImage(int width, int height, std::vector<std::uint32_t> pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint32_t At(int x, int y) const;
    // The colour most pixels of the box have, and how many have it.
    std::pair<std::uint32_t, int> MostCommonIn(const Box& box) const;
    // How many pixels of the box differ between the two images.
    int DifferingIn(const ScreenImage& other, const Box& box) const;
    // Writes a PNG, for a person to look at when a test fails.
    bool SavePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return (r << 16) | (g << 8) | b;
}

} // namespace display
