#pragma once

// The keyboard's lock states.
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock indicators as the X server shows them when the program runs on
// X11; all off wherever no keyboard state can be read (offscreen, Wayland,
// other systems).
LockKeys ReadLockKeys();
