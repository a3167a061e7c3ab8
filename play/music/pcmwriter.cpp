#include "play/music/pcmwriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <pthread.h>
#include <utility>

namespace sumstack::music {

namespace {

    int16_t Sample(float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }

} // namespace

PcmWriter::PcmWriter(std::unique_ptr<PcmOutput> output, int rate, Render render)
    : m_output(std::move(output))
    , m_render(std::move(render))
    , m_pacer(rate, m_output->Buffer())
    , m_mono(size_t(Chunk))
    , m_frames(size_t(2 * m_pacer.Buffer()))
    , m_thread(&PcmWriter::Run, this)
{
}

PcmWriter::~PcmWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_signal.notify_all();
    m_thread.join();
    m_output.reset(); // drops what it holds
}

void PcmWriter::Pause()
{
    {
        std::lock_guard lock(m_mutex);
        m_paused = true;
        ++m_dropsAsked;
    }
    m_signal.notify_all();
}

void PcmWriter::Resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_paused = false;
    }
    m_signal.notify_all();
}

void PcmWriter::Run()
{
    // Named, so that a look at the process's threads tells it from the game's.
    pthread_setname_np(pthread_self(), "sumstack-music");
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (m_dropsAsked != m_dropsDone) {
            m_dropsDone = m_dropsAsked;
            lock.unlock();
            DropHeld();
            lock.lock();
            continue;
        }
        if (m_paused) {
            m_signal.wait(
                lock, [this] { return m_quit || m_dropsAsked != m_dropsDone || !m_paused; });
            continue;
        }
        lock.unlock();
        ++m_wakes;
        std::chrono::steady_clock::duration rest {};
        const bool going = Fill(rest);
        lock.lock();
        if (!going) {
            m_failed = true;
            m_signal.wait(lock, [this] { return m_quit; });
            break;
        }
        m_signal.wait_for(lock, rest, [this] { return m_quit || m_dropsAsked != m_dropsDone; });
    }
}

void PcmWriter::DropHeld()
{
    m_output->Drop();
    m_pending = {}; // rendered before the drop: never to be heard
    m_started = false;
}

bool PcmWriter::Recovered(int64_t error)
{
    if (!m_output->Recover(int(error)))
        return false;
    m_started = false; // it ran dry: it starts again with the next frame
    return true;
}

bool PcmWriter::Fill(std::chrono::steady_clock::duration& rest)
{
    rest = StreamPacer::ShortestRest;
    int64_t space = m_output->Space();
    if (space < 0) {
        if (!Recovered(space))
            return false;
        space = std::max<int64_t>(m_output->Space(), 0);
    }
    if (!m_started) {
        m_pacer.Start(std::chrono::steady_clock::now());
        m_started = true;
    }
    for (int64_t due = m_pacer.Due(space, std::chrono::steady_clock::now()); due > 0;) {
        // All that is due in one write: the sound server's plugin wakes its thread for each.
        if (m_pending.empty())
            m_pending = RenderFrames(due);
        if (m_pending.empty())
            break; // a drop was asked: nothing more
        const std::span<const int16_t> part
            = m_pending.first(size_t(2 * std::min<int64_t>(due, int64_t(m_pending.size() / 2))));
        const int64_t written = m_output->Write(part);
        if (written == -EAGAIN)
            break; // full after all: the rest at the next moment
        if (written < 0)
            return Recovered(written);
        m_pacer.Wrote(written);
        // What the device did not take is written first the next time.
        m_pending = m_pending.subspan(size_t(2 * written));
        if (2 * written < int64_t(part.size()))
            break;
        due -= written;
    }
    rest = m_pacer.Rest(m_output->Held(), std::chrono::steady_clock::now());
    return true;
}

std::span<const int16_t> PcmWriter::RenderFrames(int64_t frames)
{
    frames = std::min(frames, int64_t(m_frames.size() / 2));
    for (int64_t at = 0; at < frames; at += Chunk) {
        if (DropAsked())
            return std::span(m_frames).first(size_t(2 * at)); // to be dropped: no more of it
        const size_t n = size_t(std::min(Chunk, frames - at));
        m_render(std::span(m_mono).first(n));
        int16_t* out = m_frames.data() + 2 * at;
        for (size_t i = 0; i < n; ++i)
            out[2 * i] = out[2 * i + 1] = Sample(m_mono[i]);
    }
    return std::span(m_frames).first(size_t(2 * frames));
}

} // namespace sumstack::music
