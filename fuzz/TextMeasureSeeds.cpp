// Seeds for the text measuring target: runs that together cover every code point from U+0000 to
// past U+10FFFF, the surrogates and the ends of the range, a start that only a sign-extended 16-bit
// unit gives, and runs followed by malformed UTF-8.
#include "FuzzSeeds.h"

#include <string_view>

namespace fuzz {

namespace {

constexpr uint16_t kRun = 4096;

std::vector<uint8_t> Seed(uint32_t first, uint16_t run, int8_t height, uint8_t turns,
                          std::string_view bytes = {}) {
    std::vector<uint8_t> seed;
    for (int shift = 0; shift < 32; shift += 8) {
        seed.push_back(static_cast<uint8_t>(first >> shift));
    }
    seed.push_back(static_cast<uint8_t>(height));
    seed.push_back(turns);
    // The measuring parameters: a maximum extent, origins, a format, a rectangle and whether the
    // text is NUL-terminated.
    for (const uint8_t b : {0x40, 0x00, 0x02, 0x03, 0xFE, 0x01, 0x35, 0x48, 0x00, 0x00, 0x50, 0x20,
                            0x01, 0x00, 0x00, 0x00}) {
        seed.push_back(b);
    }
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    seed.push_back(0);
    seed.push_back(static_cast<uint8_t>(run));
    seed.push_back(static_cast<uint8_t>(run >> 8));
    return seed;
}

} // namespace

std::vector<std::vector<uint8_t>> Seeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint32_t first = 0; first <= 0x110000; first += kRun) {
        seeds.push_back(Seed(first, kRun, static_cast<int8_t>(-8 - first / kRun % 12),
                             static_cast<uint8_t>(first / kRun % 4)));
    }
    seeds.push_back(Seed(0xD7F0, 0x20, 20, 1));
    seeds.push_back(Seed(0x10FFF0, 0x20, -8, 2));
    seeds.push_back(Seed(0xFFFF8000, 0x40, 0, 3));
    constexpr std::string_view kMalformed[] = {
        "\xFF",
        "\xC3\x28",
        "\xE2\x82",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xC0\xAF",
        "\xF8\x88\x80\x80\x80",
        "a&&b&\tc\r\nd e\xE9",
        "\x80\x80\x80",
    };
    for (const std::string_view bytes : kMalformed) {
        seeds.push_back(Seed(0x7FFE, 3, -12, 0, bytes));
    }
    return seeds;
}

} // namespace fuzz
