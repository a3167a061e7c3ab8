// Turns the piece's note text into a standard MIDI file.
//   sumstack_compose PIECE.txt OUT.mid
// The text's form is described at the top of piece.txt. Any fault in the text stops the tool
// with its line number, so a broken edit never writes a file.
#include "tools/midi/smfwriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sumstack::midi;

namespace {

// Divides evenly into the usual lengths: a sixteenth is 120 ticks and a triplet eighth, written
// "12", is 160.
constexpr uint16_t TicksPerQuarter = 480;

// A voice's settings and the track its notes collect in. The channel is counted from 0 once
// Declare is done, while program stays counted from 1 until Tracks writes it.
struct Voice {
    std::string name;
    int channel = 0, program = 1, volume = 100, pan = 64, velocity = 80, reverb = 40;
    Track track;
};

// Carries the line number inside the message, so main can print it like any other exception.
struct Fault : std::runtime_error {
    Fault(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what)
    {
    }
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    // "[c4/8" and "e4/8]*2" stand for "[ c4/8" and "e4/8 ]*2".
    for (std::string w; in >> w;) {
        // Stops at a single character, so a "[" standing alone is pushed once, below, and "[[c4/8"
        // gives "[", "[", "c4/8".
        for (; w.size() > 1 && w[0] == '['; w.erase(0, 1))
            words.push_back("[");
        // A word that already starts with "]*" has close at 0 and stays whole; splitting it would
        // push an empty word.
        const size_t close = w.find("]*");
        if (close != std::string::npos && close > 0) {
            words.push_back(w.substr(0, close));
            w.erase(0, close);
        }
        words.push_back(w);
    }
    return words;
}

// "c5", "f#4", "bb3" (c4 is middle C, 60) or "n36" (a key number, for the drums).
int KeyOf(const std::string& name, int line)
{
    if (name.size() >= 2 && name[0] == 'n')
        return std::stoi(name.substr(1));
    static const std::map<char, int> steps { { 'c', 0 }, { 'd', 2 }, { 'e', 4 }, { 'f', 5 },
        { 'g', 7 }, { 'a', 9 }, { 'b', 11 } };
    // The '?' stands in for an empty name: it is not in the table, so the lookup fails and the
    // fault below is raised.
    const auto step = steps.find(name.empty() ? '?' : name[0]);
    if (step == steps.end())
        throw Fault(line, "not a note: " + name);
    size_t i = 1;
    int key = step->second;
    // The first letter is already taken as the note, so in "bb3" only the second b is a flat: 11 -
    // 1 + 12 * 4 = 58.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        key += name[i] == '#' ? 1 : -1;
    if (i >= name.size())
        throw Fault(line, "note without octave: " + name);
    key += 12 * (std::stoi(name.substr(i)) + 1);
    if (key < 0 || key > 127)
        throw Fault(line, "note out of range: " + name);
    return key;
}

// "4" a quarter, "8" an eighth, "2." a dotted half.
uint32_t LengthOf(const std::string& text, int line)
{
    const bool dotted = !text.empty() && text.back() == '.';
    const int denominator = std::stoi(dotted ? text.substr(0, text.size() - 1) : text);
    // A whole note is 1920 ticks and must divide evenly, so 7 is refused. Testing for zero first
    // keeps the remainder from dividing by it.
    if (denominator <= 0 || 4 * TicksPerQuarter % denominator)
        throw Fault(line, "not a length: " + text);
    // "8" gives 1920 / 8 = 240 ticks; "2." gives 960 * 3 / 2 = 1440.
    const uint32_t ticks = 4 * TicksPerQuarter / denominator;
    return dotted ? ticks * 3 / 2 : ticks;
}

// Expands "[ a b ]*3" groups (which may nest) into the plain sequence of notes.
std::vector<std::string> Expand(const std::vector<std::string>& words, size_t& i, int line)
{
    std::vector<std::string> out;
    while (i < words.size()) {
        const std::string& w = words[i++];
        if (w == "[") {
            // The index is shared with the recursive call, which leaves it just past the "]*N"
            // that ended the group; that is why the count is read from words[i - 1]. "[ a [ b ]*2
            // ]*2" first yields a b b, then a b b a b b. A count of 0 drops the group.
            std::vector<std::string> group = Expand(words, i, line);
            if (i > words.size() || words[i - 1].rfind("]*", 0) != 0)
                throw Fault(line, "[ without ]*N");
            const int times = std::stoi(words[i - 1].substr(2));
            for (int t = 0; t < times; ++t)
                out.insert(out.end(), group.begin(), group.end());
        } else if (w.rfind("]*", 0) == 0) {
            return out;
        } else {
            out.push_back(w);
        }
    }
    return out;
}

void AddNote(Voice& v, uint32_t at, uint32_t length, int key, int velocity)
{
    const auto ch = static_cast<uint8_t>(v.channel);
    // Drums ring by themselves; other notes leave a small gap so repeated notes are heard.
    const uint32_t sounding = v.channel == 9 ? TicksPerQuarter / 8 : length * 9 / 10;
    // The low four bits of the status byte hold the channel. Order 1 puts this after any note off
    // at the same tick, so a key struck again is not silenced by the end of its earlier note.
    v.track.events.push_back({ at, 1,
        { static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key),
            static_cast<uint8_t>(velocity) } });
    v.track.events.push_back(
        { at + sounding, 0, { static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0 } });
}

