#include "tests/game/trace.h"

namespace sumstack::testing {

namespace {
    std::string FirstWord(const std::string& line) { return line.substr(0, line.find(' ')); }

    bool BelongsToWait(const std::string& line) { return line == "pump" || line == "clock"; }
}

std::string ToneLine(int hz) { return "tone /" + std::to_string(1193181 / hz); }

Trace::Trace(GameRig& rig)
    : m_rig(rig)
{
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
        if (keep.empty())
            return true;
        const std::string word = FirstWord(line);
        for (const std::string& k : keep) {
            if (k == word)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& text = m_entries[i].text;
        if (text == "wait")
            i = WaitEnd(i);
        if (text != "clock" && kept(text))
            lines.push_back(text);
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

} // namespace sumstack::testing
