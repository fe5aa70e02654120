// Sounds of the game: effects and the background tune are synthesised here, voice lines are
// spoken by flite (espeak-ng as a fallback); everything is written as mono MP3 with LAME.
// Every sound is deterministic: its noise comes from a generator seeded by its file name.
#include "Gen.h"

#include <lame/lame.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

// POSIX leaves this declaration to the program. runProgram hands it to posix_spawnp so that a
// speech engine inherits this process's environment.
extern char** environ;

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The DSP kit below turns seconds and hertz into samples with this constant alone; makeVoice is
// the exception and does its own rate conversion.
constexpr int kRate = 44100;       // effects and music
constexpr int kVoiceRate = 22050;  // speech has nothing above 8 kHz
// 10^(-3/20) is about 0.708. Levels are set to this just before encoding, so amplitudes in the
// recipes matter only relative to each other within one sound.
constexpr float kPeak = 0.708f;    // -3 dBFS

// ---------------------------------------------------------------------------------------
// Small DSP kit

struct Rng {
    uint64_t s;
    // Each byte is xored in and then spread by a wrapping multiplication, so the order of the
    // characters counts as well as their values. Renaming an asset therefore changes its noise.
    explicit Rng(const std::string& seed) : s(1469598103934665603ull) {
        for (unsigned char c : seed) s = (s ^ c) * 1099511628211ull;
    }
    // SplitMix64: the state only steps by an odd constant, and the mixing is done on a copy. The
    // whole generator is one number, so copying an Rng forks the stream at that point without
    // disturbing the source.
    uint64_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The
    // result can be 0 but stays below 1.
    double uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double bip() { return uni() * 2.0 - 1.0; }
};

// A sound under construction. A looping track writes circularly, so tails that run past
// the end come back in at the start and the loop point has no seam.
struct Track {
    // Sounds are mixed by adding, with no clipping here. Sums may go well beyond 1 until normalize
    // brings them down.
    std::vector<float> s;
    bool loop = false;
    // The length is rounded to whole samples: 0.14 s becomes 6174. A looping track needs at least
    // one sample, because add divides by the length.
    Track(double seconds, bool looping) : s(size_t(std::lround(seconds * kRate)), 0.f), loop(looping) {}
    long n() const { return long(s.size()); }
    void add(long i, double v) {
        if (loop) {
            // In C++ the remainder keeps the sign of i, hence the correction below. With 1000
            // samples, 1003 lands on 3 and -5 on 995. One-shot tracks drop whatever falls outside,
            // so a recipe has to make its track long enough for its last tail.
            i %= n();
            if (i < 0) i += n();
        } else if (i < 0 || i >= n()) {
            return;
        }
        s[size_t(i)] += float(v);
    }
};

// RBJ biquad; its coefficients can be re-aimed while it runs (sweeps).
struct Biquad {
    enum Kind { LP, HP, BP };
    Kind kind;
    // The coefficients start as a plain pass-through and are replaced by the constructor. The x
    // and y values are the last two inputs and outputs, zero at the start.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(Kind k, double f, double q) : kind(k) { set(f, q); }
    // Recomputes the coefficients only and leaves the history alone, which is what allows a sweep
    // without restarting the filter. q must be above zero, as it is a divisor.
    void set(double f, double q) {
        // The upper limit is 19845 Hz, safely below half the sample rate, where the formulas stop
        // being usable. Sweeps that aim higher simply stay there.
        f = std::clamp(f, 20.0, kRate * 0.45);
        double w = 2 * kPi * f / kRate, c = std::cos(w), al = std::sin(w) / (2 * q), a0 = 1 + al;
        // The low-pass passes a constant input at gain 1, the high-pass blocks it, and the
        // band-pass peaks at gain 1 at its centre. Raising q on the band-pass thus narrows it
        // without making the centre louder.
        if (kind == LP) { b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; }
        else if (kind == HP) { b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; }
        else { b0 = al; b1 = 0; b2 = -al; }
        a1 = -2 * c; a2 = 1 - al;
        // run has no a0 term, so the other coefficients must be divided by it here.
        b0 /= a0; b1 /= a0; b2 /= a0; a1 /= a0; a2 /= a0;
    }
    // Direct form I: the history holds real signal values, not values scaled by the coefficients,
    // so it remains meaningful when set is called between two samples.
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

enum class Wave { Sine, Tri, Square, Saw, Bell, Pluck };

double osc(Wave w, double ph) {   // ph in cycles
    // floor folds negative phases into 0 to 1 too, so callers may let the phase grow without
    // limit.
    double p = ph - std::floor(ph);
    double s = std::sin(2 * kPi * p);
    switch (w) {
    case Wave::Sine: return s;
    // Runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5 and back. Unlike the sine-based shapes
    // it does not start at zero, so it relies on an attack ramp to begin without a click.
    case Wave::Tri: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return std::tanh(3.0 * s) * 0.8;   // rounded so it is not harsh
    // A sawtooth cut off after four harmonics. Its highest part lies at four times the pitch, so
    // nothing folds back below half the sample rate for pitches up to about 5500 Hz.
    case Wave::Saw: return (s + std::sin(4 * kPi * p) / 2 + std::sin(6 * kPi * p) / 3 +
                            std::sin(8 * kPi * p) / 4) * 0.55;
    // The overtones are exact multiples of the pitch, so this wave repeats after one cycle and
    // could also be used in a loop. The weights add up to 1.
    case Wave::Bell: return 0.7 * s + 0.2 * std::sin(2 * kPi * p * 2.0) + 0.1 * std::sin(2 * kPi * p * 3.0);
    case Wave::Pluck: return 0.75 * s + 0.25 * std::sin(4 * kPi * p);
    }
    return s;
}

// Attack ramp, exponential decay (tau <= 0: none) and a release ramp at the end.
struct Env {
    // All three are in seconds. A zero or negative attack or release switches that ramp off.
    double attack = 0.005, tau = 0, release = 0.01;
    // The three parts are multiplied. With an attack of 0.005 s the level at 0.0025 s is half;
    // with a release of 0.01 s in a 0.1 s sound it is halved again at 0.095 s. After tau seconds
    // the decay alone leaves about 37 %.
    double at(double t, double dur) const {
        double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        double d = tau > 0 ? std::exp(-t / tau) : 1.0;
        double r = release > 0 ? std::clamp((dur - t) / release, 0.0, 1.0) : 1.0;
        return a * d * r;
    }
};

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 and 72 about 523. Fractions are
// allowed.
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// A tone gliding from f0 to f1 (exponentially) with vibrato.
void tone(Track& tr, double t0, double dur, double f0, double f1, double amp, Wave w, Env e,
          double vibHz = 0, double vibDepth = 0) {
    long i0 = std::lround(t0 * kRate), len = std::lround(dur * kRate);
    // The phase is summed sample by sample, so the wave stays continuous while the frequency
    // moves. Computing it as frequency times time would be wrong during a glide.
    double ph = 0;
    for (long k = 0; k < len; ++k) {
        double t = double(k) / kRate, u = dur > 0 ? t / dur : 0;
        // Equal times cover equal musical intervals: a glide from 500 to 1100 Hz passes about 742
        // Hz halfway, not 800. Both ends must be above zero. Passing the same value twice gives a
        // steady tone.
        double f = f0 * std::pow(f1 / f0, u);
        // The depth is a fraction of the pitch: 0.006 bends it by 0.6 % either way.
        if (vibHz > 0) f *= 1 + vibDepth * std::sin(2 * kPi * vibHz * t);
        ph += f / kRate;
        tr.add(i0 + k, amp * e.at(t, dur) * osc(w, ph));
    }
}

// Filtered noise with an envelope; the filter centre glides from fc0 to fc1.
void noise(Track& tr, Rng& rng, double t0, double dur, double amp, Biquad::Kind kind, double fc0,
           double fc1, double q, Env e) {
    long i0 = std::lround(t0 * kRate), len = std::lround(dur * kRate);
    // A new filter for each call, so one burst never carries the ringing of the one before.
    Biquad bq(kind, fc0, q);
    for (long k = 0; k < len; ++k) {
        double t = double(k) / kRate;
        // Coefficients are refreshed every 32 samples, about 0.7 ms, which is fine enough for a
        // smooth sweep and saves a power, sine and cosine on the samples between.
        if ((k & 31) == 0) bq.set(fc0 * std::pow(fc1 / fc0, dur > 0 ? t / dur : 0), q);
        // Draws one random number per sample. Lengthening a noise therefore shifts the numbers
        // that later noises in the same recipe receive and changes how they sound.
        tr.add(i0 + k, amp * e.at(t, dur) * bq.run(rng.bip()));
    }
}

// Noise filling a whole loop. The filters run over the loop twice and keep the second pass,
// so the filtered noise is periodic and the loop point does not click. gain(t) shapes it.
void loopNoise(Track& tr, Rng& rng, double amp, std::vector<Biquad> chain,
               const std::function<double(double)>& gain) {
    // The raw noise is stored because both passes must read the same values; fresh noise on the
    // second pass would not match the filter state left by the first.
    std::vector<double> w(size_t(tr.n()));
    for (auto& v : w) v = rng.bip();
    for (int pass = 0; pass < 2; ++pass)
        for (long i = 0; i < tr.n(); ++i) {
            double y = w[size_t(i)];
            // The filters run in series, by reference, so their state carries over from sample to
            // sample and from the first pass into the second. The vector itself is a copy owned by
            // this call.
            for (auto& b : chain) y = b.run(y);
            // The first pass only brings the filters into the state they have at the loop's end.
            // gain is applied outside the filters, so it must repeat over the loop by itself;
            // callers get this by passing rates through wholeCycles.
            if (pass == 1) tr.add(i, amp * gain(double(i) / kRate) * y);
        }
}

// A rate that makes a whole number of cycles over the loop, nearest to the one wanted.
double wholeCycles(const Track& tr, double hz) {
    double len = double(tr.n()) / kRate;
    // For a 1.2 s loop 5 Hz is exactly 6 cycles and stays. For 1.5 s, 2.5 Hz would be 3.75 cycles,
    // becomes 4, and the rate returned is about 2.67 Hz. The minimum is one cycle, so a very slow
    // rate is raised rather than rounded to zero.
    return std::max(1.0, std::round(hz * len)) / len;
}

// Continuous tone for a loop, with a whole number of cycles of both tone and wobble.
void loopTone(Track& tr, double hz, double amp, Wave w, double wobHz = 0, double wobDepth = 0) {
    // A constant pitch lets the phase below be computed directly as f * t, without the running sum
    // that tone needs.
    double f = wholeCycles(tr, hz), wf = wobHz > 0 ? wholeCycles(tr, wobHz) : 0;
    for (long i = 0; i < tr.n(); ++i) {
        double t = double(i) / kRate;
        // The wobble changes loudness, not pitch, and only downwards: a depth of 0.8 swings the
        // level between 0.2 and 1.
        double g = wobHz > 0 ? 1 - wobDepth * (0.5 + 0.5 * std::sin(2 * kPi * wf * t)) : 1;
        tr.add(i, amp * g * osc(w, f * t));
    }
}

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent buffer stays as it is. Dividing by its near-zero peak would blow rounding noise up
    // to full level or give infinities.
    if (m <= 1e-9f) return;
    // Works in both directions, raising quiet sounds and lowering those whose mixed peaks exceed
    // the target.
    float g = peak / m;
    for (auto& v : s) v *= g;
}

