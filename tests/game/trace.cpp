/*
 * Records a game rig's activity as one list of timestamped text entries and turns that list into
 * forms a test can compare. The constructor hooks callbacks into the rig, and they all feed Add.
 * Steps and WaitLengths both rely on WaitEnd to decide where a wait stops, so they agree on its
 * extent. PumpScript works apart from the list: it sets key flags in the application state, one
 * scripted character per call.
 */
#include "tests/game/trace.h"

#include <algorithm>

namespace sumstack::testing {

namespace {
    bool IsMark(const std::string& line) { return line.rfind("# ", 0) == 0; }

    bool BelongsToWait(const std::string& line)
    {
        return line == "pump" || line == "clock" || IsMark(line);
    }
}

// The division drops the remainder: 500 gives 1193181 / 500 = 2386, so "tone /2386". hz must not
// be zero.
std::string ToneLine(int hz) { return "tone /" + std::to_string(1193181 / hz); }

Trace::Trace(GameRig& rig)
    : m_rig(rig)
{
    // The callbacks capture this, so the Trace must stay at its address for as long as the rig can
    // call them.
    rig.surface.SetListener([this](const std::string& line) { Add(line); });
    rig.device.SetListener([this](std::string_view line) { Add(std::string(line)); });
    rig.device.Recorder().SetListener([this](uint16_t divisor) {
        Add(divisor ? "tone /" + std::to_string(divisor) : std::string("silence"));
    });
    rig.console.SetFocusHook([this] { Add("wait"); });
}

void Trace::Add(std::string text) { m_entries.push_back({ m_rig.device.Now(), std::move(text) }); }

std::vector<std::string> Trace::Timed() const
{
    std::vector<std::string> lines;
    for (const Entry& e : m_entries) {
        if (e.text != "clock")
            lines.push_back("@" + std::to_string(e.at) + " " + e.text);
    }
    return lines;
}

// Only a clock reading moves the end. For wait, pump, clock, pump, tone from i = 0 it returns 2,
// so the second pump counts as a step after the wait. Without a clock reading it returns i.
size_t Trace::WaitEnd(size_t i) const
{
    size_t end = i;
    for (size_t j = i + 1; j < m_entries.size() && BelongsToWait(m_entries[j].text); ++j) {
        if (m_entries[j].text == "clock")
            end = j;
    }
    return end;
}

std::vector<std::string> Trace::Steps(const std::vector<std::string>& keep) const
{
    std::vector<std::string> lines;
    const auto kept = [&keep](const std::string& line) {
        if (keep.empty() || IsMark(line))
            return true;
        for (const std::string& k : keep) {
            if (line.rfind(k, 0) == 0)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& text = m_entries[i].text;
        if (text == "wait") {
            if (kept(text))
                lines.push_back(text);
            // Leaves i on the wait's last entry, and the outer ++i then steps past it.
            for (const size_t end = WaitEnd(i); i < end; ++i) {
                if (IsMark(m_entries[i + 1].text))
                    lines.push_back(m_entries[i + 1].text);
            }
        } else if (text != "clock" && kept(text)) {
            lines.push_back(text);
        }
    }
    return lines;
}

std::vector<uint64_t> Trace::WaitLengths() const
{
    std::vector<uint64_t> lengths;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].text != "wait")
            continue;
        const size_t end = WaitEnd(i);
        lengths.push_back(m_entries[end].at - m_entries[i].at);
        i = end;
    }
    return lengths;
}

::testing::AssertionResult SameLines(
    const std::vector<std::string>& got, const std::vector<std::string>& expected)
{
    const size_t n = std::min(got.size(), expected.size());
    size_t first = 0;
    while (first < n && got[first] == expected[first])
        ++first;
    if (first == n && got.size() == expected.size())
        return ::testing::AssertionSuccess();
    std::string context;
    for (size_t i = first >= 4 ? first - 4 : 0; i < std::min(first + 4, got.size()); ++i)
        context += "  " + got[i] + (i == first ? "   <--" : "") + "\n";
    return ::testing::AssertionFailure()
        << "differs at line " << first << " of " << got.size() << " (" << expected.size()
        << " expected): expected \"" << (first < expected.size() ? expected[first] : "<end>")
        << "\"; recorded:\n"
        << context;
}

std::vector<std::string> From(
    const std::vector<std::string>& lines, const std::string& from, size_t count)
{
    auto begin = std::find(lines.begin(), lines.end(), from);
    const size_t left = size_t(lines.end() - begin);
    // If from is not found, left is 0 and the result is empty.
    return { begin, begin + std::ptrdiff_t(std::min(left, count)) };
}

void PumpScript::Step(AppState& state)
{
    if (!m_started || m_next >= m_keys.size())
        return;
    // The position advances for every character, so '.' uses up one call without pressing a key.
    switch (m_keys[m_next++]) {
    case 'L':
        state.keys.left = 1;
        break;
    case 'R':
        state.keys.right = 1;
        break;
    case 'D':
        state.keys.drop = 1;
        break;
    case 'E':
        state.keys.escape = 1;
        break;
    default:
        break;
    }
}

} // namespace sumstack::testing
