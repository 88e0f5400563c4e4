// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the cues make_cues wrote into the build folder: format, length, silent tail, level,
// and that no two of them are the same sound.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#ifndef SHUHAI_CUE_DIR
#error "SHUHAI_CUE_DIR must name the folder holding the generated cues"
#endif

namespace {

// Must equal the rate make_cues writes: the header is checked against it, and sample counts become
// seconds by dividing by it.
constexpr int kRate = 22050;

// One cue file and the most seconds its whole sound may last, silent tail included.
struct Expected {
    const char* name;
    double maxSec;
};

// For 1.wav, the last note starts at 0.39 s and lasts 1.0 s, so the sound proper ends at 1.39 s;
// the 0.30 s tail brings it to 1.69 s, inside its 2 s.
const Expected kCues[] = {
    {"1.wav", 2.0},      {"2.wav", 2.0},     {"3.wav", 2.0},     {"Tada.wav", 1.0},
    {"Chimes.wav", 1.0}, {"right.wav", 1.0}, {"wrong.wav", 1.0}, {"hurry.wav", 1.0},
    {"bird.wav", 1.0},   {"leave.wav", 1.0},
};

// Assembles four bytes little-endian: it starts from the byte at at+3 and shifts each earlier byte
// in below it. Each byte goes through unsigned char first, so a byte of 0x80 or more does not
// sign-extend into the higher bits. The caller must have checked that at+3 lies inside b.
std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Every check runs per cue, and SCOPED_TRACE puts the file name on each failure.
TEST(MakeCues, EveryCueIsAShortPleasantDistinctWav) {
    std::vector<std::string> seen;
    for (const Expected& cue : kCues) {
        SCOPED_TRACE(cue.name);
        std::ifstream in(std::string(SHUHAI_CUE_DIR) + "/" + cue.name, std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        const std::string b{std::istreambuf_iterator<char>(in), {}};

        // The header alone is 44 bytes, and the header reads below go up to offset 43, so this
        // assertion guards them.
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        // The RIFF size counts everything after its own first 8 bytes, which is 36 header bytes
        // plus the data.
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1u); // PCM
        EXPECT_EQ(le16(b, 22), 1u); // mono
        EXPECT_EQ(le32(b, 24), static_cast<std::uint32_t>(kRate));
        EXPECT_EQ(le32(b, 28), static_cast<std::uint32_t>(kRate * 2));
        EXPECT_EQ(le16(b, 32), 2u);
        EXPECT_EQ(le16(b, 34), 16u);
        EXPECT_EQ(b.substr(36, 4), "data");
        // These two are assertions because the sample loop walks from byte 44 to the end in pairs
        // and relies on the data filling exactly that.
        ASSERT_EQ(le32(b, 40), b.size() - 44);
        ASSERT_EQ(b.size() % 2, 0u);

        std::vector<int> s;
        for (std::size_t at = 44; at < b.size(); at += 2)
            s.push_back(static_cast<std::int16_t>(le16(b, at)));

        EXPECT_LT(static_cast<double>(s.size()) / kRate, cue.maxSec);

        // (22050 + 3) / 4 = 5513 samples. make_cues appends lround(0.30 × 22050) = 6615 zeros, so
        // the last 5513 samples must all be 0.
        const std::size_t tail = (kRate + 3) / 4; // a quarter second, rounded up
        ASSERT_GT(s.size(), tail);
        bool silentTail = true;
        for (std::size_t i = s.size() - tail; i < s.size(); ++i)
            silentTail = silentTail && s[i] == 0;
        EXPECT_TRUE(silentTail);

        double sum = 0.0;
        int peak = 0;
        for (int v : s) {
            sum += static_cast<double>(v) * v;
            peak = std::max(peak, std::abs(v));
        }
        const double rms = std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
        EXPECT_GT(rms, 0.01);
        // make_cues scales the loudest sample to 0.5 of full scale, about 16384, which lies
        // between 8192 and 24576.
        EXPECT_GT(peak, 32768 / 4);          // louder than -12 dBFS
        EXPECT_LT(peak, 32768 * 3 / 4);      // quieter than -2.5 dBFS
        // The raised-cosine attack in make_cues makes the envelope exactly 0 at the first sample.
        EXPECT_LT(std::abs(s.front()), 200); // starts without a click

        // Only the sample data is compared. Each cue's data must differ from every one read before
        // it.
        for (const std::string& other : seen)
            EXPECT_NE(other, b.substr(44));
        seen.push_back(b.substr(44));
    }
}

} // namespace