void removeDc(std::vector<float>& s, bool circular) {
    // A one-pole high-pass at 20 Hz; loops are run twice so the start matches the end.
    double a = std::exp(-2 * kPi * 20.0 / kRate), x1 = 0, y1 = 0;
    // A separate output is needed because the second pass of a loop reads the unfiltered input
    // again.
    std::vector<float> out(s.size());
    // x1 and y1 are not reset between passes, so the second one starts from the state at the
    // loop's end and overwrites the first one's output.
    for (int pass = 0; pass < (circular ? 2 : 1); ++pass)
        for (size_t i = 0; i < s.size(); ++i) {
            // Only the change from one input to the next is fed in, so a constant offset adds
            // nothing and dies away through a, which is about 0.997.
            double y = a * (y1 + s[i] - x1);
            x1 = s[i]; y1 = y;
            out[i] = float(y);
        }
    s.swap(out);
}

// ---------------------------------------------------------------------------------------
// MP3 encoding

std::mutex& lameMutex() {
    // A function-local static is created on first use, and C++ makes that creation itself
    // thread-safe.
    static std::mutex m;
    return m;
}

// Takes mono samples, expected within -1 to 1, and writes the whole file in one go. The handle is
// closed on the failure paths after lame_init as well as on success. Only the set-up is under the
// lock; encoding works on this call's own handle and can run in parallel.
bool encodeMp3(const std::vector<float>& pcm, int rate, int kbps, const std::string& path) {
    lame_t gf;
    {
        // LAME fills some shared tables on its first set-up; keep that to one thread.
        std::lock_guard<std::mutex> lock(lameMutex());
        gf = lame_init();
        if (!gf) return false;
        lame_set_num_channels(gf, 1);
        lame_set_in_samplerate(gf, rate);
        lame_set_out_samplerate(gf, rate);
        lame_set_mode(gf, MONO);
        // Constant bit rate: kbps sets the size of the file directly, whatever the sound contains.
        lame_set_VBR(gf, vbr_off);
        lame_set_brate(gf, kbps);
        lame_set_quality(gf, 5);
        lame_set_bWriteVbrTag(gf, 1);            // the Info frame carries delay/padding: gapless loops
        lame_set_write_id3tag_automatic(gf, 0);
        if (lame_init_params(gf) < 0) {
            lame_close(gf);
            return false;
        }
    }
    // LAME's documented worst case is 1.25 bytes per sample plus 7200. The larger constant here
    // also leaves room for what the flush adds after the first n bytes.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 16384);
    // The call takes a left and a right buffer, so the mono samples are passed for both. A
    // negative result is an error code; otherwise it is the number of bytes written.
    int n = lame_encode_buffer_ieee_float(gf, pcm.data(), pcm.data(), int(pcm.size()), out.data(),
                                          int(out.size()));
    if (n < 0) { lame_close(gf); return false; }
    // LAME holds back samples until a frame is full, so without the flush the end of the sound
    // would be lost.
    int m = lame_encode_flush(gf, out.data() + n, int(out.size()) - n);
    if (m < 0) { lame_close(gf); return false; }
    out.resize(size_t(n + m));
    unsigned char tag[8192];
    // The finished Info frame is known only once encoding has ended. LAME puts a placeholder at
    // the start of the stream, and the real frame is copied over it, so this has to come after the
    // flush and before the handle is closed.
    size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
    lame_close(gf);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(f);
}

// ---------------------------------------------------------------------------------------
// Voices

// Spoken lines, in a friendly voice for small children.
const std::map<std::string, std::string>& voiceLines() {
    // Keys are asset names. generateSound looks here first, so a name listed here is spoken even
    // if a sound recipe has the same name.
    static const std::map<std::string, std::string> lines = {
        {"Title.mp3", "Puppy Care!"},
        {"puppy_selection.mp3", "Choose your puppy!"},
        {"goodies.mp3", "Catch the goodies!"},
        {"View_1.mp3", "Let's brush the puppy's teeth!"},
        {"View_2.mp3", "Let's dress up the puppy!"},
        {"View_3.mp3", "What is the puppy dreaming of?"},
        {"View_3_2.mp3", "Connect the dots!"},
        {"View_4.mp3", "Let's groom the puppy at the salon!"},
        {"View_5.mp3", "It's bedtime for the puppy!"},
        {"View_6.mp3", "Let's cook for the puppy!"},
        {"View_7.mp3", "Let's fix up the garden!"},
        {"View_8.mp3", "Let's rescue the puppy!"},
        {"View_9.mp3", "Let's clean the house!"},
        {"View_10.mp3", "The puppy needs a doctor!"},
        {"View_11.mp3", "Let's solve the puzzle!"},
        {"View_12.mp3", "Let's color a picture!"},   // spelt for the speech engine
        {"Apprication_1.mp3", "Great job!"},
        {"Apprication_2.mp3", "Well done!"},
        {"Apprication_3.mp3", "Awesome!"},
        {"Apprication_4.mp3", "Super!"},
        {"Apprication_5.mp3", "Fantastic!"},
        {"Apprication_6.mp3", "You did it!"},
        {"Apprication_7.mp3", "Wonderful!"},
        {"Apprication_8.mp3", "Amazing!"},
        {"Apprication_9.mp3", "Excellent!"},
    };
    return lines;
}

