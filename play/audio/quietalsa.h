#pragma once

namespace sumstack::audio {

// Keeps ALSA's library from printing its configuration errors on the terminal (a machine
// without a sound card prints eight lines of them at every start otherwise). ALSA is looked
// up at run time, as SDL itself loads it; without it nothing happens.
void SilenceAlsaMessages();

} // namespace sumstack::audio
