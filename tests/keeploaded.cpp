// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Preloaded into the tests' processes under the sanitizers: libraries are
// never unloaded. Qt unloads its plugins at exit, and with them the system
// libraries that only they use (the Wayland plugin's libwayland-client); a
// leak LeakSanitizer finds there afterwards comes from an unknown module,
// which no suppression can name. Kept loaded, it is named, and suppressed or
// reported as it should be.
extern "C" int dlclose(void *)
{
    return 0;
}