// Runs a program with a fixed argument vector (no shell) and waits for it.
// Returns -1 when it cannot be started, else its exit status.
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the call. The cast is needed
    // because the spawn interface takes non-const strings; the list must end with a null pointer.
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Only standard output is silenced. Error output is left alone, so an engine's own complaints
    // still reach the user.
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno. The p variant searches PATH, so callers
    // pass bare program names.
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait without the child having ended, so that case tries
        // again; any other error gives up.
        if (errno != EINTR) return -1;
    }
    // Status 127 is the usual sign that the program could not be executed in the child, so it is
    // reported like a failed start. speak depends on this to choose its other engine.
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
    // Ended by a signal: it did start, so this counts as a failure of the engine and not as a
    // missing one.
    return 1;
}

bool readWav(const std::string& path, std::vector<float>& out, int& rate) {
    std::ifstream f(path, std::ios::binary);
    // Reads the whole file. One that cannot be opened gives an empty buffer and is turned down by
    // the size check below.
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Numbers are put together byte by byte in WAV's little-endian order, so the result does not
    // depend on the machine.
    auto u32 = [&](size_t o) { return uint32_t(d[o]) | uint32_t(d[o + 1]) << 8 | uint32_t(d[o + 2]) << 16 | uint32_t(d[o + 3]) << 24; };
    auto u16 = [&](size_t o) { return unsigned(d[o]) | unsigned(d[o + 1]) << 8; };
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return false;
    unsigned channels = 0, bits = 0;
    rate = 0;
    // Walks the chunks after the 12-byte header and skips unknown ones. The format chunk must come
    // before the data chunk, since without it channels is still 0 and the data is refused.
    for (size_t o = 12; o + 8 <= d.size();) {
        uint32_t sz = u32(o + 4);
        // A chunk that claims to be longer than the file is cut at the file's end, so a data chunk
        // with an oversized length still yields the samples present.
        size_t body = o + 8, end = std::min(d.size(), body + size_t(sz));
        if (std::memcmp(d.data() + o, "fmt ", 4) == 0 && sz >= 16) {
            if (u16(body) != 1) return false;   // PCM only
            channels = u16(body + 2);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(d.data() + o, "data", 4) == 0) {
            if (channels == 0 || bits != 16) return false;
            // Counts whole frames only: 1001 bytes of 16-bit stereo give 250 frames and the odd
            // byte is ignored.
            size_t frames = (end - body) / (2 * channels);
            out.assign(frames, 0.f);
            for (size_t i = 0; i < frames; ++i) {
                double acc = 0;
                // Channels are averaged into one, and dividing by 32768 maps the samples to -1 up
                // to just below 1.
                for (unsigned c = 0; c < channels; ++c)
                    acc += int16_t(u16(body + (i * channels + c) * 2)) / 32768.0;
                out[i] = float(acc / channels);
            }
            return rate > 0 && !out.empty();
        }
        // Chunks are padded to an even length and the size field leaves the padding out: a chunk
        // of 7 bytes takes up 8.
        o = body + sz + (sz & 1);
    }
    return false;
}

// Speaks text into a WAV file; false with a message when no speech engine works.
bool speak(const std::string& text, std::vector<float>& pcm, int& rate) {
    // An empty TMPDIR is treated like an unset one.
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/pc_voice_XXXXXX.wav";
    // mkstemps replaces the X characters in place, so it needs a writable, zero-terminated copy of
    // the template.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    // The 4 is the length of ".wav", which must stay behind the random part. The file is created
    // at once, which reserves the name.
    int fd = mkstemps(name.data(), 4);
    if (fd < 0) {
        std::fprintf(stderr, "assetgen: cannot create a temporary file for speech\n");
        return false;
    }
    // Only the name is needed from here on; the engine opens the file by itself.
    close(fd);
    std::string wav(name.data());
    // Slower and a little higher than the voice's own manner: friendlier for small children.
    int rc = runProgram({"flite", "-voice", "slt", "--setf", "duration_stretch=1.3", "--setf",
                         "int_f0_target_mean=195", "--setf", "int_f0_target_stddev=38", "-t",
                         text, "-o", wav});
    // A zero exit status is not enough: the file must also parse as 16-bit PCM with at least one
    // frame.
    bool ok = rc == 0 && readWav(wav, pcm, rate);
    // The second engine is tried only when the first could not be started. If flite runs but
    // fails, that line is reported as failed below, so one set of voice lines does not quietly mix
    // two speakers.
    if (!ok && rc == -1) {
        static std::once_flag told;
        // Said once per run, not once for each voice line; call_once also holds when several
        // threads speak.
        std::call_once(told, [] { std::fprintf(stderr, "assetgen: flite not found, speaking with espeak-ng\n"); });
        // The "--" ends the options, so a text that begins with a dash would still be read as
        // text.
        rc = runProgram({"espeak-ng", "-v", "en-us+f3", "-s", "135", "-p", "62", "-w", wav, "--", text});
        ok = rc == 0 && readWav(wav, pcm, rate);
        if (rc == -1)
            std::fprintf(stderr, "assetgen: neither flite nor espeak-ng can be run; install them "
                                 "(scripts/deps.sh) to generate the voice lines\n");
    }
    // Reached on success and failure alike, as nothing returns between creating the file and this
    // line.
    unlink(wav.c_str());
    // An rc of -1 has already been reported above, so this message is for engines that ran but
    // gave no usable result.
    if (!ok && rc != -1) std::fprintf(stderr, "assetgen: speech engine failed for \"%s\"\n", text.c_str());
    return ok;
}