// Adds one voice's line of a section from at; returns its length in ticks.
uint32_t AddLine(Voice& v, const std::vector<std::string>& notes, uint32_t at, int line)
{
    uint32_t t = at;
    for (const std::string& token : notes) {
        const size_t slash = token.find('/');
        if (slash == std::string::npos)
            throw Fault(line, "note without length: " + token);
        const uint32_t length = LengthOf(token.substr(slash + 1), line);
        const std::string pitch = token.substr(0, slash);
        if (pitch != "r") {
            // Counted from the start of the section, not of the piece: the notes at 0, 1920, 3840
            // and so on are played 8 louder. The cap of 127 is the largest value a MIDI data byte
            // can hold.
            const bool downbeat = (t - at) % (4 * TicksPerQuarter) == 0;
            const int velocity = std::min(127, v.velocity + (downbeat ? 8 : 0));
            std::stringstream chord(pitch);
            // The notes of a chord such as "c4+e4+g4/4" all start at the same t, which moves on
            // once, after the last of them. A rest only moves it.
            for (std::string key; std::getline(chord, key, '+');)
                AddNote(v, t, length, KeyOf(key, line), velocity);
        }
        t += length;
    }
    return t - at;
}

// The voice lines of one named section, as pairs of voice name and expanded notes. They all start
// together when the section is played, and line serves the fault messages of Tracks.
struct Section {
    int line = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
};

// Holds the parsed text between Read and Tracks. Sections are kept as words and become events only
// when the form names them, so one may be played many times. Tracks appends to the voices' own
// tracks, so call it once; a second call would add every event again.
class Piece {
public:
    void Read(std::istream& in);
    std::vector<Track> Tracks();

private:
    void Declare(const std::vector<std::string>& w, int line);
    int m_tempo = 110;
    std::vector<Voice> m_voices;
    std::map<std::string, Section> m_sections;
    std::vector<std::string> m_form;
    int m_formLine = 0;
};

void Piece::Declare(const std::vector<std::string>& w, int line)
{
    Voice v;
    v.name = w.at(1);
    for (size_t i = 2; i + 1 < w.size(); i += 2) {
        const int value = std::stoi(w[i + 1]);
        // Maps each setting's word to the member it fills, so a new setting needs only a field and
        // an entry here.
        static const std::map<std::string, int Voice::*> fields { { "channel", &Voice::channel },
            { "program", &Voice::program }, { "volume", &Voice::volume }, { "pan", &Voice::pan },
            { "velocity", &Voice::velocity }, { "reverb", &Voice::reverb } };
        const auto field = fields.find(w[i]);
        if (field == fields.end() || value < 0 || value > 128)
            throw Fault(line, "bad voice setting: " + w[i]);
        v.*(field->second) = value;
    }
    v.channel -= 1; // written 1..16 as musicians count them
    v.track.name = v.name;
    m_voices.push_back(std::move(v));
}

