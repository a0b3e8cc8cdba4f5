// RandomColor: the demonstration's pseudo-random source of colour components, and the seam tests draw through.
#include "demo/RandomColor.h"

#include <chrono>
#include <random>
#include <utility>

namespace thinwin {
namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

TColorDraw& Replacement()
{
    static TColorDraw replacement;
    return replacement;
}

} // namespace

void SeedRandomColor()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::mt19937::result_type>(ticks));
}

std::uint8_t DrawColorComponent()
{
    if (Replacement()) {
        return Replacement()();
    }
    std::uniform_int_distribution<int> component(0, 255);
    return static_cast<std::uint8_t>(component(Generator()));
}

void ReplaceColorDraw(TColorDraw draw)
{
    Replacement() = std::move(draw);
}

} // namespace thinwin
