// SPDX-License-Identifier: GPL-3.0-or-later
// make_cues: synthesises the program's sound cues as WAV files.
//
//     make_cues <output folder>
//
// Every cue is built here from sine partials shaped by soft envelopes, so the build needs no
// sound assets at all. The output is deterministic: the same binary always writes the same
// bytes. Each cue is normalised to a peak of -6 dBFS and ends with a stretch of digital silence
// so that the player never cuts it off mid-decay.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kNyquist = kRate / 2.0;
constexpr double kPeak = 0.5;     // -6 dBFS
constexpr double kTailSec = 0.30; // silence after the sound proper

struct Partial {
    double ratio; // multiple of the fundamental
    double amp;
};

// A single voice: a (possibly gliding) pitch, a timbre and an envelope.
struct Tone {
    double start = 0; // seconds from the beginning of the cue
    double dur = 0.2; // seconds, including the release
    double f0 = 440;  // pitch at the start
    double f1 = 0;    // pitch at the end; 0 keeps f0 (the glide is exponential)
    double amp = 1;   // relative loudness within the cue
    double attack = 0.008;
    double decay = 0; // time constant of the exponential decay; 0 sustains
    double release = 0.03;
    double vibRate = 0;  // Hz
    double vibDepth = 0; // fraction of the pitch
    std::vector<Partial> partials{{1, 1}};
};

// Timbres.
const std::vector<Partial> kGlock{{1, 1}, {2, 0.3}, {3, 0.1}, {4, 0.04}};
const std::vector<Partial> kMarimba{{1, 1}, {3.9, 0.22}, {9.2, 0.05}};
const std::vector<Partial> kFlute{{1, 1}, {2, 0.18}, {3, 0.06}};
const std::vector<Partial> kBrass{{1, 1}, {2, 0.55}, {3, 0.35}, {4, 0.2}, {5, 0.11}, {6, 0.05}};
const std::vector<Partial> kBell{{1, 1}, {2.76, 0.35}, {5.40, 0.15}, {8.93, 0.05}};
const std::vector<Partial> kMellow{{1, 1}, {2, 0.12}, {3, 0.2}, {5, 0.05}};
const std::vector<Partial> kWood{{1, 1}, {2.57, 0.3}, {4.1, 0.08}};
const std::vector<Partial> kWhistle{{1, 1}, {2, 0.08}};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
double note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds one tone into the buffer, growing it as needed.
void render(std::vector<double>& buf, const Tone& t) {
    const auto first = static_cast<std::size_t>(std::lround(t.start * kRate));
    const auto n = static_cast<std::size_t>(std::lround(t.dur * kRate));
    if (buf.size() < first + n)
        buf.resize(first + n, 0.0);

    const double f1 = t.f1 > 0 ? t.f1 : t.f0;
    const double twoPi = 2 * std::numbers::pi;
    std::vector<double> phase(t.partials.size(), 0.0);

    for (std::size_t i = 0; i < n; ++i) {
        const double sec = static_cast<double>(i) / kRate;
        const double u = static_cast<double>(i) / static_cast<double>(n);

        // Raised-cosine attack and release, so the tone starts and stops at zero.
        double env = 1.0;
        if (sec < t.attack)
            env *= std::pow(std::sin(0.5 * std::numbers::pi * sec / t.attack), 2);
        const double toEnd = t.dur - sec;
        if (toEnd < t.release)
            env *= std::pow(std::sin(0.5 * std::numbers::pi * toEnd / t.release), 2);

        double freq = t.f0 * std::pow(f1 / t.f0, u);
        if (t.vibDepth > 0)
            freq *= 1.0 + t.vibDepth * std::sin(twoPi * t.vibRate * sec);

        double s = 0.0;
        for (std::size_t k = 0; k < t.partials.size(); ++k) {
            const Partial& p = t.partials[k];
            const double pf = freq * p.ratio;
            if (pf < kNyquist * 0.95) {
                // Upper partials die away faster, as they do on struck instruments.
                const double fade =
                    t.decay > 0 ? std::exp(-sec * std::sqrt(p.ratio) / t.decay) : 1.0;
                s += p.amp * fade * std::sin(phase[k]);
            }
            phase[k] = std::fmod(phase[k] + twoPi * pf / kRate, twoPi);
        }
        buf[first + i] += t.amp * env * s;
    }
}

struct Cue {
    const char* name;
    std::vector<Tone> tones;
};

// A short melodic line: each entry is {MIDI note, start, duration}.
struct Step {
    int midi;
    double start;
    double dur;
};

std::vector<Tone> melody(const std::vector<Step>& steps, const Tone& proto) {
    std::vector<Tone> out;
    for (const Step& s : steps) {
        Tone t = proto;
        t.f0 = note(s.midi);
        t.start = s.start;
        t.dur = s.dur;
        out.push_back(t);
    }
    return out;
}

