#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// One sine wave of an instrument's tone.
struct Partial {
    double ratio = 1;  ///< Of the note's frequency.
    double level = 1;
};

/// A timbre. Times are in seconds; assets/README.md explains each setting.
struct Instrument {
    std::vector<Partial> partials;
    double level = 1;
    double attack = 0.004;
    double decay = 0;
    double damping = 0;
    double release = 0.05;
    double slide = 0;
    double slideTime = 0.05;
    double vibrato = 0;
    double noise = 0;
    double lowpass = 0;
    double highpass = 0;
    double echo = 0;
};

struct Note {
    std::size_t instrument = 0;  ///< An index into the score's instruments.
    double start = 0;            ///< Seconds.
    double length = 0;           ///< Seconds until the release begins.
    int key = 0;                 ///< Semitones from the A above middle C.
    double strength = 1;
};

/// A piece of music or a sound effect, as notes in time.
struct Score {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    double peak = 0.5;  ///< The loudest sample, as a share of full scale.
    double room = 0;    ///< Seconds in which the echo dies away.

    /// Reads the text form that assets/README.md describes. Empty for a faulty text, and then `problem`
    /// is told why.
    static std::optional<Score> Parse(std::string_view text, std::string* problem = nullptr);
};

}  // namespace ember
