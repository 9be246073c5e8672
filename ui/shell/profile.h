#pragma once

#include <QString>

#include "shell/profile_store.h"

namespace drusk {

// The program's per-user profile: organisation "Local AppWizard-Generated
// Applications", application "The Drusk v2.0", group "Settings" (an INI file
// on Linux and macOS, the registry on Windows; profile_store.h). Only
// "PreviewPages" is ever read or written there.
//
// On POSIX systems the file is used only when it is a regular file or
// absent: anything else at its path (a named pipe, a folder, a device, a
// dangling link) is left alone, and so is everything when there is no usable
// home folder; the program then runs on the defaults. The group is appended
// whole or not at all, a changed value is written through a complete new
// file renamed over the old one, and both are done under the lock file
// "<file>.lock" beside it, given up after a second.
class CProfile {
public:
    // Creates the profile with its "Settings" group when missing, keeping
    // every byte of what another program keeps there, then reads
    // "PreviewPages" (0 when absent, not a number, or out of range).
    void Load();

    // Writes "PreviewPages" back, only when the value read was not 0 and the
    // profile no longer holds it; only that value's line changes, and an
    // unchanged profile is never rewritten. A failure leaves it as it was.
    // Returns why a profile the user protected was left as it was (see
    // StorePreviewPages()), else empty.
    QString Save() const;

    // Removes the application's settings with everything under them, and the
    // organisation's folder (or key) when that is left empty. Done when there
    // is no profile afterwards; otherwise says why (something that is no
    // profile at its path is left alone).
    ProfileRemoval Unregister();

    int PreviewPages() const { return m_previewPages; }

    // Where the profile lives: its file, or its registry key on Windows.
    // Empty when there is no usable place for it (no home folder).
    static QString Location();

private:
    int m_previewPages = 0;
    bool m_loaded = false;  // Load() found a usable profile
};

}  // namespace drusk
