#pragma once

#include <QString>

namespace drusk {

// The program's per-user profile: QSettings under organisation "Local
// AppWizard-Generated Applications" and application "The Drusk v2.0", group
// "Settings" (an INI file on Linux, the registry on Windows, a property list
// on macOS). Only "PreviewPages" is ever read or written there.
//
// The profile's file is used only when it is a regular file or absent:
// anything else at its path (a named pipe, a folder, a device, a dangling
// link) is left alone, and so is everything when there is no usable home
// folder; the program then runs on the defaults.
class CProfile {
public:
    // Creates the profile with its "Settings" group when missing, keeping
    // every byte of what another program keeps there, then reads
    // "PreviewPages" (0 when absent, not a number, or out of range).
    void Load();

    // Writes "PreviewPages" back, only when the value read was not 0 and the
    // file no longer holds it: an unchanged profile is never rewritten.
    void Save() const;

    // Removes the application's settings with everything under them, and the
    // organisation's folder (or key) when that is left empty. True when there
    // is no profile afterwards; false when something that is no profile is at
    // its path (left alone).
    bool Unregister();

    int PreviewPages() const { return m_previewPages; }

    // Where the profile lives: its file, or its registry key on Windows.
    // Empty when there is no usable place for it (no home folder).
    static QString Location();

private:
    int m_previewPages = 0;
    bool m_loaded = false;  // Load() found a usable profile
};

}  // namespace drusk
