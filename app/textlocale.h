#pragma once

namespace sumstack::app {

// The window system is handed some texts (the window titles among them) in the C
// library's character set. In the bare "C" locale of a fresh machine that set is ASCII,
// and a title such as "Sumstack 3.1 Menú Principal" would reach the window manager
// garbled. Switches the character type to UTF-8 when it is anything else; the other
// categories stay as they are. Called once the application object exists, since its
// creation sets the locale from the environment.
void UseUtf8Characters();

} // namespace sumstack::app
