#pragma once

#include "play/music/pcmoutput.h"
#include "play/music/streampacer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace sumstack::music {

// The music's own stream: a thread that fills a playback device with what render gives
// (mono, written to both channels as 16 bits) and sleeps between fills as StreamPacer
// says, so a device that holds a second wakes it about twice a second. It sleeps on a
// condition variable with a deadline, never in the device's poll (the sound server's ALSA
// plugin wakes the poll many times a period), and not at all while paused.
//
// Only the writer's thread touches the device: Pause and the end ask it to drop what the
// device holds, and it does so at its next moment, before it renders anything more.
class PcmWriter {
public:
    using Render = std::function<void(std::span<float> mono)>;
    // Frames rendered at a time (the music's lock is held meanwhile).
    static constexpr int64_t Chunk = 4096;

    // Starts writing at once. rate: the device's frames a second.
    PcmWriter(std::unique_ptr<PcmOutput> output, int rate, Render render);
    // Drops what the device holds and closes it.
    ~PcmWriter();
    PcmWriter(const PcmWriter&) = delete;
    PcmWriter& operator=(const PcmWriter&) = delete;

    // What the device holds is dropped, and nothing is written until Resume.
    void Pause();
    // Writes again from the next moment, into the empty device.
    void Resume();

    // How often the thread woke to fill the device.
    int Wakes() const { return m_wakes; }
    // Whether the device failed for good: nothing more is written.
    bool Failed() const { return m_failed; }

private:
    void Run();
    // Drops what the device holds; the next frame starts it again.
    void DropHeld();
    // Whether a Pause came that the thread has not dropped for yet.
    bool DropAsked() const { return m_dropsAsked != m_dropsDone; }
    // Writes what is due; how long to rest then, or false when the device failed.
    bool Fill(std::chrono::steady_clock::duration& rest);
    bool Recovered(int64_t error);
    // Renders the frames (at most a full device's) into m_frames, Chunk at a time.
    std::span<const int16_t> RenderFrames(int64_t frames);

    std::unique_ptr<PcmOutput> m_output;
    Render m_render;
    StreamPacer m_pacer;
    std::vector<float> m_mono;
    std::vector<int16_t> m_frames;
    std::span<const int16_t> m_pending; // the thread's own: rendered, not taken yet

    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_quit = false;
    bool m_paused = false;
    std::atomic<uint64_t> m_dropsAsked = 0; // read by the render too, to stop at once
    uint64_t m_dropsDone = 0; // the thread's own
    bool m_started = false; // the thread's own: the device holds frames of this run
    std::atomic<int> m_wakes = 0;
    std::atomic<bool> m_failed = false;
    std::thread m_thread; // last: starts when all else is ready
};

} // namespace sumstack::music