// Cubic (Catmull-Rom) read of a sample array at a fractional position.
double cubicAt(const std::vector<float>& s, double pos) {
    long i = long(std::floor(pos));
    double t = pos - double(i);
    // Positions outside the array read as silence, so the curve may ask for neighbours before the
    // first and after the last sample.
    auto at = [&](long k) { return k < 0 || k >= long(s.size()) ? 0.0 : double(s[size_t(k)]); };
    double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The curve passes through the samples: at t = 0 this gives p1 and as t approaches 1 it tends
    // to p2. p0 and p3 only shape the slope at both ends.
    return p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

// Speaks the text, trims it, changes speed and sample rate in one step, fades, levels and encodes.
// Returns false when speech or encoding fails; no output file is written when the speech step
// fails.
bool makeVoice(const std::string& text, const std::string& outPath) {
    std::vector<float> raw;
    int rate = 0;
    if (!speak(text, raw, rate)) return false;
    // Trim the engine's leading and trailing silence, keeping a short breath around the words.
    float peak = 0;
    for (float v : raw) peak = std::max(peak, std::fabs(v));
    // Without this check a silent recording would have a threshold of zero and nothing would be
    // trimmed.
    if (peak < 1e-4f) {
        std::fprintf(stderr, "assetgen: speech engine gave silence for \"%s\"\n", text.c_str());
        return false;
    }
    size_t a = 0, b = raw.size();
    while (a < b && std::fabs(raw[a]) < peak * 0.02f) ++a;
    while (b > a && std::fabs(raw[b - 1]) < peak * 0.02f) --b;
    // 40 ms at the engine's own rate, for example 640 samples at 16000 Hz. Quiet first and last
    // consonants can fall below the 2 % threshold, and this gives them back.
    size_t margin = size_t(rate * 0.04);
    // The comparison comes first because a is unsigned and the subtraction would wrap round near
    // the start.
    a = a > margin ? a - margin : 0;
    b = std::min(raw.size(), b + margin);
    // Played 8 % faster: the pitch rises by about a semitone and a third.
    const double speed = 1.08;
    // How far to move in the source for each output sample. A 16000 Hz recording gives 1.08 *
    // 16000 / 22050, about 0.784.
    double step = speed * rate / kVoiceRate;
    std::vector<float> out;
    for (double p = double(a); p < double(b); p += step) out.push_back(float(cubicAt(raw, p)));
    size_t fade = size_t(kVoiceRate * 0.01);
    // Fades 220 samples, about 10 ms, at both ends so the cut does not click. The size check
    // protects clips shorter than the fade.
    for (size_t i = 0; i < fade && i < out.size(); ++i) {
        float g = float(i) / float(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    // Levelled last, because interpolation and fades can both change the peak.
    normalize(out, kPeak);
    return encodeMp3(out, kVoiceRate, 64, outPath);
}

// ---------------------------------------------------------------------------------------
// Effects

using Recipe = std::function<Track(Rng&)>;

// Shorthand for the recipes: attack, decay time, release, in seconds. A decay of 0 means the tone
// holds its level until the release.
Env E(double attack, double tau, double release) { return Env{attack, tau, release}; }

// Cheerful little building blocks.
void blip(Track& t, double t0, double f, double amp, double dur = 0.12, Wave w = Wave::Sine) {
    // The decay is a third of the length, so the tone has fallen to about 5 % by its end and long
    // blips ring for longer than short ones.
    tone(t, t0, dur, f, f, amp, w, E(0.003, dur / 3, 0.01));
}
void chirp(Track& t, double t0, double dur, double f0, double f1, double amp, Wave w = Wave::Sine) {
    tone(t, t0, dur, f0, f1, amp, w, E(0.004, dur / 2.5, 0.015));
}
void click(Track& t, Rng& r, double t0, double amp, double fc = 3000, double dur = 0.02) {
    // A band of noise that has decayed to about 2 % at its end. fc sets whether it sounds dull or
    // bright.
    noise(t, r, t0, dur, amp, Biquad::BP, fc, fc, 1.5, E(0.0005, dur / 4, 0.002));
}
void thud(Track& t, Rng& r, double t0, double amp, double f = 110) {
    // The body of the knock is a quick fall in pitch, from 176 to 66 Hz at the default f. The
    // low-passed noise on the next line adds the contact.
    tone(t, t0, 0.18, f * 1.6, f * 0.6, amp, Wave::Sine, E(0.002, 0.05, 0.02));
    noise(t, r, t0, 0.06, amp * 0.5, Biquad::LP, 900, 400, 0.7, E(0.001, 0.015, 0.01));
}
void plop(Track& t, double t0, double amp, double f0 = 300, double f1 = 900) {
    tone(t, t0, 0.09, f0, f1, amp, Wave::Sine, E(0.002, 0.04, 0.015));
}
void arpeggio(Track& t, double t0, const std::vector<int>& notes, double stepS, double noteS, double amp,
              Wave w = Wave::Bell) {
    // Notes start stepS apart but last noteS, so they overlap when noteS is longer. The track must
    // hold the last start plus noteS: four notes at 0.09 s steps lasting 0.45 s end at 0.72 s.
    for (size_t i = 0; i < notes.size(); ++i)
        tone(t, t0 + double(i) * stepS, noteS, midiHz(notes[i]), midiHz(notes[i]), amp, w,
             E(0.004, noteS / 3, 0.03));
}
void sparkle(Track& t, Rng& r, double t0, double dur, int count, double amp, double lo = 2000, double hi = 5000) {
    for (int i = 0; i < count; ++i) {
        // Spread evenly in pitch and not in hertz, so the middle of 2000 to 5000 is about 3162 and
        // the high end does not dominate.
        double f = lo * std::pow(hi / lo, r.uni());
        // Only the start times are kept within dur. A blip can last 0.17 s more, so a sparkle from
        // 0.3 s over 0.4 s needs a track of 0.87 s.
        blip(t, t0 + r.uni() * dur, f, amp * (0.5 + 0.5 * r.uni()), 0.09 + 0.08 * r.uni(), Wave::Sine);
    }
}
// Wet splash or rustle: many tiny noise grains.
void grains(Track& t, Rng& r, double t0, double dur, int count, double amp, double fc, double spread,
            double grain = 0.015) {
    for (int i = 0; i < count; ++i) {
        // spread is a factor in both directions: 2500 with a spread of 2 gives centres from 1250
        // to 5000 Hz.
        double f = fc * std::pow(spread, r.bip());
        noise(t, r, t0 + r.uni() * dur, grain, amp * (0.4 + 0.6 * r.uni()), Biquad::BP, f, f, 3.0,
              E(0.001, grain / 3, 0.003));
    }
}
void bubbles(Track& t, Rng& r, double t0, double dur, int count, double amp, double lo, double hi) {
    for (int i = 0; i < count; ++i) {
        double f = lo + (hi - lo) * r.uni();
        // The rise to 1.8 times the starting pitch within 50 ms makes the tone sound like a
        // bubble.
        tone(t, t0 + r.uni() * dur, 0.05, f, f * 1.8, amp * (0.5 + 0.5 * r.uni()), Wave::Sine, E(0.002, 0.02, 0.01));
    }
}
// Rubbing (brush on teeth, towel, comb): noise with strokes in whole cycles of the loop.
Track rub(Rng& r, double len, double strokeHz, double fc, double q, double amp, double depth) {
    Track t(len, true);
    // The stroke rate is fitted to the loop here, before the gain function captures it, so a
    // stroke is never cut off at the loop point.
    double sf = wholeCycles(t, strokeHz);
    loopNoise(t, r, amp, {Biquad(Biquad::BP, fc, q), Biquad(Biquad::HP, 300, 0.7)}, [=](double x) {
        // Squaring s makes the strokes short and the pauses between them longer. With a depth of
        // 0.7 the level runs from 0.3 to 1 and is 0.475 halfway through the swing.
        double s = 0.5 + 0.5 * std::sin(2 * kPi * sf * x);
        return 1 - depth + depth * s * s;
    });
    return t;
}
Track motor(Rng& r, double len, double hz, double amp, double noiseAmp, double noiseFc, Wave w = Wave::Saw) {
    Track t(len, true);
    loopTone(t, hz, amp, w, 0, 0);
    // A weaker octave above gives the hum some body. Both tones are fitted to the loop separately.
    loopTone(t, hz * 2, amp * 0.35, Wave::Sine, 0, 0);
    // With no noise wanted nothing is drawn from r.
    if (noiseAmp > 0)
        loopNoise(t, r, noiseAmp, {Biquad(Biquad::BP, noiseFc, 0.8)}, [](double) { return 1.0; });
    return t;
}
Track water(Rng& r, double len, double fc, double amp, double gurgle) {
    Track t(len, true);
    // 3 Hz over a 1.5 s loop would be 4.5 cycles; it is rounded to 5, so the ripple runs at about
    // 3.33 Hz.
    double wf = wholeCycles(t, 3.0);
    // The two filters leave a broad band from half of fc to twice fc, 2000 to 8000 Hz for an fc of
    // 4000. The ripple moves the level only between 0.7 and 1.
    loopNoise(t, r, amp, {Biquad(Biquad::HP, fc * 0.5, 0.7), Biquad(Biquad::LP, fc * 2, 0.7)},
              [=](double x) { return 0.85 + 0.15 * std::sin(2 * kPi * wf * x); });
    if (gurgle > 0) {
        Rng r2 = r;   // bubbles wrap around the loop end (circular track)
        // About 14 bubbles for each second of the loop, 28 for 2 s.
        bubbles(t, r2, 0, len, int(len * 14), gurgle, 400, 1200);
    }
    return t;
}

const std::map<std::string, Recipe>& recipes() {
    // The table is built once, but a recipe runs only when its sound is asked for, with an Rng
    // seeded for that name. So adding or reordering entries does not change other sounds. Whether
    // a sound loops is decided by the Track its recipe returns.
    static const std::map<std::string, Recipe> m = {
        // --- interface
        {"btn_tap.mp3", [](Rng& r) { Track t(0.14, false); plop(t, 0, 0.8, 500, 1100); click(t, r, 0, 0.3, 4000); return t; }},
        {"tap.mp3", [](Rng& r) { Track t(0.1, false); blip(t, 0, 1320, 0.7, 0.08); click(t, r, 0, 0.3, 5000); return t; }},
        {"Level_Tap.mp3", [](Rng&) { Track t(0.32, false); chirp(t, 0, 0.12, 520, 1040, 0.7, Wave::Tri);
             blip(t, 0.1, 1568, 0.5, 0.2, Wave::Bell); return t; }},
        {"Level_Up.mp3", [](Rng& r) { Track t(0.9, false); arpeggio(t, 0, {72, 76, 79, 84}, 0.09, 0.45, 0.5);
             sparkle(t, r, 0.3, 0.4, 8, 0.15); return t; }},
        {"Complete.mp3", [](Rng& r) { Track t(1.1, false); arpeggio(t, 0, {79, 84, 88, 91}, 0.07, 0.7, 0.45);
             sparkle(t, r, 0.2, 0.6, 12, 0.12, 3000, 7000); return t; }},
        {"FullScreen.mp3", [](Rng& r) { Track t(1.7, false);
             arpeggio(t, 0, {67, 72, 76}, 0.12, 0.25, 0.4, Wave::Square);
             // The held chord enters at 0.36 s, where the fourth note of the 0.12 s steps would
             // fall, and ends at 1.56 s, inside the 1.7 s track.
             tone(t, 0.36, 1.2, midiHz(79), midiHz(79), 0.4, Wave::Square, E(0.01, 0.6, 0.2), 5.5, 0.006);
             tone(t, 0.36, 1.2, midiHz(72), midiHz(72), 0.25, Wave::Tri, E(0.01, 0.6, 0.2));
             tone(t, 0.36, 1.2, midiHz(76), midiHz(76), 0.25, Wave::Tri, E(0.01, 0.6, 0.2));
             sparkle(t, r, 0.4, 1.0, 20, 0.12, 3000, 8000); return t; }},
        {"Sleep_Lullaby.mp3", [](Rng&) { Track t(7.6, false);   // a slow music-box tune in three
             const int tune[] = {76, 76, 79, 76, 76, 79, 76, 79, 84, 83, 81, 81, 79, 74, 76, 77, 74, 74, 76, 77, 72};
             const double beat = 0.24;
             double at = 0;
             for (size_t i = 0; i < std::size(tune); ++i) {
                 // Notes come in groups of three: two of one beat and one of two beats. The 21
                 // notes take 7 * 4 * 0.24 = 6.72 s, and the last one has faded by 6.94 s, so the
                 // track's 7.6 s leave a moment of rest.
                 const double len = (i % 3 == 2) ? 2 * beat : beat;
                 tone(t, at, 0.7, midiHz(tune[i]), midiHz(tune[i]), 0.32, Wave::Bell, E(0.003, 0.25, 0.2));
                 // A soft bass two octaves down joins the first note of each group.
                 if (i % 3 == 0) tone(t, at, 0.9, midiHz(tune[i] - 24), midiHz(tune[i] - 24), 0.12, Wave::Sine, E(0.01, 0.4, 0.3));
                 at += len;
             }
             return t; }},
        {"puzzle_complete.mp3", [](Rng& r) { Track t(1.5, false);
             arpeggio(t, 0, {72, 74, 76, 79, 84}, 0.1, 0.5, 0.45, Wave::Pluck);
             tone(t, 0.5, 0.9, midiHz(88), midiHz(88), 0.3, Wave::Bell, E(0.005, 0.35, 0.1));
             sparkle(t, r, 0.5, 0.8, 14, 0.12); return t; }},
        {"effect_clap.mp3", [](Rng& r) { Track t(1.6, false);
             for (int i = 0; i < 70; ++i) {   // a small crowd clapping, thinning out
                 // The power pushes claps towards the start: a draw of 0.5 lands at about 0.49 s,
                 // not at 0.65. The level also drops with time, to about a fifth for the latest
                 // ones.
                 double at = 1.3 * std::pow(r.uni(), 1.4), f = 1200 + 1400 * r.uni();
                 noise(t, r, at, 0.03, 0.5 * (0.5 + 0.5 * r.uni()) * (1 - at / 1.6), Biquad::BP, f, f, 1.2, E(0.0005, 0.008, 0.004));
             }
             return t; }},
        {"Think.mp3", [](Rng&) { Track t(0.9, false);
             // The pitch glides up an octave with no decay, while the arpeggio on the next line
             // supplies the sparkle above it.
             tone(t, 0, 0.85, midiHz(72), midiHz(84), 0.35, Wave::Sine, E(0.05, 0, 0.2), 7, 0.02);
             arpeggio(t, 0.05, {84, 88, 91, 96}, 0.15, 0.3, 0.25); return t; }},
        {"Plz_Sound.mp3", [](Rng&) { Track t(0.5, false);   // "uh-oh": not there, try again
             tone(t, 0, 0.18, midiHz(67), midiHz(67), 0.5, Wave::Tri, E(0.005, 0, 0.04));
             tone(t, 0.2, 0.28, midiHz(62), midiHz(60), 0.5, Wave::Tri, E(0.005, 0.15, 0.06)); return t; }},
        {"slide_puzzle.mp3", [](Rng& r) { Track t(0.25, false);
             noise(t, r, 0, 0.18, 0.5, Biquad::BP, 1500, 3000, 1.5, E(0.01, 0.08, 0.05)); click(t, r, 0.18, 0.5, 1800, 0.03); return t; }},
        {"Pencile_select.mp3", [](Rng& r) { Track t(0.15, false); click(t, r, 0, 0.6, 2500); blip(t, 0.01, 1760, 0.4, 0.1, Wave::Tri); return t; }},
        {"coloring_next_picture.mp3", [](Rng& r) { Track t(0.5, false);   // a page turning
             noise(t, r, 0, 0.45, 0.6, Biquad::BP, 800, 4000, 0.8, E(0.05, 0, 0.2)); return t; }},
        {"coloring_trash.mp3", [](Rng& r) { Track t(0.6, false);   // paper crumpling
             grains(t, r, 0, 0.5, 60, 0.6, 2500, 2.0, 0.012); return t; }},
        // --- praise and particles
        {"Effect_Teth.mp3", [](Rng& r) { Track t(0.6, false); sparkle(t, r, 0, 0.35, 10, 0.35, 2500, 6000);
             chirp(t, 0, 0.25, 1200, 2400, 0.2); return t; }},
        // --- kit and tools
        {"Putitem.mp3", [](Rng& r) { Track t(0.25, false); plop(t, 0, 0.7, 250, 600); click(t, r, 0, 0.2, 1500); return t; }},
        {"Put_Try.mp3", [](Rng&) { Track t(0.35, false); tone(t, 0, 0.3, 2637, 2637, 0.4, Wave::Bell, E(0.001, 0.07, 0.05));
             tone(t, 0, 0.3, 3520, 3520, 0.2, Wave::Sine, E(0.001, 0.05, 0.05)); return t; }},
        {"Plate_enter.mp3", [](Rng& r) { Track t(0.4, false); noise(t, r, 0, 0.35, 0.6, Biquad::BP, 500, 2500, 1.0, E(0.12, 0, 0.2)); return t; }},
        {"Ring_spin.mp3", [](Rng& r) { Track t(0.45, false);
             // Each click is a little brighter and quieter than the one before, from 3000 to 4300
             // Hz and down to about a fifth of the first level.
             for (int i = 0; i < 14; ++i) click(t, r, i * 0.028, 0.5 * (1 - i / 16.0), 3000 + 100 * i, 0.015);
             tone(t, 0, 0.4, 600, 900, 0.15, Wave::Tri, E(0.01, 0.2, 0.05)); return t; }},
        {"Scissor_cut.mp3", [](Rng& r) { Track t(0.2, false); noise(t, r, 0, 0.08, 0.6, Biquad::HP, 4000, 6000, 0.7, E(0.002, 0.02, 0.01));
             click(t, r, 0.07, 0.7, 3500, 0.02); return t; }},
        {"Nail_Cut.mp3", [](Rng& r) { Track t(0.15, false); click(t, r, 0, 0.8, 2800, 0.025); click(t, r, 0.01, 0.4, 6000, 0.015); return t; }},
        {"Nail_scrub.mp3", [](Rng& r) { return rub(r, 1.0, 5, 3500, 1.2, 0.9, 0.8); }},
        {"Teeth_Tool4.mp3", [](Rng&) { Track t(0.2, false); plop(t, 0, 0.8, 400, 1200); return t; }},
        {"Teeth_jums.mp3", [](Rng&) { Track t(0.2, false); chirp(t, 0, 0.15, 1800, 2600, 0.5, Wave::Tri); return t; }},
        {"Teeth_plucker.mp3", [](Rng&) { Track t(0.22, false); chirp(t, 0, 0.06, 900, 1500, 0.6); plop(t, 0.08, 0.4, 700, 300); return t; }},
        {"sc3_kremica.mp3", [](Rng& r) { Track t(0.35, false);   // a squish of cream
             noise(t, r, 0, 0.3, 0.6, Biquad::BP, 500, 1400, 2.0, E(0.02, 0.1, 0.05)); bubbles(t, r, 0, 0.25, 4, 0.2, 300, 700); return t; }},
        {"shampoo_drop.mp3", [](Rng&) { Track t(0.3, false); tone(t, 0, 0.2, 350, 1100, 0.7, Wave::Sine, E(0.003, 0.08, 0.03)); return t; }},
        {"Oil_drop.mp3", [](Rng&) { Track t(0.35, false); tone(t, 0, 0.14, 600, 1800, 0.7, Wave::Sine, E(0.002, 0.05, 0.03));
             tone(t, 0.12, 0.15, 900, 2200, 0.25, Wave::Sine, E(0.002, 0.04, 0.03)); return t; }},
        {"Bendeg.mp3", [](Rng& r) { Track t(0.3, false);   // sticking a plaster on: soft pat
             thud(t, r, 0, 0.6, 180); noise(t, r, 0, 0.12, 0.3, Biquad::BP, 2000, 1200, 1.0, E(0.003, 0.04, 0.02)); return t; }},
        {"remove_bandaid1.mp3", [](Rng& r) { Track t(0.35, false); noise(t, r, 0, 0.3, 0.6, Biquad::BP, 1500, 4500, 1.3, E(0.01, 0, 0.05)); return t; }},
        {"remove_bandaid2.mp3", [](Rng& r) { Track t(0.4, false); grains(t, r, 0, 0.3, 40, 0.7, 3000, 1.6, 0.01); return t; }},
        {"remove_bandaid3.mp3", [](Rng& r) { Track t(0.3, false); noise(t, r, 0, 0.22, 0.6, Biquad::BP, 4000, 1800, 1.3, E(0.005, 0.08, 0.04));
             plop(t, 0.2, 0.3, 900, 500); return t; }},
        {"BP_Check.mp3", [](Rng&) { Track t(0.16, false); tone(t, 0, 0.12, 1760, 1760, 0.5, Wave::Square, E(0.003, 0, 0.02)); return t; }},
        {"thermomiter.mp3", [](Rng&) { Track t(0.7, false);
             for (int i = 0; i < 3; ++i) tone(t, i * 0.2, 0.12, 2093, 2093, 0.45, Wave::Square, E(0.003, 0, 0.02));
             return t; }},
        {"Heartbeat_Check.mp3", [](Rng& r) { Track t(0.3, false); thud(t, r, 0, 0.8, 60); thud(t, r, 0.15, 0.55, 55); return t; }},
        {"Hemar_Tap.mp3", [](Rng& r) { Track t(0.2, false); click(t, r, 0, 0.8, 2200, 0.03);
             tone(t, 0, 0.18, 1900, 1900, 0.25, Wave::Bell, E(0.001, 0.04, 0.03)); thud(t, r, 0, 0.4, 140); return t; }},
        {"Time_Clock.mp3", [](Rng& r) { Track t(2.0, false);
             // Two alternating pitches make tick and tock. The last tick falls at 1.77 s, so if
             // the 2 s clip is repeated back to back the 0.25 s spacing carries on.
             for (int i = 0; i < 8; ++i) click(t, r, 0.02 + i * 0.25, 0.6, i % 2 ? 2200 : 3000, 0.02);
             return t; }},
        {"injection_Push.mp3", [](Rng& r) { Track t(1.5, false);   // plunger squeak then a soft hiss
             tone(t, 0, 0.35, 900, 1400, 0.35, Wave::Tri, E(0.02, 0, 0.05), 18, 0.03);
             noise(t, r, 0.3, 1.1, 0.4, Biquad::BP, 5000, 4000, 1.0, E(0.05, 0.5, 0.2)); return t; }},
        {"open_mouth.mp3", [](Rng&) { Track t(0.3, false); tone(t, 0, 0.25, 300, 700, 0.6, Wave::Tri, E(0.01, 0.1, 0.05)); return t; }},
        {"Tith_spry.mp3", [](Rng& r) { Track t(0.5, false); noise(t, r, 0, 0.45, 0.6, Biquad::HP, 3500, 3000, 0.7, E(0.01, 0.2, 0.1)); return t; }},
        {"Spray.mp3", [](Rng& r) { Track t(1.2, false);
             noise(t, r, 0, 1.15, 0.6, Biquad::HP, 3000, 2500, 0.7, E(0.015, 0.5, 0.25)); return t; }},
        // --- bedroom, garden, house
        {"Sleap_Dust.mp3", [](Rng& r) { Track t(0.7, false); noise(t, r, 0, 0.4, 0.5, Biquad::BP, 600, 2500, 1.0, E(0.1, 0, 0.2));
             grains(t, r, 0.3, 0.35, 25, 0.4, 2500, 1.5); return t; }},
        {"Sleap_Dust1.mp3", [](Rng& r) { Track t(0.45, false); grains(t, r, 0, 0.35, 30, 0.6, 2200, 1.8); return t; }},
        {"Sleep_tool1.mp3", [](Rng& r) { Track t(0.35, false); noise(t, r, 0, 0.3, 0.6, Biquad::BP, 1200, 3000, 1.2, E(0.05, 0, 0.15)); return t; }},
        {"Pipe_Water.mp3", [](Rng& r) { Track t(2.0, false); noise(t, r, 0, 1.95, 0.5, Biquad::BP, 900, 1300, 0.8, E(0.1, 0, 0.4));
             bubbles(t, r, 0, 1.7, 22, 0.25, 300, 900); return t; }},
        {"Water_Pouring.mp3", [](Rng& r) { Track t(1.3, false); noise(t, r, 0, 1.25, 0.45, Biquad::BP, 1400, 900, 0.9, E(0.05, 0, 0.3));
             bubbles(t, r, 0, 1.1, 20, 0.3, 500, 1400); return t; }},
        {"add_water.mp3", [](Rng& r) { Track t(1.0, false); noise(t, r, 0, 0.95, 0.45, Biquad::BP, 1200, 800, 0.9, E(0.04, 0, 0.25));
             bubbles(t, r, 0, 0.8, 14, 0.3, 500, 1300); return t; }},
        {"Put_in_Water.mp3", [](Rng& r) { Track t(0.45, false); plop(t, 0, 0.7, 200, 700); grains(t, r, 0.03, 0.2, 20, 0.3, 3000, 1.6); return t; }},
        {"Water_Drink.mp3", [](Rng& r) { Track t(1.0, false);   // lapping
             for (int i = 0; i < 5; ++i) { plop(t, 0.05 + i * 0.19, 0.55, 300, 800); grains(t, r, 0.05 + i * 0.19, 0.05, 5, 0.2, 2500, 1.5); }
             return t; }},
        {"dog_eat1.mp3", [](Rng& r) { Track t(2.4, false);   // crunching kibble
             // Nine bites 0.26 s apart; the last starts at 2.13 s and is over before the track
             // ends at 2.4 s.
             for (int i = 0; i < 9; ++i) grains(t, r, 0.05 + i * 0.26, 0.1, 14, 0.6, 1800, 2.0, 0.012);
             return t; }},
        {"dog_eat2.mp3", [](Rng& r) { Track t(1.8, false);
             for (int i = 0; i < 7; ++i) { grains(t, r, 0.05 + i * 0.25, 0.08, 10, 0.55, 1500, 2.0, 0.014); plop(t, 0.1 + i * 0.25, 0.2, 200, 350); }
             return t; }},
        {"Food_floow.mp3", [](Rng& r) { Track t(1.5, false); grains(t, r, 0, 1.3, 160, 0.45, 2500, 2.0, 0.01); return t; }},
        {"Pouring_Food.mp3", [](Rng& r) { Track t(1.8, false); grains(t, r, 0, 1.6, 200, 0.45, 2000, 2.0, 0.01); return t; }},
        {"AddSoalt.mp3", [](Rng& r) { Track t(0.5, false); grains(t, r, 0, 0.45, 60, 0.45, 5000, 1.5, 0.006); return t; }},
        // --- kitchen
        {"Oven_open.mp3", [](Rng& r) { Track t(0.5, false); tone(t, 0, 0.35, 320, 480, 0.25, Wave::Saw, E(0.02, 0, 0.1), 12, 0.04);
             thud(t, r, 0.33, 0.6, 120); return t; }},
        {"Oven_Close.mp3", [](Rng& r) { Track t(0.4, false); noise(t, r, 0, 0.15, 0.3, Biquad::BP, 800, 400, 1.0, E(0.03, 0, 0.05));
             thud(t, r, 0.14, 0.9, 100); click(t, r, 0.14, 0.4, 2500, 0.02); return t; }},
        {"oven_prosses.mp3", [](Rng& r) { Track t(3.2, false);   // humming oven with a soft tick
             tone(t, 0, 3.2, 110, 110, 0.25, Wave::Saw, E(0.2, 0, 0.3));
             noise(t, r, 0, 3.2, 0.2, Biquad::BP, 700, 700, 0.8, E(0.2, 0, 0.3));
             for (int i = 0; i < 6; ++i) click(t, r, 0.2 + i * 0.5, 0.3, 3000, 0.015);
             return t; }},
        {"Oven_end.mp3", [](Rng&) { Track t(1.3, false);   // ding!
             tone(t, 0, 1.25, 1760, 1760, 0.5, Wave::Bell, E(0.002, 0.35, 0.2)); tone(t, 0, 1.25, 2637, 2637, 0.2, Wave::Sine, E(0.002, 0.25, 0.2)); return t; }},
        {"egg_creck.mp3", [](Rng& r) { Track t(0.85, false); for (int i = 0; i < 3; ++i) click(t, r, 0.05 + i * 0.22, 0.7, 2000 + 300 * i, 0.03);
             return t; }},
        {"egg_break.mp3", [](Rng& r) { Track t(1.0, false); click(t, r, 0, 0.7, 1800, 0.04); grains(t, r, 0.02, 0.15, 25, 0.4, 3000, 1.8);
             plop(t, 0.25, 0.5, 150, 400); plop(t, 0.4, 0.3, 200, 450); return t; }},
        {"egg_mix.mp3", [](Rng& r) { Track t(2.4, false);   // a whisk in a bowl
             // Strokes of 0.14 s every 0.15 s, starting alternately at 1500 and 2000 Hz, give the
             // back and forth of the whisk. The last ends at 2.39 s, just inside the track.
             for (int i = 0; i < 16; ++i) noise(t, r, i * 0.15, 0.14, 0.5, Biquad::BP, 1500 + 500 * (i % 2), 2500, 2.0, E(0.03, 0, 0.06));
             for (int i = 0; i < 8; ++i) tone(t, 0.1 + i * 0.3, 0.1, 2300, 2300, 0.12, Wave::Bell, E(0.001, 0.03, 0.02));
             return t; }},
        {"Soup_flow.mp3", [](Rng& r) { Track t(2.0, false); noise(t, r, 0, 1.95, 0.45, Biquad::BP, 700, 1000, 0.8, E(0.1, 0, 0.4));
             bubbles(t, r, 0, 1.7, 25, 0.3, 250, 700); return t; }},
        // --- loops (whole cycles, no fades at the edges)
        {"Brush.mp3", [](Rng& r) { return rub(r, 1.2, 5, 3000, 0.9, 0.9, 0.7); }},
        {"Teeth_Tool2.mp3", [](Rng& r) { return rub(r, 1.2, 6, 4000, 1.0, 0.9, 0.75); }},
        {"Teeth_Tongue.mp3", [](Rng& r) { return rub(r, 1.5, 3, 2200, 1.2, 0.9, 0.6); }},
        {"Color_Brush.mp3", [](Rng& r) { return rub(r, 1.2, 3, 2500, 0.8, 0.7, 0.5); }},
        {"Comb_Rub.mp3", [](Rng& r) { return rub(r, 1.2, 8, 5000, 1.5, 0.9, 0.8); }},
        {"towel_Aly.mp3", [](Rng& r) { return rub(r, 1.5, 2.5, 1500, 0.7, 0.9, 0.6); }},
        {"Teeth_Tool3.mp3", [](Rng& r) {   // scraper: rasping with a faint buzz
             // Both 7 Hz rates round to the same 8 cycles over 1.2 s, so buzz and strokes stay in
             // step. The wobble lowers the buzz where the rubbing is loudest, so it comes through
             // between strokes.
             Track t = rub(r, 1.2, 7, 3500, 2.0, 0.8, 0.85); loopTone(t, 180, 0.08, Wave::Saw, 7, 0.8); return t; }},
        {"Teeth_Tool6.mp3", [](Rng& r) { return motor(r, 1.2, 150, 0.3, 0.25, 3000, Wave::Square); }},   // electric brush
        {"Hair_trimmer.mp3", [](Rng& r) { return motor(r, 1.2, 120, 0.35, 0.3, 4000, Wave::Saw); }},
        {"Blower.mp3", [](Rng& r) {
             Track t(1.5, true);
             loopNoise(t, r, 0.9, {Biquad(Biquad::LP, 2500, 0.7), Biquad(Biquad::HP, 200, 0.7)}, [](double) { return 1.0; });
             loopTone(t, 220, 0.08, Wave::Saw); return t; }},
        {"Fan.mp3", [](Rng& r) {
             Track t(1.2, true);
             // 12 Hz over 1.2 s is 14.4 cycles, rounded to 14, so the swish runs at about 11.7 Hz.
             double bf = wholeCycles(t, 12);   // blade swish
             loopNoise(t, r, 0.9, {Biquad(Biquad::LP, 1500, 0.7)}, [=](double x) { return 0.7 + 0.3 * std::sin(2 * kPi * bf * x); });
             loopTone(t, 90, 0.12, Wave::Sine); return t; }},
        {"GrassCuter.mp3", [](Rng& r) { Track t = motor(r, 1.2, 85, 0.4, 0.35, 2500, Wave::Saw); loopTone(t, 42.5, 0.15, Wave::Square); return t; }},
        {"Shower.mp3", [](Rng& r) { return water(r, 1.5, 4000, 0.9, 0.0); }},
        {"Fountain.mp3", [](Rng& r) { return water(r, 2.0, 1800, 0.7, 0.25); }},
        {"Mixing.mp3", [](Rng& r) { Track t = rub(r, 1.2, 2.5, 1200, 1.5, 0.7, 0.5);   // stirring soup
             Rng r2 = r; bubbles(t, r2, 0, 1.2, 10, 0.2, 250, 600); return t; }},
        {"soap_mask.mp3", [](Rng& r) { Track t = rub(r, 1.5, 3, 2000, 1.0, 0.6, 0.5);   // foamy lather
             Rng r2 = r; bubbles(t, r2, 0, 1.5, 40, 0.2, 900, 2500); return t; }},
        {"Stove.mp3", [](Rng& r) {
             Track t(1.5, true);
             loopNoise(t, r, 0.8, {Biquad(Biquad::BP, 600, 0.6)}, [](double) { return 1.0; });
             Rng r2 = r; grains(t, r2, 0, 1.5, 30, 0.3, 3500, 1.5); return t; }},   // gas flame with crackle
    };
    return m;
}

// Connect-the-dots notes climb a major scale, one step per dot.
bool connectNote(const std::string& name, Track& t) {
    int k = 0;
    // The range check keeps the index into scale valid. t is left untouched when the name is
    // turned down, so the caller can go on to its other choices.
    if (std::sscanf(name.c_str(), "Connect_Snd%d.mp3", &k) != 1 || k < 1 || k > 8) return false;
    static const int scale[8] = {72, 74, 76, 77, 79, 81, 83, 84};
    t = Track(0.45, false);
    tone(t, 0, 0.4, midiHz(scale[k - 1]), midiHz(scale[k - 1]), 0.5, Wave::Bell, E(0.003, 0.14, 0.05));
    // A quieter octave above that decays faster, which brightens only the start of the note.
    tone(t, 0, 0.4, midiHz(scale[k - 1] + 12), midiHz(scale[k - 1] + 12), 0.15, Wave::Sine, E(0.003, 0.08, 0.05));
    return true;
}

// Fallback for an effect without a recipe of its own: a friendly two-note blip, so a new
// name in the manifest still gets a sound (and a log line).
Track genericEffect(const std::string& name, Rng& r) {
    Track t(0.35, false);
    // The pitch comes from the name's seed, so different unknown names tend to sound different,
    // and each keeps its pitch from run to run.
    double f = 500 + 700 * r.uni();
    blip(t, 0, f, 0.6, 0.15, Wave::Tri);
    // The second note is a fifth higher and ends at 0.32 s, inside the 0.35 s track.
    blip(t, 0.14, f * 1.5, 0.5, 0.18, Wave::Tri);
    std::fprintf(stderr, "assetgen: no sound recipe for %s, using a generic blip\n", name.c_str());
    return t;
}

// ---------------------------------------------------------------------------------------
// Background tune: 12 bars at 120 bpm (24 s), C major, I-V-vi-IV; rendered on a circular
// track so it loops cleanly.

Track backgroundMusic(Rng& r) {
    const double beat = 0.5;   // 22050 samples: every note starts on a whole sample
    const int bars = 12;
    Track t(bars * 4 * beat, true);
    // MIDI notes with the root first and the fifth last; the bass below picks ch[0] and ch[2] and
    // depends on that order.
    const int chords[4][3] = {{48, 52, 55}, {43, 47, 50}, {45, 48, 52}, {41, 45, 48}};   // C G Am F
    // Melody: (midi or 0 for rest, length in eighths), four bars per phrase, three phrases.
    const std::vector<std::pair<int, int>> melody = {
        // phrase A
        {76, 2}, {79, 2}, {84, 2}, {79, 2},  {74, 2}, {79, 2}, {83, 4},
        {81, 2}, {76, 2}, {72, 2}, {76, 2},  {77, 2}, {76, 2}, {74, 4},
        // phrase A'
        {76, 2}, {79, 2}, {84, 2}, {86, 2},  {83, 2}, {79, 2}, {74, 4},
        {72, 2}, {76, 2}, {81, 2}, {79, 2},  {77, 1}, {76, 1}, {74, 2}, {72, 4},
        // phrase B
        {84, 1}, {83, 1}, {84, 2}, {79, 2}, {76, 2},  {79, 1}, {81, 1}, {83, 2}, {79, 4},
        {81, 1}, {79, 1}, {76, 2}, {72, 2}, {76, 2},  {77, 2}, {74, 2}, {72, 4},
    };
    double at = 0;
    // Each phrase adds up to 32 eighths and the three to 96, which is exactly 12 bars. An edit has
    // to keep that sum, or the tune no longer fits the chords and the loop.
    for (auto [note, eighths] : melody) {
        double dur = eighths * beat / 2;
        // Rests take up time but sound nothing. Notes ring slightly into the next one; the last
        // starts at 23 s and lasts 1.1 s, so its final 0.1 s wraps round to the start of the loop.
        if (note > 0)
            tone(t, at, dur * 0.95 + 0.15, midiHz(note), midiHz(note), 0.30, Wave::Pluck,
                 E(0.008, 0.35, 0.08), 5.0, 0.004);
        at += dur;
    }
    for (int bar = 0; bar < bars; ++bar) {
        // The four chords repeat three times over the twelve bars, once under each phrase.
        const int* ch = chords[bar % 4];
        double b0 = bar * 4 * beat;
        // Bass: root on 1 and 3, fifth on the "and" of 4.
        tone(t, b0, beat * 1.5, midiHz(ch[0] - 12), midiHz(ch[0] - 12), 0.35, Wave::Tri, E(0.005, 0.4, 0.05));
        tone(t, b0 + 2 * beat, beat * 1.2, midiHz(ch[0] - 12), midiHz(ch[0] - 12), 0.3, Wave::Tri, E(0.005, 0.4, 0.05));
        tone(t, b0 + 3.5 * beat, beat * 0.5, midiHz(ch[2] - 12), midiHz(ch[2] - 12), 0.25, Wave::Tri, E(0.005, 0.2, 0.04));
        // Chord off-beats, soft and short.
        for (int k = 0; k < 4; ++k)
            for (int n = 0; n < 3; ++n)
                tone(t, b0 + (k + 0.5) * beat, beat * 0.4, midiHz(ch[n] + 12), midiHz(ch[n] + 12), 0.07,
                     Wave::Sine, E(0.005, 0.12, 0.04));
        // Soft percussion: kick on 1 and 3, a light clap on 2 and 4, shaker on eighths.
        for (int k = 0; k < 4; ++k) {
            double bt = b0 + k * beat;
            // The kick is a sine dropping fast from 140 to 50 Hz. Being a pure tone it uses no
            // random numbers, unlike the clap and shaker.
            if (k % 2 == 0) tone(t, bt, 0.16, 140, 50, 0.45, Wave::Sine, E(0.002, 0.05, 0.03));
            else noise(t, r, bt, 0.09, 0.16, Biquad::BP, 1800, 1500, 1.0, E(0.002, 0.025, 0.02));
            // Two shaker hits per beat, the first slightly louder, to mark the pulse.
            for (int e = 0; e < 2; ++e)
                noise(t, r, bt + e * beat / 2, 0.04, e ? 0.05 : 0.08, Biquad::HP, 7000, 7000, 0.7,
                      E(0.001, 0.012, 0.01));
        }
    }
    return t;
}

}  // namespace

// Chooses how to make a sound by its name: spoken lines first, then the music, the dot notes, the
// recipes, and last the generic blip. An unknown name therefore still produces a file. Spoken
// lines go their own way through makeVoice; the others share the clean-up below. Returns false
// when the file cannot be made.
bool generateSound(const AssetEntry& e, const std::string& outPath) {
    auto v = voiceLines().find(e.name);
    if (v != voiceLines().end()) return makeVoice(v->second, outPath);

    // Seeded with the asset's name and not the output path, so the same sound comes out in
    // whichever folder it is written to.
    Rng rng(e.name);
    // Only a placeholder: whichever branch is taken below replaces it, connectNote through its
    // reference parameter.
    Track t(0.1, false);
    bool loop = false;
    if (e.name == "background_music.mp3") {
        t = backgroundMusic(rng);
    } else if (connectNote(e.name, t)) {
    } else {
        auto it = recipes().find(e.name);
        t = (it != recipes().end() && it->second) ? it->second(rng) : genericEffect(e.name, rng);
    }
    // Read after the track is made, because the recipe decides it; it then controls both the
    // filter passes and the fade.
    loop = t.loop;
    // Goes before the fade, because the filter can leave a small remainder at the end that the
    // fade then brings to zero.
    removeDc(t.s, loop);
    if (!loop) {
        // One-shots end on silence: a short fade guards against a cut tail.
        size_t fade = std::min(t.s.size(), size_t(kRate * 0.004));
        // Counts back from the end: i = 0 is the last sample and becomes 0, and the fade covers
        // 176 samples. Loops skip this, as a fade would leave a dip at the loop point.
        for (size_t i = 0; i < fade; ++i) t.s[t.s.size() - 1 - i] *= float(i) / float(fade);
    }
    // Comes last because both the filter and the fade can change the peak.
    normalize(t.s, kPeak);
    // The music gets a somewhat higher bit rate than the effects.
    const int kbps = e.name == "background_music.mp3" ? 96 : 80;
    if (!encodeMp3(t.s, kRate, kbps, outPath)) {
        std::fprintf(stderr, "assetgen: MP3 encoding failed for %s\n", e.name.c_str());
        return false;
    }
    return true;
}

}  // namespace gen