void Piece::Read(std::istream& in)
{
    // Points into m_sections; a std::map never moves its elements, so it stays valid as more
    // sections are added.
    Section* section = nullptr;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        ++n;
        text = text.substr(0, text.find('#'));
        const std::vector<std::string> w = Words(text);
        if (w.empty())
            continue;
        if (w[0] == "tempo") {
            m_tempo = std::stoi(w.at(1));
        } else if (w[0] == "voice") {
            Declare(w, n);
        } else if (w[0] == "section") {
            // Naming a section again continues it, since the lookup returns the existing entry;
            // only its line number is replaced.
            section = &m_sections[w.at(1)];
            section->line = n;
        } else if (w[0] == "form") {
            // Several form lines add up to one sequence, and faults in it are reported at the last
            // of them.
            m_form.insert(m_form.end(), w.begin() + 1, w.end());
            m_formLine = n;
        } else if (section && w[0].back() == ':') {
            // Skips the voice's label, so that only the notes are expanded.
            size_t i = 1;
            section->lines.push_back({ w[0].substr(0, w[0].size() - 1), Expand(w, i, n) });
        } else if (section && !section->lines.empty()) {
            // A line of notes alone goes on with the voice above it.
            size_t i = 0;
            const std::vector<std::string> more = Expand(w, i, n);
            auto& notes = section->lines.back().second;
            notes.insert(notes.end(), more.begin(), more.end());
        } else {
            throw Fault(n, "cannot read: " + text);
        }
    }
}

std::vector<Track> Piece::Tracks()
{
    Track conductor { "Sumstack", {} };
    // A tempo of 110 gives 545454 microseconds, stored as the three bytes 08 52 AE, high byte
    // first.
    const uint32_t tempo = 60'000'000 / m_tempo; // microseconds a quarter
    conductor.events.push_back(
        { 0, 0, { 0xFF, 0x51, 3, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo) } });
    // Time signature 4/4: the denominator is written as a power of two, followed by 24 MIDI clocks
    // a click and 8 thirty-second notes a quarter.
    conductor.events.push_back({ 0, 0, { 0xFF, 0x58, 4, 4, 2, 24, 8 } });
    for (Voice& v : m_voices) {
        const auto ch = static_cast<uint8_t>(v.channel);
        // The settings sit at tick 0, ahead of the first note at 480. MIDI counts programs from 0,
        // hence the - 1.
        v.track.events.push_back({ 0, 0, { uint8_t(0xC0 | ch), uint8_t(v.program - 1) } });
        v.track.events.push_back({ 0, 0, { uint8_t(0xB0 | ch), 7, uint8_t(v.volume) } });
        v.track.events.push_back({ 0, 0, { uint8_t(0xB0 | ch), 10, uint8_t(v.pan) } });
        v.track.events.push_back({ 0, 0, { uint8_t(0xB0 | ch), 91, uint8_t(v.reverb) } });
    }
    uint32_t at = TicksPerQuarter; // a beat of silence before the first note
    for (const std::string& name : m_form) {
        const auto s = m_sections.find(name);
        if (s == m_sections.end())
            throw Fault(m_formLine, "no section " + name);
        uint32_t length = 0;
        for (const auto& line : s->second.lines) {
            const std::string& voiceName = line.first;
            const std::vector<std::string>& notes = line.second;
            auto v = std::find_if(m_voices.begin(), m_voices.end(),
                [&](const Voice& voice) { return voice.name == voiceName; });
            if (v == m_voices.end())
                throw Fault(s->second.line, "no voice " + voiceName);
            const uint32_t l = AddLine(*v, notes, at, s->second.line);
            // The lines of a section must agree in ticks, or the voices would drift apart from the
            // next section on. Zero means no line has set the length yet.
            if (length && l != length)
                throw Fault(s->second.line, "voice " + voiceName + " has another length");
            length = l;
        }
        at += length;
    }
    // The conductor goes first, because a format 1 file keeps its tempo map in the first track.
    std::vector<Track> tracks { conductor };
    for (Voice& v : m_voices)
        tracks.push_back(v.track);
    return tracks;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PIECE.txt OUT.mid\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in)
            throw std::runtime_error("cannot read the piece");
        Piece piece;
        piece.Read(in);
        // The whole file is built before the output is opened, so a fault in the text leaves an
        // existing file untouched.
        const std::vector<uint8_t> file = WriteStandardMidiFile(piece.Tracks(), TicksPerQuarter);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        if (!out)
            throw std::runtime_error("cannot write the file");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
