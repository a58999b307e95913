/*
 * Hashes a whole text in one call. Md5 pads a copy of its input to full 64-byte blocks, MixBlock
 * folds them into four 32-bit words in order, and those words, written low byte first, are the
 * digest.
 */
#include "platform/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ember {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t BLOCK_BYTES = 64;
constexpr std::size_t LENGTH_BYTES = 8;
constexpr int ROTATIONS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void MixBlock(State& state, std::string_view block) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < BLOCK_BYTES; ++i) {
        // The cast to unsigned char keeps a byte above 0x7f from spreading its sign over the rest
        // of the word.
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(block[i])} << (8 * (i % 4));
    }
    auto [a, b, c, d] = state;
    for (unsigned step = 0; step < 64; ++step) {
        const unsigned round = step / 16;
        const State blends{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const State wordOrder{step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The sine is below 1 in size, so the scaled value fits 32 bits; step 0 gives 0xd76aa478.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + blends[round] + sine + words[wordOrder[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, ROTATIONS[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::string Md5(std::string_view bytes) {
    // The marker byte is added even to a full block: 55 bytes fill one block with marker and
    // length, 56 need two.
    std::string padded = std::string(bytes) + '\x80';
    while ((padded.size() + LENGTH_BYTES) % BLOCK_BYTES != 0) padded += '\0';
    AppendLittleEndian(padded, bytes.size() * 8, LENGTH_BYTES);

    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t at = 0; at < padded.size(); at += BLOCK_BYTES) {
        MixBlock(state, std::string_view(padded).substr(at, BLOCK_BYTES));
    }
    std::string digest;
    for (const std::uint32_t word : state) AppendLittleEndian(digest, word, sizeof word);
    return digest;
}

}  // namespace ember