std::vector<Cue> cues() {
    std::vector<Cue> all;

    // Greetings. 1: a glockenspiel arpeggio climbing to the octave.
    {
        Tone p;
        p.partials = kGlock;
        p.decay = 0.35;
        p.release = 0.06;
        auto tones =
            melody({{72, 0.00, 0.45}, {76, 0.13, 0.45}, {79, 0.26, 0.5}, {84, 0.39, 1.0}}, p);
        tones.back().decay = 0.45;
        all.push_back({"1.wav", tones});
    }
    // 2: a bouncing marimba phrase in F that turns back and lands high.
    {
        Tone p;
        p.partials = kMarimba;
        p.attack = 0.005;
        p.decay = 0.22;
        p.release = 0.05;
        auto tones = melody({{77, 0.00, 0.35},
                             {81, 0.12, 0.35},
                             {84, 0.24, 0.35},
                             {81, 0.36, 0.35},
                             {89, 0.54, 0.75}},
                            p);
        tones.back().decay = 0.35;
        all.push_back({"2.wav", tones});
    }
    // 3: "ready, go": a rising flute-like triad with a held top note.
    {
        Tone p;
        p.partials = kFlute;
        p.attack = 0.03;
        p.release = 0.05;
        p.amp = 0.8;
        auto tones =
            melody({{74, 0.00, 0.19}, {78, 0.20, 0.19}, {81, 0.40, 0.19}, {86, 0.60, 0.55}}, p);
        Tone& top = tones.back();
        top.amp = 1.0;
        top.release = 0.2;
        top.decay = 0.6;
        top.vibRate = 5.5;
        top.vibDepth = 0.006;
        all.push_back({"3.wav", tones});
    }

    // Tada: two brassy pick-up notes and a bright major chord.
    {
        Tone p;
        p.partials = kBrass;
        p.attack = 0.012;
        p.release = 0.03;
        p.amp = 0.7;
        auto tones = melody({{67, 0.00, 0.09}, {72, 0.10, 0.09}}, p);
        for (int midi : {72, 76, 79, 84}) {
            Tone t = p;
            t.f0 = note(midi);
            t.start = 0.20;
            t.dur = 0.42;
            t.amp = 0.45;
            t.decay = 0.5;
            t.release = 0.15;
            t.vibRate = 6;
            t.vibDepth = 0.004;
            tones.push_back(t);
        }
        all.push_back({"Tada.wav", tones});
    }

    // Chimes: four soft bells stepping down.
    {
        Tone p;
        p.partials = kBell;
        p.attack = 0.006;
        p.decay = 0.18;
        p.release = 0.08;
        all.push_back(
            {"Chimes.wav",
             melody({{91, 0.00, 0.32}, {88, 0.11, 0.32}, {84, 0.22, 0.32}, {79, 0.33, 0.32}}, p)});
    }

    // right: a quick rising C major arpeggio.
    {
        Tone p;
        p.partials = kGlock;
        p.attack = 0.005;
        p.decay = 0.15;
        p.release = 0.03;
        auto tones = melody({{84, 0.00, 0.09}, {88, 0.08, 0.09}, {91, 0.16, 0.22}}, p);
        tones.back().decay = 0.12;
        tones.back().release = 0.08;
        all.push_back({"right.wav", tones});
    }

    // wrong: two low, rounded notes falling a third, the second sagging a little.
    {
        Tone p;
        p.partials = kMellow;
        p.attack = 0.02;
        p.release = 0.05;
        auto tones = melody({{57, 0.00, 0.18}, {53, 0.20, 0.30}}, p);
        tones.back().f1 = note(53) * 0.97;
        tones.back().decay = 0.35;
        tones.back().release = 0.12;
        all.push_back({"wrong.wav", tones});
    }

    // hurry: a dry woodblock tick.
    {
        Tone t;
        t.partials = kWood;
        t.f0 = 1150;
        t.dur = 0.07;
        t.attack = 0.002;
        t.decay = 0.022;
        t.release = 0.02;
        all.push_back({"hurry.wav", {t}});
    }

    // bird: two quick up-chirps and a trilled fall.
    {
        Tone p;
        p.partials = kWhistle;
        p.attack = 0.006;
        p.release = 0.02;
        Tone a = p;
        a.f0 = 2800;
        a.f1 = 4200;
        a.dur = 0.07;
        Tone b = p;
        b.start = 0.11;
        b.f0 = 3000;
        b.f1 = 4600;
        b.dur = 0.07;
        Tone c = p;
        c.start = 0.22;
        c.f0 = 4400;
        c.f1 = 3100;
        c.dur = 0.13;
        c.release = 0.05;
        c.vibRate = 38;
        c.vibDepth = 0.04;
        c.amp = 0.8;
        all.push_back({"bird.wav", {a, b, c}});
    }

    // leave: a smooth swoop down two octaves.
    {
        Tone t;
        t.partials = kFlute;
        t.f0 = 880;
        t.f1 = 220;
        t.dur = 0.5;
        t.attack = 0.02;
        t.release = 0.15;
        all.push_back({"leave.wav", {t}});
    }

    return all;
}

// Scales the cue to the target peak, converts it to 16-bit and appends the silent tail.
std::vector<std::int16_t> finish(const std::vector<double>& buf) {
    double peak = 0.0;
    for (double s : buf)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? kPeak / peak : 0.0;

    std::vector<std::int16_t> out;
    out.reserve(buf.size() + static_cast<std::size_t>(kTailSec * kRate) + 1);
    for (double s : buf)
        out.push_back(static_cast<std::int16_t>(std::lround(s * gain * 32767.0)));
    out.resize(out.size() + static_cast<std::size_t>(std::lround(kTailSec * kRate)), 0);
    return out;
}

void put16(std::string& b, unsigned v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
}

void put32(std::string& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// Canonical 44-byte RIFF header, PCM 16-bit mono, little-endian regardless of the host.
std::string wav(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, kRate);
    put32(b, kRate * 2); // byte rate
    put16(b, 2);         // block align
    put16(b, 16);        // bits per sample
    b += "data";
    put32(b, dataBytes);
    for (std::int16_t s : samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "make_cues");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make_cues: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    for (const Cue& cue : cues()) {
        std::vector<double> buf;
        for (const Tone& t : cue.tones)
            render(buf, t);
        const std::string bytes = wav(finish(buf));

        const std::filesystem::path file = dir / cue.name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "make_cues: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
